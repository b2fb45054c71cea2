#include "platform/sdl/FrameRenderer.h"

#include "platform/sdl/Art.h"
#include "platform/sdl/Backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

namespace zestwick::sdl {

namespace {

bool operator==(const Motion& a, const Motion& b) {
    return a.dx == b.dx && a.dy == b.dy && a.scale == b.scale && a.alpha == b.alpha && a.moving == b.moving;
}

bool operator==(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool atRest(const Motion& motion) { return motion.dx == 0 && motion.dy == 0 && motion.scale == 1; }

/// Output pixels a side of a layer's tiles.
constexpr int tileSize = 16;

int tilesOf(int pixels) { return (pixels + tileSize - 1) / tileSize; }

/// 255 / a in 16.16 fixed point for every alpha, to take a layer's premultiplied colour back to straight.
constexpr std::array<std::uint32_t, 256> unpremultiplying = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t a = 1; a < 256; ++a)
        table[a] = (255u << 16) / a;
    return table;
}();

} // namespace

SDL_Rect FrameRenderer::inWholeTiles(const Layer& layer, SDL_Rect area) {
    const int left = (area.x - layer.area.x) / tileSize * tileSize, top = (area.y - layer.area.y) / tileSize * tileSize;
    const int right = std::min(tilesOf(area.x + area.w - layer.area.x) * tileSize, layer.area.w);
    const int bottom = std::min(tilesOf(area.y + area.h - layer.area.y) * tileSize, layer.area.h);
    return {layer.area.x + left, layer.area.y + top, right - left, bottom - top};
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const Display& display)
    : renderer_(renderer), display_(display), canvas_(renderer, fonts_) {
    const auto& objects = display_.objects();
    drawOrder_.resize(objects.size());
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [&](std::size_t a, std::size_t b) { return objects[a].spec->layer < objects[b].spec->layer; });
}

FrameRenderer::~FrameRenderer() { forgetLayers(); }

void FrameRenderer::forgetLayers() {
    for (Layer& layer : layers_)
        if (layer.image)
            SDL_DestroyTexture(layer.image);
    layers_.clear();
    for (auto& [index, sprite] : sprites_)
        if (sprite.layer.image)
            SDL_DestroyTexture(sprite.layer.image);
    sprites_.clear();
}

bool FrameRenderer::planFrame() {
    steps_.clear();
    runs_.clear();
    const auto& objects = display_.objects();
    for (auto group = drawOrder_.begin(); group != drawOrder_.end();) {
        int layer = objects[*group].spec->layer;
        moving_.clear();
        for (; group != drawOrder_.end() && objects[*group].spec->layer == layer; ++group) {
            const DisplayObject& object = objects[*group];
            if (!display_.visible(object))
                continue;
            Drawn drawn{.index = *group,
                        .rect = display_.absoluteRect(object),
                        .motion = motionOf(display_, object),
                        .pressed = pressed_ == *group};
            bool animated = false, moving = false;
            for (const DisplayObject& o : display_.chain(object)) {
                drawn.opacity *= float(o.alpha) / 100.0f;
                drawn.changes += o.changes + (&o == &object ? 0 : o.innerChanges);
                animated = animated || (o.playing && o.spec->pictures > 1);
                moving = moving || (&o == &object ? drawn.motion : motionOf(display_, o)).moving;
            }
            if (moving && keepsAPartInPlace(object.spec->art) && drawn.opacity > 0) {
                Drawn staying = drawn;
                staying.motion = {};
                staying.part = Part::Staying;
                animated ? steps_.push_back({.live = staying}) : planStill(staying);
                drawn.part = Part::Moving;
            }
            drawn.opacity *= drawn.motion.alpha;
            if (drawn.opacity <= 0 || drawn.motion.scale <= 0)
                continue;
            if (moving)
                moving_.push_back(drawn);
            else if (animated)
                steps_.push_back({.live = drawn});
            else
                planStill(drawn);
        }
        // What moves passes over what stands still in its layer, as a letter in flight over the tiles it crosses.
        for (const Drawn& drawn : moving_)
            steps_.push_back({.live = drawn});
    }
    if (steps_.empty())
        return false;
    return coversCanvas(steps_.front().layer < 0 ? steps_.front().live : runs_[steps_.front().layer].front());
}

