// The game's window where there is no display to show it: the game says so and stops at once,
// rather than play on in a window that no one sees. Run as a player would start it.
#ifdef ZESTWICK_HAS_WINDOW

#include "TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

/// How a run of the game ended, and what it said.
struct Outcome {
    int status = -1;
    std::string output;
    bool wroteFiles = false; // anything in the data directory afterwards
};

/// The window started under `environment` (env's unsets, then its settings), ended by SIGTERM (which the game takes as a
/// close) if it still runs after `seconds`: a game that opens no window must have ended long before.
/// `--foreground`, because timeout otherwise sends its signal to the game and then again to the whole process
/// group, and a second termination signal ends the game at once (status 143) by design. A run that is to play is
/// given a few seconds: a signal that comes while the game is still starting ends it as the signal would.
Outcome startTheWindow(const std::string& environment, int seconds, const std::string& arguments = "") {
    zestwick::test::TempDirectory data;
    // The sanitizers would report the exit leaks of the system libraries that SDL loads.
    std::string command = "env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR " + environment + " ASAN_OPTIONS=detect_leaks=0" +
                          " timeout --foreground --preserve-status -s TERM " + std::to_string(seconds) + " " +
                          ZESTWICK_EXECUTABLE +
                          " --data-dir " + data.path.string() + " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        outcome.output.append(buffer, n);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.wroteFiles = !std::filesystem::is_empty(data.path);
    return outcome;
}

std::vector<nlohmann::json> linesOf(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

/// A display number that no X server answers on.
std::string goneDisplay() {
    for (int number = 500;; ++number)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            return ":" + std::to_string(number);
}

} // namespace

TEST(Window, WithNoDisplayTheGameSaysSoAndEnds) {
    struct Case {
        const char* name;
        std::string environment;
    };
    const Case cases[] = {
        {"no DISPLAY", "-u DISPLAY -u SDL_VIDEODRIVER"},
        {"a DISPLAY that no server answers", "-u SDL_VIDEODRIVER DISPLAY=" + goneDisplay()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = startTheWindow(c.environment, 10);
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_NE(outcome.output.find("cannot open a window"), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find("is a display available?"), std::string::npos) << outcome.output;
        EXPECT_FALSE(outcome.wroteFiles) << "a run refused for want of a display opened the store";
    }
}

TEST(Window, PlaysInSdlsOffscreenDriverWhenTheUserChoosesIt) {
    Outcome outcome = startTheWindow("-u DISPLAY SDL_VIDEODRIVER=offscreen", 5);
    EXPECT_EQ(outcome.status, 0) << "the game should have played until it was told to quit\n" << outcome.output;
    EXPECT_EQ(outcome.output.find("cannot open a window"), std::string::npos) << outcome.output;
}

// The benchmarks read the window's frame times from among the lines of its trace.
TEST(Window, WritesEachFrameTimeWhereAskedAmongTheTraceLines) {
    zestwick::test::TempDirectory files;
    const std::string trace = (files.path / "trace.jsonl").string();
    Outcome outcome = startTheWindow("-u DISPLAY SDL_VIDEODRIVER=offscreen ZESTWICK_FRAME_LOG=" + trace, 5, "--trace " + trace);
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    int position = 0, frames = 0;
    for (const auto& line : linesOf(trace)) {
        if (line["event"] == "position")
            position = line["position"];
        if (line["event"] != "frame")
            continue;
        ++frames;
        EXPECT_EQ(line["position"], position) << "a frame shows the position last entered";
        EXPECT_GT(line["ms"].get<double>(), 0);
    }
    EXPECT_GE(frames, 2) << "the start screen's backdrop moves, so there are frames after the first";
}

TEST(Window, WritesNoFrameTimeUnlessAskedAndPlaysOnWhereItCannot) {
    zestwick::test::TempDirectory files;
    const std::string trace = (files.path / "trace.jsonl").string();
    Outcome unasked = startTheWindow("-u DISPLAY -u ZESTWICK_FRAME_LOG SDL_VIDEODRIVER=offscreen", 5, "--trace " + trace);
    ASSERT_EQ(unasked.status, 0) << unasked.output;
    for (const auto& line : linesOf(trace))
        EXPECT_NE(line["event"], "frame");

    Outcome unwritable =
        startTheWindow("-u DISPLAY SDL_VIDEODRIVER=offscreen ZESTWICK_FRAME_LOG=" + files.path.string(), 5);
    EXPECT_EQ(unwritable.status, 0) << unwritable.output;
    EXPECT_NE(unwritable.output.find("cannot write the frame times to " + files.path.string()), std::string::npos)
        << unwritable.output;
}

#endif
