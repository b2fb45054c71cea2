#include "TestGame.h"

#include "app/HeadlessDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

using namespace zestwick;

namespace {

struct ScriptRun {
    int status;
    std::string out;
    std::string err;
};

ScriptRun runScript(const std::string& script, const std::vector<KeyValueStore::Entry>& records = {}) {
    test::TestGame t;
    t.store.setAll(records);
    t->start();
    std::istringstream in(script);
    std::ostringstream out, err;
    HeadlessDriver driver(*t, out, err);
    int status = driver.run(in);
    return {status, out.str(), err.str()};
}

} // namespace

TEST(HeadlessDriver, RunsToTheFirstHoldAndDumpsTheState) {
    ScriptRun r = runScript("# start-up\nrun\nexpect-held\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_TRUE(dump["held"].get<bool>());
    EXPECT_EQ(dump["state"]["turns"], 10);
    EXPECT_EQ(dump["state"]["gameletters"], nlohmann::json(std::vector<std::string>(9, "")));
    EXPECT_EQ(dump["state"]["xf12"], 0);
    EXPECT_EQ(dump["state"]["wordza2a"], "");
    EXPECT_TRUE(dump["objects"].contains("backgroundrainbow"));
    EXPECT_TRUE(dump.contains("adverts"));
}

TEST(HeadlessDriver, ExitStatuses) {
    struct Case {
        std::string script;
        int status;
        std::string message;
        bool oddRecordWord = false; // the store holds a record word that is not UTF-8
    };
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const Case cases[] = {
        {"tick 2\nexpect-position 3\n", 0, ""},
        {"tick\nexpect-position 7\n", 1, "script line 2: expectation failed"},
        {"tick\nexpect-state turns 9\n", 1, "turns is 10, expected 9"},
        {"frobnicate\n", 2, "script line 1: unknown command frobnicate"},
        {"tick many\n", 2, "script line 1: tick takes"},
        {"tap nosuchobject\n", 2, "no display object named nosuchobject"},
        {"run 1\n", 1, "did not hold within 1 ticks"},
        {"tick 108001\n", 2, "script line 1: tick takes an optional count of ticks, at most 108000"},
        {"tick 99999999999999\n", 2, "script line 1: tick takes an optional count of ticks, at most 108000"},
        {"run 108001\n", 2, "script line 1: run takes an optional largest count of ticks, at most 108000"},
        {"shot frame.jpg\n", 2, "script line 1: shot takes the path of a PNG file, ending in .png"},
        {"shot frame\n", 2, "ending in .png"},
        {"expect-text startappx gentexty\n", 0, ""},
        {"tap startappx\n", 0, "not placed or not shown"},
        {"expect-state titleletters " + nested(65000) + "\n", 2, "script line 1: expect-state takes a JSON value"},
        {"expect-state titleletters " + nested(16) + "\n", 1, "titleletters is"},
        {"run\nexpect-text startappx gentexty Press to start\r\n", 0, ""},
        {"run\nexpect-text startappx gentexty Press to start  # the label\n", 0, ""},
        {"run\nexpect-text\vstartappx gentexty\vPress to start\n", 0, ""},
        {"run\nexpect-text startappx gentexty \"Press to start\"\n", 0, ""},
        {"run\nexpect-text startappx gentexty Press  to start\n", 1, "expected \"Press  to start\""},
        {"run\ntap startappx\nrun\ndump\nexpect-state wordzb1 \"cat\"\n", 1, "wordzb1 is \"\xef\xbf\xbd", true},
    };
    const Bytes oddWord = {0xff, 'c', 'a', 't', 0xc3, ' ', ' ', ' '};
    for (const auto& c : cases) {
        ScriptRun r =
            c.oddRecordWord ? runScript(c.script, {{"testels", {'0'}}, {"wordb1", oddWord}}) : runScript(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << r.err;
        std::istringstream dumps(r.out);
        for (std::string line; std::getline(dumps, line);)
            EXPECT_TRUE(nlohmann::json::accept(line)) << c.script << line;
    }
}

// A line of a megabyte is repeated in a message only as far as its start.
TEST(HeadlessDriver, AMessageRepeatsOnlyTheStartOfALongLine) {
    const std::string huge(1 << 20, 'x');
    struct Case {
        std::string script;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {huge + "\n", 2, "script line 1: unknown command xxx"},
        {"tick " + huge + "\n", 2, "script line 1: tick takes"},
        {"tap " + huge + "\n", 2, "script line 1: there is no display object named xxx"},
        {"run\nexpect-text startappx gentexty " + huge + "\n", 1, "script line 2: expectation failed: startappx"},
        {"run\nexpect-state turns \"" + huge + "\"\n", 1, "script line 2: expectation failed: turns"},
    };
    for (const auto& c : cases) {
        ScriptRun r = runScript(c.script);
        std::string start = c.script.substr(0, 40);
        EXPECT_EQ(r.status, c.status) << start;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << start << r.err.substr(0, 200);
        EXPECT_LT(r.err.size(), 2000u) << start;
        EXPECT_NE(r.err.find("... (1048"), std::string::npos) << start << r.err.substr(0, 200);
    }
}

TEST(HeadlessDriver, TheExecutableReadsItsScriptFromStandardInput) {
    std::string command = std::string("printf 'run\\ndump\\nbogus\\n' | ") + ZESTWICK_EXECUTABLE +
                          " --headless --seed 7 --script - 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_TRUE(nlohmann::json::parse(out.substr(0, out.find('\n')))["held"].get<bool>());
}
