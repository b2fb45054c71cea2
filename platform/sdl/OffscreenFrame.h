#pragma once

#include "platform/Display.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zestwick::sdl {

/// The window's frame drawn into memory by SDL's software renderer through the window's own drawing
/// code: for PNG shots of the headless driver, rendering tests and the frame benchmark. It is the
/// logical size unless a larger output scale is asked for, as a larger window would be. Needs no
/// display server.
class OffscreenFrame {
public:
    static constexpr int width = canvasWidth;
    static constexpr int height = canvasHeight;

    /// Throws std::runtime_error saying what SDL could not set up.
    explicit OffscreenFrame(const Display& display, float pixelsPerPoint = 1);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    /// Draws the display model as it stands.
    void render();
    /// The object drawn pressed from the next frame on, as the window draws one held down; "" for none.
    void press(std::string_view object);
    /// How many ticks the window would let pass before its next frame (see FrameRenderer::ticksPerFrame).
    int ticksPerFrame();
    /// The colour at a logical point of the last frame, as 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const;
    /// Every pixel of the last frame, row by row, as 0xRRGGBB: pixelWidth() x pixelHeight() of them.
    std::vector<std::uint32_t> pixels() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Writes the last frame; on failure returns false and says why in `error`.
    bool savePng(const std::string& path, std::string& error) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// A shot writer for the headless driver: renders the display's current frame and saves it as a PNG,
/// reporting failures on `errors`.
std::function<bool(const std::string& path)> pngShotWriter(const Display& display, std::ostream& errors);

} // namespace zestwick::sdl
