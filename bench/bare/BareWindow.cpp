// The floor of the window's memory: a bare SDL window opened as the game opens its own (the same
// size, the same renderer, the canvas as its logical size) with the game's two fonts open and a
// line of text drawn, and nothing else. It draws one frame and waits to be closed.
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>

using namespace zestwick;

int main() {
    std::unique_ptr<sdl::WindowVideo> video = sdl::WindowVideo::open(std::nullopt, std::cerr);
    if (!video)
        return 1;
    try {
        // Every pixel of the window drawn, as the game's first frame draws them.
        SDL_SetRenderDrawColor(video->renderer, 20, 40, 90, 255);
        SDL_RenderClear(video->renderer);
        sdl::Fonts fonts;
        int outputHeight = 0;
        SDL_GetRendererOutputSize(video->renderer, nullptr, &outputHeight);
        const int scale = std::max(1, outputHeight / 960);
        for (bool bold : {false, true}) {
            SDL_Surface* text = TTF_RenderUTF8_Blended(fonts.get(40 * scale, bold), "Press to start", {255, 255, 255, 255});
            if (!text)
                throw std::runtime_error(TTF_GetError());
            SDL_Texture* image = SDL_CreateTextureFromSurface(video->renderer, text);
            SDL_Rect place{60, bold ? 500 : 400, text->w / scale, text->h / scale};
            SDL_RenderCopy(video->renderer, image, nullptr, &place);
            SDL_DestroyTexture(image);
            SDL_FreeSurface(text);
        }
    } catch (const std::exception& e) {
        std::cerr << "zestwick_bare_window: " << e.what() << '\n';
        return 1;
    }
    SDL_ShowWindow(video->window);
    SDL_RenderPresent(video->renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;)
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            SDL_RenderPresent(video->renderer);
    return 0;
}
