#pragma once

#include <SDL_ttf.h>

#include <map>
#include <utility>

namespace zestwick::sdl {

/// DejaVu Sans and DejaVu Sans Bold, built into the executable, opened once per pixel size.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// The font at `pixels` (from 4 up); throws std::runtime_error when SDL_ttf cannot open it.
    TTF_Font* get(int pixels, bool bold);

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

} // namespace zestwick::sdl