void FrameRenderer::planStill(const Drawn& drawn) {
    if (steps_.empty() || steps_.back().layer < 0) {
        runs_.emplace_back();
        steps_.push_back({.layer = int(runs_.size()) - 1});
    }
    runs_.back().push_back(drawn);
}

bool FrameRenderer::coversCanvas(const Drawn& drawn) const {
    const Rect& r = drawn.rect;
    return display_.objects()[drawn.index].spec->opaque && drawn.opacity >= 1 && atRest(drawn.motion) &&
           r.x <= 0 && r.y <= 0 && r.x + r.w >= canvasWidth && r.y + r.h >= canvasHeight;
}

void FrameRenderer::draw() {
    canvas_.beginFrame();
    ++frame_;
    float scale = canvas_.pixelsPerPoint();
    SDL_Point size{int(std::lround(canvasWidth * scale)), int(std::lround(canvasHeight * scale))};
    if (size.x != layerSize_.x || size.y != layerSize_.y) {
        forgetLayers();
        layerSize_ = size;
    }
    // An opaque cover of the canvas (the backdrop) paints every pixel of it: clearing under it would be wasted.
    if (!planFrame()) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    while (layers_.size() > runs_.size()) {
        if (layers_.back().image)
            SDL_DestroyTexture(layers_.back().image);
        layers_.pop_back();
    }
    layers_.resize(runs_.size());
    for (const Step& step : steps_) {
        if (step.layer < 0) {
            drawLive(step.live);
            continue;
        }
        Layer& layer = layers_[step.layer];
        const std::vector<Drawn>& run = runs_[step.layer];
        if (layersWork_ && (!layer.image || layer.objects != run))
            paint(layer, run);
        if (layer.image) {
            copyLayer(layer);
        } else {
            // No image to keep the run in (a renderer without render targets or read-back): drawn afresh.
            for (const Drawn& drawn : run)
                drawObject(drawn);
        }
    }
    std::erase_if(sprites_, [&](auto& entry) {
        if (entry.second.lastFrame == frame_)
            return false;
        if (entry.second.layer.image)
            SDL_DestroyTexture(entry.second.layer.image);
        return true;
    });
}

bool FrameRenderer::playsAnimation(const Drawn& drawn) const {
    for (const DisplayObject& o : display_.chain(display_.objects()[drawn.index]))
        if (o.playing && o.spec->pictures > 1)
            return true;
    return false;
}

void FrameRenderer::drawLive(const Drawn& drawn) {
    if (!layersWork_ || playsAnimation(drawn))
        return drawObject(drawn);
    Sprite& sprite = sprites_[drawn.index];
    sprite.lastFrame = frame_;
    Drawn atRest = drawn;
    atRest.opacity = 1;
    atRest.motion = {};
    if (!sprite.layer.image || sprite.layer.objects.size() != 1 || !(sprite.layer.objects.front() == atRest)) {
        paintWhole(sprite.layer, {atRest});
        const SDL_Rect whole{0, 0, layerSize_.x, layerSize_.y};
        SDL_Rect shown;
        sprite.usable = sprite.layer.image && SDL_IntersectRect(&sprite.layer.bounds.front(), &whole, &shown) &&
                        SDL_RectEquals(&shown, &sprite.layer.bounds.front());
        if (sprite.layer.image) {
            SDL_SetTextureBlendMode(sprite.layer.image, SDL_BLENDMODE_BLEND);
            // The same stretch in the window and in a headless shot, whatever the renderer's hint.
            SDL_SetTextureScaleMode(sprite.layer.image, SDL_ScaleModeNearest);
        }
    }
    if (!sprite.usable)
        return drawObject(drawn);
    // As drawObject places it: moved by whole pixels, scaled about the centre of its box.
    const float s = canvas_.pixelsPerPoint();
    const Rect& r = drawn.rect;
    const float centreX = (float(r.x) + float(r.w) / 2) * s, centreY = (float(r.y) + float(r.h) / 2) * s;
    const float dx = std::round(drawn.motion.dx * s), dy = std::round(drawn.motion.dy * s);
    const SDL_Rect& area = sprite.layer.area;
    const float scale = drawn.motion.scale;
    const int x0 = int(std::lround(centreX + dx + (float(area.x) - centreX) * scale));
    const int y0 = int(std::lround(centreY + dy + (float(area.y) - centreY) * scale));
    const int x1 = int(std::lround(centreX + dx + (float(area.x + area.w) - centreX) * scale));
    const int y1 = int(std::lround(centreY + dy + (float(area.y + area.h) - centreY) * scale));
    if (x1 <= x0 || y1 <= y0)
        return;
    SDL_FRect to = logicalRect({x0, y0, x1 - x0, y1 - y0}, s);
    SDL_SetTextureAlphaMod(sprite.layer.image, Uint8(std::lround(255 * std::clamp(drawn.opacity, 0.0f, 1.0f))));
    SDL_RenderCopyF(renderer_, sprite.layer.image, nullptr, &to);
}

