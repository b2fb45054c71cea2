/*
 * Holds the live state of every display object and applies the game's changes, ticks and taps to
 * it. The constructor copies layout state into each object, and enterPosition does so again when
 * the sequence enters an object's stretch from outside. Changes pass through count, which marks
 * the object and its outer objects, while revision_ marks the display as a whole. Taps and hit
 * tests both depend on visible, and taps then travel outwards along the parent chain.
 */
#include "platform/Display.h"

#include <algorithm>
#include <stdexcept>

namespace zestwick {

// The keys of index_ view the names in specs_ and each object points at its spec, so specs_ must
// not be resized after this.
Display::Display(std::vector<ObjectSpec> table) : specs_(std::move(table)) {
    objects_.resize(specs_.size());
    for (std::size_t i = 0; i < specs_.size(); ++i) {
        if (!index_.emplace(specs_[i].name, i).second)
            throw std::invalid_argument("display object listed twice: " + specs_[i].name);
        objects_[i].spec = &specs_[i];
        reset(objects_[i]);
    }
    // Parents are resolved in a second pass, once every name is indexed, so an object may be
    // listed before its parent. Parents must not form a loop, or walking the chain would never
    // end.
    for (auto& object : objects_)
        if (!object.spec->parent.empty())
            object.parent = static_cast<int>(indexOf(object.spec->parent));
}

std::size_t Display::indexOf(std::string_view name) const {
    auto found = index_.find(name);
    if (found == index_.end())
        throw std::out_of_range("no display object named " + std::string(name));
    return found->second;
}

std::size_t Display::fieldIndex(const DisplayObject& object, std::string_view field) const {
    const auto& fields = object.spec->fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].field == field)
            return i;
    throw std::out_of_range("display object " + object.spec->name + " has no text field " + std::string(field));
}

// Leaves revision_ alone, so that callers touching many objects, such as enterPosition, can raise
// it once themselves.
void Display::count(DisplayObject& object) {
    ++object.changes;
    DisplayObject* parent = object.parent < 0 ? nullptr : &objects_[static_cast<std::size_t>(object.parent)];
    for (DisplayObject& outer : ObjectChain<DisplayObject>(objects_, parent))
        ++outer.innerChanges;
}

void Display::changed(DisplayObject& object) {
    count(object);
    ++revision_;
}

// The change counters are raised, not cleared, so a drawing kept from before the reset can't pass
// for a current one.
void Display::reset(DisplayObject& object) {
    const ObjectSpec& spec = *object.spec;
    object.texts.clear();
    for (const auto& field : spec.fields)
        object.texts.push_back(field.text);
    object.picture = spec.picture;
    object.playing = spec.playing;
    object.shown = spec.shown;
    object.alpha = spec.alpha;
    object.x = spec.layoutX();
    object.handlers.clear();
    object.formerTexts = object.texts;
    object.textsChangedAt = 0;
    object.giver = -1;
    object.tappedAt = 0;
    count(object);
}

bool Display::changeText(DisplayObject& o, std::size_t field, std::string_view text) {
    std::string& shown = o.texts[field];
    if (shown == text)
        return false;
    // Several changes within one tick, as when a handler repaints a row, count as one.
    if (o.textsChangedAt != ticks_)
        o.formerTexts = o.texts;
    // With "A" shown, setting "" and then "B" in tick 7 keeps "A" as the former text: only the
    // first change finds an older stamp.
    o.textsChangedAt = ticks_;
    o.giver = -1;
    shown = text;
    changed(o);
    return true;
}

void Display::setText(std::string_view object, std::string_view field, std::string_view text) {
    DisplayObject& o = at(object);
    changeText(o, fieldIndex(o, field), text);
}

void Display::moveText(std::string_view from, std::string_view to, std::string_view field) {
    std::size_t giver = indexOf(from);
    DisplayObject &source = objects_[giver], &receiver = at(to);
    // Has to be a copy, as the next line blanks the source.
    std::string text = source.texts[fieldIndex(source, field)];
    changeText(source, fieldIndex(source, field), "");
    // The giver is set after changeText, which clears it. If the receiver already showed this
    // text, nothing arrived and its giver stays as it was.
    if (changeText(receiver, fieldIndex(receiver, field), text))
        receiver.giver = static_cast<int>(giver);
}

void Display::setText(std::string_view object, std::string_view field, int number) {
    setText(object, field, std::to_string(number));
}

void Display::showPicture(std::string_view object, int picture) {
    DisplayObject& o = at(object);
    // With 6 pictures, 9 becomes 6 and 0 becomes 1. The spec must have at least one picture for
    // the clamp to be valid.
    o.picture = std::clamp(picture, 1, o.spec->pictures);
    o.playing = false;
    changed(o);
}

void Display::playFrom(std::string_view object, int picture) {
    DisplayObject& o = at(object);
    o.picture = std::clamp(picture, 1, o.spec->pictures);
    o.playing = true;
    changed(o);
}

void Display::stop(std::string_view object) { at(object).playing = false; }

void Display::play(std::string_view object) { at(object).playing = true; }

void Display::show(std::string_view object) {
    DisplayObject& o = at(object);
    o.shown = true;
    changed(o);
}

