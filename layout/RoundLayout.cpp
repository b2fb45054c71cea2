#include "layout/LayoutHelpers.h"
#include "layout/Layouts.h"

namespace zestwick::layout {

namespace {
constexpr const char* letterChoiceHelp =
    "Fill the rack: at each marked slot tap \"Vowel\" or \"Consonant\" and a letter of that kind is drawn. "
    "A rack holds at most two each of A, E, O and of B, D, L, M, N, P, R, S, T, one of every other letter, "
    "and J, Q, X and Z come once per game.\n\n"
    "Then tap rack tiles to spell a word of 3 to 8 letters and press \"Submit word\". A word scores four times "
    "the sum of its letter values, plus a bonus for length: 500 for 4 letters up to 10000 for 8.\n\n"
    "Letters you do not use stay for the next round. Records and rare letters earn achievements, and their "
    "points uncover the Mystery wall.";

constexpr const char* wordHelp =
    "Tap rack tiles in order to spell a word of 3 to 8 letters; \"Reset letters\" puts them all back.\n\n"
    "\"Submit word\" checks it: a word scores four times the sum of its letter values (Q 400, J and Z 250, "
    "X 200, V and W 100 ... A and E 5) plus a length bonus of 500, 1000, 2500, 5000 or 10000 for 4 to 8 "
    "letters.\n\n"
    "Achievements: best scores, runs of words and rare letters earn medals and points; the points uncover "
    "the Mystery wall.";

ObjectSpec helpPanel(const char* name, Stretch stretch, const char* text) {
    return {.name = name, .kind = ObjectKind::TextHolder, .stretch = stretch,
            .fields = {{.field = "helptext", .holder = name, .text = text, .rect = {28, 70, 424, 560},
                        .style = {.size = 21, .align = Align::Left}}},
            .shown = false, .rect = {30, 120, 480, 720}, .layer = 50, .art = Art::HelpPanel};
}
} // namespace

std::vector<ObjectSpec> roundScreens() {
    std::vector<ObjectSpec> objects{
        {.name = "testing", .kind = ObjectKind::TextHolder, .stretch = {179, 220},
         .fields = {{.field = "texx", .holder = "testing", .style = {.size = 34, .bold = true}}},
         .rect = {20, 40, 300, 70}, .layer = 10, .art = Art::Title},
        {.name = "score1x", .kind = ObjectKind::Animated, .stretch = {179, 236},
         .fields = {{.field = "texx", .holder = "score1x", .style = {.size = 32, .bold = true}}}, .pictures = 12,
         .rect = {340, 40, 180, 70}, .layer = 10, .art = Art::Label},
        {.name = "ChooseBar", .kind = ObjectKind::Group, .stretch = {179, 224}, .rect = {0, 0, 0, 0}},
        {.name = "Vowel", .kind = ObjectKind::Button, .stretch = {179, 220}, .fields = {buttonLabel(30)},
         .pictures = 6, .rect = {30, 520, 230, 90}, .layer = 10, .art = Art::Button},
        {.name = "Consonant", .kind = ObjectKind::Button, .stretch = {179, 220}, .fields = {buttonLabel(30)},
         .pictures = 6, .rect = {280, 520, 230, 90}, .layer = 10, .art = Art::Button},
        {.name = "menuxx", .kind = ObjectKind::Button, .stretch = {179, 220}, .fields = {buttonLabel(26)},
         .pictures = 6, .rect = {30, 860, 220, 70}, .layer = 10, .art = Art::Button},
        {.name = "helpxx", .kind = ObjectKind::Button, .stretch = {218, 220}, .fields = {buttonLabel(26, "Help")},
         .pictures = 6, .rect = {290, 860, 220, 70}, .layer = 10, .art = Art::Button},
        helpPanel("helpscreen1", {218, 220}, letterChoiceHelp),
        {.name = "helpclearx", .kind = ObjectKind::Button, .stretch = {218, 220}, .fields = {buttonLabel(26, "Close")},
         .shown = false, .rect = {170, 750, 200, 64}, .layer = 60, .art = Art::Button},
    };
    append(objects, numbered({.name = "ChooseVertical{}", .parent = "ChooseBar", .kind = ObjectKind::Picture,
                              .stretch = {179, 224}, .alpha = 0, .rect = {12, 290, 66, 130}, .layer = 5,
                              .art = Art::SlotHighlight},
                             8, 64));
    append(objects, numbered({.name = "input{}", .kind = ObjectKind::Picture, .stretch = {218, 220}, .pictures = 2,
                              .rect = {29, 384, 32, 28}, .layer = 10, .art = Art::SlotMarker},
                             8, 64));
    return objects;
}

std::vector<ObjectSpec> wordScreen() {
    std::vector<ObjectSpec> objects{
        {.name = "Reset", .kind = ObjectKind::Button, .stretch = {221, 224}, .fields = {buttonLabel(28)},
         .pictures = 6, .rect = {30, 520, 230, 90}, .layer = 10, .art = Art::Button},
        {.name = "Submit", .kind = ObjectKind::Button, .stretch = {221, 224}, .fields = {buttonLabel(28)},
         .pictures = 6, .rect = {280, 520, 230, 90}, .layer = 10, .art = Art::Button},
        {.name = "error3", .kind = ObjectKind::Animated, .stretch = {221, 224},
         .fields = {{.field = "message", .holder = "error3", .text = "Too short", .style = {.size = 34, .bold = true}}},
         .pictures = 40, .rect = {70, 420, 400, 70}, .layer = 30, .art = Art::Message},
        {.name = "errornowordz", .kind = ObjectKind::Animated, .stretch = {221, 224},
         .fields = {{.field = "message", .holder = "errornowordz", .text = "Not a word",
                     .style = {.size = 34, .bold = true}}},
         .pictures = 40, .rect = {70, 420, 400, 70}, .layer = 30, .art = Art::Message},
        {.name = "helpxx2", .kind = ObjectKind::Button, .stretch = {221, 236},
         .fields = {buttonLabel(26, "Help")},
         .pictures = 12, .rect = {290, 860, 220, 70}, .layer = 10, .art = Art::Button},
        helpPanel("helpscreen2", {221, 236}, wordHelp),
        {.name = "helpclearx2", .kind = ObjectKind::Button, .stretch = {221, 236},
         .fields = {buttonLabel(26, "Close")},
         .shown = false, .rect = {170, 750, 200, 64}, .layer = 60, .art = Art::Button},
    };
    // Tap areas over the rack tiles.
    append(objects, numbered({.name = "button_{}", .kind = ObjectKind::TapArea, .stretch = {221, 224},
                              .rect = {16, 300, 58, 72}, .layer = 20},
                             8, 64));
    return objects;
}

} // namespace zestwick::layout
