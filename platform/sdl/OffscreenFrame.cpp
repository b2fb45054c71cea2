#include "platform/sdl/OffscreenFrame.h"

#include "platform/sdl/FrameRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace zestwick::sdl {

struct OffscreenFrame::Parts {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameRenderer> frame;

    ~Parts() {
        frame.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }
};

OffscreenFrame::OffscreenFrame(const Display& display, float pixelsPerPoint) : parts_(std::make_unique<Parts>()) {
    int w = int(std::lround(width * pixelsPerPoint)), h = int(std::lround(height * pixelsPerPoint));
    // The pixel layout of a window on X11 and most desktops, so that the same copies and blends are taken.
    parts_->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!parts_->surface)
        throw std::runtime_error(std::string("cannot make a frame in memory: ") + SDL_GetError());
    parts_->renderer = SDL_CreateSoftwareRenderer(parts_->surface);
    if (!parts_->renderer)
        throw std::runtime_error(std::string("cannot start SDL's software renderer: ") + SDL_GetError());
    SDL_RenderSetLogicalSize(parts_->renderer, width, height);
    parts_->frame = std::make_unique<FrameRenderer>(parts_->renderer, display);
}

OffscreenFrame::~OffscreenFrame() = default;

void OffscreenFrame::render() {
    parts_->frame->draw();
    SDL_RenderPresent(parts_->renderer);
}

void OffscreenFrame::press(std::string_view object) { parts_->frame->press(object); }

int OffscreenFrame::ticksPerFrame() { return parts_->frame->ticksPerFrame(); }

int OffscreenFrame::pixelWidth() const { return parts_->surface->w; }

int OffscreenFrame::pixelHeight() const { return parts_->surface->h; }

std::uint32_t OffscreenFrame::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    const SDL_Surface* s = parts_->surface;
    int px = x * s->w / width, py = y * s->h / height;
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[px] & 0xffffffu;
}

std::vector<std::uint32_t> OffscreenFrame::pixels() const {
    const SDL_Surface* s = parts_->surface;
    std::vector<std::uint32_t> all(std::size_t(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            all[std::size_t(y) * s->w + x] = row[x] & 0xffffffu;
    }
    return all;
}

bool OffscreenFrame::savePng(const std::string& path, std::string& error) const {
    if (IMG_SavePNG(parts_->surface, path.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

std::function<bool(const std::string& path)> pngShotWriter(const Display& display, std::ostream& errors) {
    auto frame = std::make_shared<std::unique_ptr<OffscreenFrame>>();
    return [&display, &errors, frame](const std::string& path) {
        try {
            if (!*frame)
                *frame = std::make_unique<OffscreenFrame>(display);
            (*frame)->render();
            std::string error;
            if ((*frame)->savePng(path, error))
                return true;
            errors << "zestwick: cannot write the frame to " << path << ": " << error << '\n';
        } catch (const std::exception& e) {
            errors << "zestwick: cannot draw the frame: " << e.what() << '\n';
        }
        return false;
    };
}

} // namespace zestwick::sdl
