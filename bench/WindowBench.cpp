// The real window as a player launches it, at 540 x 960 and at 1080 x 1920: the time from the
// process's start to its first frame, its peak memory, the processor time it takes while it waits
// on each screen, and every frame of the whole game and tour (Tour.h) with its peak memory after
// it, beside a bare SDL window's. It plays on an Xvfb of its own for each size. Screens past the
// start are reached by clicks (xdotool) placed from the same game played alongside in-process from
// the same seed, whose draws are the window's. The window writes its frame times among the lines of
// its trace (ZESTWICK_FRAME_LOG).
#ifdef ZESTWICK_HAS_WINDOW

#include "Tour.h"
#include "WindowOnX.h"
#include "core/Positions.h"
#include "platform/sdl/Letterbox.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace zestwick;
using namespace zestwick::bench;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t seed = 5;
constexpr auto idleSpan = 6s;       // the processor time is read over this long on each screen
constexpr auto settling = 1s;       // after a screen is reached, before its idle span
constexpr auto playerPause = 200ms; // at each hold of the tour before the next tap: six ticks, as in memory
constexpr int launches = 9;         // for the start-up figures, after one that creates the records

/// One launch of a window, from its start to its first frame.
class LaunchedWindow {
public:
    /// The game on a data directory, tracing into it; with `frameTimes`, its frames among the trace's lines.
    static std::unique_ptr<LaunchedWindow> game(const WindowScreen& screen, const fs::path& dataDirectory,
                                                bool frameTimes = false) {
        fs::path trace = dataDirectory / "trace.jsonl";
        fs::remove(trace);
        std::vector<std::string> settings;
        if (frameTimes)
            settings.push_back("ZESTWICK_FRAME_LOG=" + trace.string());
        return std::unique_ptr<LaunchedWindow>(new LaunchedWindow(
            screen,
            {ZESTWICK_EXECUTABLE, "--seed", std::to_string(seed), "--data-dir", dataDirectory.string(), "--trace",
             trace.string()},
            settings, trace));
    }
    /// A bare SDL window with the game's renderer and fonts.
    static std::unique_ptr<LaunchedWindow> bare(const WindowScreen& screen) {
        return std::unique_ptr<LaunchedWindow>(new LaunchedWindow(screen, {ZESTWICK_BARE_WINDOW}, {}, {}));
    }

    /// From the process's start to the first frame on the display.
    double firstFrameMilliseconds() const { return firstFrameMilliseconds_; }
    std::string size() const { return std::to_string(frame_.width) + " x " + std::to_string(frame_.height); }
    int width() const { return frame_.width; }

    double peakResidentMiB() const { return bench::peakResidentMiB(process_->pid()); }

    /// The processor time of the window's threads so far, to the nanosecond (from the scheduler's
    /// statistics, where /proc/PID/stat counts in clock ticks of 10 ms).
    double processorSeconds() const {
        double seconds = 0;
        for (const auto& thread : fs::directory_iterator("/proc/" + std::to_string(process_->pid()) + "/task")) {
            std::ifstream schedstat(thread.path() / "schedstat");
            double nanoseconds = 0;
            if (!(schedstat >> nanoseconds))
                throw Unmeasurable("cannot read the window's /proc/PID/task/TID/schedstat");
            seconds += nanoseconds / 1e9;
        }
        return seconds;
    }

    /// A left click at a canvas point, as a player's.
    void click(double canvasX, double canvasY) {
        sdl::Point p = sdl::Letterbox(frame_.width, frame_.height).windowPoint({canvasX, canvasY});
        Process xdotool({"xdotool", "mousemove", "--sync", std::to_string(frame_.left + int(p.x)),
                         std::to_string(frame_.top + int(p.y)), "click", "1"},
                        display_.name());
        if (xdotool.wait() != 0)
            throw Unmeasurable("xdotool could not click the window");
    }

    /// The game's trace so far, read on from where it was last read.
    const std::vector<nlohmann::json>& trace() {
        std::ifstream file(trace_);
        file.seekg(traceRead_);
        for (std::string line; std::getline(file, line) && !file.eof();) {
            traceRead_ += std::streamoff(line.size() + 1);
            if (auto entry = nlohmann::json::parse(line, nullptr, false); !entry.is_discarded())
                traceEntries_.push_back(entry);
        }
        return traceEntries_;
    }

