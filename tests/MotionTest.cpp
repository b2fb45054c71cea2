// The motion of objects as a function of the position and the display clock: each path at its start,
// middle and end, delays and staggers of the game's own movement tables, arrivals from the tile that
// gave the letter or from nowhere, which movement wins a frame, and when the game may sleep.
#include "platform/Motion.h"
#include "RoundFixture.h"
#include "TestGame.h"
#include "core/Positions.h"
#include "layout/Layouts.h"
#include "platform/Display.h"

#include <gtest/gtest.h>

#include <string>

using namespace zestwick;

namespace {

constexpr float near = 0.01f;

// Each path moves its object 100 points left of its place, over positions 10 to 20 after a delay of 2.
Movement along(Path path) {
    return {.kind = MovementKind::Stretch, .positions = {10, 20}, .delay = 2, .dx = -100, .scale = 0.5f, .alpha = 0,
            .path = path};
}

Movement arrival() {
    return {.kind = MovementKind::Arrival, .positions = {1, 40}, .ticks = 8, .scale = 0.4f, .alpha = 0.2f,
            .path = Path::InOvershoot};
}

ObjectSpec tile(const char* name, Rect rect, std::vector<Movement> movements) {
    return {.name = name, .kind = ObjectKind::TextHolder, .stretch = {1, 40},
            .fields = {{.field = "texx", .holder = "textx"}}, .rect = rect, .movements = std::move(movements)};
}

Display pathDisplay() {
    return Display({
        tile("in", {0, 0, 50, 50}, {along(Path::In)}),
        tile("overshoot", {0, 0, 50, 50}, {along(Path::InOvershoot)}),
        tile("out", {0, 0, 50, 50}, {along(Path::Out)}),
        tile("bump", {0, 0, 50, 50}, {along(Path::Bump)}),
    });
}

/// The game's own display objects, at a position, as the sequence reaches it from just before.
Display gameDisplayAt(int position) {
    Display display(layout::allDisplayObjects());
    display.enterPosition(0, position - 1);
    display.enterPosition(position - 1, position);
    return display;
}

void expectMotion(const Motion& motion, float dx, float dy, float scale, float alpha, bool moving) {
    EXPECT_NEAR(motion.dx, dx, near);
    EXPECT_NEAR(motion.dy, dy, near);
    EXPECT_NEAR(motion.scale, scale, near);
    EXPECT_NEAR(motion.alpha, alpha, near);
    EXPECT_EQ(motion.moving, moving);
}

} // namespace

TEST(Motion, EachPathAtItsStartMiddleAndEnd) {
    // The run is positions 12 (the end of the delay) to 20; 16 is its middle.
    struct Case {
        const char* object;
        int position;
        float dx, scale, alpha;
        bool moving;
    };
    const Case cases[] = {
        {"in", 10, -100, 0.5f, 0, true},       // waiting through its delay, at the offset
        {"in", 12, -100, 0.5f, 0, true},       // the start
        {"in", 16, -12.5f, 0.9375f, 0.875f, true}, // eased out: an eighth of the way left
        {"in", 20, 0, 1, 1, false},            // at rest at its last position
        {"overshoot", 12, -100, 0.5f, 0, true},
        {"overshoot", 16, 8.77f, 1.0438f, 1, true}, // past its place, larger, fully shown
        {"overshoot", 20, 0, 1, 1, false},
        {"bump", 12, 0, 1, 1, true},
        {"bump", 16, -100, 0.5f, 0, true},     // the far end of the bump
        {"bump", 20, 0, 1, 1, false},
        {"in", 21, 0, 1, 1, false},            // past the run: no movement
    };
    Display display = pathDisplay();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " at " + std::to_string(c.position));
        display.enterPosition(display.position(), c.position);
        expectMotion(motionOf(display, display.object(c.object)), c.dx, 0, c.scale, c.alpha, c.moving);
    }
}