bool FrameRenderer::press(std::string_view object) {
    std::optional<std::size_t> index;
    if (!object.empty())
        index = std::size_t(&display_.object(object) - display_.objects().data());
    if (index == pressed_)
        return false;
    pressed_ = index;
    return true;
}

int FrameRenderer::ticksPerFrame() {
    planFrame();
    if (!layersWork_ || layers_.size() != runs_.size())
        return 1;
    for (std::size_t k = 0; k < runs_.size(); ++k)
        if (!layers_[k].image || layers_[k].objects != runs_[k])
            return 1;
    for (const Step& step : steps_)
        if (step.layer < 0 && !display_.objects()[step.live.index].spec->calm)
            return 1;
    return backdropTicksPerFrame(canvas_.pixelsPerPoint());
}

void FrameRenderer::drawObject(const Drawn& drawn) {
    // A moving object keeps to whole pixels, so that its shapes are the ones it has at rest and are
    // not painted anew for every place it passes through.
    const float s = canvas_.pixelsPerPoint();
    Box box = boxOf(drawn.rect).moved(std::round(drawn.motion.dx * s) / s, std::round(drawn.motion.dy * s) / s);
    if (drawn.motion.scale != 1) {
        float w = box.w * drawn.motion.scale, h = box.h * drawn.motion.scale;
        box = {box.centreX() - w / 2, box.centreY() - h / 2, w, h};
    }
    Canvas::Fade faded(canvas_, drawn.opacity);
    drawArt({canvas_, display_, display_.objects()[drawn.index], box, drawn.motion.scale, drawn.part, drawn.pressed});
}

SDL_Rect FrameRenderer::measure(const Drawn& drawn) {
    Canvas::Measuring measuring(canvas_);
    canvas_.gatherBounds();
    drawObject(drawn);
    return canvas_.gatheredBounds();
}

void FrameRenderer::paint(Layer& layer, const std::vector<Drawn>& run) {
    if (!layer.image)
        return paintWhole(layer, run);
    // What each object of the run was in the layer: the runs keep the drawing order, so an object that
    // stays keeps its place among the others, and only what changed, came or went is drawn again.
    placeInLayer_.assign(display_.objects().size(), -1);
    for (std::size_t k = 0; k < layer.objects.size(); ++k)
        placeInLayer_[layer.objects[k].index] = int(k);
    const SDL_Rect whole{0, 0, layerSize_.x, layerSize_.y};
    std::vector<SDL_Rect> areas;
    auto redraw = [&](SDL_Rect area) {
        if (!SDL_IntersectRect(&area, &layer.area, &area))
            return;
        area = inWholeTiles(layer, area);
        // Areas that overlap are drawn as one.
        for (auto other = areas.begin(); other != areas.end();) {
            if (SDL_HasIntersection(&*other, &area)) {
                SDL_UnionRect(&area, &*other, &area);
                areas.erase(other);
                other = areas.begin();
            } else {
                ++other;
            }
        }
        areas.push_back(area);
    };
    std::vector<SDL_Rect> bounds(run.size());
    std::vector<bool> staying(layer.objects.size(), false);
    int lastPlace = -1;
    for (std::size_t i = 0; i < run.size(); ++i) {
        int place = placeInLayer_[run[i].index];
        if (place >= 0) {
            if (place < lastPlace)
                return paintWhole(layer, run);
            lastPlace = place;
            staying[place] = true;
            bounds[i] = layer.bounds[place];
            if (layer.objects[place] == run[i])
                continue;
        }
        SDL_Rect area = place >= 0 ? layer.bounds[place] : SDL_Rect{};
        bounds[i] = measure(run[i]);
        SDL_UnionRect(&area, &bounds[i], &area);
        // An object that grew out of the image needs a larger one.
        SDL_Rect inside, shown;
        if (SDL_IntersectRect(&bounds[i], &whole, &shown) &&
            (!SDL_IntersectRect(&shown, &layer.area, &inside) || !SDL_RectEquals(&inside, &shown)))
            return paintWhole(layer, run);
        redraw(area);
    }
    for (std::size_t k = 0; k < layer.objects.size(); ++k)
        if (!staying[k])
            redraw(layer.bounds[k]);
    layer.objects = run;
    layer.bounds = std::move(bounds);
    if (!areas.empty())
        paintAreas(layer, areas);
}

