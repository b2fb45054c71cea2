#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace zestwick::sdl {

namespace {
constexpr std::size_t textCacheLimit = 800;
constexpr int cornerSegments = 4;
constexpr float gradientBand = 3; // points
constexpr float pi = std::numbers::pi_v<float>;
} // namespace

Colour mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto lerp = [t](Uint8 x, Uint8 y) { return Uint8(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Colour withAlpha(Colour c, float alpha) {
    c.a = Uint8(std::lround(std::clamp(alpha, 0.0f, 1.0f) * c.a));
    return c;
}

Canvas::Canvas(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Canvas::~Canvas() {
    clearTextCache();
    for (auto& [key, texture] : paintedImages_)
        SDL_DestroyTexture(texture);
}

void Canvas::painted(const std::string& key, int w, int h, const Painter& paint, SDL_Rect source, Box destination) {
    auto [found, inserted] = paintedImages_.try_emplace(key, nullptr);
    if (inserted) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) {
            paint(static_cast<std::uint32_t*>(surface->pixels), w, h);
            found->second = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            // Painted images are opaque: copying beats blending.
            if (found->second)
                SDL_SetTextureBlendMode(found->second, SDL_BLENDMODE_NONE);
        }
    }
    if (!found->second)
        return;
    SDL_FRect to{destination.x, destination.y, destination.w, destination.h};
    SDL_SetTextureAlphaMod(found->second, sdl(rgb(0xffffff)).a);
    SDL_RenderCopyF(renderer_, found->second, &source, &to);
}

void Canvas::clearTextCache() {
    for (auto& [key, image] : textCache_)
        SDL_DestroyTexture(image.texture);
    textCache_.clear();
}

void Canvas::blendFor(bool opaque) {
    // Opaque shapes are copied, not blended: the software renderer's blending costs many times more.
    SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_Color Canvas::sdl(Colour c) const {
    return {c.r, c.g, c.b, Uint8(std::lround(c.a * std::clamp(opacity, 0.0f, 1.0f)))};
}

void Canvas::geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    bool opaque = std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
    blendFor(opaque);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

void Canvas::fillRect(Box box, Colour top, Colour bottom) { fillRoundedRect(box, 0, top, bottom); }

void Canvas::bands(Box box, Box span, Colour top, Colour bottom) {
    if (box.w <= 0 || box.h <= 0)
        return;
    auto at = [&](float y) { return sdl(mix(top, bottom, (y - span.y) / span.h)); };
    // Plain rectangles are the software renderer's fast path; a gradient becomes thin bands of them.
    bool flat = top.r == bottom.r && top.g == bottom.g && top.b == bottom.b && top.a == bottom.a;
    float step = flat ? box.h : gradientBand;
    for (float y = box.y; y < box.bottom(); y += step) {
        float h = std::min(step, box.bottom() - y);
        SDL_Color c = at(y + h / 2);
        blendFor(c.a == 255);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect rect{box.x, y, box.w, h};
        SDL_RenderFillRectF(renderer_, &rect);
    }
}

void Canvas::fillRoundedRect(Box box, float radius, Colour top, Colour bottom) {
    box = {std::round(box.x), std::round(box.y), std::round(box.w), std::round(box.h)};
    if (box.w <= 0 || box.h <= 0)
        return;
    radius = std::round(std::clamp(radius, 0.0f, std::floor(std::min(box.w, box.h) / 2)));
    bands({box.x, box.y + radius, box.w, box.h - 2 * radius}, box, top, bottom);
    if (radius <= 0)
        return;
    bands({box.x + radius, box.y, box.w - 2 * radius, radius}, box, top, bottom);
    bands({box.x + radius, box.bottom() - radius, box.w - 2 * radius, radius}, box, top, bottom);
    // The four corners, quarter circles about their centres.
    auto vertex = [&](float x, float y) {
        return SDL_Vertex{{x, y}, sdl(mix(top, bottom, (y - box.y) / box.h)), {0, 0}};
    };
    const SDL_FPoint centres[] = {{box.right() - radius, box.y + radius},
                                  {box.right() - radius, box.bottom() - radius},
                                  {box.x + radius, box.bottom() - radius},
                                  {box.x + radius, box.y + radius}};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int corner = 0; corner < 4; ++corner) {
        int first = int(vertices.size());
        vertices.push_back(vertex(centres[corner].x, centres[corner].y));
        float start = -pi / 2 + corner * pi / 2;
        for (int s = 0; s <= cornerSegments; ++s) {
            float angle = start + s * (pi / 2) / cornerSegments;
            vertices.push_back(vertex(centres[corner].x + radius * std::cos(angle),
                                      centres[corner].y + radius * std::sin(angle)));
            if (s > 0)
                indices.insert(indices.end(), {first, first + s, first + s + 1});
        }
    }
    geometry(vertices, indices);
}

void Canvas::framedRoundedRect(Box box, float radius, float width, Colour border, Colour top, Colour bottom) {
    fillRoundedRect(box, radius, border);
    fillRoundedRect(box.inset(width), std::max(radius - width, 0.0f), top, bottom);
}

void Canvas::fillQuad(Box box, Colour topLeft, Colour topRight, Colour bottomLeft, Colour bottomRight) {
    geometry({{{box.x, box.y}, sdl(topLeft), {0, 0}},
              {{box.right(), box.y}, sdl(topRight), {0, 0}},
              {{box.x, box.bottom()}, sdl(bottomLeft), {0, 0}},
              {{box.right(), box.bottom()}, sdl(bottomRight), {0, 0}}},
             {0, 1, 2, 1, 3, 2});
}

void Canvas::fillCircle(float cx, float cy, float radius, Colour top, Colour bottom) {
    if (radius <= 0)
        return;
    // Horizontal slabs, each a trapezoid of two triangles: the software renderer fills a triangle's
    // whole bounding box, so thin fan triangles would cost many times the circle's area.
    int slabs = std::clamp(int(radius / 2.5f), 8, 48);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i <= slabs; ++i) {
        float y = cy - radius + 2 * radius * float(i) / float(slabs);
        float half = std::sqrt(std::max(0.0f, radius * radius - (y - cy) * (y - cy)));
        SDL_Color c = sdl(mix(top, bottom, float(i) / float(slabs)));
        vertices.push_back({{cx - half, y}, c, {0, 0}});
        vertices.push_back({{cx + half, y}, c, {0, 0}});
        if (i > 0) {
            int a = 2 * (i - 1);
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    geometry(vertices, indices);
}

void Canvas::fillStar(float cx, float cy, float outer, float inner, int points, float turn, Colour colour) {
    // The inner disc and one triangle per spike keep every triangle's bounding box small (see fillCircle).
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto at = [&](float r, float angle) {
        return SDL_Vertex{{cx + r * std::cos(angle), cy + r * std::sin(angle)}, sdl(colour), {0, 0}};
    };
    if (inner < 6) {
        // A small star's middle is the polygon of its inner corners.
        vertices.push_back({{cx, cy}, sdl(colour), {0, 0}});
        for (int k = 0; k < points; ++k) {
            vertices.push_back(at(inner * 1.05f, -pi / 2 + turn + pi / points + 2 * pi * float(k) / float(points)));
            indices.insert(indices.end(), {0, k + 1, (k + 1) % points + 1});
        }
    } else {
        fillCircle(cx, cy, inner * 1.02f, colour, colour);
    }
    for (int k = 0; k < points; ++k) {
        float angle = -pi / 2 + turn + 2 * pi * float(k) / float(points);
        int first = int(vertices.size());
        vertices.push_back(at(inner, angle - pi / points));
        vertices.push_back(at(outer, angle));
        vertices.push_back(at(inner, angle + pi / points));
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
    geometry(vertices, indices);
}

void Canvas::fillTriangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Colour colour) {
    geometry({{a, sdl(colour), {0, 0}}, {b, sdl(colour), {0, 0}}, {c, sdl(colour), {0, 0}}}, {0, 1, 2});
}

void Canvas::clip(Box box) {
    SDL_Rect rect{int(std::floor(box.x)), int(std::floor(box.y)), int(std::ceil(box.w)), int(std::ceil(box.h))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Canvas::unclip() { SDL_RenderSetClipRect(renderer_, nullptr); }

float Canvas::outputScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    float scale = std::min(sx, sy);
    return scale > 0 ? scale : 1;
}

const Canvas::TextImage& Canvas::textImage(const std::string& text, int pixels, bool bold, int wrapPixels, Align align,
                                           Colour colour) {
    std::string key = text + '\x1f' + std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrapPixels) +
                      char('0' + int(align)) + std::to_string(colour.r << 24 | colour.g << 16 | colour.b << 8 | colour.a);
    if (auto found = textCache_.find(key); found != textCache_.end())
        return found->second;
    if (textCache_.size() >= textCacheLimit)
        clearTextCache();
    TTF_Font* font = fonts_.get(pixels, bold);
    TTF_SetFontWrappedAlign(font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_CENTER);
    // The colour is baked in: the software renderer blends a plain image much faster than a tinted one.
    SDL_Color ink{colour.r, colour.g, colour.b, colour.a};
    SDL_Surface* surface = wrapPixels > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ink, Uint32(wrapPixels))
                                          : TTF_RenderUTF8_Blended(font, text.c_str(), ink);
    TextImage image;
    if (surface) {
        image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        image.w = surface->w;
        image.h = surface->h;
        SDL_FreeSurface(surface);
    }
    if (image.texture)
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return textCache_.emplace(std::move(key), image).first->second;
}

void Canvas::text(const std::string& text, Box box, const TextStyle& style, Colour colour, bool wrap, float scale,
                  bool shadow) {
    if (text.empty() || box.w <= 0)
        return;
    float output = outputScale();
    if (output != cachedScale_) {
        clearTextCache();
        cachedScale_ = output;
    }
    int pixels = std::max(4, int(std::lround(style.size * output)));
    int boxWidth = int(box.w * output);
    int boxHeight = int(box.h * output);
    // One line when it fits or the box has no room for more; else broken into lines at the box's width.
    if (wrap) {
        int lineWidth = 0;
        TTF_SizeUTF8(fonts_.get(pixels, style.bold), text.c_str(), &lineWidth, nullptr);
        wrap = lineWidth > boxWidth || text.find('\n') != std::string::npos;
    }
    const TextImage* image = nullptr;
    for (int attempt = 0; attempt < 8; ++attempt) {
        image = &textImage(text, pixels, style.bold, wrap ? boxWidth : 0, style.align, withAlpha(colour, 1));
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
    SDL_FRect destination{x, y, w, h};
    Uint8 alpha = Uint8(std::lround(255 * std::clamp(opacity, 0.0f, 1.0f)));
    if (shadow) {
        constexpr Colour shade = rgb(0x140a28, 115);
        const TextImage& shadowImage = textImage(text, pixels, style.bold, wrap ? boxWidth : 0, style.align, shade);
        SDL_FRect shadowAt{x, y + std::max(1.5f, style.size / 16.0f), w, h};
        if (shadowImage.texture) {
            SDL_SetTextureAlphaMod(shadowImage.texture, alpha);
            SDL_RenderCopyF(renderer_, shadowImage.texture, nullptr, &shadowAt);
        }
    }
    SDL_SetTextureAlphaMod(image->texture, alpha);
    SDL_RenderCopyF(renderer_, image->texture, nullptr, &destination);
}

} // namespace zestwick::sdl
