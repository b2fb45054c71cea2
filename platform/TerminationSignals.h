#pragma once

#include <functional>

namespace zestwick {

// SIGTERM, SIGINT and SIGHUP end the run as they would, but only once the run has done what it
// must before it ends. They are taken from every thread and waited for on one of their own, where
// that work may run at any point of the game: it must be safe to do from another thread.

/// Starts waiting for the signals. Called first in main, before any other thread starts: the
/// threads started later inherit the signals' blocking.
void catchTerminationSignals();

enum class AfterTheWork {
    endTheProcess,     // the work is the last of the run: the process then ends as the signal would have
    waitForTheRunToEnd // the work asks the run to end; a second signal ends the process
};

/// What a termination signal does; nothing, to clear it. Work that a signal has begun is never cut
/// short by this.
void atTerminationSignal(std::function<void()> work, AfterTheWork after = AfterTheWork::endTheProcess);

} // namespace zestwick