TEST(Motion, OutMovesOnlyTheTextsThatChangedAsItsRunBeganAndIsGoneAtItsLastPosition) {
    Display display = pathDisplay();
    display.enterPosition(0, 9);
    display.setText("out", "texx", "A");
    display.advanceAnimations();
    display.enterPosition(9, 10);
    display.setText("out", "texx", ""); // as a screen clears its tiles on the run's first position
    struct Step {
        int position;
        float dx, alpha;
    };
    for (const Step& step : {Step{10, 0, 1}, Step{12, 0, 1}, Step{16, -25, 0.75f}, Step{20, -100, 0}}) {
        SCOPED_TRACE(step.position);
        display.enterPosition(display.position(), step.position);
        const Movement* movement = movementOf(display, display.object("out"));
        ASSERT_NE(movement, nullptr);
        EXPECT_EQ(movement->path, Path::Out);
        Motion motion = motionOf(display, display.object("out"));
        EXPECT_NEAR(motion.dx, step.dx, near);
        EXPECT_NEAR(motion.alpha, step.alpha, near);
        EXPECT_TRUE(motion.moving) << "what goes out is not at rest until its run is over";
        display.advanceAnimations();
    }
    display.enterPosition(20, 21);
    expectMotion(motionOf(display, display.object("out")), 0, 0, 1, 1, false);

    // A tile whose text did not change as the run began has nothing to take out.
    Display unchanged = pathDisplay();
    unchanged.enterPosition(0, 16);
    EXPECT_EQ(movementOf(unchanged, unchanged.object("out")), nullptr);
}

