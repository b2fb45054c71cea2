#pragma once

#include <optional>

namespace zestwick::sdl {

/// A point in window coordinates or in logical points of the canvas.
struct Point {
    double x = 0, y = 0;
};

/// Where the 540 x 960 canvas sits in a window of any size: scaled to fit whole and centred, with
/// bars on the two sides that have room to spare, as SDL's logical size draws it. Mouse and finger
/// points are mapped through it, so that a tap lands on what the window shows under it.
class Letterbox {
public:
    /// The letterbox of a window of this size, in window coordinates.
    Letterbox(int windowWidth, int windowHeight);

    /// The canvas point under a window point; none on the bars or outside the window.
    std::optional<Point> canvasPoint(Point window) const;
    /// The window point that shows a canvas point.
    Point windowPoint(Point canvas) const;

private:
    double scale_ = 1;          // window coordinates per canvas point
    double left_ = 0, top_ = 0; // where the canvas's top left corner is in the window
};

} // namespace zestwick::sdl
