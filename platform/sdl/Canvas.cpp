#include "platform/sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace zestwick::sdl {

namespace {
constexpr std::size_t textCacheLimit = 800;
constexpr int cornerSegments = 6;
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

Canvas::~Canvas() { clearTextCache(); }

void Canvas::clearTextCache() {
    for (auto& [key, image] : textCache_)
        SDL_DestroyTexture(image.texture);
    textCache_.clear();
}

SDL_Color Canvas::sdl(Colour c) const {
    return {c.r, c.g, c.b, Uint8(std::lround(c.a * std::clamp(opacity, 0.0f, 1.0f)))};
}

void Canvas::geometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
}

void Canvas::fillRect(Box box, Colour top, Colour bottom) { fillRoundedRect(box, 0, top, bottom); }

void Canvas::fillRoundedRect(Box box, float radius, Colour top, Colour bottom) {
    if (box.w <= 0 || box.h <= 0)
        return;
    radius = std::clamp(radius, 0.0f, std::min(box.w, box.h) / 2);
    auto vertex = [&](float x, float y) {
        return SDL_Vertex{{x, y}, sdl(mix(top, bottom, (y - box.y) / box.h)), {0, 0}};
    };
    std::vector<SDL_Vertex> vertices{vertex(box.centreX(), box.centreY())};
    // Corners clockwise from the top right, each a quarter circle (a single point when square).
    const SDL_FPoint centres[] = {{box.right() - radius, box.y + radius},
                                  {box.right() - radius, box.bottom() - radius},
                                  {box.x + radius, box.bottom() - radius},
                                  {box.x + radius, box.y + radius}};
    int segments = radius > 0 ? cornerSegments : 0;
    for (int corner = 0; corner < 4; ++corner) {
        float start = -pi / 2 + corner * pi / 2;
        for (int s = 0; s <= segments; ++s) {
            float angle = start + (segments ? s * (pi / 2) / segments : 0);
            vertices.push_back(vertex(centres[corner].x + radius * std::cos(angle),
                                      centres[corner].y + radius * std::sin(angle)));
        }
    }
    std::vector<int> indices;
    int rim = int(vertices.size()) - 1;
    for (int i = 1; i <= rim; ++i)
        indices.insert(indices.end(), {0, i, i % rim + 1});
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

void Canvas::fillCircle(float cx, float cy, float radius, Colour centre, Colour rim) {
    if (radius <= 0)
        return;
    int segments = std::clamp(int(radius), 16, 64);
    std::vector<SDL_Vertex> vertices{{{cx, cy}, sdl(centre), {0, 0}}};
    for (int s = 0; s < segments; ++s) {
        float angle = 2 * pi * s / segments;
        vertices.push_back({{cx + radius * std::cos(angle), cy + radius * std::sin(angle)}, sdl(rim), {0, 0}});
    }
    std::vector<int> indices;
    for (int i = 1; i <= segments; ++i)
        indices.insert(indices.end(), {0, i, i % segments + 1});
    geometry(vertices, indices);
}

void Canvas::fillStar(float cx, float cy, float outer, float inner, int points, float turn, Colour colour) {
    std::vector<SDL_Vertex> vertices{{{cx, cy}, sdl(colour), {0, 0}}};
    for (int k = 0; k < 2 * points; ++k) {
        float r = k % 2 ? inner : outer;
        float angle = -pi / 2 + turn + k * pi / points;
        vertices.push_back({{cx + r * std::cos(angle), cy + r * std::sin(angle)}, sdl(colour), {0, 0}});
    }
    std::vector<int> indices;
    int rim = 2 * points;
    for (int i = 1; i <= rim; ++i)
        indices.insert(indices.end(), {0, i, i % rim + 1});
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

const Canvas::TextImage& Canvas::textImage(const std::string& text, int pixels, bool bold, int wrapPixels) {
    std::string key = text + '\x1f' + std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrapPixels);
    if (auto found = textCache_.find(key); found != textCache_.end())
        return found->second;
    if (textCache_.size() >= textCacheLimit)
        clearTextCache();
    TTF_Font* font = fonts_.get(pixels, bold);
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = wrapPixels > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, Uint32(wrapPixels))
                                          : TTF_RenderUTF8_Blended(font, text.c_str(), white);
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
    const TextImage* image = nullptr;
    for (int attempt = 0; attempt < 8; ++attempt) {
        image = &textImage(text, pixels, style.bold, wrap ? boxWidth : 0);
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
    float y = wrap ? box.y : box.centreY() - h / 2;
    SDL_FRect destination{x, y, w, h};
    Uint8 alpha = sdl(colour).a;
    if (shadow) {
        SDL_FRect shadowAt{x, y + std::max(1.5f, style.size / 16.0f), w, h};
        SDL_SetTextureColorMod(image->texture, 20, 10, 40);
        SDL_SetTextureAlphaMod(image->texture, Uint8(alpha * 0.45f));
        SDL_RenderCopyF(renderer_, image->texture, nullptr, &shadowAt);
    }
    SDL_SetTextureColorMod(image->texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(image->texture, alpha);
    SDL_RenderCopyF(renderer_, image->texture, nullptr, &destination);
}

} // namespace zestwick::sdl
