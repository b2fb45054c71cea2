#include "platform/sdl/WindowSession.h"

#include "platform/PlayedGame.h"
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace zestwick::sdl {

namespace {

/// The session's own event types: a pointer pressed, released, and moved. They carry an SDL_TouchFingerEvent
/// whose x and y are the point in window coordinates; the mouse is the device SDL_MOUSE_TOUCHID.
Uint32 pointerPressed() {
    static const Uint32 first = SDL_RegisterEvents(3);
    return first;
}

Uint32 pointerReleased() {
    return pointerPressed() + 1;
}

Uint32 pointerMoved() {
    return pointerPressed() + 2;
}

/// Runs as SDL queues each event, before SDL's renderer maps pointer points onto its canvas.
/// SDL's own copies (a touch as a mouse click, a click as a touch) are left alone and go unused.
int SDLCALL keepWindowPoints(void*, SDL_Event* event) {
    switch (event->type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& button = event->button;
        if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID)
            break;
        event->tfinger = {.type = button.type == SDL_MOUSEBUTTONDOWN ? pointerPressed() : pointerReleased(),
                          .timestamp = button.timestamp,
                          .touchId = SDL_MOUSE_TOUCHID,
                          .fingerId = 0,
                          .x = float(button.x),
                          .y = float(button.y),
                          .windowID = button.windowID};
        break;
    }
    case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& motion = event->motion;
        if (motion.which == SDL_TOUCH_MOUSEID)
            break;
        event->tfinger = {.type = pointerMoved(),
                          .timestamp = motion.timestamp,
                          .touchId = SDL_MOUSE_TOUCHID,
                          .fingerId = 0,
                          .x = float(motion.x),
                          .y = float(motion.y),
                          .windowID = motion.windowID};
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        SDL_TouchFingerEvent& finger = event->tfinger;
        if (finger.touchId == SDL_MOUSE_TOUCHID)
            break;
        // Finger points are fractions of the window.
        int w = 0, h = 0;
        if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID))
            SDL_GetWindowSize(window, &w, &h);
        finger.type = finger.type == SDL_FINGERDOWN ? pointerPressed()
                      : finger.type == SDL_FINGERUP ? pointerReleased()
                                                    : pointerMoved();
        finger.x *= float(w);
        finger.y *= float(h);
        break;
    }
    default:
        break;
    }
    return 1;
}

} // namespace

WindowSession::WindowSession(PlayedGame& game, SDL_Window* window) : game_(game), window_(window) {
    SDL_SetEventFilter(keepWindowPoints, nullptr);
}

WindowSession::~WindowSession() {
    SDL_SetEventFilter(nullptr, nullptr);
}

void WindowSession::handle(const SDL_Event& event) {
    if (event.type == pointerPressed()) {
        press(event.tfinger);
        return;
    }
    if (event.type == pointerReleased()) {
        release(event.tfinger);
        return;
    }
    if (event.type == pointerMoved()) {
        slide(event.tfinger);
        return;
    }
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
    default:
        break;
    }
}

bool WindowSession::over() const {
    return closed_ || game_.exitRequested();
}

// Each notification is checked against the window's state as it is now, so that a hide and show
// still waiting in the queue (or a focus lost and at once regained) changes nothing.
void WindowSession::handleWindow(Uint8 change) {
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

void WindowSession::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    presses_.clear();
    active ? game_.activate() : game_.deactivate();
}

std::string WindowSession::objectAt(const Point& canvas) const {
    return std::string(game_.shownDisplay().objectAt(canvas.x, canvas.y));
}

std::optional<Point> WindowSession::canvasPoint(const SDL_TouchFingerEvent& pointer) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox(w, h).canvasPoint({pointer.x, pointer.y});
}

// A target draws nothing where it is only an area: the press shows on the topmost object drawn under it there.
std::string WindowSession::lookOf(const Point& canvas, const std::string& target) const {
    const Display& display = game_.shownDisplay();
    if (target.empty())
        return {};
    const DisplayObject& tapped = display.object(target);
    bool answers = false;
    for (const DisplayObject& o : display.chain(tapped))
        answers = answers || !o.handlers.empty();
    if (!answers)
        return {};
    if (tapped.spec->kind != ObjectKind::TapArea)
        return target;
    const DisplayObject* under = nullptr;
    for (const auto& object : display.objects())
        if (object.spec->kind != ObjectKind::TapArea && object.spec->layer <= tapped.spec->layer &&
            display.visible(object) && display.absoluteRect(object).contains(canvas.x, canvas.y) &&
            (!under || object.spec->layer >= under->spec->layer))
            under = &object;
    return under ? under->spec->name : std::string();
}

std::vector<WindowSession::Press>::iterator WindowSession::pressOf(const SDL_TouchFingerEvent& pointer) {
    return std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) {
        return p.device == pointer.touchId && p.finger == pointer.fingerId;
    });
}

const std::string& WindowSession::pressed() const {
    static const std::string none;
    for (auto p = presses_.rbegin(); p != presses_.rend(); ++p)
        if (p->on && !p->look.empty())
            return p->look;
    return none;
}

void WindowSession::press(const SDL_TouchFingerEvent& pointer) {
    std::erase_if(presses_,
                  [&](const Press& p) { return p.device == pointer.touchId && p.finger == pointer.fingerId; });
    if (auto point = canvasPoint(pointer)) {
        std::string object = objectAt(*point);
        presses_.push_back({pointer.touchId, pointer.fingerId, object, lookOf(*point, object)});
    }
}

void WindowSession::slide(const SDL_TouchFingerEvent& pointer) {
    auto pressed = pressOf(pointer);
    if (pressed == presses_.end())
        return;
    auto point = canvasPoint(pointer);
    pressed->on = point && objectAt(*point) == pressed->object;
}

void WindowSession::release(const SDL_TouchFingerEvent& pointer) {
    auto pressed = pressOf(pointer);
    if (pressed == presses_.end())
        return;
    std::string object = std::move(pressed->object);
    presses_.erase(pressed);
    if (auto point = canvasPoint(pointer); point && objectAt(*point) == object)
        game_.tapAt(point->x, point->y);
}

} // namespace zestwick::sdl
