// Taps as the window takes them: mouse and finger events pushed into SDL's queue, as a display
// would deliver them, to the game's window under SDL's offscreen driver.
#ifdef ZESTWICK_HAS_WINDOW

#include "platform/sdl/WindowSession.h"
#include "RoundFixture.h"
#include "TempDirectory.h"
#include "core/Positions.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/OffscreenFrame.h"
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace zestwick;
using sdl::Letterbox;
using sdl::Point;
using sdl::WindowSize;
using sdl::WindowVideo;

namespace {

enum class Pointer { Finger, Mouse };
enum class Move { Press, Slide, Lift };

void PrintTo(Pointer pointer, std::ostream* os) {
    *os << (pointer == Pointer::Finger ? "by finger" : "by mouse");
}

/// Where a pointer is: on the centre of an object, or level with it at a window x.
struct Spot {
    const char* object;
    std::optional<double> windowX;
};

/// The word screen with the rack "catsdogt", in a window of its own, the game's taps traced.
struct WordScreenInAWindow {
    explicit WordScreenInAWindow(WindowSize size) : round(1, "catsdogt"), size(size) {
        round.g().trace.open((directory.path / "trace.jsonl").string());
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        video = WindowVideo::open(size, errors);
        if (video)
            session = std::make_unique<sdl::WindowSession>(round.g(), video->window);
    }

    Point windowPoint(const Spot& spot) {
        Rect r = round.g().display.absoluteRect(round.g().display.object(spot.object));
        Point p = Letterbox(size.width, size.height).windowPoint({r.x + r.w / 2.0, r.y + r.h / 2.0});
        return {spot.windowX.value_or(p.x), p.y};
    }

    void push(Pointer pointer, Move move, const Spot& spot) {
        Point p = windowPoint(spot);
        Uint32 window = SDL_GetWindowID(video->window);
        SDL_Event event{};
        if (pointer == Pointer::Finger) {
            constexpr Uint32 types[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
            event.tfinger = {.type = types[int(move)],
                             .touchId = 1,
                             .fingerId = 7,
                             .x = float(p.x / size.width),
                             .y = float(p.y / size.height),
                             .windowID = window};
        } else if (move == Move::Slide) {
            event.motion = {.type = SDL_MOUSEMOTION, .windowID = window, .x = int(p.x), .y = int(p.y)};
        } else {
            bool down = move == Move::Press;
            event.button = {.type = Uint32(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                            .windowID = window,
                            .button = SDL_BUTTON_LEFT,
                            .state = Uint8(down ? SDL_PRESSED : SDL_RELEASED),
                            .clicks = 1,
                            .x = int(p.x),
                            .y = int(p.y)};
        }
        SDL_PushEvent(&event);
    }

    void deliver() {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            session->handle(event);
    }

    /// The objects that the game took taps on, in order.
    std::vector<std::string> taps() {
        std::vector<std::string> objects;
        std::ifstream trace(directory.path / "trace.jsonl");
        for (std::string line; std::getline(trace, line);)
            if (auto entry = nlohmann::json::parse(line); entry["event"] == "tap")
                objects.push_back(entry["object"]);
        return objects;
    }

    test::Round round;
    test::TempDirectory directory;
    WindowSize size;
    std::ostringstream errors;
    std::unique_ptr<WindowVideo> video;
    std::unique_ptr<sdl::WindowSession> session;
};

struct TouchCase {
    const char* name;
    WindowSize window;
    Spot down;
    std::optional<Spot> slidTo; // where the pointer moves while it is down
    bool deactivated;           // the game goes to the background while it is down
    Spot up;
    std::vector<std::string> tapped;
    const char* wordRow;
    friend void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }
};

constexpr WindowSize canvasSized{540, 960}, twiceTheCanvas{1080, 1920}, wide{1600, 900};
const Spot tile1{"button_1"}, tile2{"button_2"}, tile8{"button_8"}, help{"helpxx2"};
// On the bars of the wide window (its canvas is 506 wide from x 547), level with the rack row.
const Spot leftBar{"button_1", 20}, rightBar{"button_8", 1580};

const TouchCase touchCases[] = {
    {"a tile", canvasSized, tile1, {}, false, tile1, {"button_1"}, "C......."},
    {"a button, in a window twice the canvas's size", twiceTheCanvas, help, {}, false, help, {"helpxx2"}, "........"},
    {"a tile of a wide window", wide, tile8, {}, false, tile8, {"button_8"}, "T......."},
    {"the bar left of a wide window's canvas", wide, leftBar, {}, false, leftBar, {}, "........"},
    {"the bar right of a wide window's canvas", wide, rightBar, {}, false, rightBar, {}, "........"},
    {"a tile, lifted on the bar", wide, tile1, leftBar, false, leftBar, {}, "........"},
    {"a tile, slid off onto the next one", canvasSized, tile1, tile2, false, tile2, {}, "........"},
    {"a tile, slid off and back before it lifts", canvasSized, tile1, tile2, false, tile1, {"button_1"}, "C......."},
    {"a tile, held through a deactivation", canvasSized, tile1, {}, true, tile1, {}, "........"},
};

class Touch : public testing::TestWithParam<std::tuple<TouchCase, Pointer>> {};

} // namespace

// A finger and the mouse's left button tap alike: on release, on the object they pressed.
TEST_P(Touch, LandsWhereThePlayerPressedAndLifted) {
    const auto& [c, pointer] = GetParam();
    WordScreenInAWindow screen(c.window);
    ASSERT_TRUE(screen.video) << screen.errors.str();
    ASSERT_EQ(screen.round.g().sequence.current(), positions::wordScreen.first);

    screen.push(pointer, Move::Press, c.down);
    if (c.slidTo)
        screen.push(pointer, Move::Slide, *c.slidTo);
    screen.deliver();
    EXPECT_EQ(screen.taps(), std::vector<std::string>{}) << "a press alone taps nothing";
    if (c.deactivated) {
        SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT,
                                       .windowID = SDL_GetWindowID(screen.video->window),
                                       .event = SDL_WINDOWEVENT_FOCUS_LOST}};
        SDL_PushEvent(&focusLost);
    }
    screen.push(pointer, Move::Lift, c.up);
    screen.deliver();

    EXPECT_EQ(screen.taps(), c.tapped);
    EXPECT_EQ(test::row(screen.round.g(), "x"), c.wordRow);
}

