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

const std::string& firstText(const std::vector<std::string>& texts) {
    static const std::string none;
    return texts.empty() ? none : texts.front();
}

/// A letter arrived when the object's first text changed to something other than blank.
bool arrived(const DisplayObject& object) {
    const std::string& now = firstText(object.texts);
    return !now.empty() && now != firstText(object.formerTexts);
}

bool gaveUp(const DisplayObject& object, const std::string& letter) {
    return firstText(object.texts).empty() && firstText(object.formerTexts) == letter;
}

bool arrivesHere(const Movement& movement) { return movement.ticks > 0; }

bool takesArrivals(const DisplayObject& object) {
    return std::any_of(object.spec->movements.begin(), object.spec->movements.end(), arrivesHere);
}

/// The object that gave up the letter that arrived on `object` in the same tick: the n-th giver of
/// that letter for the n-th receiver, in table order; null when the letter came from nowhere.
const DisplayObject* giverOf(const Display& display, const DisplayObject& object) {
    const std::string& letter = firstText(object.texts);
    int rank = 0;
    for (const auto& other : display.objects())
        if (&other < &object && other.textsChangedAt == object.textsChangedAt &&
            firstText(other.texts) == letter && arrived(other) && takesArrivals(other))
            ++rank;
    for (const auto& other : display.objects())
        if (other.textsChangedAt == object.textsChangedAt && gaveUp(other, letter) && display.placed(other) &&
            takesArrivals(other) && rank-- == 0)
            return &other;
    return nullptr;
}

unsigned long ticksSinceChange(const Display& display, const DisplayObject& object) {
    return display.ticks() - object.textsChangedAt;
}

bool plays(const Display& display, const DisplayObject& object, const Movement& movement) {
    int position = display.position();
    if (!movement.positions.contains(position))
        return false;
    if (arrivesHere(movement))
        return arrived(object) && ticksSinceChange(display, object) < static_cast<unsigned long>(movement.ticks);
    if (movement.path != Path::Out)
        return true;
    // Something goes out only if the object's texts changed as the run began: the sequence plays one
    // position a tick through these runs, and the change came with their first position.
    return object.formerTexts != object.texts &&
           ticksSinceChange(display, object) <= static_cast<unsigned long>(position - movement.positions.first + 1);
}

float progress(const Display& display, const DisplayObject& object, const Movement& movement) {
    if (arrivesHere(movement))
        return float(ticksSinceChange(display, object)) / float(movement.ticks);
    int first = movement.positions.first + movement.delay, last = movement.positions.last;
    return last > first ? float(display.position() - first) / float(last - first) : 1.0f;
}

Motion arrival(const Display& display, const DisplayObject& object, const Movement& movement, float t) {
    Motion motion{.moving = true};
    if (const DisplayObject* giver = giverOf(display, object)) {
        // It travels from the tile that gave up the letter, lifted a little on the way.
        Rect from = display.absoluteRect(*giver), to = display.absoluteRect(object);
        float share = 1 - easeOut(t);
        motion.dx = share * float(from.x + from.w / 2 - (to.x + to.w / 2));
        motion.dy = share * float(from.y + from.h / 2 - (to.y + to.h / 2));
        motion.scale = 1 + 0.15f * std::sin(std::numbers::pi_v<float> * t);
        return motion;
    }
    // From nowhere: it pops up in place.
    float grown = easeOutOvershoot(t);
    motion.scale = movement.scale + (1 - movement.scale) * grown;
    motion.alpha = std::clamp(movement.alpha + (1 - movement.alpha) * t * 2, 0.0f, 1.0f);
    return motion;
}

} // namespace

const Movement* movementOf(const Display& display, const DisplayObject& object) {
    for (const auto& movement : object.spec->movements)
        if (plays(display, object, movement))
            return &movement;
    return nullptr;
}

Motion motionOf(const Display& display, const DisplayObject& object) {
    const Movement* movement = movementOf(display, object);
    if (!movement)
        return {};
    float t = std::clamp(progress(display, object, *movement), 0.0f, 1.0f);
    if (arrivesHere(*movement))
        return arrival(display, object, *movement, t);
    float share = offsetShare(movement->path, t);
    Motion motion{.dx = share * movement->dx,
                  .dy = share * movement->dy,
                  .scale = 1 + share * (movement->scale - 1),
                  .alpha = std::clamp(1 + share * (movement->alpha - 1), 0.0f, 1.0f)};
    // At its last position a movement that comes in is at rest; one that goes out is gone.
    motion.moving = t < 1 || movement->path == Path::Out;
    return motion;
}

} // namespace zestwick
