#include "core/ScreenSequence.h"

#include <stdexcept>
#include <string>

namespace zestwick {

namespace {
void requireValid(int position) {
    if (position < positions::first || position > positions::last)
        throw std::out_of_range("no sequence position " + std::to_string(position));
}
} // namespace

void ScreenSequence::setAction(int position, Action action) {
    requireValid(position);
    if (actions_[position])
        throw std::logic_error("position " + std::to_string(position) + " has an action already");
    actions_[position] = std::move(action);
}

bool ScreenSequence::hasAction(int position) const {
    return position >= positions::first && position <= positions::last && actions_[position];
}

void ScreenSequence::start() { jump(positions::first); }

void ScreenSequence::tick() {
    if (playing_ && current_ < positions::last)
        enter(current_ + 1);
}

void ScreenSequence::jump(int position) {
    requireValid(position);
    enter(position);
}

void ScreenSequence::enter(int position) {
    int from = current_;
    current_ = position;
    playing_ = true;
    if (onEnter_)
        onEnter_(from, position);
    if (actions_[position])
        actions_[position]();
    // The last position always holds, so the sequence never plays past it.
    if (current_ == positions::last)
        playing_ = false;
}

} // namespace zestwick
