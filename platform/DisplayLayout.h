#pragma once

#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace zestwick {

// The types of the layout tables: what each display object is, where it is placed in the screen
// sequence, the state it starts from, and where and how it is drawn.

enum class ObjectKind {
    TextHolder, // an object with named text fields inside
    Picture,    // pictures numbered from 1, one shown at a time
    Animated,   // runs through its own pictures when played
    Button,     // a tap target, most with a label and a press animation
    TapArea,    // a tap target with nothing drawn
    Group,      // holds inner objects
};

/// What a running animation does after its last picture.
enum class AtLastPicture {
    Rest, // stops and shows picture 1 again
    Loop, // goes on from picture 1
};

/// The consecutive positions on which an object is placed.
struct Stretch {
    int first = 0;
    int last = 0;
    constexpr bool contains(int position) const { return position >= first && position <= last; }
};

/// The portrait canvas that every layout is drawn on, in logical points; the window and the shots
/// scale it to their own size.
inline constexpr int canvasWidth = 540;
inline constexpr int canvasHeight = 960;

/// A rectangle in logical points of the canvas.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

/// The look of an object or text field, chosen by the renderer's art table.
enum class Art {
    None,
    Backdrop,
    Tile,
    Button,
    QuietButton,    // a secondary button: the same shape, a quieter face
    Panel,
    Label,
    Total,          // the game total: a label with its caption that swells and glows gold while it plays
    Title,
    SlotMarker,
    SlotHighlight,
    Medal,
    MeterTrack,
    MeterBar,
    Badge,
    Message,        // picture 1 draws nothing; the others pop the text up and fade it out
    DescriptionBox, // picture 1 draws nothing; picture 2 a box with the text
    HelpPanel,
    WallTile,       // covers the wall letters under it: picture 1 none, the last picture all
    LetterValues,   // every letter with its value, as small tiles
    EmptyNote,      // its text, while none of the other objects in its outer object shows
    Invitation,     // its text, while one of the other objects in its outer object shows
    PlainTile,      // a letter tile without the letter's value
};

enum class Align { Centre, Left, Right };

struct TextStyle {
    int size = 24;          // points
    unsigned colour = 0;    // 0xRRGGBB; 0 lets the art choose
    Align align = Align::Centre;
    bool bold = false;
};

/// The path of an object against its place at rest, as a movement goes from its start (0) to its end (1).
enum class Path {
    In,          // from the movement's offset to rest, slowing down
    InOvershoot, // the same, a little past rest and back
    Out,         // from rest to the offset, speeding up; the object shows the texts it had before they last changed
    Bump,        // from rest to the offset and back
};

/// What starts a movement, and so what it plays over.
enum class MovementKind {
    Stretch, // a run of positions of the screen sequence: where the object stands is a function of the position
    Arrival, // a few display ticks after a letter arrives on the object: from the object that gave it, or from nowhere
};

/// One way an object moves over and above its own state. When two could play on one frame, the
/// rule of movementOf (platform/Motion.h) says which one does.
struct Movement {
    MovementKind kind = MovementKind::Stretch;
    Stretch positions;    // where it plays; a stretch movement runs from the first to the last of them
    int delay = 0;        // what it waits at its start: positions of a stretch movement, ticks of an arrival
    int ticks = 0;        // how many display ticks an arrival plays for, after its delay
    float dx = 0, dy = 0; // the offset, in points; an arrival from a giver starts at the giver instead
    float scale = 1;      // the scale at the offset, about the centre
    float alpha = 1;      // the opacity at the offset
    Path path = Path::In;
};

/// A named text field, `field` inside its holder `holder`, with its first text.
struct TextFieldSpec {
    std::string field;
    std::string holder;
    std::string text;
    Rect rect;       // relative to the object; empty means the whole object
    TextStyle style;
    bool caption = false; // a label that names what the object shows, drawn by its look apart from the rest
};

/// One display object of a layout table.
struct ObjectSpec {
    std::string name;
    std::string parent; // the outer object it sits inside, or ""
    ObjectKind kind = ObjectKind::Picture;
    Stretch stretch;

    // Layout state: what the object shows each time the sequence comes into its stretch.
    std::vector<TextFieldSpec> fields;
    int picture = 1;
    int pictures = 1;
    AtLastPicture atLast = AtLastPicture::Rest;
    bool playing = false;
    bool shown = true;
    int alpha = 100;
    std::optional<double> x; // horizontal position in layout units; the rectangle's left when not given
    /// For a bar that moves inside a clipped track: the x at which it reads empty and full.
    std::optional<std::pair<double, double>> barRange;

    double layoutX() const { return x.value_or(rect.x); }

    // Where and how it is drawn.
    Rect rect;
    int layer = 0; // higher layers are drawn later and take taps first
    Art art = Art::None;
    /// Its look paints every pixel of its rectangle: nothing under it needs clearing.
    bool opaque = false;
    /// Its animation reads as well at a few frames a second: while it is all that moves, the window
    /// draws less often.
    bool calm = false;
    std::vector<Movement> movements; // at most one plays on a frame (see movementOf)
};

} // namespace zestwick
