#pragma once

// The scripted whole game and tour that the frame figures are taken over, and what is reported of
// its frames: the start, ten rounds that each spell the rack's longest word and tap every award
// shown, the end of the game, the six set pages, the mystery wall and back to the main menu.

#include "core/Game.h"
#include "platform/DesktopAdverts.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace zestwick::bench {

/// The game that the window plays from the same seed, played in-process on an in-memory store:
/// its draws are the window's, so it tells where each object is and what each screen shows.
struct SeededGame {
    explicit SeededGame(std::uint64_t seed);
    /// Ticks until the sequence holds.
    void runToHold();

    MemoryStore store;
    SeededRandom random;
    std::ostringstream advertLog;
    DesktopAdverts adverts;
    std::unique_ptr<Game> game;
};

/// Plays the tour on a started game that holds on the start screen, one tap at a time:
/// `tapAndHold(object)` must tap it and play the game on to its next hold. Throws
/// std::runtime_error when the game does not go where a player's taps would take it.
void playTour(Game& game, const std::function<void(const std::string& object)>& tapAndHold);

/// The rack slots of the longest word of the game's dictionary that the rack on the word screen
/// spells; throws std::runtime_error when it spells none.
std::vector<int> longestWord(const State& state);

/// The shown button, answering taps, whose name begins so (a set page's tabs and buttons are named
/// after the page they sit on); throws std::runtime_error when there is none.
std::string buttonNamed(const Display& display, std::string_view prefix);

/// The screen that a position of the sequence belongs to.
std::string_view screenOf(int position);

/// Tells the frames that show an award of the score screen's pop-up, or its sentence, anew.
class AwardWatch {
public:
    /// True when an award slot or the description shows something it did not show when last asked.
    bool shownAnew(const Display& display);

private:
    std::vector<unsigned long> shown_; // the changes of each watched object while visible, else 0
};

/// One frame: where the sequence stood and how long it took to draw and present.
struct FrameTime {
    int position = 0;
    double milliseconds = 0;
    bool awardPopUp = false;
};

/// The figures of a distribution of frames, in milliseconds.
struct FrameFigures {
    std::size_t frames = 0, overBudget = 0; // over 16.7 ms, a dropped frame at 60 Hz
    double p50 = 0, p95 = 0, p99 = 0, worst = 0;
};
FrameFigures figuresOf(std::vector<double> milliseconds);

/// Prints the frames screen by screen, the award pop-up frames and all of them, each figure beside
/// its goal; returns the figures of all of them.
FrameFigures reportFrames(std::ostream& out, const std::string& title, const std::vector<FrameTime>& frames);

/// The figures of a whole tour as a benchmark's counters (any Google Benchmark state).
template <typename State>
void countFrames(State& state, const FrameFigures& all, double peakMiB) {
    state.counters["frames"] = double(all.frames);
    state.counters["p50_ms"] = all.p50;
    state.counters["p99_ms"] = all.p99;
    state.counters["worst_ms"] = all.worst;
    state.counters["over_16_7ms"] = double(all.overBudget);
    state.counters["peak_MiB"] = peakMiB;
}

/// This process's peak and current resident memory (VmHWM, VmRSS) in MiB, from /proc.
double peakResidentMiB(int pid = 0);
double residentMiB(int pid = 0);

/// The goals for the peak memory after the whole tour at a window size: 48 MiB at 1080 x 1920,
/// 34 MiB at 540 x 960.
double peakMemoryGoalMiB(int windowWidth);

} // namespace zestwick::bench
