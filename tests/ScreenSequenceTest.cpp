/*
 * Checks the rules by which a screen sequence moves: one position per tick, an action run on
 * entering its position, jumps that take effect at once, and holds that stop the ticks. A recorder
 * wraps the sequence and logs each action as it runs, so the order of nested calls can be compared
 * as well as the final position.
 */
#include "core/ScreenSequence.h"

#include "core/Positions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zestwick::ScreenSequence;

namespace {

/// A sequence whose actions note where they ran, in a log.
struct Recorder {
    ScreenSequence sequence;
    std::vector<std::string> log;

    // Logs the position before running `then`, so an outer action appears ahead of those it jumps
    // to. The stored action captures `this`, so the recorder must stay where it is once an action
    // has been set.
    void note(int position, std::function<void()> then = {}) {
        sequence.setAction(position, [this, position, then] {
            log.push_back(std::to_string(position));
            if (then)
                then();
        });
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            sequence.tick();
    }
};

} // namespace

TEST(ScreenSequence, PlaysOnePositionPerTickAndRunsActionsOnEntry) {
    Recorder r;
    r.note(1);
    r.note(3);
    r.sequence.start();
    EXPECT_EQ(r.sequence.current(), 1);
    // Starting enters position 1 and runs its action without a tick. The two ticks then pass 2,
    // which has no action, and reach 3.
    r.ticks(2);
    EXPECT_EQ(r.sequence.current(), 3);
    EXPECT_EQ(r.log, (std::vector<std::string>{"1", "3"}));
}

TEST(ScreenSequence, JumpCases) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> setUp;
        int ticks;
        int position;
        bool held;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"a jump to the current position runs its action again",
         [](Recorder& r) {
             int runs = 0;
             // The counter lives inside the stored action, hence `mutable`. It reaches 3 only if
             // each jump calls that same action and not a fresh copy.
             r.sequence.setAction(2, [&r, runs]() mutable {
                 r.log.push_back("2");
                 if (++runs < 3)
                     r.sequence.jump(2);
                 else
                     r.sequence.hold();
             });
         },
         1, 2, true, {"2", "2", "2"}},
        {"a hold made after a jump holds at the jump's target",
         [](Recorder& r) {
             // The jump has already moved the sequence to 10 when it returns, so the hold that
             // follows applies to 10 and not to 2, where the code stands.
             r.note(10);
             r.note(2, [&r] {
                 r.sequence.jump(10);
                 r.log.push_back("after");
                 r.sequence.hold();
             });
         },
         5, 10, true, {"2", "10", "after"}},
        {"a jump to a position without an action plays on from there at the next tick",
         [](Recorder& r) {
             // The first tick enters 2 and jumps to 20, and the second goes on to 21.
             r.note(2, [&r] { r.sequence.jump(20); });
             r.note(21);
         },
         2, 21, false, {"2", "21"}},
        {"nested jumps run each target at once, the caller goes on last",
         [](Recorder& r) {
             // The hold made in the innermost action has to last while the actions of 20 and 2
             // finish. Returning to them does not bring their positions back.
             r.note(30, [&r] { r.sequence.hold(); });
             r.note(20, [&r] {
                 r.sequence.jump(30);
                 r.log.push_back("back in 20");
             });
             r.note(2, [&r] {
                 r.sequence.jump(20);
                 r.log.push_back("back in 2");
             });
         },
         4, 30, true, {"2", "20", "30", "back in 20", "back in 2"}},
        {"the last position always holds", [](Recorder&) {}, 400, zestwick::positions::last, true, {}},
        {"ticks while held do not move the sequence",
         [](Recorder& r) { r.note(5, [&r] { r.sequence.hold(); }); }, 50, 5, true, {"5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case, so no action, hold or log entry carries over.
        Recorder r;
        c.setUp(r);
        r.sequence.start();
        r.ticks(c.ticks);
        EXPECT_EQ(r.sequence.current(), c.position);
        EXPECT_EQ(r.sequence.held(), c.held);
        EXPECT_EQ(r.log, c.log);
    }
}

TEST(ScreenSequence, RejectsPositionsOutsideTheSequence) {
    ScreenSequence sequence;
    // Positions count from 1 up to and including `last`, so both neighbours of that range are
    // refused.
    EXPECT_THROW(sequence.jump(0), std::out_of_range);
    EXPECT_THROW(sequence.jump(zestwick::positions::last + 1), std::out_of_range);
    EXPECT_THROW(sequence.setAction(0, [] {}), std::out_of_range);
}
