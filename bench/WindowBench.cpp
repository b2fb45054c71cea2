// The real window as a player launches it: the time from the process's start to its first frame,
// its peak memory, and the processor time it takes while it waits on each screen. It plays on the
// display that DISPLAY names, else on an Xvfb of its own, whose screen opens the window at the
// canvas's own 540 x 960. Screens past the start are reached by clicks (xdotool) placed from the
// same game played alongside in-process from the same seed, whose draws are the window's.
#ifdef ZESTWICK_HAS_WINDOW

#include "WindowOnX.h"
#include "app/Game.h"
#include "platform/DesktopAdverts.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"
#include "platform/sdl/Letterbox.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <vector>

using namespace zestwick;
using namespace zestwick::bench;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t seed = 11;
constexpr auto idleSpan = 10s; // the processor time is read over this long on each screen
constexpr auto settling = 2s;  // after a screen is reached, before its idle span
constexpr int launches = 9;    // for the start-up figures, after one that creates the records

/// The same game as the window's, played in-process from the same seed: where each object is.
struct Twin {
    Twin() : random(seed), adverts(advertLog) {
        game = std::make_unique<Game>(
            Platform{.store = store,
                     .random = random,
                     .adverts = adverts,
                     .advertSettings = {.publisherId = defaultPublisherId, .adUnitId = defaultAdUnitId}});
        game->start();
        runToHold();
    }
    void runToHold() {
        for (int tick = 0; tick < 5000 && !game->sequence.held(); ++tick)
            game->tick();
    }
    int position() const { return game->sequence.current(); }

    MemoryStore store;
    SeededRandom random;
    std::ostringstream advertLog;
    DesktopAdverts adverts;
    std::unique_ptr<Game> game;
};

/// One launch of the game's window, from its start to its first frame, on a data directory.
class LaunchedWindow {
public:
    explicit LaunchedWindow(const fs::path& dataDirectory) : trace_(dataDirectory / "trace.jsonl") {
        XDisplay& display = XDisplay::get();
        fs::remove(trace_);
        display.watchNewWindows();
        Clock::time_point launched = Clock::now();
        process_ = std::make_unique<Process>(
            std::vector<std::string>{ZESTWICK_EXECUTABLE, "--seed", std::to_string(seed), "--data-dir",
                                     dataDirectory.string(), "--trace", trace_.string()},
            display.name());
        frame_ = display.firstFrame(*process_, 20s);
        firstFrameMilliseconds_ = std::chrono::duration<double, std::milli>(frame_.at - launched).count();
    }

    /// From the process's start to the first frame on the display.
    double firstFrameMilliseconds() const { return firstFrameMilliseconds_; }
    std::string size() const { return std::to_string(frame_.width) + " x " + std::to_string(frame_.height); }

    double peakResidentMiB() const {
        std::ifstream status("/proc/" + std::to_string(process_->pid()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:"))
                return std::stod(line.substr(6)) / 1024.0;
        throw Unmeasurable("no VmHWM in /proc for the window");
    }

    /// User and system time of the window's process so far.
    double processorSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(process_->pid()) + "/stat");
        std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        std::istringstream fields(all.substr(all.rfind(')') + 2)); // the program's name may hold spaces
        std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
        if (field.size() < 13)
            throw Unmeasurable("cannot read the window's /proc/PID/stat");
        // utime and stime, the file's fields 14 and 15; its field 3 is at index 0 here.
        return (std::stod(field[11]) + std::stod(field[12])) / double(sysconf(_SC_CLK_TCK));
    }

    /// A left click at a canvas point, as a player's.
    void click(double canvasX, double canvasY) {
        sdl::Point p = sdl::Letterbox(frame_.width, frame_.height).windowPoint({canvasX, canvasY});
        Process xdotool({"xdotool", "mousemove", "--sync", std::to_string(frame_.left + int(p.x)),
                         std::to_string(frame_.top + int(p.y)), "click", "1"},
                        XDisplay::get().name());
        if (xdotool.wait() != 0)
            throw Unmeasurable("xdotool could not click the window");
    }

