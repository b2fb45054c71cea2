#pragma once

#include "core/Positions.h"

#include <array>
#include <functional>

namespace zestwick {

/// The numbered positions that drive the whole game (core/Positions.h names them). While it plays,
/// the sequence moves on by one position per display tick; entering a position runs its action, if
/// it has one. An action or a handler may hold the sequence or jump it to another position.
class ScreenSequence {
public:
    using Action = std::function<void()>;
    /// Told of every entered position before its action runs (the display's stretch rule, traces).
    using EnterListener = std::function<void(int from, int to)>;

    /// Registers the action of a position. Done once per position, before start().
    void setAction(int position, Action action);
    bool hasAction(int position) const;
    void setEnterListener(EnterListener listener) { onEnter_ = std::move(listener); }

    /// The start of the run: position 1 becomes current and the sequence plays.
    void start();
    /// One display tick: a playing sequence enters the next position.
    void tick();

    /// Stops play at the current position until a jump.
    void hold() { playing_ = false; }
    /// Makes N current, plays, and runs N's action at once and to its end, also when N is current.
    /// The caller goes on afterwards, so a hold it makes then holds wherever the jump left the sequence.
    void jump(int position);

    int current() const { return current_; }
    bool held() const { return !playing_; }

private:
    void enter(int position);

    std::array<Action, positions::last + 1> actions_{};
    EnterListener onEnter_;
    int current_ = 0;
    bool playing_ = false;
};

} // namespace zestwick
