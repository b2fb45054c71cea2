// Every frame of the scripted whole game and tour (Tour.h) drawn into memory by the window's frame
// renderer, paced as the window paces its frames, at 540 x 960 and at 1080 x 1920: the frame times
// screen by screen, and the peak memory the game and its drawing take.
#ifdef ZESTWICK_HAS_WINDOW

#include "Tour.h"
#include "platform/sdl/FramePacing.h"
#include "platform/sdl/OffscreenFrame.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <malloc.h>

using namespace zestwick;
using namespace zestwick::bench;

namespace {

constexpr std::uint64_t seed = 5;
constexpr int pauseTicks = 6;  // a player's pause at each hold before the next tap, in display ticks

/// The window's loop on a virtual clock: each tick it runs, and each frame it would draw is drawn
/// into memory and timed.
class PacedFrames {
public:
    PacedFrames(Game& game, sdl::OffscreenFrame& frame) : game_(game), frame_(frame) {}

    /// One display tick of the window's: nothing while it would sleep, else a tick of the game and
    /// the frame that the window draws after it, if any.
    void tick() {
        const Display& display = game_.display;
        if (pacing_.mayWait(game_.idle(), display.revision(), false))
            return;
        game_.tick();
        pacing_.ticked();
        if (!pacing_.frameDue(display.revision(), false, [&] { return frame_.ticksPerFrame(); }))
            return;
        bool awardPopUp = awards_.shownAnew(display);
        auto start = std::chrono::steady_clock::now();
        frame_.render();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        frames_.push_back({.position = display.position(), .milliseconds = ms, .awardPopUp = awardPopUp});
        pacing_.drawn(display.revision());
    }

    /// Plays to the next hold, then as long as a player pauses there.
    void toHoldAndPause() {
        for (int k = 0; k < 5000 && !game_.sequence.held(); ++k)
            tick();
        for (int k = 0; k < pauseTicks; ++k)
            tick();
    }

    const std::vector<FrameTime>& frames() const { return frames_; }

private:
    Game& game_;
    sdl::OffscreenFrame& frame_;
    sdl::FramePacing pacing_;
    AwardWatch awards_;
    std::vector<FrameTime> frames_;
};

/// Starts the peak memory of the process afresh from what it holds now, freed memory given back.
void restartPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void wholeGameInMemory(benchmark::State& state, float pixelsPerPoint) {
    const int width = int(sdl::OffscreenFrame::width * pixelsPerPoint);
    const int height = int(sdl::OffscreenFrame::height * pixelsPerPoint);
    for (auto _ : state) {
        restartPeakMemory();
        double before = residentMiB();
        SeededGame played(seed);
        Game& game = *played.game;
        sdl::OffscreenFrame frame(game.display, pixelsPerPoint);
        PacedFrames paced(game, frame);
        try {
            game.start();
            paced.toHoldAndPause();
            playTour(game, [&](const std::string& object) {
                if (!game.tap(object))
                    throw std::runtime_error(object + " took no tap at position " +
                                             std::to_string(game.sequence.current()));
                paced.toHoldAndPause();
            });
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        double peak = peakResidentMiB();
        std::string size = std::to_string(width) + " x " + std::to_string(height);
        FrameFigures all = reportFrames(std::cout, "Every frame of a whole game and tour, drawn into memory at " + size +
                                                       " with the window's pacing",
                                        paced.frames());
        double total = 0;
        for (const FrameTime& f : paced.frames())
            total += f.milliseconds;
        std::cout << "  peak RSS of this process after it: " << peak << " MiB, " << peak - before
                  << " MiB above the " << before << " MiB it held before (the window's goal at " << size << ": <= "
                  << peakMemoryGoalMiB(width) << " MiB, judged in the window)\n";
        state.SetIterationTime(total / 1000);
        countFrames(state, all, peak);
        state.counters["added_MiB"] = peak - before;
        state.SetLabel(size);
    }
}

} // namespace

BENCHMARK_CAPTURE(wholeGameInMemory, 540x960, 1.0f)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(wholeGameInMemory, 1080x1920, 2.0f)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

#endif
