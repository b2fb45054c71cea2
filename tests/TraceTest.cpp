// The trace of a run: every hold is written, whether a tick, a tap handler or a lifecycle handler
// made it, so that a trace never ends on a position that plays while the game waits.
#include "RoundFixture.h"
#include "TempDirectory.h"

#include "core/Positions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using namespace zestwick;

namespace {

std::vector<nlohmann::json> positionEvents(const std::filesystem::path& trace) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (auto entry = nlohmann::json::parse(line); entry["event"] == "position")
            lines.push_back(entry);
    return lines;
}

} // namespace

TEST(Trace, EveryHoldIsWrittenWhereverItIsMade) {
    test::TempDirectory directory;
    const auto file = directory.path / "trace.jsonl";
    test::Round r;
    Game& g = r.g();
    ASSERT_TRUE(g.trace.open(file.string()));
    auto last = [&] { return positionEvents(file).back(); };

    g.tap("Vowel"); // the draw jumps back to the letter choice, which holds at the next slot at once
    ASSERT_TRUE(g.sequence.held());
    EXPECT_EQ(last(), (nlohmann::json{{"event", "position"}, {"position", 219}, {"held", true}}));

    g.tap("menuxx"); // back to the menu, which holds on its first tick
    r.t.runToHold();
    EXPECT_EQ(last()["held"], true);
    EXPECT_EQ(last()["position"], positions::mainMenuScreen.last);

    g.tap("startgame");
    r.t.runToHold();
    EXPECT_EQ(last(), (nlohmann::json{{"event", "position"}, {"position", 219}, {"held", true}}));
    std::size_t before = positionEvents(file).size();
    g.tap("helpxx"); // a tap that changes no position writes none
    EXPECT_EQ(positionEvents(file).size(), before);
}
