#pragma once

#include "platform/Display.h"
#include "platform/Motion.h"
#include "platform/sdl/Art.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/Fonts.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zestwick::sdl {

/// Draws the display model onto an SDL renderer whose logical size is the 540 x 960 canvas, at the
/// renderer's output scale: every object that the current position places and that is shown, lower
/// layers first, and within a layer what moves above what stands still (taps still go by layer).
///
/// Only what changes is drawn anew. An object that runs its own animation or whose motion says it is
/// moving is drawn live, every frame; each unbroken run of the other objects (in drawing order) is
/// drawn once into a layer image and copied from then on, until one of its objects changes (see
/// DisplayObject::changes), leaves or joins it, moves or fades; then only the pixels that the changed
/// objects cover, before and after, are drawn again. So the frame is always what drawing every object
/// afresh would give, whatever was drawn before. An object's look may depend on its own state, its
/// outer objects' and that of the other objects inside them only.
///
/// What costs grows with the pixels, so each is paid only where it must be: a layer image is kept in
/// tiles, each empty, opaque or in between, and only the tiles that show are copied onto the frame,
/// the opaque ones without blending; an object that moves or scales without an animation of its own
/// is drawn once at rest into an image of its own (a sprite) that each frame moves and stretches.
class FrameRenderer {
public:

    FrameRenderer(SDL_Renderer* renderer, const Display& display);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// Draws the frame over the whole canvas. It clears nothing where an opaque object (the backdrop)
    /// covers the canvas.
    void draw();

    /// The object that the player holds down, drawn pressed; "" for none. False when it is the one already.
    bool press(std::string_view object);

    /// How many ticks may pass before the next frame: 1 while anything but a calm object (the backdrop)
    /// has changed since the last frame or moves, else the backdrop's own pace. Whenever a frame is
    /// drawn, it shows the display as it stands, so skipping frames changes no frame.
    int ticksPerFrame();

private:
    /// What an object was drawn from.
    struct Drawn {
        std::size_t index = 0;
        unsigned long changes = 0; // of the object, its outer objects and what they hold, together
        Rect rect;
        float opacity = 1;
        Motion motion;
        Part part = Part::Whole;
        bool pressed = false;
        bool operator==(const Drawn& other) const;
    };
    /// What a tile of a layer's image shows.
    enum Tile : std::uint8_t { Empty, Mixed, Opaque };
    /// A part of a layer's image that is copied onto the frame: all of it opaque, or not.
    struct Piece {
        SDL_Rect pixels; // of the frame
        bool opaque = false;
    };
    /// A run of still objects kept as one image with straight alpha, copied over what lies under it.
    /// The image holds only the part of the frame that the run's objects cover. Rectangles are in
    /// output pixels of the frame.
    struct Layer {
        std::vector<Drawn> objects;
        std::vector<SDL_Rect> bounds; // what each object covered when last drawn
        SDL_Texture* image = nullptr;
        SDL_Rect area{}; // the part of the frame that the image holds
        /// The image in square tiles from its top left, row by row: what each shows (see Tile).
        std::vector<Tile> tiles;
        /// The tiles that show anything, gathered into rectangles: all that is copied onto the frame.
        std::vector<Piece> pieces;
    };
    /// A live object that moves or scales without an animation of its own: drawn once at rest into
    /// a layer of its own, then copied, stretched and faded onto each frame as its motion says, so
    /// that a pop or a rise prepares no shape at every size it passes through.
    struct Sprite {
        Layer layer;
        bool usable = false; // false when the object at rest reaches past the canvas
        unsigned long lastFrame = 0;
    };
    /// One step of a frame: a live object, or the run of still objects of layers_[layer].
    struct Step {
        Drawn live;
        int layer = -1;
    };

    bool planFrame(); ///< fills steps_ and runs_; true when the frame starts with an opaque cover of the canvas
    void planStill(const Drawn& drawn);
    bool coversCanvas(const Drawn& drawn) const;
    void drawObject(const Drawn& drawn);
    /// Draws a live object: from its sprite where it has one, else afresh.
    void drawLive(const Drawn& drawn);
    bool playsAnimation(const Drawn& drawn) const;
    /// Draws the run into the layer: all of it, or where `run` differs from what the layer shows.
    void paint(Layer& layer, const std::vector<Drawn>& run);
    /// Draws the run afresh into an image made to the size of what it covers.
    void paintWhole(Layer& layer, const std::vector<Drawn>& run);
    /// What the object covers, in output pixels of the frame, found without drawing it.
    SDL_Rect measure(const Drawn& drawn);
    /// Draws the objects of the layer that cover each area (output pixels) into it afresh, inside the area only.
    void paintAreas(Layer& layer, const std::vector<SDL_Rect>& areas);
    /// Also finds again what each tile of the area shows, the area being whole tiles. False when the
    /// layer's pixels cannot be read back.
    bool paintArea(Layer& layer, SDL_Rect area);
    /// The area (inside the layer's) grown to the whole tiles it touches, so that each is sorted afresh.
    static SDL_Rect inWholeTiles(const Layer& layer, SDL_Rect area);
    void gatherPieces(Layer& layer);
    void copyLayer(const Layer& layer);
    void forgetLayers();

    SDL_Renderer* renderer_;
    const Display& display_;
    Fonts fonts_;
    Canvas canvas_;
    std::vector<std::size_t> drawOrder_; // by layer, then in table order
    std::vector<Step> steps_;
    std::vector<std::vector<Drawn>> runs_; // this frame's still runs, in step order
    std::vector<Drawn> moving_;            // the moving objects of the layer being planned
    std::vector<Layer> layers_;
    std::unordered_map<std::size_t, Sprite> sprites_; // by display object
    unsigned long frame_ = 0;
    std::vector<std::uint32_t> readBack_;
    std::optional<std::size_t> pressed_;
    std::vector<int> placeInLayer_; // by display object: its place in the layer being painted, or -1
    bool layersWork_ = true; // false once the renderer could not make or read back a layer
    SDL_Point layerSize_{};
};

} // namespace zestwick::sdl
