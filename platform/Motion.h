#pragma once

#include "platform/Display.h"

namespace zestwick {

/// How an object stands on the current frame over and above its own state: moved, scaled about its
/// centre and faded, as its screen's entrance or a letter's arrival has it. A function of the
/// display's position and clock only, so a headless shot and the window show the same frame.
struct Motion {
    float dx = 0, dy = 0; // logical points
    float scale = 1;
    float alpha = 1;      // multiplies the object's own transparency
    bool moving = false;  // the next tick may show it otherwise, so it cannot be drawn from a still cache
};

/// The motion of a placed object on the current frame; the identity for an object at rest. It moves
/// the object alone, not the objects inside it.
Motion motionOf(const Display& display, const DisplayObject& object);

/// The movement of its layout that plays for the object on the current frame, or null for none.
/// Where two could play, a stretch movement wins over an arrival (a screen that moves an object
/// moves it letter and all), and between two of one kind the first listed wins.
/// A movement on the path Out shows the texts the object had before they last changed.
const Movement* movementOf(const Display& display, const DisplayObject& object);

} // namespace zestwick
