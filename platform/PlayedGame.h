#pragma once

#include "platform/Display.h"

namespace zestwick {

/// The game as a platform layer plays it: display ticks, taps at logical points and the two
/// lifecycle notifications go in; the display model to draw and the wish to end come out.
class PlayedGame {
public:
    virtual ~PlayedGame() = default;

    virtual void tick() = 0;                    ///< one display tick
    virtual bool tapAt(double x, double y) = 0; ///< a tap at a logical point; false when it reached nothing
    virtual void deactivate() = 0;
    virtual void activate() = 0;
    virtual bool exitRequested() const = 0;
    /// True while nothing can change on screen until a tap or a lifecycle notification, so the
    /// platform layer may sleep and draw nothing.
    virtual bool idle() const = 0;
    virtual const Display& shownDisplay() const = 0;
};

} // namespace zestwick
