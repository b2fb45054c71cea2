/*
 * Opens the embedded regular and bold faces on demand and keeps every opened font in a map until
 * the destructor closes it, so callers borrow the pointers and must not close them.
 */
#include "platform/sdl/Fonts.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zestwick::fonts {
extern const unsigned char dejaVuSans[];
extern const std::size_t dejaVuSansSize;
extern const unsigned char dejaVuSansBold[];
extern const std::size_t dejaVuSansBoldSize;
} // namespace zestwick::fonts

namespace zestwick::sdl {

Fonts::Fonts() {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

TTF_Font* Fonts::get(int pixels, bool bold) {
    pixels = std::max(pixels, 4);
    // The clamp comes first, so a request for 2 pixels shares the entry of 4.
    auto [found, inserted] = fonts_.try_emplace({pixels, bold}, nullptr);
    if (!inserted)
        return found->second;
    SDL_RWops* bytes = bold ? SDL_RWFromConstMem(fonts::dejaVuSansBold, int(fonts::dejaVuSansBoldSize))
                            : SDL_RWFromConstMem(fonts::dejaVuSans, int(fonts::dejaVuSansSize));
    // The 1 makes SDL_ttf free the stream, even when opening fails.
    TTF_Font* font = bytes ? TTF_OpenFontRW(bytes, 1, pixels) : nullptr;
    if (!font) {
        // Left in place, the null placeholder would be returned as a font by the next call.
        fonts_.erase(found);
        throw std::runtime_error(std::string("cannot open the built-in DejaVu Sans font: ") + TTF_GetError());
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    found->second = font;
    return font;
}

} // namespace zestwick::sdl
