#pragma once

#include "platform/DisplayLayout.h"
#include "platform/sdl/Fonts.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zestwick::sdl {

/// Half a turn, for the round shapes and the sky's waves.
inline constexpr float pi = std::numbers::pi_v<float>;

struct ShapePixels;

struct Colour {
    Uint8 r = 0, g = 0, b = 0, a = 255;
};

constexpr Colour rgb(unsigned hex, Uint8 alpha = 255) {
    return {Uint8(hex >> 16), Uint8(hex >> 8), Uint8(hex), alpha};
}
/// The colour with its alpha set to `alpha`, whatever it was.
constexpr Colour atAlpha(Colour c, Uint8 alpha) { return {c.r, c.g, c.b, alpha}; }
/// `a` moved toward `b` by t (0..1), alpha included.
Colour mix(Colour a, Colour b, float t);
Colour withAlpha(Colour c, float alpha);

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    float centreX() const { return x + w / 2; }
    float centreY() const { return y + h / 2; }
    Box inset(float by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
    Box moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
};

inline Box boxOf(const Rect& r) {
    return {float(r.x), float(r.y), float(r.w), float(r.h)};
}

/// The logical rectangle that a renderer of the given scale maps onto exactly the output pixels `pixels`.
SDL_FRect logicalRect(SDL_Rect pixels, float pixelsPerPoint);

/// Shapes and text in logical points on an SDL renderer whose scale maps them to output pixels.
/// Every drawing's alpha is multiplied by the canvas's opacity (see Fade). Each shape and text is an image
/// painted once at the output scale, with smoothed edges, and copied pixel for pixel wherever it is
/// drawn again; past a budget the images least recently used are forgotten, never one that the
/// current frame uses.
class Canvas {
public:
    Canvas(SDL_Renderer* renderer, Fonts& fonts);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// While it lives, everything drawn is `factor` times as opaque as before it: a faded object, a
    /// twinkling star. The opacity before comes back when it ends.
    class Fade {
    public:
        Fade(Canvas& canvas, float factor) : canvas_(canvas), before_(canvas.opacity_) { canvas.opacity_ *= factor; }
        ~Fade() { canvas_.opacity_ = before_; }
        Fade(const Fade&) = delete;
        Fade& operator=(const Fade&) = delete;

    private:
        Canvas& canvas_;
        float before_;
    };

    /// While it lives, drawings change no pixel and only gather their bounds (see gatherBounds).
    class Measuring {
    public:
        explicit Measuring(Canvas& canvas) : canvas_(canvas), before_(canvas.measuring_) { canvas.measuring_ = true; }
        ~Measuring() { canvas_.measuring_ = before_; }
        Measuring(const Measuring&) = delete;
        Measuring& operator=(const Measuring&) = delete;

    private:
        Canvas& canvas_;
        bool before_;
    };

