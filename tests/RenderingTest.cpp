// Golden-free checks of the drawn frame: texts show where their objects are, hidden objects leave
// no pixels, bars read empty to full, every button of the layouts can be tapped where it is drawn,
// a frame drawn from kept layers is the frame drawn afresh, shapes have smoothed edges, and a larger
// window draws the same frame in finer pixels.
#ifdef ZESTWICK_HAS_WINDOW

#include "RoundFixture.h"
#include "TestGame.h"
#include "core/Positions.h"
#include "layout/Layouts.h"
#include "platform/Display.h"
#include "platform/Motion.h"
#include "platform/sdl/Art.h"
#include "platform/sdl/OffscreenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using namespace zestwick;
using sdl::OffscreenFrame;

namespace {

using Pixels = std::vector<std::uint32_t>;

Pixels render(OffscreenFrame& frame) {
    frame.render();
    return frame.pixels();
}

/// The bounding box of the pixels that differ between two frames; empty when none do.
Rect changedArea(const Pixels& a, const Pixels& b) {
    int left = OffscreenFrame::width, top = OffscreenFrame::height, right = -1, bottom = -1;
    for (int y = 0; y < OffscreenFrame::height; ++y)
        for (int x = 0; x < OffscreenFrame::width; ++x)
            if (a[y * OffscreenFrame::width + x] != b[y * OffscreenFrame::width + x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

bool inside(const Rect& inner, const Rect& outer, int slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

/// Lets the display clock run until the letters that arrived have landed; the backdrop must be stopped.
void settle(Display& display) {
    for (int tick = 0; tick < 30; ++tick)
        display.advanceAnimations();
}

// One position of each screen that the layouts draw.
constexpr int screenPositions[] = {positions::startScreen.first,
                                   positions::loadingScreen.first,
                                   positions::mainMenuScreen.last,
                                   positions::letterChoice,
                                   positions::wordScreen.first,
                                   positions::scoreScreen.last,
                                   positions::endOfGameScreen.first,
                                   positions::achievementDetailScreen.first,
                                   positions::setPage(1),
                                   positions::setPage(6),
                                   positions::mysteryWallScreen.first};

// Pictures that show an object's text, where picture 1 does not.
const std::map<std::string, int> textPictures = {{"error3", 20}, {"errornowordz", 20}, {"medalwindescrip", 2}};
// Objects drawn over others' texts in their layout state, set aside to see what lies under them.
const std::map<std::string, int> uncovered = {{"tilesxa", 1}, {"tilesxbc", 1}, {"tilesxde", 1}, {"tilesxf", 1}};
// Objects drawn only while another one shows.
const std::map<std::string, std::string> companions = {{"medalinvitex", "medalwin1"}};

} // namespace

TEST(Rendering, EveryTextFieldIsDrawnInsideItsObject) {
    for (int position : screenPositions) {
        Display display(layout::allDisplayObjects());
        OffscreenFrame frame(display);
        display.enterPosition(0, position);
        display.stop("backgroundrainbow");
        for (const auto& [name, picture] : uncovered)
            if (display.placed(display.object(name)))
                display.showPicture(name, picture);
        for (const auto& object : display.objects()) {
            const ObjectSpec& spec = *object.spec;
            if (spec.fields.empty() || !display.placed(object))
                continue;
            std::vector<std::string> hidden;
            for (int o = static_cast<int>(&object - display.objects().data()); o >= 0; o = display.objects()[o].parent)
                if (!display.objects()[o].shown)
                    hidden.push_back(display.objects()[o].spec->name);
            for (const auto& name : hidden)
                display.show(name);
            if (auto found = companions.find(spec.name); found != companions.end())
                display.show(found->second);
            int picture = object.picture;
            if (auto found = textPictures.find(spec.name); found != textPictures.end())
                display.showPicture(spec.name, found->second);
            for (const auto& field : spec.fields)
                display.setText(spec.name, field.field, "");
            Pixels blank = render(frame);
            Rect objectRect = display.absoluteRect(object);
            for (const auto& field : spec.fields) {
                display.setText(spec.name, field.field, "Wg8");
                settle(display);
                Rect drawn = changedArea(blank, render(frame));
                display.setText(spec.name, field.field, "");
                Rect place = field.rect.w > 0 ? Rect{objectRect.x + field.rect.x, objectRect.y + field.rect.y,
                                                     field.rect.w, field.rect.h}
                                              : objectRect;
                SCOPED_TRACE(spec.name + "." + field.field + " at " + std::to_string(position));
                EXPECT_GT(drawn.w * drawn.h, 40) << "the text is not drawn (or drawn over)";
                EXPECT_TRUE(inside(drawn, place, 6)) << "drawn at " << drawn.x << "," << drawn.y << " " << drawn.w << "x"
                                                     << drawn.h << ", its place is " << place.x << "," << place.y
                                                     << " " << place.w << "x" << place.h;
            }
            for (const auto& name : hidden)
                display.hide(name);
            if (auto found = companions.find(spec.name); found != companions.end())
                display.hide(found->second);
            display.showPicture(spec.name, picture);
        }
    }
}

TEST(Rendering, HiddenAndTransparentObjectsLeaveNoPixels) {
    struct Case {
        int position;
        const char* object;
        const char* field; // given a text first, so that an empty object cannot pass
    };
    const Case cases[] = {
        {positions::letterChoice, "helpscreen1", "helptext"},
        {positions::wordScreen.first, "helpscreen2", "helptext"},
        {positions::scoreScreen.last, "medalswinx", nullptr},
        {positions::scoreScreen.last, "medalwin3", "medaltext"},
        {positions::endOfGameScreen.first, "newhighscore", "badge"},
        {positions::mainMenuScreen.last, "startgame", "gentexty"},
        {positions::setPage(1), "amedalsx5", "medaltext"},
        {positions::startScreen.first, "tile4", "texx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        Display display(layout::allDisplayObjects());
        OffscreenFrame frame(display);
        display.enterPosition(0, c.position);
        display.hide(c.object);
        Pixels without = render(frame);
        if (c.field)
            display.setText(c.object, c.field, "Wg8");
        for (const auto& object : display.objects())
            if (object.parent >= 0 && display.objects()[object.parent].spec->name == c.object)
                display.showPicture(object.spec->name, 6); // inner objects with something to draw
        Pixels hiddenWithContent = render(frame);
        EXPECT_EQ(changedArea(without, hiddenWithContent).w, 0) << "a hidden object or its inner parts drew pixels";
        display.show(c.object);
        EXPECT_GT(changedArea(without, render(frame)).w, 0) << "the shown object draws nothing";
    }

    Display display(layout::allDisplayObjects());
    OffscreenFrame frame(display);
    display.enterPosition(0, positions::letterChoice);
    Pixels transparent = render(frame); // the slot highlights start fully transparent
    display.hide("ChooseVertical3");
    EXPECT_EQ(changedArea(transparent, render(frame)).w, 0);
    display.show("ChooseVertical3");
    display.setTransparency("ChooseVertical3", 100);
    EXPECT_TRUE(inside(changedArea(transparent, render(frame)), display.absoluteRect(display.object("ChooseVertical3")), 0));
}

TEST(Rendering, BarsReadEmptyToFullAcrossTheirRange) {
    struct Case {
        int position;
        const char* bar;
        double empty, full;
    };
    const Case cases[] = {{positions::scoreScreen.last, "meterit", -861, 82}, {100, "sliderx", -497, 310}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        Display display(layout::allDisplayObjects());
        OffscreenFrame frame(display);
        display.enterPosition(0, c.position);
        Rect track = display.absoluteRect(display.object(c.bar));
        display.setX(c.bar, c.empty - 400);
        Pixels beyondEmpty = render(frame);
        display.setX(c.bar, c.empty);
        Pixels empty = render(frame);
        EXPECT_EQ(changedArea(beyondEmpty, empty).w, 0) << "the bar shows at the empty end";
        display.setX(c.bar, (c.empty + c.full) / 2);
        Rect half = changedArea(empty, render(frame));
        display.setX(c.bar, c.full);
        Rect full = changedArea(empty, render(frame));
        EXPECT_TRUE(inside(full, track, 0)) << "the bar leaves its clipped track";
        EXPECT_NEAR(half.w, full.w / 2, full.w / 10) << "half way reads half full";
        EXPECT_GT(full.w, track.w * 9 / 10) << "the full end does not fill the track";
    }
}

TEST(Rendering, EveryButtonTakesTapsWhereItIsDrawn) {
    Display display(layout::allDisplayObjects());
    int last = 0;
    for (int position = positions::first; position <= positions::last; ++position) {
        display.enterPosition(last, position);
        last = position;
        for (const auto& object : display.objects()) {
            bool target = object.spec->kind == ObjectKind::Button || object.spec->kind == ObjectKind::TapArea;
            if (!target || !display.visible(object))
                continue;
            Rect r = display.absoluteRect(object);
            for (auto [x, y] : {std::pair{r.x + r.w / 2, r.y + r.h / 2}, std::pair{r.x + 3, r.y + 3},
                                std::pair{r.x + r.w - 4, r.y + r.h - 4}})
                EXPECT_EQ(display.objectAt(x, y), object.spec->name) << "at " << x << "," << y << " on " << position;
        }
    }
}

TEST(Rendering, TheStartScreenShowsPressToStartOnItsButton) {
    test::TestGame game;
    game->start();
    game.runToHold();
    ASSERT_EQ(game->sequence.current(), positions::startScreen.first) << "the start screen does not hold";
    ASSERT_EQ(game->display.text("startappx", "gentexty"), "Press to start") << "its button has no label to draw";
    OffscreenFrame frame(game->display);
    Pixels labelled = render(frame);
    game->display.setText("startappx", "gentexty", "-"); // a blank button is not drawn at all
    Rect drawn = changedArea(render(frame), labelled);
    Rect button = game->display.absoluteRect(game->display.object("startappx"));
    EXPECT_GT(drawn.w, button.w / 2) << "the label is too small to read";
    EXPECT_TRUE(inside(drawn, button, 0));
}

namespace {

bool isButtonArt(const ObjectSpec& spec) { return spec.art == Art::Button || spec.art == Art::QuietButton; }

/// The orange of a live button's face or rim; the inactive style has none, nor has the sky.
int orangePixels(const Pixels& frame, const Rect& r) {
    int count = 0;
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, OffscreenFrame::height); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, OffscreenFrame::width); ++x) {
            std::uint32_t p = frame[y * OffscreenFrame::width + x];
            int red = int(p >> 16 & 0xff), green = int(p >> 8 & 0xff), blue = int(p & 0xff);
            count += red > 150 && red > blue + 60 && green * 4 < red * 3;
        }
    return count;
}

void tickTo(Game& g, int position) {
    for (int i = 0; i < 400 && g.sequence.current() != position; ++i)
        g.tick();
    ASSERT_EQ(g.sequence.current(), position);
}

/// From the start of the run to the menu, at position `stop` of its first entrance or at its hold.
void toMenu(test::TestGame& t, int stop = positions::mainMenuScreen.last) {
    t->start();
    t.runToHold();
    t->tap("startappx");
    tickTo(*t, stop);
}

/// From the menu into a round whose rack is given ('.' for a slot to draw), to its next hold.
void toRound(test::TestGame& t, const std::string& rack) {
    t->tap("startgame");
    tickTo(*t, positions::letterChoiceScreen.first);
    t->state.gameletters = test::rack(rack);
    t.runToHold();
}

/// On the word screen: the word of rack slots 1 to 3, played on to `position` of the score screen.
void scoreTheFirstThree(test::TestGame& t, int position) {
    for (const char* tile : {"button_1", "button_2", "button_3"})
        t->tap(tile);
    t->tap("Submit");
    tickTo(*t, position);
}

int luminance(std::uint32_t rgb) {
    return int(((rgb >> 16 & 0xff) * 299 + (rgb >> 8 & 0xff) * 587 + (rgb & 0xff) * 114) / 1000);
}

} // namespace

// Every button is drawn live exactly while a tap on it runs a handler; the others wear the one
// inactive style, and a button with a blank label is not drawn at all.
TEST(Rendering, ButtonsWithoutAHandlerLookInactive) {
    struct Case {
        const char* screen;
        int menuStop; // where the menu's first entrance stops before the case goes on
        std::function<void(test::TestGame&)> reach;
        std::set<std::string> inactive; // the labelled buttons that take no tap there
        std::set<std::string> blank;    // those not drawn
    };
    const Case cases[] = {
        {"menu entrance", 140, [](test::TestGame&) {}, {"startgame", "achievements", "moreappsx", "exitgame"}, {}},
        {"main menu", positions::mainMenuScreen.last, [](test::TestGame&) {}, {}, {}},
        {"round header",
         positions::mainMenuScreen.last,
         [](test::TestGame& t) {
             t->tap("startgame");
             tickTo(*t, 200);
         },
         {"Vowel", "Consonant", "menuxx"},
         {}},
        {"letter choice", positions::mainMenuScreen.last, [](test::TestGame& t) { toRound(t, "catsdog."); }, {}, {}},
        {"word screen", positions::mainMenuScreen.last, [](test::TestGame& t) { toRound(t, "catsdogt"); }, {}, {}},
        {"count-up",
         positions::mainMenuScreen.last,
         [](test::TestGame& t) {
             toRound(t, "catsdogt");
             scoreTheFirstThree(t, positions::countUpPass);
         },
         {"helpxx2"},
         {"continueit"}},
        {"Continue wait",
         positions::mainMenuScreen.last,
         [](test::TestGame& t) {
             toRound(t, "catsdogt");
             scoreTheFirstThree(t, positions::scoreScreen.last);
         },
         {"helpxx2"},
         {}},
        {"set A page",
         positions::mainMenuScreen.last,
         [](test::TestGame& t) { t->tap("achievements"); },
         {"pageA"},
         {}},
        {"set D page",
         positions::mainMenuScreen.last,
         [](test::TestGame& t) {
             t->tap("achievements");
             t->tap("pageD");
         },
         {"pageD4"},
         {}},
        {"mystery wall", positions::mainMenuScreen.last, [](test::TestGame& t) { t->tap("moreappsx"); }, {"wall7"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        test::TestGame t;
        toMenu(t, c.menuStop);
        c.reach(t);
        Game& g = *t;
        OffscreenFrame frame(g.display);
        Pixels shown = render(frame);
        for (const auto& object : g.display.objects()) {
            const std::string& name = object.spec->name;
            if (!isButtonArt(*object.spec) || !g.display.visible(object))
                continue;
            SCOPED_TRACE(name + " at " + std::to_string(g.display.position()));
            Rect r = g.display.absoluteRect(object);
            bool blank = g.display.text(name, object.spec->fields[0].field).empty();
            EXPECT_EQ(blank, c.blank.count(name) == 1);
            if (blank) {
                g.display.hide(name);
                EXPECT_EQ(changedArea(shown, render(frame)).w, 0) << "a blank button is drawn";
                g.display.show(name);
                continue;
            }
            bool live = orangePixels(shown, r) > r.w * r.h / 20;
            EXPECT_EQ(object.handlers.empty(), c.inactive.count(name) == 1) << "the case names the wrong buttons";
            EXPECT_EQ(live, !object.handlers.empty()) << (live ? "drawn live without a handler" : "drawn inactive");
        }
    }
}

// White labels on the orange face reach 3:1 (large bold text) at its lightest point.
TEST(Rendering, ButtonLabelsStandOutFromTheOrange) {
    auto luminance = [](std::uint32_t p) {
        auto channel = [](std::uint32_t c) {
            double v = c / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(p >> 16 & 0xff) + 0.7152 * channel(p >> 8 & 0xff) + 0.0722 * channel(p & 0xff);
    };
    Display display(layout::allDisplayObjects());
    OffscreenFrame frame(display);
    display.enterPosition(0, positions::mainMenuScreen.last);
    display.attach("startgame", {"live", [] {}});
    Pixels shown = render(frame);
    Rect r = display.absoluteRect(display.object("startgame"));
    double lowest = 21;
    // A column between the rounded end and the label, down the whole face above its lower edge.
    for (int y = r.y + 2; y < r.y + r.h - 8; ++y)
        lowest = std::min(lowest, 1.05 / (luminance(shown[y * OffscreenFrame::width + r.x + 30]) + 0.05));
    EXPECT_GE(lowest, 3.0);
}

// The meter's fill keeps inside the rounded ends of its track, however little it holds.
TEST(Rendering, TheMeterFillKeepsToItsTrack) {
    Display display(layout::allDisplayObjects());
    OffscreenFrame frame(display);
    display.enterPosition(0, positions::scoreScreen.last);
    display.setX("meterit", -861);
    Pixels empty = render(frame);
    Rect track = display.absoluteRect(display.object("meterit"));
    for (double x : {-855.0, -840.0, -820.0}) {
        SCOPED_TRACE(x);
        display.setX("meterit", x);
        Pixels low = render(frame);
        EXPECT_GT(changedArea(empty, low).w, 0) << "the fill does not show";
        for (auto [cx, cy] : {std::pair{track.x + 4, track.y + 4}, std::pair{track.x + 4, track.y + track.h - 5}})
            EXPECT_EQ(low[cy * OffscreenFrame::width + cx], empty[cy * OffscreenFrame::width + cx])
                << "the fill spills over the track's rounded end at " << cx << "," << cy;
    }
}

// The screens that only play through move by position alone: the same position gives the same frame
// however long the game waited before and however many frames were drawn on the way; the positions
// of one stretch give different frames.
TEST(Rendering, StretchesMoveByPositionAlone) {
    struct Case {
        const char* stretch;
        int first, last;
        bool afterAWord; // reached from a word's Continue, else from "Start new game"
    };
    const Case cases[] = {
        {"new game", positions::newGameScreen.first, positions::newGameScreen.last, false},
        {"round header", positions::roundHeaderScreen.first, positions::roundHeaderScreen.last, false},
        {"hand-over", positions::roundHandoverScreen.first, positions::roundHandoverScreen.last, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stretch);
        auto play = [&](int waitAtMenu, bool everyFrame, std::map<int, Pixels>& frames) {
            test::TestGame t;
            toMenu(t);
            for (int i = 0; i < waitAtMenu; ++i)
                t->tick();
            Game& g = *t;
            if (c.afterAWord) {
                toRound(t, "catsdogt");
                scoreTheFirstThree(t, positions::scoreScreen.last);
                g.tap("continueit");
            } else {
                g.tap("startgame");
            }
            OffscreenFrame frame(g.display);
            g.display.hide("backgroundrainbow"); // it runs on at the menu, so it differs after a wait
            for (int i = 0; i < 600 && g.sequence.current() != c.last; ++i) {
                int position = g.sequence.current();
                if (position >= c.first)
                    frames[position] = render(frame);
                else if (everyFrame)
                    render(frame);
                g.tick();
            }
        };
        std::map<int, Pixels> eachFrame, onlyThese;
        play(0, true, eachFrame);
        play(37, false, onlyThese);
        ASSERT_FALSE(eachFrame.empty());
        for (const auto& [position, pixels] : eachFrame)
            EXPECT_EQ(changedArea(pixels, onlyThese[position]).w, 0) << "two shots of position " << position << " differ";
        int middle = (c.first + c.last) / 2;
        for (int position : {c.first + 2, middle - 3, middle + 3}) {
            ASSERT_TRUE(eachFrame.count(position) && eachFrame.count(position + 2));
            EXPECT_GT(changedArea(eachFrame[position], eachFrame[position + 2]).w, 0)
                << "positions " << position << " and " << position + 2 << " look the same";
        }
    }
}

namespace {

/// How an object stands on one frame, as the frame renderer draws it.
struct Seen {
    bool shown = false;  // any part of it
    bool whole = false;  // all of it, or what moves of it: a tile's letter, not only its slot
    std::string letter;  // its first text
    float left = 0, top = 0, right = 0, bottom = 0; // what moves of it, in points
};

Seen seen(const Display& display, const DisplayObject& object) {
    if (!display.visible(object))
        return {};
    float opacity = 1;
    for (const DisplayObject* o = &object; o; o = o->parent < 0 ? nullptr : &display.objects()[o->parent])
        opacity *= float(o->alpha) / 100.0f;
    Motion motion = motionOf(display, object);
    Rect r = display.absoluteRect(object);
    float w = float(r.w) * motion.scale, h = float(r.h) * motion.scale;
    float cx = float(r.x) + float(r.w) / 2 + motion.dx, cy = float(r.y) + float(r.h) / 2 + motion.dy;
    bool moves = opacity * motion.alpha > 0 && motion.scale > 0;
    bool stays = motion.moving && sdl::keepsAPartInPlace(object.spec->art) && opacity > 0;
    return {.shown = moves || stays,
            .whole = moves,
            .letter = object.texts.empty() ? "" : object.texts.front(),
            .left = cx - w / 2, .top = cy - h / 2, .right = cx + w / 2, .bottom = cy + h / 2};
}

} // namespace

// Every tick of each stretch that moves, from the frame before it to its hold: nothing shown on its
// first and its last frame is missing from one in between (a tile that shows the same letter at both
// shows it throughout, one whose letter leaves keeps its slot), and no two objects of a row overlap.
TEST(Rendering, NothingThatStaysVanishesAndNoRowOverlapsThroughEveryStretch) {
    using Play = std::function<void(test::TestGame&)>;
    struct Case {
        const char* stretch;
        Play before; // up to the frame before the stretch
        Play start;
        int last = 0; // the stretch's last position, where the next one starts at once; else it holds
    };
    const Play nothing = [](test::TestGame&) {};
    const Case cases[] = {
        {"the menu's entrance from the intro", [](test::TestGame& t) { toMenu(t, positions::loadingScreen.last); },
         nothing},
        {"the menu's entrance on a return",
         [](test::TestGame& t) {
             toMenu(t);
             t.runToHold();
             toRound(t, "........");
         },
         [](test::TestGame& t) { t->tap("menuxx"); }},
        {"the new game",
         [](test::TestGame& t) {
             toMenu(t);
             t.runToHold();
         },
         [](test::TestGame& t) { t->tap("startgame"); }, positions::newGameScreen.last},
        {"the round header",
         [](test::TestGame& t) {
             toMenu(t);
             t.runToHold();
             t->tap("startgame");
             tickTo(*t, positions::newGameScreen.last);
         },
         nothing},
        {"the hand-over",
         [](test::TestGame& t) {
             toMenu(t);
             t.runToHold();
             toRound(t, "catsdogt");
             scoreTheFirstThree(t, positions::scoreScreen.last);
             t.runToHold();
         },
         [](test::TestGame& t) { t->tap("continueit"); }, positions::roundHandoverScreen.last - 1},
    };
    const std::vector<std::vector<std::string>> rows = {
        {"tile1x", "tile2x", "tile3x", "tile4x", "tile5x", "tile6x", "tile7x", "tile8x"},
        {"tile1", "tile2", "tile3", "tile4", "tile5", "tile6", "tile7", "tile8"},
        {"testing", "score1x"},
        {"Vowel", "Consonant"},
        {"menuxx", "helpxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stretch);
        test::TestGame t;
        c.before(t);
        Game& g = *t;
        std::vector<std::vector<Seen>> frames;
        std::vector<int> positions;
        auto record = [&] {
            std::vector<Seen> frame;
            for (const auto& object : g.display.objects())
                frame.push_back(seen(g.display, object));
            frames.push_back(std::move(frame));
            positions.push_back(g.sequence.current());
        };
        record();
        c.start(t);
        // Through the stretch to its hold, and on until nothing moves (the sky may go on).
        auto settled = [&] {
            return g.sequence.held() && std::none_of(g.display.objects().begin(), g.display.objects().end(),
                                                     [&](const DisplayObject& o) {
                                                         return g.display.placed(o) && motionOf(g.display, o).moving;
                                                     });
        };
        for (int tick = 0; tick < 400 && (c.last ? g.sequence.current() != c.last : !settled()); ++tick) {
            g.tick();
            record();
        }
        ASSERT_TRUE(c.last ? g.sequence.current() == c.last : settled());
        ASSERT_GT(frames.size(), 5u);
        const auto& objects = g.display.objects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const Seen &first = frames.front()[i], &last = frames.back()[i];
            if (!first.shown || !last.shown)
                continue;
            bool same = first.whole && last.whole && first.letter == last.letter;
            for (std::size_t f = 1; f + 1 < frames.size(); ++f)
                EXPECT_TRUE(same ? frames[f][i].whole : frames[f][i].shown)
                    << objects[i].spec->name << " is missing at " << positions[f] << " (frame " << f << ")";
        }
        for (const auto& row : rows)
            for (std::size_t f = 0; f < frames.size(); ++f)
                for (std::size_t a = 0; a < row.size(); ++a)
                    for (std::size_t b = a + 1; b < row.size(); ++b) {
                        const Seen& p = frames[f][&g.display.object(row[a]) - objects.data()];
                        const Seen& q = frames[f][&g.display.object(row[b]) - objects.data()];
                        bool overlap = p.shown && q.shown && p.left < q.right && q.left < p.right && p.top < q.bottom &&
                                       q.top < p.bottom;
                        EXPECT_FALSE(overlap) << row[a] << " and " << row[b] << " overlap at " << positions[f];
                    }
    }
}

// In the hand-over each letter of the word leaves its slot, which stays drawn where it is: on the
// last frame of a letter's leaving, its slot shows as it will when the row has settled.
TEST(Rendering, ASlotStaysDrawnWhileItsLetterLeaves) {
    test::TestGame t;
    toMenu(t);
    t.runToHold();
    toRound(t, "catsdogt");
    scoreTheFirstThree(t, positions::scoreScreen.last);
    t.runToHold();
    Game& g = *t;
    g.tap("continueit");
    OffscreenFrame frame(g.display);
    std::map<int, Pixels> frames;
    for (int i = 0; i < 20 && g.sequence.current() != positions::clearDrawnFlags; ++i) {
        g.tick();
        frames[g.sequence.current()] = render(frame);
    }
    ASSERT_TRUE(frames.contains(positions::clearDrawnFlags));
    auto area = [](const Pixels& pixels, Rect r) {
        Pixels inside;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                inside.push_back(pixels[y * OffscreenFrame::width + x]);
        return inside;
    };
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        int last = 240 + place; // the letter is gone there
        ASSERT_TRUE(frames.contains(last));
        Rect slot = g.display.absoluteRect(g.display.object("tile" + std::to_string(place) + "x"));
        EXPECT_EQ(area(frames[last], slot), area(frames[248], slot)) << "the empty slot is not drawn as its letter leaves";
    }
}

// A letter in flight passes over both tile rows: every pixel of its face is the same with the other
// tiles drawn and hidden, on every frame of the flight. Taps still go by layer.
TEST(Rendering, ALetterInFlightIsDrawnAboveTheTilesItCrosses) {
    test::TestGame t;
    toMenu(t);
    toRound(t, "........");
    Game& g = *t;
    for (int k = 0; k < 8; ++k)
        g.tap(k % 2 ? "Vowel" : "Consonant");
    t.runToHold();
    for (int tick = 0; tick < 12; ++tick)
        g.tick();
    ASSERT_EQ(g.sequence.current(), positions::wordScreen.first);
    OffscreenFrame frame(g.display);
    render(frame);
    g.tap("button_8"); // from the rack's right end to the word row's left
    for (int tick = 1; tick < 8; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        g.tick();
        const DisplayObject& flying = g.display.object("tile1x");
        Motion motion = motionOf(g.display, flying);
        ASSERT_TRUE(motion.moving);
        ASSERT_NE(motion.dx, 0) << "no flight";
        Rect rest = g.display.absoluteRect(flying);
        float w = float(rest.w) * motion.scale, h = float(rest.h) * motion.scale;
        float cx = float(rest.x) + float(rest.w) / 2 + motion.dx, cy = float(rest.y) + float(rest.h) / 2 + motion.dy;
        Pixels shown = render(frame);
        std::vector<std::string> others;
        for (int k = 1; k <= 8; ++k)
            for (const char* row : {"", "x"})
                if (std::string name = "tile" + std::to_string(k) + row; name != "tile1x")
                    others.push_back(name);
        for (const auto& name : others)
            g.display.hide(name);
        Pixels alone = render(frame);
        for (const auto& name : others)
            g.display.show(name);
        int covered = 0;
        for (int y = int(cy - h / 2) + 8; y < int(cy + h / 2) - 8; ++y)
            for (int x = int(cx - w / 2) + 8; x < int(cx + w / 2) - 8; ++x)
                covered += shown[y * OffscreenFrame::width + x] != alone[y * OffscreenFrame::width + x];
        EXPECT_EQ(covered, 0) << "pixels of the flying letter are covered by the tiles it crosses";
    }
    EXPECT_EQ(g.display.objectAt(300, 336), "button_5") << "a tap on the rack goes by layer";
}

// The sky's sparkles never show through a box as a mark beside its text: inside a dimmed button and
// the invitation to tap a medal, every pixel is the same whatever the sky shows.
TEST(Rendering, TheSkyDoesNotShowThroughBoxes) {
    Display display(layout::allDisplayObjects());
    display.enterPosition(0, positions::scoreScreen.last);
    display.show("medalwin1");
    display.showPicture("medalwin1", 3);
    OffscreenFrame frame(display);
    std::map<std::string, Pixels> first;
    for (int picture = 1; picture <= 90; picture += 7) {
        display.showPicture("backgroundrainbow", picture);
        Pixels shown = render(frame);
        for (const char* name : {"helpxx2", "medalinvitex"}) {
            SCOPED_TRACE(std::string(name) + " over picture " + std::to_string(picture));
            Rect r = display.absoluteRect(display.object(name));
            Pixels inside;
            for (int y = r.y + 8; y < r.y + r.h - 8; ++y)
                for (int x = r.x + 12; x < r.x + r.w - 12; ++x)
                    inside.push_back(shown[y * OffscreenFrame::width + x]);
            if (!first.contains(name))
                first[name] = inside;
            EXPECT_EQ(inside, first[name]) << "the sky shows through";
        }
    }
}

// The medal whose sentence the description shows is marked: the one tapped last, and only it.
TEST(Rendering, TheTappedMedalIsMarked) {
    Display display(layout::allDisplayObjects());
    display.enterPosition(0, positions::scoreScreen.last);
    display.stop("backgroundrainbow");
    for (const char* medal : {"medalwin1", "medalwin2"}) {
        display.show(medal);
        display.showPicture(medal, 4);
        display.attach(medal, {"read", [] {}});
    }
    OffscreenFrame frame(display);
    auto area = [&](const char* medal, const Pixels& pixels) {
        Rect r = display.absoluteRect(display.object(medal));
        Pixels inside;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                inside.push_back(pixels[y * OffscreenFrame::width + x]);
        return inside;
    };
    Pixels untapped = render(frame);
    display.tap("medalwin2");
    Pixels second = render(frame);
    EXPECT_NE(area("medalwin2", second), area("medalwin2", untapped)) << "the tapped medal is not marked";
    EXPECT_EQ(area("medalwin1", second), area("medalwin1", untapped));
    display.tap("medalwin1");
    Pixels first = render(frame);
    EXPECT_EQ(area("medalwin2", first), area("medalwin2", untapped)) << "a medal tapped before stays marked";
    EXPECT_NE(area("medalwin1", first), area("medalwin1", untapped));
}

TEST(Rendering, AFrameFromKeptLayersIsTheFrameDrawnAfresh) {
    using Change = std::function<void(Display&)>;
    struct Case {
        const char* what;
        int position;
        Change before; // applied before the first frame
        Change change;
        float scale = 1;
    };
    const Change nothing = [](Display&) {};
    // Two ticks into the arrival of a letter on the third tile, which grows as it comes.
    auto popsUp = [](const char* letter) {
        return [letter](Display& d) {
            d.setText("tile3", "texx", letter);
            for (int tick = 0; tick < 2; ++tick)
                d.advanceAnimations();
            ASSERT_TRUE(motionOf(d, d.object("tile3")).moving);
        };
    };
    const Case cases[] = {
        {"a tile's letter", positions::wordScreen.first, nothing, [](Display& d) { d.setText("tile3", "texx", "Q"); }},
        {"a medal's picture", positions::setPage(1), nothing, [](Display& d) { d.showPicture("amedalsx4", 9); }},
        {"a medal's level lost", positions::setPage(1), [](Display& d) { d.showPicture("amedalsx4", 11); },
         [](Display& d) { d.showPicture("amedalsx4", 1); }},
        {"a panel shown", positions::letterChoice, nothing, [](Display& d) { d.show("helpscreen1"); }},
        {"a highlight faded in", positions::letterChoice, nothing,
         [](Display& d) { d.setTransparency("ChooseVertical3", 100); }},
        {"a bar moved", positions::scoreScreen.last, nothing, [](Display& d) { d.setX("meterit", -300); }},
        {"a press starts between still objects", positions::letterChoice, nothing,
         [](Display& d) { d.playFrom("Vowel", 2); }},
        {"a press ends", positions::letterChoice, [](Display& d) { d.playFrom("Vowel", 2); },
         [](Display& d) {
             for (int tick = 0; tick < 30; ++tick)
                 d.advanceAnimations();
         }},
        {"the backdrop stops", positions::setPage(1), nothing, [](Display& d) { d.stop("backgroundrainbow"); }},
        {"another screen", positions::wordScreen.first, nothing,
         [](Display& d) { d.enterPosition(positions::wordScreen.first, positions::mysteryWallScreen.first); }},
        {"a medal shown beside the pop-up's notes, past a live total", positions::continueWiring,
         [](Display& d) { d.playFrom("score1x", 2); }, [](Display& d) { d.show("medalwin1"); }},
        {"a tile's letter in a larger window", positions::wordScreen.first, nothing,
         [](Display& d) { d.setText("tile5", "texx", "W"); }, 1.5f},
        {"a count-up step in a larger window", positions::scoreScreen.last, nothing,
         [](Display& d) {
             d.setText("score1x", "texx", 1234);
             d.shiftX("meterit", 40);
         },
         1.5f},
        {"a letter that pops up in place of one popping up", positions::letterChoice, popsUp("Q"), popsUp("W")},
        {"a letter that pops up in place of one popping up, at twice the size", positions::letterChoice, popsUp("Q"), popsUp("W"), 2},
        {"a tile's letter at twice the size", positions::wordScreen.first, nothing, [](Display& d) { d.setText("tile3", "texx", "Q"); }, 2},
        {"a medal's level lost at twice the size", positions::setPage(1), [](Display& d) { d.showPicture("amedalsx4", 11); },
         [](Display& d) { d.showPicture("amedalsx4", 1); }, 2},
        {"a panel shown at twice the size", positions::letterChoice, nothing, [](Display& d) { d.show("helpscreen1"); }, 2},
        {"a medal shown beside the pop-up's notes, past a live total, at twice the size", positions::continueWiring,
         [](Display& d) { d.playFrom("score1x", 2); }, [](Display& d) { d.show("medalwin1"); }, 2},
        {"another screen at twice the size", positions::wordScreen.first, nothing, [](Display& d) { d.enterPosition(positions::wordScreen.first, positions::mysteryWallScreen.first); }, 2},
        {"a count-up step at twice the size", positions::scoreScreen.last, nothing,
         [](Display& d) {
             d.setText("score1x", "texx", 1234);
             d.shiftX("meterit", 40);
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Display kept(layout::allDisplayObjects());
        kept.enterPosition(0, c.position);
        c.before(kept);
        OffscreenFrame keptFrame(kept, c.scale);
        keptFrame.render();
        c.change(kept);
        keptFrame.render();

        Display fresh(layout::allDisplayObjects());
        fresh.enterPosition(0, c.position);
        c.before(fresh);
        c.change(fresh);
        OffscreenFrame freshFrame(fresh, c.scale);
        freshFrame.render();
        Pixels a = keptFrame.pixels(), b = freshFrame.pixels();
        auto differing = std::inner_product(a.begin(), a.end(), b.begin(), std::size_t(0), std::plus<>(),
                                            [](std::uint32_t x, std::uint32_t y) { return std::size_t(x != y); });
        EXPECT_EQ(differing, 0u) << "pixels differ from the frame drawn afresh";
    }
}

// A kept layer's image holds only what its objects cover: one of them moving out of it is drawn in
// full at its new place, in an image made larger.
TEST(Rendering, AKeptLayerFollowsAnObjectThatMovesOutOfIt) {
    auto table = [] {
        auto tile = [](const char* name, Rect rect, int layer) {
            return ObjectSpec{.name = name, .kind = ObjectKind::TextHolder, .stretch = {1, 1},
                              .fields = {{.field = "texx", .holder = "textx", .text = "Q"}},
                              .rect = rect, .layer = layer, .art = Art::Tile};
        };
        // The spinning total between the tiles is drawn live, so each tile is a run of its own.
        return std::vector<ObjectSpec>{
            tile("first", {20, 20, 58, 72}, 0),
            {.name = "spinning", .kind = ObjectKind::Animated, .stretch = {1, 1},
             .fields = {{.field = "texx", .holder = "textx", .text = "7"}}, .pictures = 8,
             .atLast = AtLastPicture::Loop, .playing = true, .rect = {200, 20, 120, 50}, .layer = 1, .art = Art::Total},
            tile("second", {20, 300, 58, 72}, 2),
        };
    };
    Display kept(table()), fresh(table());
    kept.enterPosition(0, 1);
    fresh.enterPosition(0, 1);
    OffscreenFrame keptFrame(kept);
    keptFrame.render();
    kept.setX("second", 400);
    keptFrame.render();
    fresh.setX("second", 400);
    OffscreenFrame freshFrame(fresh);
    freshFrame.render();
    EXPECT_EQ(keptFrame.pixels(), freshFrame.pixels());
    EXPECT_NE(keptFrame.pixel(429, 336), keptFrame.pixel(49, 336)) << "the tile is not at its new place";
}

// The count-up makes new texts every frame, so the kept texts pass their budget and are forgotten
// again and again, also between a text and its shadow: every frame stays the one drawn afresh.
TEST(Rendering, NewTextsEveryFrameOutgrowTheirKeepingUnharmed) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        Display kept(layout::allDisplayObjects());
        kept.enterPosition(0, positions::scoreScreen.last);
        OffscreenFrame keptFrame(kept, scale);
        for (int total = 20; total < 420; ++total) {
            kept.setText("score1x", "texx", total);
            kept.shiftX("meterit", 1); // a new bar every frame, so that the kept shapes pass their budget too
            keptFrame.render();
        }
        Display fresh(layout::allDisplayObjects());
        fresh.enterPosition(0, positions::scoreScreen.last);
        fresh.setText("score1x", "texx", 419);
        fresh.shiftX("meterit", 400);
        OffscreenFrame freshFrame(fresh, scale);
        freshFrame.render();
        EXPECT_EQ(keptFrame.pixels(), freshFrame.pixels());
    }
}

// Letters that pop up, fly and fall as a round is played are drawn from images of them at rest,
// stretched and moved; each frame of the stretch is still the one drawn afresh, at both sizes.
TEST(Rendering, EveryFrameOfAPlayedRoundIsTheFrameDrawnAfresh) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        test::TestGame t;
        toMenu(t);
        toRound(t, "........");
        Game& g = *t;
        OffscreenFrame kept(g.display, scale);
        int compared = 0;
        auto tickAndCompare = [&](int ticks) {
            for (int tick = 0; tick < ticks; ++tick) {
                g.tick();
                kept.render();
                if (tick % 3 != 1)
                    continue;
                OffscreenFrame fresh(g.display, scale);
                fresh.render();
                ++compared;
                ASSERT_EQ(kept.pixels(), fresh.pixels()) << "at position " << g.sequence.current() << ", tick " << tick;
            }
        };
        for (int k = 0; k < 3; ++k) {
            g.tap(k % 2 ? "Vowel" : "Consonant");
            tickAndCompare(9);
        }
        EXPECT_GE(compared, 9);
    }
}

TEST(Rendering, ShapesHaveSmoothedEdges) {
    // Alone on black, a smoothed rounded corner is ringed by pixels part way between black and the
    // face; a stair-stepped one has none, each pixel either black or the face's colour.
    struct Case {
        const char* shape;
        Art art;
        Rect rect;
    };
    const Case cases[] = {
        {"tile", Art::Tile, {100, 100, 58, 72}},
        {"button", Art::Button, {100, 100, 220, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        Display display({{.name = "shape", .kind = ObjectKind::TextHolder, .stretch = {1, 1},
                          .fields = {{.field = "texx", .holder = "textx", .text = "A", .rect = {20, 30, 20, 20}}},
                          .rect = c.rect, .art = c.art}});
        display.enterPosition(0, 1);
        display.attach("shape", {"live", [] {}}); // a button without a handler wears the flat inactive look
        OffscreenFrame frame(display);
        frame.render();
        constexpr int corner = 10; // points, within the corner's radius
        std::vector<int> seen;
        for (int y = c.rect.y; y < c.rect.y + corner; ++y)
            for (int x = c.rect.x; x < c.rect.x + corner; ++x)
                seen.push_back(luminance(frame.pixel(x, y)));
        int face = *std::max_element(seen.begin(), seen.end());
        auto between =
            std::count_if(seen.begin(), seen.end(), [face](int l) { return l > face / 6 && l < face * 4 / 5; });
        EXPECT_GE(face, 100) << "the shape is not drawn";
        EXPECT_GE(between, 4) << "the corner steps from black to the face at once";
    }
}

TEST(Rendering, ALargerWindowDrawsTheSameFrameInFinerPixels) {
    for (int position : {positions::startScreen.first, positions::letterChoice, positions::setPage(1)}) {
        SCOPED_TRACE(position);
        Display display(layout::allDisplayObjects());
        display.enterPosition(0, position);
        OffscreenFrame small(display), large(display, 2);
        small.render();
        large.render();
        ASSERT_EQ(large.pixelWidth(), 2 * OffscreenFrame::width);
        Pixels fine = large.pixels(), coarse = small.pixels();
        const int w = large.pixelWidth();
        long total = 0;
        int far = 0, detailed = 0;
        for (int y = 0; y < OffscreenFrame::height; ++y)
            for (int x = 0; x < OffscreenFrame::width; ++x) {
                std::uint32_t block[4] = {fine[2 * y * w + 2 * x], fine[2 * y * w + 2 * x + 1],
                                          fine[(2 * y + 1) * w + 2 * x], fine[(2 * y + 1) * w + 2 * x + 1]};
                int low = 255, high = 0, sum = 0;
                for (std::uint32_t p : block) {
                    low = std::min(low, luminance(p)), high = std::max(high, luminance(p));
                    sum += luminance(p);
                }
                int difference = std::abs(sum / 4 - luminance(coarse[y * OffscreenFrame::width + x]));
                total += difference;
                far += difference > 48;
                detailed += high - low > 48; // a sharp edge inside one point: drawn, not enlarged
            }
        const int points = OffscreenFrame::width * OffscreenFrame::height;
        EXPECT_LT(double(total) / points, 2.0) << "the larger frame does not show what the smaller one does";
        EXPECT_LT(far, points / 100) << "parts of the larger frame are misplaced";
        EXPECT_GT(detailed, 150) << "the larger frame is the smaller one enlarged";
    }
}

TEST(Rendering, AChangeIsDrawnAtTheNextTickWhileTheBackdropAloneKeepsItsPace) {
    Display display(layout::allDisplayObjects());
    display.enterPosition(0, positions::setPage(1));
    OffscreenFrame frame(display);
    EXPECT_EQ(frame.ticksPerFrame(), 1) << "nothing drawn yet";
    frame.render();
    display.advanceAnimations();
    EXPECT_GT(frame.ticksPerFrame(), 1) << "only the backdrop moves";
    display.showPicture("amedalsx2", 5);
    EXPECT_EQ(frame.ticksPerFrame(), 1) << "a medal changed";
    frame.render();
    display.advanceAnimations();
    EXPECT_GT(frame.ticksPerFrame(), 1);
    display.enterPosition(positions::setPage(1), positions::letterChoice);
    frame.render();
    display.playFrom("Vowel", 2);
    frame.render();
    display.advanceAnimations();
    EXPECT_EQ(frame.ticksPerFrame(), 1) << "a button's press plays";

    auto backdropPace = [](float scale) {
        Display page(layout::allDisplayObjects());
        page.enterPosition(0, 252);
        OffscreenFrame drawn(page, scale);
        drawn.render();
        page.advanceAnimations();
        return drawn.ticksPerFrame();
    };
    EXPECT_GT(backdropPace(2), backdropPace(1)) << "a frame of four times the pixels, drawn less often";
}

#endif
