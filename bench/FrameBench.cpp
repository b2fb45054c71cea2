// Frame time of the busiest screens drawn by the software renderer at the logical size (the backdrop
// moving on every frame, the rest still but for the count-up), the time from nothing to the first
// frame, and the peak memory of the process.
#ifdef ZESTWICK_HAS_WINDOW

#include "core/Positions.h"
#include "layout/Layouts.h"
#include "platform/Display.h"
#include "platform/sdl/OffscreenFrame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace zestwick;

namespace {

void setTexts(Display& d, const std::string& prefix, const std::string& field, int count, const std::string& text) {
    for (int k = 1; k <= count; ++k)
        d.setText(prefix + std::to_string(k), field, text);
}

// Each screen as a player sees it at its fullest.
void scoreScreen(Display& d) {
    d.enterPosition(0, positions::scoreScreen.last);
    setTexts(d, "tile", "texx", 8, "Q");
    d.setText("librarylookup", "scoring", "12480");
    d.setX("meterit", -200);
    for (int k = 1; k <= 6; ++k) {
        d.showPicture("medalwin" + std::to_string(k), 5 + k);
        d.setText("medalwin" + std::to_string(k), "medaltext", "Best 8 letters");
    }
    d.showPicture("medalwindescrip", 2);
    d.setText("medalwindescrip", "descriptext", "Your best score for a word of eight letters so far.");
    d.setText("continueit", "gentexty", "Continue");
    d.setText("score1x", "texx", "48210");
}

void setPage(Display& d) {
    d.enterPosition(0, positions::setPage(1));
    for (int k = 1; k <= 12; ++k) {
        d.showPicture("amedalsx" + std::to_string(k), k < 11 ? k + 1 : 11);
        d.setText("amedalsx" + std::to_string(k), "medaltext", "Level " + std::to_string(k));
    }
    d.setText("medaltitle", "medaltitletexty", "Set A: 1240 points");
}

void helpOverLetterChoice(Display& d) {
    d.enterPosition(0, positions::letterChoice);
    setTexts(d, "tile", "texx", 5, "E");
    d.setText("testing", "texx", "Round 4 / 10");
    d.show("helpscreen1");
    d.show("helpclearx");
}

void rejectedWord(Display& d) {
    d.enterPosition(0, positions::wordScreen.first);
    setTexts(d, "tile", "texx", 8, "S");
    d.playFrom("errornowordz", 2);
}

void mysteryWall(Display& d) {
    d.enterPosition(0, positions::mysteryWallScreen.first);
    for (int k = 1; k <= 22; ++k)
        d.setText("tilesx", "mysterytext" + std::to_string(k), "W");
    d.showPicture("tilesxbc", 16);
}

// The count-up: the running total, the round score and the meter change on every tick, so the
// layer that holds them is drawn again on every frame.
void countUpStep(Display& d, int tick) {
    d.setText("score1x", "texx", 48210 + 37 * tick);
    d.setText("librarylookup", "scoring", 37 * tick);
    d.shiftX("meterit", 1);
}

void nothingMore(Display&, int) {}

void frames(benchmark::State& state, void (*screen)(Display&), void (*step)(Display&, int) = nothingMore) {
    Display display(layout::allDisplayObjects());
    sdl::OffscreenFrame frame(display);
    screen(display);
    frame.render(); // fonts opened, sky painted, texts rasterised
    std::vector<double> milliseconds;
    int tick = 0;
    for (auto _ : state) {
        display.advanceAnimations(); // the background moves on every frame
        step(display, ++tick);
        auto start = std::chrono::steady_clock::now();
        frame.render();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
}

void startUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Display display(layout::allDisplayObjects());
        sdl::OffscreenFrame frame(display);
        display.enterPosition(0, positions::startScreen.first);
        frame.render();
        benchmark::DoNotOptimize(frame.pixel(270, 604));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_memory_MiB"] = double(usage.ru_maxrss) / 1024.0; // of the whole run so far
}

} // namespace

BENCHMARK_CAPTURE(frames, ScoreScreen, scoreScreen)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(frames, ScoreCountUp, scoreScreen, countUpStep)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(frames, SetPage, setPage)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(frames, HelpOverLetterChoice, helpOverLetterChoice)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(frames, RejectedWord, rejectedWord)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(frames, MysteryWall, mysteryWall)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

#endif
