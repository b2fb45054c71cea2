#include "platform/sdl/Window.h"

#include "platform/DisplayLayout.h"
#include "platform/PlayedGame.h"
#include "platform/sdl/FrameLog.h"
#include "platform/sdl/FramePacing.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/WindowSession.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zestwick::sdl {

namespace {

constexpr Uint32 idleWakeMilliseconds = 1000;
constexpr int mostTicksBeforeADraw = 5; // after a stall the game slows down rather than racing to catch up

/// Images of a screen's size (a layer, the sky) each take a mapping of their own, given back whole
/// when they go: glibc would otherwise raise its threshold after the first one and keep the rest in
/// a heap that holds on to the freed ones.
void keepLargeImagesOffTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

/// Hands the heap's free pages back to the system: done once a screen has settled, in the pause
/// between two frames of the backdrop, so that what its changes freed is not kept.
void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// A portrait window as tall as fits on the screen (leaving room for the window's frame and the
/// desktop's panels), narrowed where the screen is narrower than the canvas's shape.
WindowSize windowSize() {
    SDL_Rect usable{0, 0, canvasWidth, canvasHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = {0, 0, canvasWidth, canvasHeight};
    int height = std::max(usable.h * 92 / 100, canvasHeight / 2);
    int width = height * canvasWidth / canvasHeight;
    if (width > usable.w * 95 / 100) {
        width = std::max(usable.w * 95 / 100, canvasWidth / 2);
        height = width * canvasHeight / canvasWidth;
    }
    return {width, height};
}

/// Whether OpenGL could have a graphics processor behind it. On Linux a GPU is reached through a
/// render node, and Mesa can be told to rasterise on the processor; without a render node, or so
/// told, an OpenGL context could only be Mesa's software rasteriser.
bool openGlMayBeAccelerated() {
#if defined(__linux__) && !defined(__ANDROID__)
    auto setTo = [](const char* variable, std::initializer_list<const char*> values) {
        const char* value = std::getenv(variable);
        return value &&
               std::any_of(values.begin(), values.end(), [&](const char* v) { return SDL_strcasecmp(value, v) == 0; });
    };
    if (setTo("LIBGL_ALWAYS_SOFTWARE", {"1", "true", "y", "yes"}) || setTo("GALLIUM_DRIVER", {"llvmpipe", "softpipe"}))
        return false;
    std::error_code noDirectory;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", noDirectory))
        if (node.path().filename().string().starts_with("renderD"))
            return true;
    return false;
#else
    return true;
#endif
}

/// Whether a renderer draws through OpenGL with no graphics processor behind it (Mesa's llvmpipe or
/// softpipe, as on a machine without a GPU or under Xvfb).
bool openGlOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    constexpr unsigned glRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? reinterpret_cast<const char*>(getString(glRenderer)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software"));
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
    // Else SDL would itself open an OpenGL context to decide how to show the software frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// The best renderer for the window. Emulated OpenGL costs about four times the processor time and
/// memory of SDL's own software renderer for these frames, so without a GPU the game uses the
/// latter, and where that is known beforehand it opens no OpenGL context at all: one on Mesa's
/// rasteriser takes some 65 ms to make and leaves some 70 MiB behind when it is destroyed.
/// An SDL_RENDER_DRIVER the user set is taken as it is.
SDL_Renderer* createRenderer(SDL_Window* window) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER))
        return SDL_CreateRenderer(window, -1, 0);
    if (!openGlMayBeAccelerated())
        return softwareRenderer(window);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer && openGlOnTheProcessor(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = softwareRenderer(window);
    }
    return renderer;
}

/// SDL's video drivers that show nothing. SDL falls back on one of them when no display answers,
/// and would then play the game in a window no one sees.
bool showsNothing(const char* videoDriver) {
    for (const char* standIn : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(videoDriver, standIn) == 0)
            return true;
    return false;
}

void cannotOpenAWindow(std::ostream& errors, const std::string& why) {
    errors << "zestwick: cannot open a window (" << why
           << "); is a display available? The headless driver needs none: zestwick --headless --script FILE\n";
}

} // namespace

std::unique_ptr<WindowVideo> WindowVideo::open(std::optional<WindowSize> size, std::ostream& errors) {
#if defined(__linux__) && !defined(__ANDROID__)
    // The game takes no typed text, yet SDL opens an input method, for which Xlib (or xkbcommon)
    // first parses the locale's compose table, 5,000 lines in a UTF-8 locale: a third of the window's
    // start apart from painting the sky. A compose file that the user names is kept.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        cannotOpenAWindow(errors, SDL_GetError());
        return nullptr;
    }
    auto video = std::make_unique<WindowVideo>(); // stops SDL's video again on every way out
    // SDL_VIDEODRIVER, when set, is all that SDL tries: a stand-in driver then is the user's choice.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && showsNothing(driver) && !(chosen && *chosen)) {
        cannotOpenAWindow(errors, std::string("no display answered; SDL offers only its ") + driver +
                                      " video driver, which shows nothing");
        return nullptr;
    }
    WindowSize opening = size.value_or(windowSize());
    video->window =
        SDL_CreateWindow("Zestwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.width, opening.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (video->window)
        video->renderer = createRenderer(video->window);
    if (!video->renderer) {
        errors << "zestwick: cannot open the game window: " << SDL_GetError() << '\n';
        return nullptr;
    }
    SDL_SetWindowMinimumSize(video->window, canvasWidth / 3, canvasHeight / 3);
    // The frame is drawn at the window's own size: logical points scaled, text and shapes prepared
    // at that scale, the canvas letterboxed.
    SDL_RenderSetLogicalSize(video->renderer, canvasWidth, canvasHeight);
    return video;
}