void FrameRenderer::paintWhole(Layer& layer, const std::vector<Drawn>& run) {
    const SDL_Rect whole{0, 0, layerSize_.x, layerSize_.y};
    SDL_Rect covered{};
    layer.bounds.clear();
    for (const Drawn& drawn : run) {
        layer.bounds.push_back(measure(drawn));
        SDL_UnionRect(&covered, &layer.bounds.back(), &covered);
    }
    // A run that draws nothing still keeps a pixel of image, so that it counts as kept.
    if (!SDL_IntersectRect(&covered, &whole, &covered))
        covered = {0, 0, 1, 1};
    if (layer.image && (layer.area.w != covered.w || layer.area.h != covered.h)) {
        SDL_DestroyTexture(layer.image);
        layer.image = nullptr;
    }
    if (!layer.image) {
        layer.image = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, covered.w,
                                        covered.h);
        if (!layer.image) {
            layersWork_ = false;
            return;
        }
    }
    layer.objects = run;
    layer.area = covered;
    layer.tiles.assign(std::size_t(tilesOf(covered.w)) * std::size_t(tilesOf(covered.h)), Tile::Empty);
    paintAreas(layer, {covered});
}

// Drawn over transparent pixels, the objects leave each pixel's colour multiplied by its alpha; divided
// back out, the image copies over whatever lies under it as the objects themselves would have drawn.
void FrameRenderer::paintAreas(Layer& layer, const std::vector<SDL_Rect>& areas) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // Drawn into the frame instead, the layer's clearing would punch holes in it.
    bool painted = SDL_SetRenderTarget(renderer_, layer.image) == 0;
    if (painted) {
        SDL_RenderSetScale(renderer_, sx, sy);
        canvas_.setOrigin({layer.area.x, layer.area.y});
        for (const SDL_Rect& area : areas)
            painted = painted && paintArea(layer, area);
        canvas_.setOrigin({0, 0});
        SDL_SetRenderTarget(renderer_, target);
        if (target)
            SDL_RenderSetScale(renderer_, sx, sy);
    }
    if (!painted) {
        SDL_DestroyTexture(layer.image);
        layer.image = nullptr;
        layersWork_ = false;
        return;
    }
    gatherPieces(layer);
}

