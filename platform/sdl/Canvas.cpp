#include "platform/sdl/Canvas.h"

#include "platform/sdl/ShapeRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace zestwick::sdl {

namespace {
// Past this many pixels per square point of kept shapes, texts or painted images, those least recently
// used are forgotten: a screen's worth of shapes, kept narrow where they are wide, holds the screens of a
// round from one round to the next; texts are smaller and cheaper to make again.
constexpr float shapePixelsPerPoint = 1.0f;
constexpr float textPixelsPerPoint = 0.5f;
constexpr float paintedPixelsPerPoint = 1.0f;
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

Paint paintOf(Colour c) { return {float(c.r), float(c.g), float(c.b), float(c.a)}; }

Shading flatShading(Colour c) { return {paintOf(c), paintOf(c), paintOf(c), paintOf(c)}; }

Shading downward(Colour top, Colour bottom, float y0, float y1) {
    return {paintOf(top), paintOf(top), paintOf(bottom), paintOf(bottom), 0, y0, 1, y1};
}

} // namespace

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
    const auto budget = std::size_t(perPoint * canvasWidth * canvasHeight * scale * scale);
    if (images.pixels <= budget)
        return;
    std::vector<std::pair<unsigned long, const std::string*>> byAge;
    for (const auto& [key, image] : images.byKey)
        if (image.lastFrame != frame_)
            byAge.emplace_back(image.lastFrame, &key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [frame, key] : byAge) {
        if (images.pixels <= budget / 4 * 3)
            break;
        auto found = images.byKey.find(*key);
        SDL_DestroyTexture(found->second.texture);
        images.pixels -= std::size_t(found->second.w - found->second.repeats) * std::size_t(found->second.h);
        images.byKey.erase(found);
    }
}

Canvas::Image* Canvas::use(Images& images, const std::string& key) const {
    auto found = images.byKey.find(key);
    if (found == images.byKey.end())
        return nullptr;
    found->second.lastFrame = frame_;
    return &found->second;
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
    if (measuring_)
        return;
    SDL_FRect logical = logicalRect({to.x - origin_.x, to.y - origin_.y, to.w, to.h}, pixelsPerPoint());
    SDL_SetTextureAlphaMod(image.texture, Uint8(std::lround(255 * std::clamp(alpha, 0.0f, 1.0f))));
    SDL_RenderCopyF(renderer_, image.texture, source, &logical);
}

void Canvas::shape(const std::string& key, SDL_Point anchor, const ShapePainter& paint) {
    prepareForScale();
    const Image* image = use(shapes_, key);
    if (!image) {
        keepWithin(shapes_, shapePixelsPerPoint);
        Image made{.lastFrame = frame_};
        ShapePixels pixels(0, 0);
        paint(pixels);
        if (pixels.w > 0 && pixels.h > 0) {
            // Painted straight into the image's own pixels, with no copy of the shape on the side.
            const int width = pixels.imageWidth();
            made.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             width, pixels.h);
            void* locked = nullptr;
            int pitch = 0;
            if (made.texture && SDL_LockTexture(made.texture, nullptr, &locked, &pitch) == 0) {
                bool opaque = pixels.paint(static_cast<std::uint32_t*>(locked), pitch / 4);
                // An opaque image is copied, not blended (the software renderer's blending costs many
                // times more), and in the other layout from the layers' it mostly lands in (see opaqueFormat).
                SDL_Texture* copied = opaque ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                                                 SDL_TEXTUREACCESS_STATIC, width, pixels.h)
                                             : nullptr;
                if (copied)
                    SDL_UpdateTexture(copied, nullptr, locked, pitch);
                SDL_UnlockTexture(made.texture);
                if (copied) {
                    SDL_DestroyTexture(made.texture);
                    made.texture = copied;
                }
                SDL_SetTextureBlendMode(made.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            }
            made.w = pixels.w;
            made.h = pixels.h;
            made.middle = pixels.middle;
            made.repeats = pixels.repeats;
            shapes_.pixels += std::size_t(width) * std::size_t(pixels.h);
        }
        image = &shapes_.byKey.emplace(key, made).first->second;
    }
    if (image->repeats == 0)
        return copy(*image, nullptr, {anchor.x, anchor.y, image->w, image->h}, opacity_);
    // The alike columns are copied, never stretched: a stretched copy takes SDL's slow general blitter.
    const int middle = image->middle, h = image->h, afterAt = middle + repeatedColumns;
    const SDL_Rect before{0, 0, middle, h};
    copy(*image, &before, {anchor.x, anchor.y, middle, h}, opacity_);
    for (int done = 0; done < image->repeats + repeatedColumns; done += repeatedColumns) {
        const int columns = std::min(repeatedColumns, image->repeats + repeatedColumns - done);
        const SDL_Rect alike{middle, 0, columns, h};
        copy(*image, &alike, {anchor.x + middle + done, anchor.y, columns, h}, opacity_);
    }
    const SDL_Rect after{afterAt, 0, image->w - image->repeats - afterAt, h};
    copy(*image, &after, {anchor.x + afterAt + image->repeats, anchor.y, after.w, h}, opacity_);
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
        // A column whose centre lies a pixel inside the straight part of every edge meets the shape
        // only along its top and bottom, so all such columns are alike.
        float from = p.x0 + r + 1, to = p.x1 - r - 1;
        if (framed)
            from = std::max(from, ix0 + ir + 1), to = std::min(to, ix1 - ir - 1);
        image.repeatColumns(int(std::ceil(from - 0.5f)), int(std::floor(to - 0.5f)));
        auto outer = [&](float x, float y) { return roundedRectDistance(x, y, p.x0, p.y0, p.x1, p.y1, r); };
        if (!framed)
            return image.lay(outer, downward(top, bottom, p.y0, p.y1));
        image.lay(outer, flatShading(border));
        image.lay([&](float x, float y) { return roundedRectDistance(x, y, ix0, iy0, ix1, iy1, ir); },
                  downward(top, bottom, iy0, iy1));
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
        image.lay([&](float x, float y) { return std::sqrt((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY)) - pr; },
                  downward(top, bottom, centreY - pr, centreY + pr));
    });
}

