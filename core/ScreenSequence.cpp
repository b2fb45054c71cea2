#include "core/ScreenSequence.h"

#include <stdexcept>
#include <string>

namespace zestwick {

namespace {
void requireValid(int position) {
    if (position < ScreenSequence::firstPosition || position > ScreenSequence::lastPosition)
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
    return position >= firstPosition && position <= lastPosition && actions_[position];
}

void ScreenSequence::start() { jump(firstPosition); }

void ScreenSequence::tick() {
    if (playing_ && current_ < lastPosition)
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
    if (current_ == lastPosition)
        playing_ = false;
}

} // namespace zestwick
