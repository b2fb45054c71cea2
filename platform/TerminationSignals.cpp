/*
 * Ends the run on a termination signal only after the registered work has run. A detached thread
 * takes the signals with sigwait, so the work runs as ordinary code, free of the limits on signal
 * handlers. One mutex guards the work and the choice of what follows it.
 */
#include "platform/TerminationSignals.h"

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace zestwick {

namespace {

std::mutex workLock;
std::function<void()> workBeforeTheEnd;
AfterTheWork afterTheWork = AfterTheWork::endTheProcess;

[[noreturn]] void endAsTheSignalWould(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // The signal is blocked in this thread too; raised while blocked, it would only stay pending.
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    std::_Exit(128 + signal); // should the signal not end the process after all
}

void waitForTheEnd(sigset_t signals) {
    bool asked = false;
    for (int signal = 0; sigwait(&signals, &signal) == 0;) {
        std::lock_guard lock(workLock); // held to the end: no other work starts
        // A second signal ends the process without running the work again.
        if (asked)
            endAsTheSignalWould(signal);
        if (workBeforeTheEnd)
            workBeforeTheEnd();
        if (afterTheWork == AfterTheWork::endTheProcess)
            endAsTheSignalWould(signal);
        asked = true;
    }
}

} // namespace

void catchTerminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action;
        // One ignored when the game started (nohup) stays ignored.
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
            sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread(waitForTheEnd, signals).detach();
}

void atTerminationSignal(std::function<void()> work, AfterTheWork after) {
    // Waits while work is running, so the work itself must not call this.
    std::lock_guard lock(workLock);
    workBeforeTheEnd = std::move(work);
    afterTheWork = after;
}

} // namespace zestwick