// The game's own tables: every member of a row waits its stagger more than the one before, and
// runs as long. Each case gives a member's first moving position and its last.
TEST(Motion, TheGamesStretchMovementsKeepTheirDelaysAndStaggers) {
    struct Case {
        const char* object;
        int restsUntil; // the last position at its offset
        int landsAt;    // the first position at rest (or, going out, gone)
        float dx, dy;   // the offset
    };
    const Case cases[] = {
        {"startgame", 135, 147, -560, 0},   {"achievements", 138, 150, 560, 0},
        {"moreappsx", 141, 153, -560, 0},   {"exitgame", 144, 156, 560, 0},
        {"testing", 181, 199, -360, 0},     {"score1x", 185, 203, 240, 0},
        {"Vowel", 195, 210, 0, 50},         {"menuxx", 202, 217, 0, 30},
        {"tile1x", 237, 241, 0, -90},       {"tile4x", 240, 244, 0, -90},       {"tile8x", 244, 248, 0, -90},
        {"tile1", 160, 168, 0, 80},         {"tile5", 164, 172, 0, 80},         {"tile8", 167, 175, 0, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        Display display = gameDisplayAt(c.restsUntil);
        bool tile = std::string(c.object).starts_with("tile");
        if (tile) {
            // Its letter is cleared as the run begins.
            display.setText(c.object, "texx", "A");
            display.advanceAnimations();
            display.setText(c.object, "texx", "");
        }
        auto now = [&] { return motionOf(display, display.object(c.object)); };
        auto at = [&](int position) {
            display.enterPosition(display.position(), position);
            return now();
        };
        // Going out, it starts where it stands and ends at its offset, gone; coming in, the other way.
        float share = tile ? 0 : 1;
        Motion start = now();
        EXPECT_NEAR(start.dx, share * c.dx, near);
        EXPECT_NEAR(start.dy, share * c.dy, near);
        EXPECT_TRUE(start.moving);
        Motion next = at(c.restsUntil + 1);
        EXPECT_TRUE(next.dx != start.dx || next.dy != start.dy) << "it does not move after its delay";
        EXPECT_TRUE(at(c.landsAt - 1).moving) << "it ends before its last position";
        Motion end = at(c.landsAt);
        EXPECT_NEAR(end.dx, (1 - share) * c.dx, near);
        EXPECT_NEAR(end.dy, (1 - share) * c.dy, near);
        EXPECT_NEAR(end.alpha, tile ? 0 : 1, near);
        EXPECT_EQ(end.moving, tile) << "what comes in rests at its last position; what goes out is gone there";
    }
}

TEST(Motion, ALetterArrivesFromTheTileThatGaveItOrPopsUpWhereNoneDid) {
    auto display = [] {
        Display d({
            tile("giver", {100, 300, 50, 50}, {arrival()}),
            tile("taker", {300, 100, 50, 50}, {arrival()}),
            tile("other", {500, 300, 50, 50}, {arrival()}),
            tile("later", {0, 0, 50, 50}, {}),
        });
        d.enterPosition(0, 5);
        d.setText("giver", "texx", "A");
        d.setText("other", "texx", "A"); // the same letter, on a tile that gives nothing
        for (int tick = 0; tick < 10; ++tick)
            d.advanceAnimations();
        return d;
    };

    Display told = display();
    told.moveText("giver", "taker", "texx");
    EXPECT_EQ(told.text("giver", "texx"), "");
    EXPECT_EQ(told.text("taker", "texx"), "A");
    struct Step {
        int tick;
        float dx, dy;
    };
    // From the giver's centre (125, 325) to the taker's (325, 125), eased out over 8 ticks.
    for (const Step& step : {Step{0, -200, 200}, Step{4, -25, 25}, Step{7, -0.39f, 0.39f}}) {
        SCOPED_TRACE(step.tick);
        while (told.ticks() - told.object("taker").textsChangedAt < unsigned(step.tick))
            told.advanceAnimations();
        Motion motion = motionOf(told, told.object("taker"));
        EXPECT_NEAR(motion.dx, step.dx, near);
        EXPECT_NEAR(motion.dy, step.dy, near);
        EXPECT_EQ(motion.alpha, 1) << "a letter in flight is fully shown";
        EXPECT_TRUE(motion.moving);
    }
    told.advanceAnimations();
    expectMotion(motionOf(told, told.object("taker")), 0, 0, 1, 1, false);
    EXPECT_FALSE(motionOf(told, told.object("giver")).moving) << "the tile that gave the letter stays";

    // The same letter set without a giver pops up in place, though another tile lost an "A" that tick.
    Display popped = display();
    popped.setText("giver", "texx", "");
    popped.setText("taker", "texx", "A");
    expectMotion(motionOf(popped, popped.object("taker")), 0, 0, 0.4f, 0.2f, true);
    for (int tick = 0; tick < 8; ++tick)
        popped.advanceAnimations();
    expectMotion(motionOf(popped, popped.object("taker")), 0, 0, 1, 1, false);

    // A letter written over the moved one is no longer the giver's.
    Display overwritten = display();
    overwritten.moveText("giver", "taker", "texx");
    overwritten.setText("taker", "texx", "B");
    EXPECT_EQ(motionOf(overwritten, overwritten.object("taker")).dx, 0);
}

TEST(Motion, TheTitleDropsInLetterByLetterOnlyWhereItWasNotShown) {
    // Back at the menu the word row is given the title: each letter waits two ticks more than the
    // one before, then drops in over 11 ticks.
    Display display = gameDisplayAt(positions::mainMenuScreen.last);
    display.setText("tile1x", "texx", "Z");
    display.setText("tile3x", "texx", "S");
    struct Step {
        int tick;
        const char* object;
        float dy, alpha;
        bool moving;
    };
    const Step steps[] = {
        {0, "tile1x", -150, 0, true}, {0, "tile3x", -150, 0, true}, {4, "tile3x", -150, 0, true},
        {5, "tile3x", -93.52f, 0.3765f, true},
        {10, "tile1x", 1.805f, 1, true}, // a little past its place
        {11, "tile1x", 0, 1, false}, {15, "tile3x", 0, 1, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.object) + " at tick " + std::to_string(step.tick));
        while (display.ticks() < unsigned(step.tick))
            display.advanceAnimations();
        Motion motion = motionOf(display, display.object(step.object));
        EXPECT_NEAR(motion.dy, step.dy, 0.5f);
        EXPECT_NEAR(motion.alpha, step.alpha, near);
        EXPECT_EQ(motion.moving, step.moving);
    }

    // Reached from the intro, the title is already spelled: the same texts start no movement.
    test::TestGame t;
    t->start();
    t.runToHold();
    t->tap("startappx");
    while (t->sequence.current() < positions::mainMenuScreen.first)
        t->tick();
    for (int k = 0; t->sequence.current() <= positions::mainMenuScreen.last && k < 200; ++k) {
        for (int place = 1; place <= 8; ++place) {
            Motion motion = motionOf(t->display, t->display.object("tile" + std::to_string(place) + "x"));
            ASSERT_FALSE(motion.moving) << "the title moves at " << t->sequence.current();
        }
        if (t->sequence.held())
            break;
        t->tick();
    }
}

TEST(Motion, AStretchMovementWinsAFrameOverAnArrivalWhicheverIsListedFirst) {
    Movement bump = along(Path::Bump);
    for (bool arrivalFirst : {false, true}) {
        SCOPED_TRACE(arrivalFirst ? "arrival listed first" : "stretch listed first");
        std::vector<Movement> movements =
            arrivalFirst ? std::vector<Movement>{arrival(), bump} : std::vector<Movement>{bump, arrival()};
        Display display({tile("both", {0, 0, 50, 50}, movements)});
        display.enterPosition(0, 16);
        display.setText("both", "texx", "A");
        const Movement* winner = movementOf(display, display.object("both"));
        ASSERT_NE(winner, nullptr);
        EXPECT_EQ(winner->kind, MovementKind::Stretch);
        EXPECT_NEAR(motionOf(display, display.object("both")).dx, -100, near);
        // Past the stretch, the arrival that still plays has the frame.
        display.enterPosition(16, 21);
        winner = movementOf(display, display.object("both"));
        ASSERT_NE(winner, nullptr);
        EXPECT_EQ(winner->kind, MovementKind::Arrival);
    }
    // Between two arrivals the first listed wins: back at the menu the title drops in, it does not pop.
    Display menu = gameDisplayAt(positions::mainMenuScreen.last);
    menu.setText("tile2x", "texx", "E");
    EXPECT_EQ(movementOf(menu, menu.object("tile2x"))->ticks, 11);
}