    /// The game's trace so far.
    std::vector<nlohmann::json> trace() const {
        std::vector<nlohmann::json> entries;
        std::ifstream file(trace_);
        for (std::string line; std::getline(file, line);)
            if (auto entry = nlohmann::json::parse(line, nullptr, false); !entry.is_discarded())
                entries.push_back(entry);
        return entries;
    }

    /// Waits until the trace so far satisfies `done`.
    template <typename Done> void waitForTrace(Done done, const std::string& what) {
        for (auto deadline = Clock::now() + 60s; Clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
            if (done(trace()))
                return;
            if (!process_->running())
                throw Unmeasurable("the window ended while waiting for " + what);
        }
        throw Unmeasurable("the window never showed " + what);
    }

private:
    fs::path trace_;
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

void windowStartUp(benchmark::State& state) {
    try {
        ScratchDirectory data;
        LaunchedWindow{data.path}; // the first launch creates the records
        std::vector<double> milliseconds, mebibytes;
        std::string size;
        for (auto _ : state) {
            // Spaced as a player's launches are: one on the heels of the last one's exit takes some
            // 15 ms longer to start SDL's video.
            std::this_thread::sleep_for(500ms);
            LaunchedWindow window(data.path);
            std::this_thread::sleep_for(500ms); // the start screen animating
            milliseconds.push_back(window.firstFrameMilliseconds());
            mebibytes.push_back(window.peakResidentMiB());
            state.SetIterationTime(milliseconds.back() / 1000);
            size = window.size();
        }
        state.counters["median_ms"] = median(milliseconds);
        state.counters["worst_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
        state.counters["goal_ms"] = 150;
        state.counters["peak_MiB"] = median(mebibytes);
        state.counters["goal_MiB"] = 40;
        state.SetLabel("window " + size + " on " + XDisplay::get().name());
    } catch (const Unmeasurable& e) {
        state.SkipWithError(e.what());
    }
}

enum class Screen { Start, Menu, Word, Score, SetPage, Wall };

/// Plays the window and its twin to a screen, with the clicks a player would make.
class Route {
public:
    explicit Route(LaunchedWindow& window) : window_(window) { holdsAt(3); }

    void to(Screen screen) {
        if (screen >= Screen::Menu)
            tapAndHold("startappx");
        if (screen >= Screen::Word) {
            tapAndHold("startgame");
            for (int draw = 0; twin_.position() != 221; ++draw) {
                if (draw == 20)
                    throw Unmeasurable("the letter choice never reached the word screen");
                tapAndHold(draw % 2 ? "Vowel" : "Consonant");
            }
        }
        if (screen >= Screen::Score) {
            for (int slot : aWord())
                tapAndHold("button_" + std::to_string(slot));
            tapAndHold("Submit");
            if (twin_.position() != 236)
                throw Unmeasurable("the word was not taken");
        }
        if (screen >= Screen::SetPage) {
            tapAndHold("continueit");
            tapAndHold("menuxx");
            tapAndHold("achievements");
        }
        if (screen >= Screen::Wall)
            tapAndHold(wallButton());
    }

private:
    // A tap is traced once its handlers have run, jumps and all; a hold reached by playing on is
    // the last position traced once the window stands there.
    void tapAndHold(const std::string& object) {
        Game& game = *twin_.game;
        Rect r = game.display.absoluteRect(game.display.object(object));
        window_.click(r.x + r.w / 2.0, r.y + r.h / 2.0);
        if (!game.tap(object))
            throw Unmeasurable(object + " is not there to tap at position " + std::to_string(twin_.position()));
        twin_.runToHold();
        std::size_t taps = ++taps_;
        window_.waitForTrace(
            [taps](const std::vector<nlohmann::json>& trace) {
                return std::size_t(std::count_if(trace.begin(), trace.end(),
                                                 [](const auto& e) { return e["event"] == "tap"; })) >= taps;
            },
            "a tap on " + object);
        holdsAt(twin_.position());
    }

    void holdsAt(int position) {
        window_.waitForTrace(
            [position](const std::vector<nlohmann::json>& trace) {
                auto last =
                    std::find_if(trace.rbegin(), trace.rend(), [](const auto& e) { return e["event"] == "position"; });
                return last != trace.rend() && (*last)["position"] == position;
            },
            "position " + std::to_string(position));
    }

    /// The rack slots of a word of the twin's dictionary on its word screen, longest first.
    std::vector<int> aWord() const {
        const State& s = twin_.game->state;
        const WordList* lists[] = {&s.worda, &s.wordb, &s.wordc, &s.wordd, &s.worde, &s.wordf, &s.wordg,
                                   &s.wordh, &s.wordi, &s.wordj, &s.wordk, &s.wordl, &s.wordm, &s.wordn,
                                   &s.wordo, &s.wordp, &s.wordq, &s.wordr, &s.words, &s.wordt, &s.wordu,
                                   &s.wordv, &s.wordw, &s.wordx, &s.wordy, &s.wordz};
        std::unordered_set<std::string> words;
        for (const WordList* list : lists)
            words.insert(list->begin(), list->end());
        std::vector<int> slots{1, 2, 3, 4, 5, 6, 7, 8};
        for (std::size_t length = 8; length >= 3; --length) {
            std::sort(slots.begin(), slots.end());
            do {
                std::string word;
                for (std::size_t k = 0; k < length; ++k)
                    word += s.gameletters[slots[k]];
                if (words.contains(word))
                    return {slots.begin(), slots.begin() + long(length)};
            } while (std::next_permutation(slots.begin(), slots.end()));
        }
        throw Unmeasurable("no word in the rack");
    }

    /// The set page's own "Wall" button.
    std::string wallButton() const {
        const Display& display = twin_.game->display;
        for (const auto& object : display.objects())
            if (object.spec->name.starts_with("wall") && display.visible(object) && !object.handlers.empty())
                return object.spec->name;
        throw Unmeasurable("no Wall button on the set page");
    }

    LaunchedWindow& window_;
    Twin twin_;
    std::size_t taps_ = 0;
};

void windowIdle(benchmark::State& state, Screen screen, double goalPercent) {
    try {
        for (auto _ : state) {
            ScratchDirectory data;
            LaunchedWindow window(data.path);
            Route(window).to(screen);
            std::size_t reached = window.trace().size();
            std::this_thread::sleep_for(settling);
            double before = window.processorSeconds();
            auto start = Clock::now();
            std::this_thread::sleep_for(idleSpan);
            double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            double percent = 100 * (window.processorSeconds() - before) / seconds;
            auto entries = window.trace();
            for (std::size_t k = reached; k < entries.size(); ++k)
                if (entries[k]["event"] == "deactivate")
                    throw Unmeasurable("the window lost its focus while it was measured");
            state.SetIterationTime(seconds);
            state.counters["cpu_percent"] = percent;
            state.counters["goal_percent"] = goalPercent;
            state.counters["peak_MiB"] = window.peakResidentMiB();
            state.SetLabel("window " + window.size());
        }
    } catch (const Unmeasurable& e) {
        state.SkipWithError(e.what());
    }
}

} // namespace

BENCHMARK(windowStartUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(launches);
BENCHMARK_CAPTURE(windowIdle, StartScreen, Screen::Start, 5)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(windowIdle, MainMenu, Screen::Menu, 5)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(windowIdle, WordScreen, Screen::Word, 0)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(windowIdle, ScoreScreen, Screen::Score, 5)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(windowIdle, SetPage, Screen::SetPage, 5)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(windowIdle, MysteryWall, Screen::Wall, 5)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

#endif