    void fillRect(Box box, Colour top, Colour bottom);
    void fillRoundedRect(Box box, float radius, Colour top, Colour bottom);
    void fillRoundedRect(Box box, float radius, Colour colour) { fillRoundedRect(box, radius, colour, colour); }
    /// A rounded rectangle with a border of `width` drawn inside it.
    void framedRoundedRect(Box box, float radius, float width, Colour border, Colour top, Colour bottom);
    void fillCircle(float cx, float cy, float radius, Colour top, Colour bottom);
    void fillStar(float cx, float cy, float outer, float inner, int points, float turn, Colour colour);
    void fillTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Colour colour);
    /// A polygon of the corners in order. Smoothed edges show a faint seam where two shapes meet, so
    /// a shape is best drawn whole rather than in pieces.
    void fillPolygon(const std::vector<SDL_FPoint>& corners, Colour colour);

    /// Text inside `box` in the style given: one line shrunk to fit the width, or, when `wrap` and it
    /// does not fit on one line, lines broken at the box's width and shrunk to fit its height, laid from
    /// its top in a box of many lines. `scale` enlarges it about the box's centre.
    void text(const std::string& text, Box box, const TextStyle& style, Colour colour, bool wrap = false,
              float scale = 1, bool shadow = true);

    /// Fills an opaque image of w x h pixels (0xFFRRGGBB, row by row).
    using Painter = std::function<void(std::uint32_t* pixels, int w, int h)>;
    /// Draws the part `source` of an image painted once and kept under `key`, stretched onto `destination`
    /// (the nearest pixel, for a smooth image); copied pixel for pixel where `destination` covers as many
    /// output pixels as `source` holds.
    void painted(const std::string& key, int w, int h, const Painter& paint, SDL_Rect source, Box destination);

    /// Draws only inside `box` until unclip(), and never outside the limit (see limitTo).
    void clip(Box box);
    void unclip();

    // For the frame renderer's kept layers, in output pixels.

    /// Keeps every drawing inside `pixels` until limitTo(nullptr); clips of the art fall inside it.
    void limitTo(const SDL_Rect* pixels);
    /// Makes the pixels transparent black, blending nothing.
    void clearPixels(SDL_Rect pixels);
    /// Where the target's top left pixel lies in the frame: every drawing, clip and limit is moved by
    /// it, so that an image smaller than the frame holds its part of it. Bounds stay in the frame's pixels.
    void setOrigin(SDL_Point pixels);
    /// Starts gathering the output pixels that drawings cover (within the art's clip, whatever the limit).
    void gatherBounds();
    /// The bounds gathered since gatherBounds(); empty when nothing was drawn.
    SDL_Rect gatheredBounds() const { return bounds_; }

    /// Output pixels per logical point: 1 on the 540 x 960 canvas, more in a larger window.
    float pixelsPerPoint() const;
    /// Starts a frame: the images it uses are the last to be forgotten, and none of them while it lasts.
    void beginFrame() { ++frame_; }
    /// Forgets every prepared image; they are painted again at the output scale as they are needed.
    void forgetImages();

private:
    float opacity_ = 1;
    bool measuring_ = false;
    struct Image {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;              // pixels of what it shows
        int middle = 0, repeats = 0;   // a wide shape's alike columns left out of it (see ShapePixels)
        unsigned long lastFrame = 0;   // the last frame that used it
    };
    /// Prepared images by key, with the pixels they hold together.
    struct Images {
        std::unordered_map<std::string, Image> byKey;
        std::size_t pixels = 0;
        void forget();
    };
    /// Once the images hold more than `perPoint` pixels for each square point of the canvas, forgets
    /// those least recently used, down to three quarters of that; never one the current frame used.
    void keepWithin(Images& images, float perPoint) const;
    /// The image under `key` in `images`, marked as used by this frame; null when there is none.
    Image* use(Images& images, const std::string& key) const;
    const Image& textImage(const std::string& text, int pixels, bool bold, int wrapPixels, Align align,
                           Colour colour);
    /// The shape under `key`, described by `paint` and painted on its first use; drawn with its top left at `anchor`.
    using ShapePainter = std::function<void(ShapePixels&)>;
    void shape(const std::string& key, SDL_Point anchor, const ShapePainter& paint);
    /// Copies the part `source` of `image` onto the output pixels `to`.
    void copy(const Image& image, const SDL_Rect* source, SDL_Rect to, float alpha);
    void prepareForScale();
    Uint32 opaqueFormat(bool stretched) const;
    /// Runs `draw` with the renderer's scale at 1, so that it speaks in output pixels.
    template <class Draw>
    void inPixels(Draw draw);
    void applyClip();

    SDL_Renderer* renderer_;
    Fonts& fonts_;
    Images texts_;
    Images shapes_;
    Images paintedImages_;
    float preparedScale_ = 0;
    std::optional<SDL_Rect> limit_, artClip_; // output pixels of the frame
    SDL_Point origin_{};
    SDL_Rect bounds_{};
    unsigned long frame_ = 1;
};

} // namespace zestwick::sdl
