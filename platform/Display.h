#pragma once

#include "platform/DisplayLayout.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zestwick {

/// A tap handler. Handlers are told apart by name and serial: attaching one whose name and serial
/// are already attached changes nothing. The game's named handlers keep serial 0, so attaching one
/// again changes nothing; a handler made anew (Display::newHandler) takes a serial of its own and
/// so is a different handler every time, though it carries the game's name.
struct TapHandler {
    std::string name;
    std::function<void()> run;
    unsigned long serial = 0;
};

/// The live state of one display object.
struct DisplayObject {
    const ObjectSpec* spec = nullptr;
    std::vector<std::string> texts; // parallel to spec->fields
    int picture = 1;
    bool playing = false;
    bool shown = true;
    int alpha = 100;
    double x = 0;
    std::vector<TapHandler> handlers; // in order of attachment
    int parent = -1;                  // index of the outer object, or -1
    // For its movements: what its texts were before they last changed, and the display tick of that change.
    std::vector<std::string> formerTexts;
    unsigned long textsChangedAt = 0;
    /// The object that gave this one the letter of that change (Display::moveText), or -1 for none.
    int giver = -1;
    /// When it was last tapped, counted in taps of the display; 0 for never since it was placed.
    unsigned long tappedAt = 0;
    /// Bumped by every change of the object that can alter how it is drawn, handlers included
    /// (a button without one looks inactive); a drawing kept from before is good while it stands.
    unsigned long changes = 0;
    /// Bumped with the changes of every object inside it: an object may look as the others beside
    /// it in their outer object do (a note in an empty pop-up).
    unsigned long innerChanges = 0;
};

/// An object and the objects it sits inside, walked outwards from it (Display::chain).
template <class Object> class ObjectChain {
public:
    struct End {};
    class Iterator {
    public:
        Iterator(std::span<Object> objects, Object* at) : objects_(objects), at_(at) {}
        Object& operator*() const { return *at_; }
        Iterator& operator++() {
            at_ = at_->parent < 0 ? nullptr : &objects_[static_cast<std::size_t>(at_->parent)];
            return *this;
        }
        bool operator==(End) const { return at_ == nullptr; }

    private:
        std::span<Object> objects_;
        Object* at_;
    };

    ObjectChain(std::span<Object> objects, Object* first) : objects_(objects), first_(first) {}
    Iterator begin() const { return {objects_, first_}; }
    End end() const { return {}; }

private:
    std::span<Object> objects_;
    Object* first_;
};

/// The display model: every named object of every screen, placed on its stretch of the screen
/// sequence, changed by the game through the operations below and drawn by a renderer.
/// Object and field names are the game's own constants; an unknown name is a programming error
/// and throws std::out_of_range naming it.
class Display {
public:
    explicit Display(std::vector<ObjectSpec> table);

    // Operations of the game on its objects.
    void setText(std::string_view object, std::string_view field, std::string_view text);
    void setText(std::string_view object, std::string_view field, int number);
    /// Moves the text of a field to the same field of another object, leaving it blank where it was:
    /// a letter passed from one tile to another, which the receiver's arrival brings over from the giver.
    void moveText(std::string_view from, std::string_view to, std::string_view field);
    void showPicture(std::string_view object, int picture); ///< shows it, animation stopped
    void playFrom(std::string_view object, int picture);    ///< shows it, animation runs on from it
    void stop(std::string_view object);
    void play(std::string_view object);
    void show(std::string_view object);
    void hide(std::string_view object);
    void setTransparency(std::string_view object, int alpha); ///< 0 fully transparent, 100 fully shown
    void setX(std::string_view object, double x);
    void shiftX(std::string_view object, double dx);
    void attach(std::string_view object, TapHandler handler);
    /// Detaches every handler of that name, whatever its serial.
    void detach(std::string_view object, std::string_view handlerName);
    /// A handler made anew: no handler made before shares its serial.
    TapHandler newHandler(std::string name, std::function<void()> run);

    // What the game reads back.
    const std::string& text(std::string_view object, std::string_view field) const;
    double x(std::string_view object) const;

    /// The stretch rule: objects that the sequence comes into from outside their stretch start
    /// again from their layout state, with no handler.
    void enterPosition(int from, int to);
    int position() const { return position_; }

    /// One display tick: the display's clock moves on and every running animation by one picture.
    /// True when any picture changed.
    bool advanceAnimations();
    /// The display ticks counted so far: the clock of the movements that follow a change.
    unsigned long ticks() const { return ticks_; }

    /// What each letter A to Z is worth, for the tiles to show; given by the game, 0 until then.
    void setLetterValues(const std::array<int, 26>& values) { letterValues_ = values; }
    /// The value of a capital or small letter a to z; 0 for anything else.
    int letterValue(char letter) const;

    /// A tap on the named object: when it is placed and shown, it is marked as tapped last (see
    /// tappedAt) and its handlers run oldest first, then those of the objects it sits inside. False
    /// when the tap reached nothing.
    bool tap(std::string_view object);

    /// The name of the topmost placed and shown object at a logical point, or "" for none.
    std::string_view objectAt(double x, double y) const;

    /// True when the object is placed on the current position and it and every object it sits in are shown.
    bool visible(const DisplayObject& object) const;
    bool placed(const DisplayObject& object) const { return object.spec->stretch.contains(position_); }
    /// Where the object is on the canvas: its rectangle moved by its own and its outer objects' x.
    /// A bar in a clipped track keeps its rectangle; its x says how full it reads.
    Rect absoluteRect(const DisplayObject& object) const;

    const std::vector<DisplayObject>& objects() const { return objects_; }
    /// The object, then the object it sits inside, and so on outwards.
    ObjectChain<const DisplayObject> chain(const DisplayObject& object) const { return {objects_, &object}; }
    /// Only the objects it sits inside, the nearest first.
    ObjectChain<const DisplayObject> outerObjects(const DisplayObject& object) const {
        return {objects_, object.parent < 0 ? nullptr : &objects_[static_cast<std::size_t>(object.parent)]};
    }
    const DisplayObject& object(std::string_view name) const { return objects_[indexOf(name)]; }
    /// Bumped by every change that can alter what is drawn.
    unsigned long revision() const { return revision_; }

private:
    std::size_t indexOf(std::string_view name) const;
    DisplayObject& at(std::string_view name) { return objects_[indexOf(name)]; }
    std::size_t fieldIndex(const DisplayObject& object, std::string_view field) const;
    void reset(DisplayObject& object);
    /// Sets one text of the object; false when it already showed it.
    bool changeText(DisplayObject& object, std::size_t field, std::string_view text);
    /// Counts a change of the object, for the object and for the display.
    void changed(DisplayObject& object);
    /// Counts a change of the object, and of what its outer objects hold.
    void count(DisplayObject& object);

    std::vector<ObjectSpec> specs_;
    std::vector<DisplayObject> objects_;
    std::unordered_map<std::string_view, std::size_t> index_;
    int position_ = 0;
    unsigned long revision_ = 0;
    unsigned long lastHandlerSerial_ = 0;
    unsigned long taps_ = 0;
    unsigned long ticks_ = 0;
    std::array<int, 26> letterValues_{};
};

} // namespace zestwick
