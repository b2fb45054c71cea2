#include "platform/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zestwick {

namespace {

float easeOut(float t) { return 1 - std::pow(1 - t, 3.0f); }

float easeOutOvershoot(float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}

/// How much of the movement's offset applies at progress t: 1 all of it, 0 none (at rest).
float offsetShare(Path path, float t) {
    switch (path) {
    case Path::In:
        return 1 - easeOut(t);
    case Path::InOvershoot:
        return 1 - easeOutOvershoot(t);
    case Path::Out:
        return t * t;
    case Path::Bump:
        return std::sin(std::numbers::pi_v<float> * t);
    }
    return 0;
}

/// The order in which movements of two kinds win a frame that both fall on: lower first.
constexpr int precedence(MovementKind kind) { return kind == MovementKind::Stretch ? 0 : 1; }

const std::string& firstText(const std::vector<std::string>& texts) {
    static const std::string none;
    return texts.empty() ? none : texts.front();
}

/// A letter arrived when the object's first text changed to something other than blank.
bool arrived(const DisplayObject& object) {
    const std::string& now = firstText(object.texts);
    return !now.empty() && now != firstText(object.formerTexts);
}

unsigned long ticksSinceChange(const Display& display, const DisplayObject& object) {
    return display.ticks() - object.textsChangedAt;
}

bool plays(const Display& display, const DisplayObject& object, const Movement& movement) {
    int position = display.position();
    if (!movement.positions.contains(position))
        return false;
    if (movement.kind == MovementKind::Arrival)
        return arrived(object) &&
               ticksSinceChange(display, object) < static_cast<unsigned long>(movement.delay + movement.ticks);
    if (movement.path != Path::Out)
        return true;
    // Something goes out only if the object's texts changed as the run began: the sequence plays one
    // position a tick through these runs, and the change came with their first position.
    return object.formerTexts != object.texts &&
           ticksSinceChange(display, object) <= static_cast<unsigned long>(position - movement.positions.first + 1);
}

/// How far the movement has come: 0 at its start (and through its delay), 1 at its end.
float progress(const Display& display, const DisplayObject& object, const Movement& movement) {
    float done = 0, length = 0;
    if (movement.kind == MovementKind::Arrival) {
        done = float(ticksSinceChange(display, object)) - float(movement.delay);
        length = float(movement.ticks);
    } else {
        int first = movement.positions.first + movement.delay;
        done = float(display.position() - first);
        length = float(movement.positions.last - first);
    }
    return length > 0 ? std::clamp(done / length, 0.0f, 1.0f) : 1.0f;
}

/// On the movement's path, `share` of the way from its offset to rest.
Motion alongPath(const Movement& movement, float share) {
    return {.dx = share * movement.dx,
            .dy = share * movement.dy,
            .scale = 1 + share * (movement.scale - 1),
            .alpha = std::clamp(1 + share * (movement.alpha - 1), 0.0f, 1.0f)};
}

Motion arrival(const Display& display, const DisplayObject& object, const Movement& movement, float t) {
    const DisplayObject* giver = object.giver < 0 ? nullptr : &display.objects()[object.giver];
    if (!giver || !display.placed(*giver)) {
        // From nowhere: it comes in on the movement's own path.
        Motion motion = alongPath(movement, offsetShare(movement.path, t));
        motion.moving = true;
        return motion;
    }
    // It travels from the tile that gave it the letter, lifted a little on the way.
    Rect from = display.absoluteRect(*giver), to = display.absoluteRect(object);
    float share = 1 - easeOut(t);
    return {.dx = share * float(from.x + from.w / 2 - (to.x + to.w / 2)),
            .dy = share * float(from.y + from.h / 2 - (to.y + to.h / 2)),
            .scale = 1 + 0.15f * std::sin(std::numbers::pi_v<float> * t),
            .moving = true};
}

} // namespace

const Movement* movementOf(const Display& display, const DisplayObject& object) {
    const Movement* winner = nullptr;
    for (const auto& movement : object.spec->movements)
        if ((!winner || precedence(movement.kind) < precedence(winner->kind)) && plays(display, object, movement))
            winner = &movement;
    return winner;
}

Motion motionOf(const Display& display, const DisplayObject& object) {
    const Movement* movement = movementOf(display, object);
    if (!movement)
        return {};
    float t = progress(display, object, *movement);
    if (movement->kind == MovementKind::Arrival)
        return arrival(display, object, *movement, t);
    Motion motion = alongPath(*movement, offsetShare(movement->path, t));
    // At its last position a movement that comes in is at rest; one that goes out is gone.
    motion.moving = t < 1 || movement->path == Path::Out;
    return motion;
}

} // namespace zestwick
