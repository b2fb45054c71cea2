#include "platform/Display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zestwick;

namespace {

Display smallDisplay() {
    return Display({
        {.name = "panel", .kind = ObjectKind::Group, .stretch = {10, 20}, .rect = {0, 0, 200, 200}, .layer = 1},
        {.name = "button", .parent = "panel", .kind = ObjectKind::Button, .stretch = {10, 20},
         .fields = {{.field = "gentexty", .holder = "gentextx", .text = "first"}}, .pictures = 3,
         .rect = {10, 10, 50, 50}, .layer = 2},
        {.name = "cover", .kind = ObjectKind::TapArea, .stretch = {15, 15}, .rect = {0, 0, 100, 100}, .layer = 3},
        {.name = "hidden", .kind = ObjectKind::Button, .stretch = {10, 20}, .shown = false,
         .rect = {150, 150, 40, 40}, .layer = 5},
        {.name = "bar", .kind = ObjectKind::Picture, .stretch = {10, 20}, .x = -861,
         .barRange = std::pair{-861.0, 82.0}, .rect = {0, 300, 200, 20}},
    });
}

struct Taps {
    std::vector<std::string> log;
    TapHandler handler(const std::string& name) {
        return {name, [this, name] { log.push_back(name); }};
    }
};

} // namespace

TEST(Display, HandlersRunOldestFirstAndAttachOnce) {
    Display d = smallDisplay();
    d.enterPosition(0, 10);
    Taps taps;
    d.attach("button", taps.handler("a"));
    d.attach("button", taps.handler("b"));
    d.attach("button", taps.handler("a"));
    d.detach("button", "absent");
    EXPECT_TRUE(d.tap("button"));
    EXPECT_EQ(taps.log, (std::vector<std::string>{"a", "b"}));
    d.detach("button", "a");
    d.tap("button");
    EXPECT_EQ(taps.log, (std::vector<std::string>{"a", "b", "b"}));
}

TEST(Display, AHandlerMadeAnewIsADifferentHandlerEachTime) {
    Display d = smallDisplay();
    d.enterPosition(0, 10);
    Taps taps;
    const TapHandler first = d.newHandler("award", [&] { taps.log.push_back("first"); });
    d.attach("button", first);
    d.attach("button", d.newHandler("award", [&] { taps.log.push_back("second"); }));
    d.attach("button", first);
    d.attach("button", taps.handler("award")); // the named one is another handler again
    d.tap("button");
    EXPECT_EQ(taps.log, (std::vector<std::string>{"first", "second", "award"}));
    EXPECT_EQ(d.object("button").handlers[1].name, "award");
}

TEST(Display, HandlerThatDetachesItselfRunsOnceOnTwoQuickTaps) {
    Display d = smallDisplay();
    d.enterPosition(0, 10);
    int runs = 0;
    d.attach("button", {"self", [&] {
                            ++runs;
                            d.detach("button", "self");
                        }});
    d.tap("button");
    d.tap("button");
    EXPECT_EQ(runs, 1);
}

TEST(Display, TapsReachOnlyPlacedAndShownObjects) {
    Display d = smallDisplay();
    Taps taps;
    d.enterPosition(0, 10);
    d.attach("hidden", taps.handler("hidden"));
    d.attach("cover", taps.handler("cover"));
    EXPECT_FALSE(d.tap("hidden"));
    EXPECT_FALSE(d.tap("cover")); // placed on 15 only
    d.hide("panel");
    EXPECT_FALSE(d.tap("button")); // inside a hidden object
    EXPECT_TRUE(taps.log.empty());
}

TEST(Display, HitTest) {
    struct Case {
        int position;
        double x, y;
        const char* expected;
    };
    const Case cases[] = {
        {10, 20, 20, "button"},  // an inner object over its outer one
        {10, 100, 100, "panel"}, // the outer object where no inner one is
        {10, 160, 160, "panel"}, // a hidden object takes no taps
        {15, 20, 20, "cover"},   // the topmost layer wins
        {21, 20, 20, ""},        // nothing is placed after the stretch
        {10, 500, 500, ""},
    };
    for (const auto& c : cases) {
        Display d = smallDisplay();
        d.enterPosition(0, c.position);
        EXPECT_EQ(d.objectAt(c.x, c.y), c.expected) << c.position << " " << c.x << "," << c.y;
    }
}