class Press : public testing::TestWithParam<Pointer> {};

// A press shows at once, as a finger hides what it presses: held, the button or tile is drawn pressed,
// slid off it is drawn at rest, slid back pressed again; a release on it plays the rest of the press.
TEST_P(Press, ShowsWhileHeldOnWhatItCameDownOn) {
    Pointer pointer = GetParam();
    WordScreenInAWindow screen(canvasSized);
    ASSERT_TRUE(screen.video) << screen.errors.str();
    Game& g = screen.round.g();
    auto held = [&] { return screen.session->pressed(); };

    struct Step {
        Move move;
        Spot spot;
        const char* pressed;
    };
    const Spot reset{"Reset"}, wordRow{"tile1x"};
    const Step steps[] = {
        {Move::Press, reset, "Reset"},
        {Move::Slide, tile2, ""},      // off it: at rest
        {Move::Slide, reset, "Reset"}, // back on it: pressed again
        {Move::Lift, reset, ""},
        {Move::Press, tile1, "tile1"}, // a rack tile's area shows the press on the tile drawn under it
        {Move::Lift, tile1, ""},
        {Move::Press, wordRow, ""},    // nothing answers a tap on the word row
        {Move::Lift, wordRow, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.spot.object) + " " + std::to_string(int(step.move)));
        screen.push(pointer, step.move, step.spot);
        screen.deliver();
        EXPECT_EQ(held(), step.pressed);
    }
    EXPECT_EQ(screen.taps(), (std::vector<std::string>{"Reset", "button_1", "tile1x"}));

    // Drawn: held, the button sinks; released on it, its press animation starts from the held look.
    sdl::OffscreenFrame frame(g.display);
    Rect button = g.display.absoluteRect(g.display.object("Reset"));
    auto inButton = [&] {
        frame.render();
        std::vector<std::uint32_t> pixels;
        for (int y = button.y - 4; y < button.y + button.h + 8; ++y)
            for (int x = button.x - 4; x < button.x + button.w + 4; ++x)
                pixels.push_back(frame.pixel(x, y));
        return pixels;
    };
    for (int tick = 0; tick < 30; ++tick)
        g.tick();
    auto atRest = inButton();
    screen.push(pointer, Move::Press, reset);
    screen.deliver();
    frame.press(held());
    auto pressed = inButton();
    EXPECT_NE(pressed, atRest) << "a held button looks like one at rest";
    screen.push(pointer, Move::Lift, reset);
    screen.deliver();
    frame.press(held());
    EXPECT_EQ(inButton(), pressed) << "the release does not take the press on from where it was held";
    for (int tick = 0; tick < 30; ++tick)
        g.tick();
    EXPECT_EQ(inButton(), atRest);
}

INSTANTIATE_TEST_SUITE_P(Window, Press, testing::Values(Pointer::Finger, Pointer::Mouse),
                         [](const auto& info) { return info.param == Pointer::Finger ? "ByFinger" : "ByMouse"; });

INSTANTIATE_TEST_SUITE_P(Window, Touch,
                         testing::Combine(testing::ValuesIn(touchCases),
                                          testing::Values(Pointer::Finger, Pointer::Mouse)),
                         [](const auto& info) {
                             std::string name = std::get<0>(info.param).name;
                             name += std::get<1>(info.param) == Pointer::Finger ? " by finger" : " by mouse";
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

#endif
