#include "platform/sdl/Letterbox.h"

#include "platform/DisplayLayout.h"

#include <cmath>

namespace zestwick::sdl {

// The steps of SDL's logical size, in its float precision, so that the bars' integer rounding
// agrees to the pixel with what the window shows.
Letterbox::Letterbox(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0)
        return;
    float canvasShape = float(canvasWidth) / float(canvasHeight);
    float windowShape = float(windowWidth) / float(windowHeight);
    float widthScale = float(windowWidth) / float(canvasWidth);
    float heightScale = float(windowHeight) / float(canvasHeight);
    if (std::fabs(canvasShape - windowShape) < 0.0001f) {
        scale_ = widthScale;
    } else if (canvasShape > windowShape) { // narrower than the canvas: bars above and below
        scale_ = widthScale;
        top_ = (windowHeight - int(std::floor(canvasHeight * widthScale))) / 2;
    } else { // wider: bars on the left and right
        scale_ = heightScale;
        left_ = (windowWidth - int(std::floor(canvasWidth * heightScale))) / 2;
    }
}

std::optional<Point> Letterbox::canvasPoint(Point window) const {
    Point canvas{(window.x - left_) / scale_, (window.y - top_) / scale_};
    if (canvas.x < 0 || canvas.y < 0 || canvas.x >= canvasWidth || canvas.y >= canvasHeight)
        return std::nullopt;
    return canvas;
}

Point Letterbox::windowPoint(Point canvas) const {
    return {left_ + canvas.x * scale_, top_ + canvas.y * scale_};
}

} // namespace zestwick::sdl