TEST(Display, ATapOnAnInnerObjectCountsAsATapOnItsOuterObject) {
    Display d = smallDisplay();
    d.enterPosition(0, 10);
    Taps taps;
    d.attach("panel", taps.handler("panel"));
    d.attach("button", taps.handler("button"));
    d.tap("button");
    EXPECT_EQ(taps.log, (std::vector<std::string>{"button", "panel"}));
}

TEST(Display, StretchRuleResetsOnlyWhenComingInFromOutside) {
    Display d = smallDisplay();
    d.enterPosition(0, 10);
    d.setText("button", "gentexty", "changed");
    d.attach("button", {"h", [] {}});
    d.setX("bar", 21);
    d.enterPosition(10, 18); // a jump within the stretch keeps everything
    EXPECT_EQ(d.text("button", "gentexty"), "changed");
    EXPECT_EQ(d.object("button").handlers.size(), 1u);
    d.enterPosition(18, 30);
    d.enterPosition(30, 12); // back in from outside: layout state, no handler
    EXPECT_EQ(d.text("button", "gentexty"), "first");
    EXPECT_TRUE(d.object("button").handlers.empty());
    EXPECT_EQ(d.x("bar"), -861);
}

TEST(Display, OneShotAnimationEndsAtRest) {
    Display d = smallDisplay();
    d.enterPosition(0, 10);
    d.playFrom("button", 2);
    EXPECT_TRUE(d.advanceAnimations()); // picture 3, the last
    EXPECT_TRUE(d.advanceAnimations()); // back at rest
    EXPECT_EQ(d.object("button").picture, 1);
    EXPECT_FALSE(d.object("button").playing);
    EXPECT_FALSE(d.advanceAnimations());
}

TEST(Display, UnknownNamesAreReportedByName) {
    Display d = smallDisplay();
    try {
        d.show("nosuch");
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("nosuch"), std::string::npos);
    }
    EXPECT_THROW(d.setText("button", "nofield", "x"), std::out_of_range);
}

TEST(Display, CountsEveryChangeOfAnObjectThatCanAlterItsLook) {
    struct Case {
        const char* change;
        void (*apply)(Display&);
        bool counts;
    };
    const Case cases[] = {
        {"a text", [](Display& d) { d.setText("button", "gentexty", "second"); }, true},
        {"a picture shown", [](Display& d) { d.showPicture("button", 2); }, true},
        {"an animation played from a picture", [](Display& d) { d.playFrom("button", 2); }, true},
        {"hidden", [](Display& d) { d.hide("button"); }, true},
        {"shown", [](Display& d) { d.show("button"); }, true},
        {"a transparency", [](Display& d) { d.setTransparency("button", 0); }, true},
        {"a position", [](Display& d) { d.setX("button", 40); }, true},
        {"a shift", [](Display& d) { d.shiftX("button", 5); }, true},
        {"a handler attached", [](Display& d) { d.attach("button", {"new", [] {}}); }, true},
        {"a handler detached", [](Display& d) { d.detach("button", "old"); }, true},
        {"its stretch entered again", [](Display& d) { d.enterPosition(30, 10); }, true},
        {"the attached handler attached again", [](Display& d) { d.attach("button", {"old", [] {}}); }, false},
        {"a handler it lacks detached", [](Display& d) { d.detach("button", "absent"); }, false},
        {"a move within its stretch", [](Display& d) { d.enterPosition(10, 11); }, false},
        {"another object moved", [](Display& d) { d.setX("bar", 0); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Display d = smallDisplay();
        d.enterPosition(0, 10);
        d.attach("button", {"old", [] {}});
        unsigned long before = d.object("button").changes;
        unsigned long revision = d.revision();
        c.apply(d);
        EXPECT_EQ(d.object("button").changes != before, c.counts);
        if (c.counts) {
            EXPECT_NE(d.revision(), revision) << "a change of an object is a change of the display";
        }
    }
}
