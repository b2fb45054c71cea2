#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace zestwick::sdl {

namespace {
// Past this many pixels per square point of kept shapes, or of kept texts, they are forgotten and
// painted again as used: a screen's shapes take about two thirds of it.
constexpr float shapePixelsPerPoint = 1.0f;
constexpr float textPixelsPerPoint = 1.0f;
constexpr float pi = std::numbers::pi_v<float>;
constexpr float steps = 8; // shapes are placed to an eighth of a pixel, so that a key names one image

float quantised(float v) { return std::round(v * steps) / steps; }

void appendNumber(std::string& key, float v) {
    key += std::to_string(std::lround(v * steps));
    key += ',';
}

void appendColour(std::string& key, Colour c) {
    key += std::to_string(unsigned(c.r) << 24 | unsigned(c.g) << 16 | unsigned(c.b) << 8 | c.a);
    key += ',';
}

struct Point {
    float x, y;
};

/// Signed distance in pixels from (px, py) to a rectangle from (x0, y0) to (x1, y1) with corners of
/// radius r: negative inside.
float roundedRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    float hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
    float qx = std::abs(px - (x0 + hw)) - hw + r, qy = std::abs(py - (y0 + hh)) - hh + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

/// Signed distance in pixels from p to a closed polygon (any winding, even-odd inside).
float polygonDistance(const std::vector<Point>& v, Point p) {
    float d = (p.x - v[0].x) * (p.x - v[0].x) + (p.y - v[0].y) * (p.y - v[0].y);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = p.x - v[i].x, wy = p.y - v[i].y;
        float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-6f), 0.0f, 1.0f);
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        bool a = p.y >= v[i].y, b = p.y < v[j].y, c = ex * wy > ey * wx;
        if ((a && b && c) || (!a && !b && !c))
            sign = -sign;
    }
    return sign * std::sqrt(d);
}

/// A colour while a shape is painted: r, g, b, a from 0 to 255, unrounded.
using Paint = std::array<float, 4>;

Paint paintOf(Colour c) { return {float(c.r), float(c.g), float(c.b), float(c.a)}; }

/// `a` moved toward `b` by t (0..1).
Paint shade(const Paint& a, const Paint& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t, a[3] + (b[3] - a[3]) * t};
}

/// How much of a pixel a shape covers, from the signed distance of its centre: a one-pixel ramp
/// across the edge, which is what smooths it.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

} // namespace

/// A shape's image while it is painted: a premultiplied colour per pixel, each part laid over the
/// parts before it.
struct ShapePixels {
    int w = 0, h = 0;
    std::vector<std::array<float, 4>> colour; // r, g, b, a, premultiplied, 0..1

    ShapePixels(int width, int height) : w(width), h(height), colour(std::size_t(width) * height) {}

    /// Lays `colourAt(x, y)` over the image, weighted by `cover(x, y)`; both at pixel centres.
    template <class Cover, class ColourAt>
    void lay(Cover cover, ColourAt colourAt) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float px = float(x) + 0.5f, py = float(y) + 0.5f;
                float part = cover(px, py);
                if (part <= 0)
                    continue;
                Paint c = colourAt(px, py);
                float a = c[3] / 255 * part;
                auto& dst = colour[std::size_t(y) * w + x];
                dst = {c[0] / 255 * a + dst[0] * (1 - a), c[1] / 255 * a + dst[1] * (1 - a),
                       c[2] / 255 * a + dst[2] * (1 - a), a + dst[3] * (1 - a)};
            }
    }
};

