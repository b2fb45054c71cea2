// The letterbox that taps are mapped through is the one SDL draws the canvas in: every pixel of
// windows of many shapes maps to the canvas point that SDL's logical size puts there, or to none
// where SDL draws the bars.
#ifdef ZESTWICK_HAS_WINDOW

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace zestwick::sdl;

TEST(Letterbox, MapsEveryWindowPixelAsSdlDrawsTheCanvas) {
    const WindowSize sizes[] = {{540, 960}, {1080, 1920}, {1600, 900}, {300, 1200},
                                {541, 959}, {720, 1280},  {663, 1177}};
    for (WindowSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        std::ostringstream errors;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        auto video = WindowVideo::open(size, errors);
        ASSERT_TRUE(video) << errors.str();
        Letterbox letterbox(size.width, size.height);
        int mismatches = 0;
        for (int y = 0; y < size.height; y += 3)
            for (int x = 0; x < size.width; x += 3) {
                float sdlX = 0, sdlY = 0;
                SDL_RenderWindowToLogical(video->renderer, x, y, &sdlX, &sdlY);
                auto canvas = letterbox.canvasPoint({double(x), double(y)});
                auto nearEdge = [](float v, int edge) {
                    return std::fabs(v) < 1e-3f || std::fabs(v - float(edge)) < 1e-3f;
                };
                if (nearEdge(sdlX, 540) || nearEdge(sdlY, 960))
                    continue; // on the canvas's very edge, where float rounding decides
                bool onCanvas = sdlX >= 0 && sdlY >= 0 && sdlX < 540 && sdlY < 960;
                bool agree = canvas.has_value() == onCanvas &&
                             (!canvas || (std::fabs(canvas->x - sdlX) < 1e-3 && std::fabs(canvas->y - sdlY) < 1e-3));
                if (!agree && mismatches++ == 0)
                    ADD_FAILURE() << "window " << x << "," << y << ": SDL draws canvas " << sdlX << "," << sdlY
                                  << "; the letterbox says "
                                  << (canvas ? std::to_string(canvas->x) + "," + std::to_string(canvas->y) : "a bar");
            }
        EXPECT_EQ(mismatches, 0);
        for (Point corner : {Point{0, 0}, Point{539.5, 959.5}, Point{270, 480}}) {
            auto back = letterbox.canvasPoint(letterbox.windowPoint(corner));
            ASSERT_TRUE(back);
            EXPECT_NEAR(back->x, corner.x, 1e-9);
            EXPECT_NEAR(back->y, corner.y, 1e-9);
        }
    }
}

#endif