bool FrameRenderer::paintArea(Layer& layer, SDL_Rect area) {
    canvas_.limitTo(&area);
    canvas_.clearPixels(area);
    for (std::size_t i = 0; i < layer.objects.size(); ++i) {
        if (!SDL_HasIntersection(&layer.bounds[i], &area))
            continue;
        canvas_.gatherBounds();
        drawObject(layer.objects[i]);
        layer.bounds[i] = canvas_.gatheredBounds();
    }
    canvas_.limitTo(nullptr);

    // SDL sums alpha a little short (an opaque pixel blended over comes out at 253 or 254): what is that
    // near is taken as opaque, so that nothing of the frame before shows through. Over an opaque
    // backdrop every pixel is.
    const std::uint32_t opaqueFrom = coversCanvas(layer.objects.front()) ? 0 : 252;
    const int across = tilesOf(layer.area.w);
    const int firstColumn = (area.x - layer.area.x) / tileSize;
    // Read back a row of tiles at a time: the memory it takes stays small, and each tile is sorted
    // as its pixels pass.
    readBack_.resize(std::size_t(area.w) * std::min(area.h, tileSize));
    for (int stripTop = 0; stripTop < area.h; stripTop += tileSize) {
        // In the image's own pixels.
        SDL_Rect strip{area.x - layer.area.x, area.y - layer.area.y + stripTop, area.w,
                       std::min(tileSize, area.h - stripTop)};
        if (SDL_RenderReadPixels(renderer_, &strip, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), strip.w * 4) != 0)
            return false;
        const std::span pixels(readBack_.data(), std::size_t(strip.w) * strip.h);
        for (std::uint32_t& p : pixels) {
            std::uint32_t a = p >> 24;
            if (a >= opaqueFrom) {
                p |= 0xff000000u;
            } else if (a != 0) {
                std::uint32_t k = unpremultiplying[a];
                auto channel = [k](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * k + 0x8000) >> 16); };
                p = a << 24 | channel(p >> 16 & 0xff) << 16 | channel(p >> 8 & 0xff) << 8 | channel(p & 0xff);
            }
        }
        Tile* tiles = layer.tiles.data() + std::size_t(strip.y / tileSize) * across + firstColumn;
        for (int left = 0; left < strip.w; left += tileSize) {
            const int right = std::min(left + tileSize, strip.w);
            bool any = false, all = true;
            for (int y = 0; y < strip.h; ++y)
                for (std::uint32_t p : pixels.subspan(std::size_t(y) * strip.w + left, std::size_t(right - left))) {
                    any = any || p >> 24 != 0;
                    all = all && p >> 24 == 255;
                }
            tiles[left / tileSize] = !any ? Tile::Empty : all ? Tile::Opaque : Tile::Mixed;
        }
        SDL_UpdateTexture(layer.image, &strip, readBack_.data(), strip.w * 4);
    }
    return true;
}

// Tiles side by side that show alike make one piece, and a piece grows down over the rows that repeat
// it, so that a layer takes a few copies a frame, not one a tile.
void FrameRenderer::gatherPieces(Layer& layer) {
    struct Open {
        int left, right; // tiles
        Tile tile;
        std::size_t piece;
    };
    std::vector<Open> open, next;
    layer.pieces.clear();
    const int across = tilesOf(layer.area.w), down = tilesOf(layer.area.h);
    for (int row = 0; row < down; ++row) {
        const int rows = std::min(tileSize, layer.area.h - row * tileSize);
        const Tile* tiles = layer.tiles.data() + std::size_t(row) * across;
        next.clear();
        for (int left = 0; left < across;) {
            int right = left + 1;
            while (right < across && tiles[right] == tiles[left])
                ++right;
            const Tile tile = tiles[left];
            if (tile != Tile::Empty) {
                auto above = std::find_if(open.begin(), open.end(), [&](const Open& o) {
                    return o.left == left && o.right == right && o.tile == tile;
                });
                if (above != open.end()) {
                    layer.pieces[above->piece].pixels.h += rows;
                    next.push_back(*above);
                } else {
                    SDL_Rect pixels{layer.area.x + left * tileSize, layer.area.y + row * tileSize,
                                    std::min(right * tileSize, layer.area.w) - left * tileSize, rows};
                    layer.pieces.push_back({pixels, tile == Tile::Opaque});
                    next.push_back({left, right, tile, layer.pieces.size() - 1});
                }
            }
            left = right;
        }
        std::swap(open, next);
    }
}

// Opaque pieces are copied and the others blended: the software renderer's blending costs several
// times a copy, and it is all the frame has to do where only the backdrop moves.
void FrameRenderer::copyLayer(const Layer& layer) {
    const float scale = canvas_.pixelsPerPoint();
    for (bool opaque : {true, false}) {
        SDL_SetTextureBlendMode(layer.image, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (const Piece& piece : layer.pieces) {
            if (piece.opaque != opaque)
                continue;
            SDL_FRect to = logicalRect(piece.pixels, scale);
            SDL_Rect from{piece.pixels.x - layer.area.x, piece.pixels.y - layer.area.y, piece.pixels.w, piece.pixels.h};
            SDL_RenderCopyF(renderer_, layer.image, &from, &to);
        }
    }
}

bool FrameRenderer::Drawn::operator==(const Drawn& other) const {
    return index == other.index && changes == other.changes && rect == other.rect && opacity == other.opacity &&
           motion == other.motion && part == other.part && pressed == other.pressed;
}

} // namespace zestwick::sdl