void Display::hide(std::string_view object) {
    DisplayObject& o = at(object);
    o.shown = false;
    changed(o);
}

void Display::setTransparency(std::string_view object, int alpha) {
    DisplayObject& o = at(object);
    o.alpha = std::clamp(alpha, 0, 100);
    changed(o);
}

void Display::setX(std::string_view object, double x) {
    DisplayObject& o = at(object);
    o.x = x;
    changed(o);
}

void Display::shiftX(std::string_view object, double dx) {
    DisplayObject& o = at(object);
    o.x += dx;
    changed(o);
}

void Display::attach(std::string_view object, TapHandler handler) {
    DisplayObject& o = at(object);
    bool attached = std::any_of(o.handlers.begin(), o.handlers.end(), [&](const TapHandler& h) {
        return h.name == handler.name && h.serial == handler.serial;
    });
    if (!attached) {
        o.handlers.push_back(std::move(handler));
        changed(o);
    }
}

void Display::detach(std::string_view object, std::string_view handlerName) {
    DisplayObject& o = at(object);
    if (std::erase_if(o.handlers, [&](const TapHandler& h) { return h.name == handlerName; }) > 0)
        changed(o);
}

// Counting up first makes 1 the lowest serial given out, which keeps 0 for the named handlers.
TapHandler Display::newHandler(std::string name, std::function<void()> run) {
    return {std::move(name), std::move(run), ++lastHandlerSerial_};
}

const std::string& Display::text(std::string_view object, std::string_view field) const {
    const DisplayObject& o = objects_[indexOf(object)];
    return o.texts[fieldIndex(o, field)];
}

double Display::x(std::string_view object) const { return objects_[indexOf(object)].x; }

void Display::enterPosition(int from, int to) {
    position_ = to;
    for (auto& object : objects_) {
        const Stretch& stretch = object.spec->stretch;
        // For a stretch around 12 to 15, moving from 5 to 12 resets the object but 12 to 15
        // doesn't. Leaving changes nothing; the old state stays until the next entry.
        if (stretch.contains(to) && !stretch.contains(from))
            reset(object);
    }
    ++revision_;
}

bool Display::advanceAnimations() {
    ++ticks_;
    ++revision_; // movements read the clock
    bool changed = false;
    for (auto& object : objects_) {
        if (!object.playing || object.spec->pictures < 2)
            continue;
        // With 6 pictures, 5 goes to 6 and 6 goes back to 1. An animation that doesn't loop
        // therefore comes to rest on picture 1, not on its last. Objects that are hidden or off
        // their stretch advance too.
        if (object.picture < object.spec->pictures) {
            ++object.picture;
        } else {
            object.picture = 1;
            object.playing = object.spec->atLast == AtLastPicture::Loop;
        }
        count(object);
        changed = true;
    }
    return changed;
}

int Display::letterValue(char letter) const {
    if (letter >= 'a' && letter <= 'z')
        return letterValues_[letter - 'a'];
    if (letter >= 'A' && letter <= 'Z')
        return letterValues_[letter - 'A'];
    return 0;
}

// Only the object's own stretch is checked, while shown is checked all the way out. Transparency
// plays no part.
bool Display::visible(const DisplayObject& object) const {
    if (!placed(object))
        return false;
    for (const DisplayObject& o : chain(object))
        if (!o.shown)
            return false;
    return true;
}

bool Display::tap(std::string_view name) {
    std::size_t index = indexOf(name);
    if (!visible(objects_[index]))
        return false;
    objects_[index].tappedAt = ++taps_;
    changed(objects_[index]);
    // Visibility was settled before this loop, so a handler that hides the object doesn't stop the
    // rest. Each object's handlers are copied when the walk reaches it: one attached to an outer
    // object during this tap still runs, one attached to the current object waits for the next.
    for (const DisplayObject& o : chain(objects_[index])) {
        // A handler may attach or detach handlers, so run from a copy.
        std::vector<TapHandler> handlers = o.handlers;
        for (const auto& handler : handlers)
            handler.run();
    }
    return true;
}

Rect Display::absoluteRect(const DisplayObject& object) const {
    Rect rect = object.spec->rect;
    // Adds only the distance moved since layout: an object laid out at x 30 and now at 45 shifts
    // by 15. Fractions are dropped.
    if (!object.spec->barRange)
        rect.x += static_cast<int>(object.x - object.spec->layoutX());
    for (const DisplayObject& outer : outerObjects(object)) {
        rect.x += outer.spec->rect.x + static_cast<int>(outer.x - outer.spec->layoutX());
        rect.y += outer.spec->rect.y;
    }
    return rect;
}

std::string_view Display::objectAt(double px, double py) const {
    const DisplayObject* best = nullptr;
    for (const auto& object : objects_) {
        if (!visible(object) || !absoluteRect(object).contains(px, py))
            continue;
        // On equal layers the object later in the table wins. Handlers aren't considered, so an
        // object without any still covers those beneath it.
        if (!best || object.spec->layer >= best->spec->layer)
            best = &object;
    }
    return best ? std::string_view(best->spec->name) : std::string_view();
}

} // namespace zestwick
