#include "core/Positions.h"
#include "layout/LayoutHelpers.h"
#include "layout/Layouts.h"

// Layout tables are aligned by hand, one object to a line.
// clang-format off
namespace zestwick::layout {

namespace {

// What stays from the round header on: through the letter choice, the word screen or the score screen.
constexpr Stretch headerToLetterChoice =
    positions::through(positions::roundHeaderScreen, positions::letterChoiceScreen);
constexpr Stretch headerToWord = positions::through(positions::roundHeaderScreen, positions::wordScreen);
constexpr Stretch headerToScore = positions::through(positions::roundHeaderScreen, positions::scoreScreen);
// The word screen's help stays open over the score screen.
constexpr Stretch wordToScore = positions::through(positions::wordScreen, positions::scoreScreen);

constexpr const char* letterChoiceHelp =
    "Tap \"Vowel\" or \"Consonant\" at each marked slot to draw a letter. A rack holds at most two of A, E, O, "
    "B, D, L, M, N, P, R, S and T, one of every other letter, and J, Q, X and Z once per game.\n\n"
    "Then spell a word of 3 to 8 letters: it scores four times its letter values plus a length bonus, from 500 "
    "for 4 letters to 10000 for 8. Unused letters stay for the next round; records and rare letters earn "
    "achievements.";

constexpr const char* wordHelp =
    "Tap rack tiles in order to spell a word of 3 to 8 letters; \"Reset letters\" puts them back. "
    "\"Submit word\" scores it: four times its letter values, below, plus 500, 1000, 2500, 5000 or 10000 "
    "for 4 to 8 letters. Best scores, runs and rare letters earn medals, whose points uncover the Mystery wall.";

// The panels lie below the rack and the draw, Reset and Submit buttons, which stay usable while a
// panel is open; the close button takes the help button's place.
constexpr Rect helpPanelRect{30, 536, 480, 312};
constexpr Rect helpCloseRect{290, 860, 220, 70};
constexpr int buttonRowY = 440;

ObjectSpec helpPanel(const char* name, Stretch stretch, const char* text, int textHeight = 236) {
    return {.name = name, .kind = ObjectKind::TextHolder, .stretch = stretch,
            .fields = {{.field = "mark", .holder = name, .text = "?", .rect = {25, 15, 34, 34},
                        .style = {.size = 22, .bold = true}, .caption = true},
                       {.field = "caption", .holder = name, .text = "How to play", .rect = {70, 12, 384, 40},
                        .style = {.size = 24, .align = Align::Left, .bold = true}, .caption = true},
                       {.field = "helptext", .holder = name, .text = text, .rect = {24, 66, 432, textHeight},
                        .style = {.size = 16, .align = Align::Left}}},
            .shown = false, .rect = helpPanelRect, .layer = 50, .art = Art::HelpPanel};
}
} // namespace

std::vector<ObjectSpec> roundScreens() {
    std::vector<ObjectSpec> objects{
        {.name = "testing", .kind = ObjectKind::TextHolder, .stretch = headerToLetterChoice,
         .fields = {{.field = "texx", .holder = "testing", .style = {.size = 34, .bold = true}}},
         .rect = {20, 40, 300, 70}, .layer = 10, .art = Art::Title},
        {.name = "score1x", .kind = ObjectKind::Animated, .stretch = headerToScore,
         .fields = {{.field = "caption", .holder = "score1x", .text = "Total", .rect = {21, 0, 44, 70},
                     .style = {.size = 15, .align = Align::Left, .bold = true}, .caption = true},
                    {.field = "texx", .holder = "score1x", .style = {.size = 32, .bold = true}}},
         .pictures = 12,
         .rect = {340, 40, 180, 70}, .layer = 10, .art = Art::Total},
        {.name = "ChooseBar", .kind = ObjectKind::Group, .stretch = headerToWord, .rect = {0, 0, 0, 0}},
        {.name = "Vowel", .kind = ObjectKind::Button, .stretch = headerToLetterChoice, .fields = {buttonLabel(30)},
         .pictures = 6, .rect = {30, buttonRowY, 230, 84}, .layer = 10, .art = Art::Button},
        {.name = "Consonant", .kind = ObjectKind::Button, .stretch = headerToLetterChoice, .fields = {buttonLabel(30)},
         .pictures = 6, .rect = {280, buttonRowY, 230, 84}, .layer = 10, .art = Art::Button},
        {.name = "menuxx", .kind = ObjectKind::Button, .stretch = headerToLetterChoice, .fields = {buttonLabel(26)},
         .pictures = 6, .rect = {30, 860, 220, 70}, .layer = 10, .art = Art::QuietButton},
        {.name = "helpxx", .kind = ObjectKind::Button, .stretch = positions::letterChoiceScreen,
         .fields = {buttonLabel(26, "Help")}, .pictures = 6, .rect = {290, 860, 220, 70}, .layer = 10, .art = Art::Button},
        helpPanel("helpscreen1", positions::letterChoiceScreen, letterChoiceHelp),
        {.name = "helpclearx", .kind = ObjectKind::Button, .stretch = positions::letterChoiceScreen,
         .fields = {buttonLabel(26, "Close")}, .shown = false, .rect = helpCloseRect, .layer = 60, .art = Art::Button},
    };
    append(objects, numbered({.name = "ChooseVertical{}", .parent = "ChooseBar", .kind = ObjectKind::Picture,
                              .stretch = headerToWord, .alpha = 0, .rect = {12, 290, 66, 130}, .layer = 5,
                              .art = Art::SlotHighlight},
                             8, 64));
    append(objects, numbered({.name = "input{}", .kind = ObjectKind::Picture, .stretch = positions::letterChoiceScreen,
                              .pictures = 2, .rect = {29, 384, 32, 28}, .layer = 10, .art = Art::SlotMarker},
                             8, 64));
    return objects;
}

std::vector<ObjectSpec> wordScreen() {
    std::vector<ObjectSpec> objects{
        {.name = "Reset", .kind = ObjectKind::Button, .stretch = positions::wordScreen, .fields = {buttonLabel(28)},
         .pictures = 6, .rect = {30, buttonRowY, 230, 84}, .layer = 10, .art = Art::Button},
        {.name = "Submit", .kind = ObjectKind::Button, .stretch = positions::wordScreen, .fields = {buttonLabel(28)},
         .pictures = 6, .rect = {280, buttonRowY, 230, 84}, .layer = 10, .art = Art::Button},
        {.name = "error3", .kind = ObjectKind::Animated, .stretch = positions::wordScreen,
         .fields = {{.field = "message", .holder = "error3", .text = "Too short", .style = {.size = 34, .bold = true}}},
         .pictures = 40, .rect = {70, 560, 400, 70}, .layer = 30, .art = Art::Message},
        {.name = "errornowordz", .kind = ObjectKind::Animated, .stretch = positions::wordScreen,
         .fields = {{.field = "message", .holder = "errornowordz", .text = "Not a word",
                     .style = {.size = 34, .bold = true}}},
         .pictures = 40, .rect = {70, 560, 400, 70}, .layer = 30, .art = Art::Message},
        {.name = "helpxx2", .kind = ObjectKind::Button, .stretch = wordToScore,
         .fields = {buttonLabel(26, "Help")},
         .pictures = 12, .rect = {290, 860, 220, 70}, .layer = 10, .art = Art::Button},
        helpPanel("helpscreen2", wordToScore, wordHelp, 126),
        {.name = "lettervalues", .parent = "helpscreen2", .kind = ObjectKind::Picture, .stretch = wordToScore,
         .rect = {24, 204, 432, 92}, .layer = 51, .art = Art::LetterValues},
        {.name = "helpclearx2", .kind = ObjectKind::Button, .stretch = wordToScore,
         .fields = {buttonLabel(26, "Close")},
         .shown = false, .rect = helpCloseRect, .layer = 60, .art = Art::Button},
    };
    // Tap areas over the rack tiles.
    append(objects, numbered({.name = "button_{}", .kind = ObjectKind::TapArea, .stretch = positions::wordScreen,
                              .rect = {16, 300, 58, 72}, .layer = 20},
                             8, 64));
    return objects;
}

} // namespace zestwick::layout
// clang-format on