    /// Waits until the trace so far satisfies `done`.
    template <typename Done> void waitForTrace(Done done, const std::string& what) {
        for (auto deadline = Clock::now() + 60s; Clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
            if (done(trace()))
                return;
            if (!process_->running())
                throw Unmeasurable("the window ended while waiting for " + what);
        }
        throw Unmeasurable("the window never showed " + what);
    }

    void stop() { process_->stop(); }

private:
    LaunchedWindow(const WindowScreen& screen, const std::vector<std::string>& command,
                   const std::vector<std::string>& settings, fs::path trace)
        : display_(XDisplay::get(screen)), trace_(std::move(trace)) {
        display_.watchNewWindows();
        Clock::time_point launched = Clock::now();
        process_ = std::make_unique<Process>(command, display_.name(), settings);
        frame_ = display_.firstFrame(*process_, 20s);
        firstFrameMilliseconds_ = std::chrono::duration<double, std::milli>(frame_.at - launched).count();
    }

    XDisplay& display_;
    fs::path trace_;
    std::streamoff traceRead_ = 0;
    std::vector<nlohmann::json> traceEntries_;
    std::unique_ptr<Process> process_;
    FirstFrame frame_;
    double firstFrameMilliseconds_ = 0;
};

/// A scratch directory under the system's, removed afterwards.
struct ScratchDirectory {
    ScratchDirectory() {
        std::string pattern = (fs::temp_directory_path() / "zestwick-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw Unmeasurable("cannot create a scratch directory");
        path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool countedEvent(const nlohmann::json& entry) { return entry["event"] == "position" || entry["event"] == "tap"; }

/// The window played tap by tap beside its in-process twin: each tap is a click where the twin has
/// the object, then both play on to the hold. The twin's trace tells after which event of the trace
/// (entered positions and taps, counted from the start) an award of the pop-up shows anew.
class ClickedWindow {
public:
    ClickedWindow(LaunchedWindow& window, const fs::path& twinTrace) : window_(window), twin_(seed), twinTrace_(twinTrace) {
        if (!twin_.game->trace.open(twinTrace.string()))
            throw Unmeasurable("cannot write the twin's trace");
        twin_.game->start();
        playTwinToHold();
        holdsAt(twin_.game->sequence.current());
    }

    Game& twin() { return *twin_.game; }

    void tapAndHold(const std::string& object) {
        Game& game = twin();
        Rect r = game.display.absoluteRect(game.display.object(object));
        window_.click(r.x + r.w / 2.0, r.y + r.h / 2.0);
        if (!game.tap(object))
            throw Unmeasurable(object + " is not there to tap at position " + std::to_string(game.sequence.current()));
        noteAwards();
        playTwinToHold();
        std::size_t taps = ++taps_;
        window_.waitForTrace(
            [taps](const std::vector<nlohmann::json>& trace) {
                return std::size_t(std::count_if(trace.begin(), trace.end(),
                                                 [](const auto& e) { return e["event"] == "tap"; })) >= taps;
            },
            "a tap on " + object);
        holdsAt(game.sequence.current());
    }

    /// Every frame that the window has logged, with those that show an award anew marked.
    std::vector<FrameTime> frames() {
        const std::size_t twinEvents = countedEvents();
        window_.waitForTrace(
            [twinEvents](const std::vector<nlohmann::json>& trace) {
                return std::size_t(std::count_if(trace.begin(), trace.end(), countedEvent)) >= twinEvents;
            },
            "all the positions and taps of its twin");
        std::vector<FrameTime> frames;
        std::size_t events = 0;
        bool awardShown = false;
        for (const nlohmann::json& entry : window_.trace()) {
            if (countedEvent(entry)) {
                if (awardsAfter_.contains(++events))
                    awardShown = true;
            } else if (entry["event"] == "frame") {
                frames.push_back({.position = entry["position"], .milliseconds = entry["ms"], .awardPopUp = awardShown});
                awardShown = false;
            }
        }
        if (events != twinEvents)
            std::cout << "  (the window's trace has " << events << " positions and taps, its twin's " << twinEvents
                      << ": the award pop-up frames may be misplaced)\n";
        return frames;
    }

private:
    void playTwinToHold() {
        for (int tick = 0; tick < 5000 && !twin().sequence.held(); ++tick) {
            twin().tick();
            noteAwards();
        }
    }

    void noteAwards() {
        if (awards_.shownAnew(twin().display))
            awardsAfter_.insert(countedEvents());
    }

    std::size_t countedEvents() const {
        std::ifstream file(twinTrace_);
        std::size_t events = 0;
        for (std::string line; std::getline(file, line);)
            if (auto entry = nlohmann::json::parse(line, nullptr, false); !entry.is_discarded() && countedEvent(entry))
                ++events;
        return events;
    }

    // A hold reached by playing on is the last position traced once the window stands there.
    void holdsAt(int position) {
        window_.waitForTrace(
            [position](const std::vector<nlohmann::json>& trace) {
                auto last =
                    std::find_if(trace.rbegin(), trace.rend(), [](const auto& e) { return e["event"] == "position"; });
                return last != trace.rend() && (*last)["position"] == position;
            },
            "position " + std::to_string(position));
    }

    LaunchedWindow& window_;
    SeededGame twin_;
    fs::path twinTrace_;
    AwardWatch awards_;
    std::set<std::size_t> awardsAfter_;
    std::size_t taps_ = 0;
};

/// The screens on which the window waits for a tap, in the order a player reaches them, each with
/// its goal for the processor time while it waits: 3 % of a core while the backdrop moves, 0 on a
/// still screen.
struct WaitingScreen {
    const char* name;
    double goalPercent;
    void (*reach)(ClickedWindow& window);
};

void spellALongestWord(ClickedWindow& window) {
    for (int slot : longestWord(window.twin().state))
        window.tapAndHold("button_" + std::to_string(slot));
    window.tapAndHold("Submit");
    if (window.twin().sequence.current() != positions::scoreScreen.last)
        throw Unmeasurable("the word was not taken");
}

const WaitingScreen waitingScreens[] = {
    {.name = "start screen", .goalPercent = 3, .reach = [](ClickedWindow&) {}},
    {.name = "main menu", .goalPercent = 3, .reach = [](ClickedWindow& w) { w.tapAndHold("startappx"); }},
    {.name = "word screen", .goalPercent = 0,
     .reach =
         [](ClickedWindow& w) {
             w.tapAndHold("startgame");
             for (int draw = 0; w.twin().sequence.current() != positions::wordScreen.first; ++draw) {
                 if (draw == 40)
                     throw Unmeasurable("the letter choice never reached the word screen");
                 w.tapAndHold(draw % 2 ? "Vowel" : "Consonant");
             }
         }},
    {.name = "score screen", .goalPercent = 3, .reach = spellALongestWord},
    {.name = "set A's page", .goalPercent = 3,
     .reach =
         [](ClickedWindow& w) {
             w.tapAndHold("continueit");
             w.tapAndHold("menuxx");
             w.tapAndHold("achievements");
         }},
    {.name = "mystery wall", .goalPercent = 3,
     .reach = [](ClickedWindow& w) { w.tapAndHold(buttonNamed(w.twin().display, "wall")); }},
};

void windowStartUp(benchmark::State& state, WindowScreen screen) {
    try {
        ScratchDirectory data;
        LaunchedWindow::game(screen, data.path); // the first launch creates the records
        std::vector<double> milliseconds, mebibytes;
        std::string size;
        for (auto _ : state) {
            // Spaced as a player's launches are: one on the heels of the last one's exit takes some
            // 15 ms longer to start SDL's video.
            std::this_thread::sleep_for(500ms);
            auto window = LaunchedWindow::game(screen, data.path);
            std::this_thread::sleep_for(500ms); // the start screen animating
            milliseconds.push_back(window->firstFrameMilliseconds());
            mebibytes.push_back(window->peakResidentMiB());
            state.SetIterationTime(milliseconds.back() / 1000);
            size = window->size();
        }
        state.counters["median_ms"] = median(milliseconds);
        state.counters["worst_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
        state.counters["goal_ms"] = 150;
        state.counters["peak_MiB"] = median(mebibytes);
        state.SetLabel("window " + size);
    } catch (const Unmeasurable& e) {
        state.SkipWithError(e.what());
    }
}

/// One launch played from screen to screen, the processor time taken over a span of waiting on
/// each, and the peak memory when it is reached.
void windowWaiting(benchmark::State& state, WindowScreen screen) {
    try {
        for (auto _ : state) {
            ScratchDirectory data;
            auto window = LaunchedWindow::game(screen, data.path);
            ClickedWindow clicked(*window, data.path / "twin.jsonl");
            std::cout << "\nThe real window at " << window->size() << " waiting on a screen (processor time over "
                      << idleSpan.count() << " s, peak RSS when it is reached)\n";
            double waited = 0;
            for (const WaitingScreen& waiting : waitingScreens) {
                waiting.reach(clicked);
                double peak = window->peakResidentMiB();
                std::size_t reached = window->trace().size();
                std::this_thread::sleep_for(settling);
                double before = window->processorSeconds();
                auto start = Clock::now();
                std::this_thread::sleep_for(idleSpan);
                double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                double percent = 100 * (window->processorSeconds() - before) / seconds;
                const auto& entries = window->trace();
                for (std::size_t k = reached; k < entries.size(); ++k)
                    if (entries[k]["event"] == "deactivate")
                        throw Unmeasurable("the window lost its focus while it was measured");
                waited += seconds;
                std::ostringstream shown;
                shown << std::fixed << std::setprecision(1) << percent;
                std::cout << "  " << waiting.name << ": " << shown.str() << " % of a core (goal <= " << waiting.goalPercent << " %, "
                          << (percent <= waiting.goalPercent + 0.05 ? "met" : "MISSED") << "), peak RSS " << peak
                          << " MiB\n";
                state.counters[std::string(waiting.name) + " %"] = percent;
            }
            state.SetIterationTime(waited);
            state.counters["peak_MiB"] = window->peakResidentMiB();
            state.SetLabel("window " + window->size());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

/// The whole game and tour in the window, its frames screen by screen, and its peak memory after it
/// beside that of a bare SDL window with the same renderer and fonts at the same size.
void windowWholeGame(benchmark::State& state, WindowScreen screen) {
    try {
        for (auto _ : state) {
            auto bare = LaunchedWindow::bare(screen);
            std::this_thread::sleep_for(1s);
            double floor = bare->peakResidentMiB();
            bare->stop();

            ScratchDirectory data;
            auto window = LaunchedWindow::game(screen, data.path, true);
            ClickedWindow clicked(*window, data.path / "twin.jsonl");
            auto start = Clock::now();
            playTour(clicked.twin(), [&](const std::string& object) {
                std::this_thread::sleep_for(playerPause);
                clicked.tapAndHold(object);
            });
            std::this_thread::sleep_for(playerPause);
            double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            double peak = window->peakResidentMiB();
            std::vector<FrameTime> frames = clicked.frames();
            window->stop();

            FrameFigures all = reportFrames(std::cout, "Every frame of a whole game and tour in the real window at " +
                                                           window->size() + " (Xvfb, software renderer)",
                                            frames);
            double goal = peakMemoryGoalMiB(window->width());
            std::cout << "  peak RSS after it: " << peak << " MiB (goal <= " << goal << ", "
                      << (peak <= goal ? "met" : "MISSED") << "); a bare SDL window with the same renderer and fonts: "
                      << floor << " MiB (" << peak / floor << " x)\n";
            state.SetIterationTime(seconds);
            countFrames(state, all, peak);
            state.counters["goal_MiB"] = goal;
            state.counters["bare_MiB"] = floor;
            state.SetLabel("window " + window->size());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

} // namespace

#define WINDOW_FIGURES(size, screen)                                                                                   \
    BENCHMARK_CAPTURE(windowStartUp, size, screen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(launches); \
    BENCHMARK_CAPTURE(windowWaiting, size, screen)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);          \
    BENCHMARK_CAPTURE(windowWholeGame, size, screen)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)

WINDOW_FIGURES(540x960, canvasSize);
WINDOW_FIGURES(1080x1920, phoneSize);

#endif