// The window sleeps on Game::idle(): only while the sequence holds and nothing moves or animates.
TEST(Motion, TheGameIsIdleOnlyWhileItHoldsAndNothingMoves) {
    test::Round r;
    Game& g = r.g();
    EXPECT_EQ(g.sequence.current(), positions::letterChoice);
    for (int tick = 0; tick < 12; ++tick)
        g.tick();
    EXPECT_TRUE(g.idle()) << "waiting for a letter choice, with every letter landed";
    g.tap("Vowel");
    g.tick(); // the letter choice holds at once at the next slot
    EXPECT_TRUE(g.sequence.held());
    EXPECT_FALSE(g.idle()) << "the drawn letter pops up and the button plays its press";
    for (int tick = 0; tick < 12; ++tick)
        g.tick();
    EXPECT_TRUE(g.idle());

    for (int k = 0; k < 7; ++k)
        g.tap(k % 2 ? "Vowel" : "Consonant");
    r.t.runToHold();
    for (int tick = 0; tick < 12; ++tick)
        g.tick();
    ASSERT_EQ(g.sequence.current(), positions::wordScreen.first);
    EXPECT_TRUE(g.idle());
    g.tap("button_3");
    EXPECT_FALSE(g.idle()) << "a letter flies to the word row";
    for (int tick = 0; tick < 8; ++tick)
        g.tick();
    EXPECT_TRUE(g.idle()) << "landed";

    g.tap("Reset");
    g.tick();
    EXPECT_FALSE(g.idle());
    for (int tick = 0; tick < 12; ++tick)
        g.tick();
    EXPECT_TRUE(g.idle());

    // Through a stretch that plays on, it never is, though nothing may move at some position.
    test::TestGame played;
    played->start();
    played.runToHold();
    played->tap("startappx");
    played.runToHold();
    played->tap("startgame");
    while (!played->sequence.held()) {
        EXPECT_FALSE(played->idle()) << "at " << played->sequence.current();
        played->tick();
    }
}

// The screens say which tile gave each letter: the rack and the word row are 140 points apart and
// their tiles 64.
TEST(Motion, ScreensSayWhichTileGaveEachLetter) {
    auto flight = [](Game& g, const std::string& tile) {
        Motion motion = motionOf(g.display, g.display.object(tile));
        return std::pair{motion.dx, motion.dy};
    };
    test::Round r(1);
    Game& g = r.g();
    for (int k = 0; k < 8; ++k)
        g.tap(k % 2 ? "Vowel" : "Consonant");
    r.t.runToHold();
    ASSERT_EQ(g.sequence.current(), positions::wordScreen.first);
    g.tap("button_3");
    EXPECT_EQ(flight(g, "tile1x"), (std::pair{128.0f, 140.0f})) << "a tapped letter comes from its rack tile";
    g.tap("button_1");
    EXPECT_EQ(flight(g, "tile2x"), (std::pair{-64.0f, 140.0f}));
    g.tick();
    g.tap("Reset");
    EXPECT_EQ(flight(g, "tile3"), (std::pair{-128.0f, -140.0f})) << "a letter put back goes to the slot it left";
    EXPECT_EQ(flight(g, "tile1"), (std::pair{64.0f, -140.0f}));

    // The title intro moves each letter from where the shuffle put it on the rack.
    test::TestGame t;
    t->start();
    t.runToHold();
    t->tap("startappx");
    while (t->sequence.current() != positions::introReveals[0])
        t->tick();
    int from = 0;
    for (int k = 1; k <= 8; ++k)
        if (t->state.titleletters[k - 1].letter.empty())
            from = k;
    ASSERT_NE(from, 0);
    auto [dx, dy] = flight(*t, "tile1x"); // a tick on its way
    EXPECT_GT(dy, 0);
    EXPECT_NEAR(dx / dy * 140, 64.0f * float(from - 1), 0.01f);
}