Colour mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](Uint8 x, Uint8 y) { return Uint8(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

SDL_FRect logicalRect(SDL_Rect pixels, float pixelsPerPoint) {
    // The renderer multiplies by its scale and drops the fraction; a quarter pixel more lands each
    // edge on the pixel meant, whatever the float rounding.
    auto at = [pixelsPerPoint](int v) { return (float(v) + 0.25f) / pixelsPerPoint; };
    return {at(pixels.x), at(pixels.y), at(pixels.w), at(pixels.h)};
}

Colour withAlpha(Colour c, float alpha) {
    c.a = Uint8(std::lround(std::clamp(alpha, 0.0f, 1.0f) * c.a));
    return c;
}

Canvas::Canvas(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() { forgetImages(); }

void Canvas::Images::forget() {
    for (auto& [key, image] : byKey)
        SDL_DestroyTexture(image.texture);
    byKey.clear();
    pixels = 0;
}

void Canvas::keepWithin(Images& images, float perPoint) const {
    float scale = pixelsPerPoint();
    if (float(images.pixels) > perPoint * 540 * 960 * scale * scale)
        images.forget();
}

void Canvas::forgetImages() {
    texts_.forget();
    shapes_.forget();
    paintedImages_.forget();
}

float Canvas::pixelsPerPoint() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    float scale = std::min(sx, sy);
    return scale > 0 ? scale : 1;
}

void Canvas::prepareForScale() {
    float scale = pixelsPerPoint();
    if (scale != preparedScale_) {
        forgetImages();
        preparedScale_ = scale;
    }
}

void Canvas::copy(const Image& image, const SDL_Rect* source, SDL_Rect to, float alpha) {
    if (!image.texture || to.w <= 0 || to.h <= 0)
        return;
    SDL_Rect covered = to;
    if (!artClip_ || SDL_IntersectRect(&to, &*artClip_, &covered))
        SDL_UnionRect(&bounds_, &covered, &bounds_);
    if (measuring)
        return;
    SDL_FRect logical = logicalRect({to.x - origin_.x, to.y - origin_.y, to.w, to.h}, pixelsPerPoint());
    SDL_SetTextureAlphaMod(image.texture, Uint8(std::lround(255 * std::clamp(alpha, 0.0f, 1.0f))));
    SDL_RenderCopyF(renderer_, image.texture, source, &logical);
}

void Canvas::shape(const std::string& key, SDL_Point anchor, const ShapePainter& paint) {
    prepareForScale();
    auto found = shapes_.byKey.find(key);
    if (found == shapes_.byKey.end()) {
        keepWithin(shapes_, shapePixelsPerPoint);
        Image made;
        ShapePixels pixels(0, 0);
        paint(pixels);
        if (pixels.w > 0 && pixels.h > 0) {
            std::vector<std::uint32_t> argb(pixels.colour.size());
            bool opaque = true;
            for (std::size_t i = 0; i < argb.size(); ++i) {
                const auto& c = pixels.colour[i];
                unsigned a = unsigned(std::clamp(c[3], 0.0f, 1.0f) * 255 + 0.5f);
                opaque = opaque && a == 255;
                if (a == 0)
                    continue;
                float toStraight = 255 / c[3];
                auto channel = [&](float v) { return unsigned(std::clamp(v * toStraight, 0.0f, 255.0f) + 0.5f); };
                argb[i] = a << 24 | channel(c[0]) << 16 | channel(c[1]) << 8 | channel(c[2]);
            }
            made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.w,
                                             pixels.h);
            if (made.texture) {
                SDL_UpdateTexture(made.texture, nullptr, argb.data(), pixels.w * 4);
                // An opaque image is copied: the software renderer's blending costs many times more.
                SDL_SetTextureBlendMode(made.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            }
            made.w = pixels.w;
            made.h = pixels.h;
            shapes_.pixels += argb.size();
        }
        found = shapes_.byKey.emplace(key, made).first;
    }
    const Image& image = found->second;
    copy(image, nullptr, {anchor.x, anchor.y, image.w, image.h}, opacity);
}

namespace {

/// A shape's place in output pixels: the whole pixel its image starts at, and its edges measured
/// from there, to an eighth of a pixel.
struct Placement {
    SDL_Point anchor;
    float x0, y0, x1, y1; // relative to the anchor
    int w, h;             // of the image
};

Placement place(float x0, float y0, float x1, float y1) {
    Placement p;
    p.anchor = {int(std::floor(x0)), int(std::floor(y0))};
    p.x0 = quantised(x0 - float(p.anchor.x));
    p.y0 = quantised(y0 - float(p.anchor.y));
    p.x1 = quantised(x1 - float(p.anchor.x));
    p.y1 = quantised(y1 - float(p.anchor.y));
    p.w = int(std::ceil(p.x1));
    p.h = int(std::ceil(p.y1));
    return p;
}

} // namespace

void Canvas::fillRect(Box box, Colour top, Colour bottom) { fillRoundedRect(box, 0, top, bottom); }

void Canvas::fillRoundedRect(Box box, float radius, Colour top, Colour bottom) {
    framedRoundedRect(box, radius, 0, top, top, bottom);
}

void Canvas::framedRoundedRect(Box box, float radius, float width, Colour border, Colour top, Colour bottom) {
    // Boxes and radii keep to whole points, as the layouts give them.
    box = {std::round(box.x), std::round(box.y), std::round(box.w), std::round(box.h)};
    if (box.w <= 0 || box.h <= 0)
        return;
    radius = std::round(std::clamp(radius, 0.0f, std::floor(std::min(box.w, box.h) / 2)));
    Box inner = box.inset(width);
    bool framed = width > 0;
    if (framed) {
        inner = {std::round(inner.x), std::round(inner.y), std::round(inner.w), std::round(inner.h)};
        if (inner.w <= 0 || inner.h <= 0)
            return fillRoundedRect(box, radius, border);
    }
    float innerRadius = framed ? std::round(std::clamp(std::max(radius - width, 0.0f), 0.0f,
                                                       std::floor(std::min(inner.w, inner.h) / 2)))
                               : radius;
    float s = pixelsPerPoint();
    Placement p = place(box.x * s, box.y * s, box.right() * s, box.bottom() * s);
    float ix0 = quantised(inner.x * s - float(p.anchor.x)), iy0 = quantised(inner.y * s - float(p.anchor.y));
    float ix1 = quantised(inner.right() * s - float(p.anchor.x));
    float iy1 = quantised(inner.bottom() * s - float(p.anchor.y));
    float r = quantised(radius * s), ir = quantised(innerRadius * s);

    std::string key = framed ? "F" : "R";
    for (float v : {p.x0, p.y0, p.x1, p.y1, r})
        appendNumber(key, v);
    if (framed) {
        for (float v : {ix0, iy0, ix1, iy1, ir})
            appendNumber(key, v);
        appendColour(key, border);
    }
    appendColour(key, top);
    appendColour(key, bottom);
    shape(key, p.anchor, [&](ShapePixels& image) {
        image = ShapePixels(p.w, p.h);
        const Paint from = paintOf(top), to = paintOf(bottom), edge = paintOf(border);
        auto gradient = [&](float y0, float y1) {
            return [&, y0, y1](float, float y) { return shade(from, to, (y - y0) / (y1 - y0)); };
        };
        if (!framed) {
            image.lay([&](float x, float y) { return coverage(roundedRectDistance(x, y, p.x0, p.y0, p.x1, p.y1, r)); },
                      gradient(p.y0, p.y1));
            return;
        }
        image.lay([&](float x, float y) { return coverage(roundedRectDistance(x, y, p.x0, p.y0, p.x1, p.y1, r)); },
                  [&](float, float) { return edge; });
        image.lay([&](float x, float y) { return coverage(roundedRectDistance(x, y, ix0, iy0, ix1, iy1, ir)); },
                  gradient(iy0, iy1));
    });
}

void Canvas::fillQuad(Box box, Colour topLeft, Colour topRight, Colour bottomLeft, Colour bottomRight) {
    if (box.w <= 0 || box.h <= 0)
        return;
    float s = pixelsPerPoint();
    Placement p = place(box.x * s, box.y * s, box.right() * s, box.bottom() * s);
    std::string key = "Q";
    for (float v : {p.x0, p.y0, p.x1, p.y1})
        appendNumber(key, v);
    for (Colour c : {topLeft, topRight, bottomLeft, bottomRight})
        appendColour(key, c);
    shape(key, p.anchor, [&](ShapePixels& image) {
        image = ShapePixels(p.w, p.h);
        image.lay([&](float x, float y) { return coverage(roundedRectDistance(x, y, p.x0, p.y0, p.x1, p.y1, 0)); },
                  [&](float x, float y) {
                      float u = (x - p.x0) / (p.x1 - p.x0), v = (y - p.y0) / (p.y1 - p.y0);
                      return shade(shade(paintOf(topLeft), paintOf(topRight), u),
                                   shade(paintOf(bottomLeft), paintOf(bottomRight), u), v);
                  });
    });
}

void Canvas::fillCircle(float cx, float cy, float radius, Colour top, Colour bottom) {
    if (radius <= 0)
        return;
    float s = pixelsPerPoint();
    float r = radius * s;
    Placement p = place(cx * s - r, cy * s - r, cx * s + r, cy * s + r);
    float centreX = (p.x0 + p.x1) / 2, centreY = (p.y0 + p.y1) / 2, pr = (p.x1 - p.x0) / 2;
    std::string key = "C";
    for (float v : {p.x0, p.y0, p.x1})
        appendNumber(key, v);
    appendColour(key, top);
    appendColour(key, bottom);
    shape(key, p.anchor, [&](ShapePixels& image) {
        image = ShapePixels(p.w, p.h);
        const Paint from = paintOf(top), to = paintOf(bottom);
        image.lay(
            [&](float x, float y) {
                return coverage(std::sqrt((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY)) - pr);
            },
            [&](float, float y) { return shade(from, to, (y - (centreY - pr)) / (2 * pr)); });
    });
}

namespace {

/// A polygon given in output pixels, painted in one colour.
struct Polygon {
    SDL_Point anchor{};
    std::vector<Point> points; // relative to the anchor, to an eighth of a pixel
    int w = 0, h = 0;
    std::string key;
};

Polygon polygonOf(const std::vector<Point>& pixels, Colour colour) {
    Polygon polygon;
    float left = pixels[0].x, top = pixels[0].y, right = left, bottom = top;
    for (const Point& q : pixels) {
        left = std::min(left, q.x), right = std::max(right, q.x);
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    }
    // Half a pixel round the edge for the smoothing ramp.
    polygon.anchor = {int(std::floor(left - 0.5f)), int(std::floor(top - 0.5f))};
    polygon.key.push_back('P');
    for (const Point& q : pixels) {
        Point local{quantised(q.x - float(polygon.anchor.x)), quantised(q.y - float(polygon.anchor.y))};
        polygon.points.push_back(local);
        appendNumber(polygon.key, local.x);
        appendNumber(polygon.key, local.y);
    }
    appendColour(polygon.key, colour);
    polygon.w = int(std::ceil(right + 0.5f)) - polygon.anchor.x;
    polygon.h = int(std::ceil(bottom + 0.5f)) - polygon.anchor.y;
    return polygon;
}

} // namespace

void Canvas::fillStar(float cx, float cy, float outer, float inner, int points, float turn, Colour colour) {
    if (points < 2 || outer <= 0)
        return;
    std::vector<SDL_FPoint> corners;
    for (int k = 0; k < points; ++k) {
        float angle = -pi / 2 + turn + 2 * pi * float(k) / float(points);
        corners.push_back({cx + outer * std::cos(angle), cy + outer * std::sin(angle)});
        float between = angle + pi / float(points);
        corners.push_back({cx + inner * std::cos(between), cy + inner * std::sin(between)});
    }
    fillPolygon(corners, colour);
}

void Canvas::fillTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Colour colour) { fillPolygon({a, b, c}, colour); }

void Canvas::fillPolygon(const std::vector<SDL_FPoint>& corners, Colour colour) {
    if (corners.size() < 3)
        return;
    float s = pixelsPerPoint();
    std::vector<Point> pixels;
    for (const SDL_FPoint& corner : corners)
        pixels.push_back({corner.x * s, corner.y * s});
    Polygon polygon = polygonOf(pixels, colour);
    shape(polygon.key, polygon.anchor, [&](ShapePixels& image) {
        image = ShapePixels(polygon.w, polygon.h);
        const Paint ink = paintOf(colour);
        image.lay([&](float x, float y) { return coverage(polygonDistance(polygon.points, {x, y})); },
                  [&](float, float) { return ink; });
    });
}

// SDL copies between images of one pixel layout with stores that bypass the cache, a quarter of the
// speed of a copy that converts; so an opaque image takes the other 32-bit layout from its target's.
Uint32 Canvas::opaqueFormat() const {
    Uint32 target = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_Texture* texture = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(texture, &target, nullptr, nullptr, nullptr);
    else if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
        target = SDL_GetWindowPixelFormat(window);
    return target == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
}

void Canvas::painted(const std::string& key, int w, int h, const Painter& paint, SDL_Rect source, Box destination) {
    prepareForScale();
    Uint32 format = opaqueFormat();
    auto [found, inserted] = paintedImages_.byKey.try_emplace(key + '\x1f' + std::to_string(format));
    if (inserted) {
        std::vector<std::uint32_t> pixels(std::size_t(w) * h);
        paint(pixels.data(), w, h);
        found->second.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
        if (found->second.texture)
            SDL_UpdateTexture(found->second.texture, nullptr, pixels.data(), w * 4);
        found->second.w = w;
        found->second.h = h;
    }
    // Painted images are opaque: copying beats blending, unless they are to fade.
    if (found->second.texture)
        SDL_SetTextureBlendMode(found->second.texture, opacity < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    float s = pixelsPerPoint();
    int x0 = int(std::lround(destination.x * s)), y0 = int(std::lround(destination.y * s));
    int x1 = int(std::lround(destination.right() * s)), y1 = int(std::lround(destination.bottom() * s));
    SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
    copy(found->second, &source, to, opacity);
}

template <class Draw>
void Canvas::inPixels(Draw draw) {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderSetScale(renderer_, 1, 1);
    draw();
    SDL_RenderSetScale(renderer_, sx, sy);
}

void Canvas::applyClip() {
    std::optional<SDL_Rect> clip = artClip_ ? artClip_ : limit_;
    if (artClip_ && limit_ && !SDL_IntersectRect(&*artClip_, &*limit_, &*clip))
        clip = SDL_Rect{limit_->x, limit_->y, 0, 0};
    // SDL takes an empty clip as none at all; a one pixel clip off the target's edge draws nothing.
    if (clip && (clip->w <= 0 || clip->h <= 0))
        clip = SDL_Rect{-2, -2, 1, 1};
    else if (clip)
        clip = SDL_Rect{clip->x - origin_.x, clip->y - origin_.y, clip->w, clip->h};
    inPixels([&] { SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr); });
}

void Canvas::clip(Box box) {
    float s = pixelsPerPoint();
    int x0 = int(std::floor(box.x * s)), y0 = int(std::floor(box.y * s));
    artClip_ = SDL_Rect{x0, y0, int(std::ceil(box.right() * s)) - x0, int(std::ceil(box.bottom() * s)) - y0};
    applyClip();
}

void Canvas::unclip() {
    artClip_.reset();
    applyClip();
}

void Canvas::limitTo(const SDL_Rect* pixels) {
    limit_ = pixels ? std::optional<SDL_Rect>(*pixels) : std::nullopt;
    applyClip();
}

void Canvas::setOrigin(SDL_Point pixels) {
    origin_ = pixels;
    applyClip();
}

void Canvas::clearPixels(SDL_Rect pixels) {
    pixels.x -= origin_.x;
    pixels.y -= origin_.y;
    inPixels([&] {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &pixels);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    });
}