WindowVideo::~WindowVideo() {
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    SDL_Quit();
}

namespace {

/// The window's loop from its first frame to its end, and what it keeps from one pass to the next.
struct WindowLoop {
    PlayedGame& game;
    WindowVideo& video;
    WindowSession& session;
    FrameRenderer& frame;
    bool framesKept; // the renderer keeps the window's pixels, bars included, from one frame to the next
    Uint64 tickLength = SDL_GetPerformanceFrequency() / ticksPerSecond;
    Uint64 nextTick = SDL_GetPerformanceCounter();
    FramePacing pacing;
    FrameLog frameLog{std::cerr};
    bool memoryReturned = false; // since the screen last settled
    bool pressChanged = false;   // a press shown or let go since the last frame

    /// Waits while nothing can change, or until the next tick is due, handling what arrives; false
    /// when a tick is due now.
    bool waited(Uint64 now);
    /// Plays the ticks that are due, at most a few: after a stall the game slows down rather than racing.
    void catchUp(Uint64 now);
    /// Draws a frame when the pace asks for one, on a cleared window unless the renderer kept it.
    void drawWhenDue();
};

bool WindowLoop::waited(Uint64 now) {
    SDL_Event event;
    if (pacing.mayWait(game.idle(), game.shownDisplay().revision(), session.mustRedraw() || pressChanged)) {
        // Nothing can change before a tap or a lifecycle notification: sleep, draw nothing.
        if (SDL_WaitEventTimeout(&event, idleWakeMilliseconds)) {
            session.handle(event);
            while (!session.over() && SDL_PollEvent(&event))
                session.handle(event);
        }
        nextTick = std::max(nextTick, SDL_GetPerformanceCounter());
        return true;
    }
    if (now >= nextTick)
        return false;
    Uint64 waitMs = (nextTick - now) * 1000 / SDL_GetPerformanceFrequency();
    if (SDL_WaitEventTimeout(&event, int(std::max<Uint64>(waitMs, 1))))
        session.handle(event);
    while (!session.over() && SDL_PollEvent(&event))
        session.handle(event);
    return true;
}

void WindowLoop::catchUp(Uint64 now) {
    for (int ticks = 0; now >= nextTick && ticks < mostTicksBeforeADraw && !session.over(); ++ticks) {
        game.tick();
        nextTick += tickLength;
        pacing.ticked();
    }
    if (now >= nextTick)
        nextTick = now + tickLength;
}

void WindowLoop::drawWhenDue() {
    if (!pacing.frameDue(game.shownDisplay().revision(), session.mustRedraw() || pressChanged,
                         [&] { return frame.ticksPerFrame(); }))
        return;
    if (!framesKept || !pacing.everDrawn() || session.mustRedraw()) {
        SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
        SDL_RenderClear(video.renderer);
    }
    Uint64 started = SDL_GetPerformanceCounter();
    frame.draw();
    SDL_RenderPresent(video.renderer);
    frameLog.frame(game.shownDisplay().position(),
                   double(SDL_GetPerformanceCounter() - started) * 1000 / double(SDL_GetPerformanceFrequency()));
    pacing.drawn(game.shownDisplay().revision());
    session.drawn();
    pressChanged = false;
    bool settled = frame.ticksPerFrame() > 1;
    if (settled && !memoryReturned)
        returnFreedMemory();
    memoryReturned = settled;
}

} // namespace

int runWindow(PlayedGame& game, WindowVideo& video) {
    // The software renderer draws into the window's own pixels, which keep the letterbox bars from
    // one frame to the next; other renderers start each frame on an undefined buffer.
    SDL_RendererInfo info;
    bool framesKept = SDL_GetRendererInfo(video.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);

    keepLargeImagesOffTheHeap();
    std::unique_ptr<FrameRenderer> frame;
    try {
        frame = std::make_unique<FrameRenderer>(video.renderer, game.shownDisplay());
    } catch (const std::exception& e) {
        std::cerr << "zestwick: " << e.what() << '\n';
        return 1;
    }

    // Shown only once set up: making the renderer may hide and show the window again, and those
    // notifications of the set-up are no deactivation.
    SDL_ShowWindow(video.window);
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    WindowSession session(game, video.window);
    WindowLoop loop{.game = game, .video = video, .session = session, .frame = *frame, .framesKept = framesKept};
    while (!session.over()) {
        Uint64 now = SDL_GetPerformanceCounter();
        loop.pressChanged = frame->press(session.pressed()) || loop.pressChanged;
        if (loop.waited(now))
            continue;
        loop.catchUp(now);
        if (session.over())
            break;
        loop.drawWhenDue();
    }
    frame.reset();
    return 0;
}

void closeWindow() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

} // namespace zestwick::sdl
