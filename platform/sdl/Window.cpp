#include "platform/sdl/Window.h"

#include "app/Game.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/OffscreenFrame.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <memory>

namespace zestwick::sdl {

namespace {

constexpr int canvasWidth = OffscreenFrame::width;
constexpr int canvasHeight = OffscreenFrame::height;
constexpr Uint32 idleWakeMilliseconds = 1000;
constexpr int mostTicksBeforeADraw = 5; // after a stall the game slows down rather than racing to catch up

/// A portrait window as tall as fits on the screen, up to the canvas's own size.
SDL_Point windowSize() {
    SDL_Rect usable{0, 0, canvasWidth, canvasHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        usable = {0, 0, canvasWidth, canvasHeight};
    int height = std::clamp(usable.h * 92 / 100, canvasHeight / 2, canvasHeight);
    int width = height * canvasWidth / canvasHeight;
    if (width > usable.w * 95 / 100) {
        width = std::max(usable.w * 95 / 100, canvasWidth / 2);
        height = width * canvasHeight / canvasWidth;
    }
    return {width, height};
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

/// The best renderer for the window. Emulated OpenGL costs about four times the processor time and
/// memory of SDL's own software renderer for these frames, so without a GPU the game uses the latter.
/// An SDL_RENDER_DRIVER the user set is taken as it is.
SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && openGlOnTheProcessor(renderer)) {
        SDL_DestroyRenderer(renderer);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

/// The game as the window sees it: taps and the two lifecycle notifications, each only on a real change.
class WindowSession {
public:
    WindowSession(Game& game, SDL_Window* window) : game_(game), window_(window) {}

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window.event);
            break;
        // SDL's renderer has already mapped mouse points, and finger points (0..1), into the logical canvas.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                game_.tapAt(event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN:
            game_.tapAt(double(event.tfinger.x) * canvasWidth, double(event.tfinger.y) * canvasHeight);
            break;
        default:
            break;
        }
    }

    bool over() const { return closed_ || game_.exitRequested(); }
    bool mustRedraw() const { return exposed_; }
    void drawn() { exposed_ = false; }

private:
    // Each notification is checked against the window's state as it is now, so that a hide and show
    // still waiting in the queue (or a focus lost and at once regained) changes nothing.
    void handleWindow(Uint8 change) {
        Uint32 flags = SDL_GetWindowFlags(window_);
        bool visible = !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
        bool focused = flags & SDL_WINDOW_INPUT_FOCUS;
        switch (change) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!focused)
                setActive(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!visible)
                setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (visible && (focused || change != SDL_WINDOWEVENT_FOCUS_GAINED))
                setActive(true);
            exposed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed_ = true;
            break;
        default:
            break;
        }
    }

    void setActive(bool active) {
        if (active == active_)
            return;
        active_ = active;
        active ? game_.activate() : game_.deactivate();
    }

    Game& game_;
    SDL_Window* window_;
    bool active_ = true; // the game starts in the foreground
    bool closed_ = false;
    bool exposed_ = true;
};

struct SdlVideo {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlVideo() {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

} // namespace

int runWindow(Game& game) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "zestwick: cannot open a window (" << SDL_GetError()
                  << "); is a display available? The headless driver needs none: zestwick --headless --script FILE\n";
        return 1;
    }
    SdlVideo video;
    SDL_Point size = windowSize();
    video.window = SDL_CreateWindow("Zestwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (video.window)
        video.renderer = createRenderer(video.window);
    if (!video.renderer) {
        std::cerr << "zestwick: cannot open the game window: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_SetWindowMinimumSize(video.window, canvasWidth / 3, canvasHeight / 3);
    // The frame is drawn at the window's own size: logical points scaled, text and shapes prepared
    // at that scale, the canvas letterboxed.
    SDL_RenderSetLogicalSize(video.renderer, canvasWidth, canvasHeight);
    // The software renderer draws into the window's own pixels, which keep the letterbox bars from
    // one frame to the next; other renderers start each frame on an undefined buffer.
    SDL_RendererInfo info;
    bool framesKept = SDL_GetRendererInfo(video.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);

    std::unique_ptr<FrameRenderer> frame;
    try {
        frame = std::make_unique<FrameRenderer>(video.renderer, game.display);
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
    const Uint64 tickLength = SDL_GetPerformanceFrequency() / ticksPerSecond;
    Uint64 nextTick = SDL_GetPerformanceCounter();
    unsigned long drawnRevision = 0;
    bool everDrawn = false;
    int ticksSinceFrame = 0;
    SDL_Event event;
    while (!session.over()) {
        Uint64 now = SDL_GetPerformanceCounter();
        bool unchanged = everDrawn && game.display.revision() == drawnRevision && !session.mustRedraw();
        if (game.idle() && unchanged) {
            // Nothing can change before a tap or a lifecycle notification: sleep, draw nothing.
            if (SDL_WaitEventTimeout(&event, idleWakeMilliseconds)) {
                session.handle(event);
                while (!session.over() && SDL_PollEvent(&event))
                    session.handle(event);
            }
            nextTick = std::max(nextTick, SDL_GetPerformanceCounter());
            continue;
        }
        if (now < nextTick) {
            Uint64 waitMs = (nextTick - now) * 1000 / SDL_GetPerformanceFrequency();
            if (SDL_WaitEventTimeout(&event, int(std::max<Uint64>(waitMs, 1))))
                session.handle(event);
            while (!session.over() && SDL_PollEvent(&event))
                session.handle(event);
            continue;
        }
        for (int ticks = 0; now >= nextTick && ticks < mostTicksBeforeADraw && !session.over(); ++ticks) {
            game.tick();
            nextTick += tickLength;
            ++ticksSinceFrame;
        }
        if (now >= nextTick)
            nextTick = now + tickLength;
        if (session.over())
            break;
        bool changed = game.display.revision() != drawnRevision;
        if (!everDrawn || session.mustRedraw() || (changed && ticksSinceFrame >= frame->ticksPerFrame())) {
            if (!framesKept || !everDrawn || session.mustRedraw()) {
                SDL_SetRenderDrawColor(video.renderer, 0, 0, 0, 255);
                SDL_RenderClear(video.renderer);
            }
            frame->draw();
            SDL_RenderPresent(video.renderer);
            drawnRevision = game.display.revision();
            everDrawn = true;
            ticksSinceFrame = 0;
            session.drawn();
        }
    }
    frame.reset();
    return 0;
}

} // namespace zestwick::sdl