void Canvas::gatherBounds() { bounds_ = {}; }

const Canvas::Image& Canvas::textImage(const std::string& text, int pixels, bool bold, int wrapPixels, Align align,
                                       Colour colour) {
    std::string key = text + '\x1f' + std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrapPixels) +
                      char('0' + int(align)) + std::to_string(colour.r << 24 | colour.g << 16 | colour.b << 8 | colour.a);
    if (auto found = texts_.byKey.find(key); found != texts_.byKey.end())
        return found->second;
    TTF_Font* font = fonts_.get(pixels, bold);
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // The colour is baked in: the software renderer blends a plain image much faster than a tinted one.
    SDL_Color ink{colour.r, colour.g, colour.b, colour.a};
    SDL_Surface* surface = wrapPixels > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, Uint32(wrapPixels))
                                          : TTF_RenderUTF8_Blended(font, text.c_str(), ink);
    Image image;
    if (surface) {
        image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        image.w = surface->w;
        image.h = surface->h;
        texts_.pixels += std::size_t(image.w) * std::size_t(image.h);
        SDL_FreeSurface(surface);
    }
    if (image.texture)
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return texts_.byKey.emplace(std::move(key), image).first->second;
}

void Canvas::text(const std::string& text, Box box, const TextStyle& style, Colour colour, bool wrap, float scale,
                  bool shadow) {
    if (text.empty() || box.w <= 0)
        return;
    prepareForScale();
    // Here, not as each image is made: the images of this text, its shadow among them, must outlive it.
    keepWithin(texts_, textPixelsPerPoint);
    float output = pixelsPerPoint();
    int pixels = std::max(4, int(std::lround(style.size * output)));
    int boxWidth = int(box.w * output);
    int boxHeight = int(box.h * output);
    // One line when it fits or the box has no room for more; else broken into lines at the box's width.
    if (wrap) {
        int lineWidth = 0;
        TTF_SizeUTF8(fonts_.get(pixels, style.bold), text.c_str(), &lineWidth, nullptr);
        wrap = lineWidth > boxWidth || text.find('\n') != std::string::npos;
    }
    const Image* image = nullptr;
    for (int attempt = 0; attempt < 8; ++attempt) {
        image = &textImage(text, pixels, style.bold, wrap ? boxWidth : 0, style.align, colour);
        bool fits = wrap ? image->h <= boxHeight : image->w <= boxWidth;
        if (fits || pixels <= 6)
            break;
        // Too big for its place: shrink, in proportion for one line, by a tenth for wrapped text.
        int smaller = wrap ? pixels * 9 / 10 : pixels * boxWidth / std::max(image->w, 1);
        pixels = std::max(4, std::min(smaller, pixels - 1));
    }
    if (!image->texture)
        return;
    float w = image->w / output * scale;
    float h = image->h / output * scale;
    float x = style.align == Align::Left    ? box.x
              : style.align == Align::Right ? box.right() - w
                                            : box.centreX() - w / 2;
    // A long text in a tall box reads from the top; anything shorter sits in the middle.
    float y = wrap && box.h > 8 * style.size ? box.y : box.centreY() - h / 2;
    // At its own size the image lands on whole pixels, so that it is copied and not resampled.
    SDL_Rect to{int(std::lround(x * output)), int(std::lround(y * output)), image->w, image->h};
    if (scale != 1) {
        to.w = int(std::lround(w * output));
        to.h = int(std::lround(h * output));
    }
    if (shadow) {
        constexpr Colour shade = rgb(0x140a28, 115);
        const Image& shadowImage = textImage(text, pixels, style.bold, wrap ? boxWidth : 0, style.align, shade);
        SDL_Rect shadowAt = to;
        shadowAt.y += int(std::lround(std::max(1.5f, style.size / 16.0f) * output));
        copy(shadowImage, nullptr, shadowAt, opacity);
    }
    copy(*image, nullptr, to, opacity);
}

} // namespace zestwick::sdl