namespace {

/// A polygon given in output pixels, painted in one colour.
struct Polygon {
    SDL_Point anchor{};
    std::vector<PixelPoint> points; // relative to the anchor, to an eighth of a pixel
    int w = 0, h = 0;
    std::string key;
};

Polygon polygonOf(const std::vector<PixelPoint>& pixels, Colour colour) {
    Polygon polygon;
    float left = pixels[0].x, top = pixels[0].y, right = left, bottom = top;
    for (const PixelPoint& q : pixels) {
        left = std::min(left, q.x), right = std::max(right, q.x);
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    }
    // Half a pixel round the edge for the smoothing ramp.
    polygon.anchor = {int(std::floor(left - 0.5f)), int(std::floor(top - 0.5f))};
    polygon.key.push_back('P');
    for (const PixelPoint& q : pixels) {
        PixelPoint local{quantised(q.x - float(polygon.anchor.x)), quantised(q.y - float(polygon.anchor.y))};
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
    std::vector<PixelPoint> pixels;
    for (const SDL_FPoint& corner : corners)
        pixels.push_back({corner.x * s, corner.y * s});
    Polygon polygon = polygonOf(pixels, colour);
    shape(polygon.key, polygon.anchor, [&](ShapePixels& image) {
        image = ShapePixels(polygon.w, polygon.h);
        image.lay([&](float x, float y) { return polygonDistance(polygon.points, {x, y}); }, flatShading(colour));
    });
}

// SDL copies between images of one pixel layout with stores that bypass the cache, a quarter of the
// speed of a copy that converts; so an opaque image copied as it is takes the other 32-bit layout from
// its target's. One that is stretched takes the target's own: SDL stretches only within one layout,
// and converting on the way costs it a third more.
Uint32 Canvas::opaqueFormat(bool stretched) const {
    Uint32 target = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_Texture* texture = SDL_GetRenderTarget(renderer_))
        SDL_QueryTexture(texture, &target, nullptr, nullptr, nullptr);
    else if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
        target = SDL_GetWindowPixelFormat(window);
    if (target != SDL_PIXELFORMAT_RGB888)
        target = SDL_PIXELFORMAT_ARGB8888;
    if (stretched)
        return target;
    return target == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
}

void Canvas::painted(const std::string& key, int w, int h, const Painter& paint, SDL_Rect source, Box destination) {
    prepareForScale();
    float s = pixelsPerPoint();
    int x0 = int(std::lround(destination.x * s)), y0 = int(std::lround(destination.y * s));
    int x1 = int(std::lround(destination.right() * s)), y1 = int(std::lround(destination.bottom() * s));
    SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
    Uint32 format = opaqueFormat(to.w != source.w || to.h != source.h);
    const std::string formatKey = key + '\x1f' + std::to_string(format);
    Image* image = use(paintedImages_, formatKey);
    if (!image) {
        keepWithin(paintedImages_, paintedPixelsPerPoint);
        Image made{.lastFrame = frame_};
        std::vector<std::uint32_t> pixels(std::size_t(w) * h);
        paint(pixels.data(), w, h);
        made.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
        if (made.texture) {
            SDL_UpdateTexture(made.texture, nullptr, pixels.data(), w * 4);
            // The same stretch in the window and in a headless shot, whatever the renderer's hint.
            SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeNearest);
        }
        made.w = w;
        made.h = h;
        paintedImages_.pixels += pixels.size();
        image = &paintedImages_.byKey.emplace(formatKey, made).first->second;
    }
    // Painted images are opaque: copying beats blending, unless they are to fade.
    if (image->texture)
        SDL_SetTextureBlendMode(image->texture, opacity_ < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    copy(*image, &source, to, opacity_);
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
    if (const Image* found = use(texts_, key))
        return *found;
    TTF_Font* font = fonts_.get(pixels, bold);
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // The colour is baked in: the software renderer blends a plain image much faster than a tinted one.
    SDL_Color ink{colour.r, colour.g, colour.b, colour.a};
    SDL_Surface* surface = wrapPixels > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, Uint32(wrapPixels))
                                          : TTF_RenderUTF8_Blended(font, text.c_str(), ink);
    Image image{.lastFrame = frame_};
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
    keepWithin(texts_, textPixelsPerPoint);
    float output = pixelsPerPoint();
    int pixels = std::max(4, int(std::lround(style.size * output)));
    int boxWidth = int(box.w * output);
    int boxHeight = int(box.h * output);
    // One line when it fits and holds no line break; else broken into lines at the box's width.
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
        copy(shadowImage, nullptr, shadowAt, opacity_);
    }
    copy(*image, nullptr, to, opacity_);
}

} // namespace zestwick::sdl
