#include "app/HeadlessDriver.h"

#include "core/StateJson.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iterator>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace zestwick {

namespace {

constexpr int ok = 0;
constexpr int failedExpectation = 1;
constexpr int badCommand = 2;

/// The most ticks one `tick` or `run` plays: an hour of play at 30 ticks a second, so that no
/// mistyped count keeps a script busy for days.
constexpr long mostTicks = 108000;

/// The most of a script's text that a message repeats.
constexpr std::size_t longestEcho = 400;

/// The text as a message repeats it: whole when short, else its start.
std::string echo(const std::string& text) {
    if (text.size() <= longestEcho)
        return text;
    return text.substr(0, longestEcho) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::optional<long> parseNumber(const std::string& word) {
    long value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

/// What follows the first `words` words of a line, without the white space around it; the
/// spaces inside it are kept as they are.
std::string restAfter(const std::string& line, int words) {
    auto at = line.begin();
    for (int i = 0; i < words; ++i)
        at = std::find_if(std::find_if_not(at, line.end(), isSpace), line.end(), isSpace);
    at = std::find_if_not(at, line.end(), isSpace);
    auto end = std::find_if_not(line.rbegin(), std::make_reverse_iterator(at), isSpace).base();
    return {at, end};
}

/// No state field nests deeper; deeper input could exhaust the stack when it is compared or printed.
constexpr int deepestJson = 16;

/// The JSON value of a text, or nothing when it is not one or nests arrays and objects deeper than
/// `deepestJson`.
std::optional<nlohmann::json> parseJson(const std::string& text) {
    using Event = nlohmann::json::parse_event_t;
    bool tooDeep = false;
    auto keepDepth = [&](int depth, Event event, nlohmann::json&) {
        tooDeep = tooDeep || ((event == Event::array_start || event == Event::object_start) && depth >= deepestJson);
        return !tooDeep;
    };
    nlohmann::json value = nlohmann::json::parse(text, keepDepth, false);
    if (tooDeep || value.is_discarded())
        return std::nullopt;
    return value;
}

/// One line of JSON; bytes that are not UTF-8 (a record word as the store holds it) are replaced.
std::string oneLine(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// One line of a script as its command sees it: the words after the command, the game and the
/// streams it plays with, and how it reports a bad command or a failed expectation.
struct ScriptLine {
    Game& game;
    std::ostream& out;
    std::ostream& err;
    const HeadlessDriver::ShotWriter& shots;
    const std::string& raw; // as the script gave it
    std::string line;       // without its comment
    int number;
    std::vector<std::string> args;

    int bad(const std::string& expected) const {
        err << "script line " << number << ": " << echo(expected) << " (got: " << echo(raw) << ")\n";
        return badCommand;
    }
    int failed(const std::string& what) const {
        err << "script line " << number << ": expectation failed: " << echo(what) << '\n';
        return failedExpectation;
    }
    /// The one optional count of ticks, `fallback` when there is none; nothing when it is not one.
    std::optional<long> count(long fallback) const {
        if (args.empty())
            return fallback;
        auto n = args.size() == 1 ? parseNumber(args[0]) : std::nullopt;
        return n && *n >= 0 && *n <= mostTicks ? n : std::nullopt;
    }
};

int tick(const ScriptLine& s) {
    auto n = s.count(1);
    if (!n)
        return s.bad("tick takes an optional count of ticks, at most " + std::to_string(mostTicks));
    for (long i = 0; i < *n && !s.game.exitRequested(); ++i)
        s.game.tick();
    return ok;
}

int run(const ScriptLine& s) {
    auto max = s.count(5000);
    if (!max)
        return s.bad("run takes an optional largest count of ticks, at most " + std::to_string(mostTicks));
    for (long i = 0; i < *max && !s.game.sequence.held(); ++i)
        s.game.tick();
    if (!s.game.sequence.held())
        return s.failed("the sequence did not hold within " + std::to_string(*max) + " ticks (at position " +
                        std::to_string(s.game.sequence.current()) + ")");
    return ok;
}

int tap(const ScriptLine& s) {
    if (s.args.size() != 1)
        return s.bad("tap takes the name of a display object");
    try {
        if (!s.game.tap(s.args[0]))
            s.err << "script line " << s.number << ": " << echo(s.args[0])
                  << " is not placed or not shown here; the tap does nothing\n";
    } catch (const std::out_of_range&) {
        return s.bad("there is no display object named " + s.args[0]);
    }
    return ok;
}

int tapAt(const ScriptLine& s) {
    auto x = s.args.size() == 2 ? parseNumber(s.args[0]) : std::nullopt;
    auto y = s.args.size() == 2 ? parseNumber(s.args[1]) : std::nullopt;
    if (!x || !y)
        return s.bad("tap-at takes a logical point X Y");
    if (!s.game.tapAt(static_cast<double>(*x), static_cast<double>(*y)))
        s.err << "script line " << s.number << ": the tap at " << *x << ' ' << *y << " reached nothing\n";
    return ok;
}

int deactivate(const ScriptLine& s) {
    if (!s.args.empty())
        return s.bad("deactivate takes no argument");
    s.game.deactivate();
    return ok;
}

int activate(const ScriptLine& s) {
    if (!s.args.empty())
        return s.bad("activate takes no argument");
    s.game.activate();
    return ok;
}

int expectPosition(const ScriptLine& s) {
    auto n = s.args.size() == 1 ? parseNumber(s.args[0]) : std::nullopt;
    if (!n)
        return s.bad("expect-position takes a position number");
    if (s.game.sequence.current() != *n)
        return s.failed("position " + std::to_string(s.game.sequence.current()) + ", expected " + s.args[0]);
    return ok;
}

int expectHeld(const ScriptLine& s) {
    if (!s.args.empty())
        return s.bad("expect-held takes no argument");
    if (!s.game.sequence.held())
        return s.failed("the sequence plays at position " + std::to_string(s.game.sequence.current()));
    return ok;
}

int expectText(const ScriptLine& s) {
    if (s.args.size() < 2)
        return s.bad("expect-text takes an object name, a text field name and the text");
    std::string expected = restAfter(s.line, 3);
    if (expected.starts_with('"')) {
        auto quoted = parseJson(expected);
        if (!quoted || !quoted->is_string())
            return s.bad("expect-text takes the text as it is, or as one JSON string");
        expected = quoted->get<std::string>();
    }
    try {
        const std::string& shown = s.game.display.text(s.args[0], s.args[1]);
        if (shown != expected)
            return s.failed(s.args[0] + " " + s.args[1] + " shows \"" + shown + "\", expected \"" + expected + "\"");
    } catch (const std::out_of_range& error) {
        return s.bad(error.what());
    }
    return ok;
}

int expectState(const ScriptLine& s) {
    if (s.args.size() < 2)
        return s.bad("expect-state takes a field name and a JSON value");
    auto expected = parseJson(restAfter(s.line, 2));
    if (!expected)
        return s.bad("expect-state takes a JSON value, nested at most " + std::to_string(deepestJson) +
                     " deep, after the field name");
    nlohmann::json state = stateToJson(s.game.state);
    if (!state.contains(s.args[0]))
        return s.bad("the state has no field named " + s.args[0]);
    if (state[s.args[0]] != *expected)
        return s.failed(s.args[0] + " is " + oneLine(state[s.args[0]]) + ", expected " + oneLine(*expected));
    return ok;
}

int dump(const ScriptLine& s) {
    if (!s.args.empty())
        return s.bad("dump takes no argument");
    nlohmann::json report = {
        {"position", s.game.sequence.current()},
        {"held", s.game.sequence.held()},
        {"state", stateToJson(s.game.state)},
        {"objects", placedObjectsToJson(s.game.display)},
        {"adverts", s.game.adverts.calls()},
    };
    s.out << oneLine(report) << '\n';
    return ok;
}

int shot(const ScriptLine& s) {
    if (s.args.size() != 1 || !s.args[0].ends_with(".png"))
        return s.bad("shot takes the path of a PNG file, ending in .png");
    if (!s.shots)
        return s.bad("this build draws no frames");
    return s.shots(s.args[0]) ? ok : failedExpectation;
}

/// A command of the script language and what runs it; its exit status, `ok` to go on.
struct Command {
    std::string_view name;
    int (*run)(const ScriptLine& line);
};

constexpr std::array<Command, 12> commands{{
    {"tick", tick},
    {"run", run},
    {"tap", tap},
    {"tap-at", tapAt},
    {"deactivate", deactivate},
    {"activate", activate},
    {"expect-position", expectPosition},
    {"expect-held", expectHeld},
    {"expect-text", expectText},
    {"expect-state", expectState},
    {"dump", dump},
    {"shot", shot},
}};

} // namespace

HeadlessDriver::HeadlessDriver(Game& game, std::ostream& out, std::ostream& err, ShotWriter shots)
    : game_(game), out_(out), err_(err), shots_(std::move(shots)) {}

int HeadlessDriver::run(std::istream& script) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        int status = execute(line, number);
        out_.flush();
        err_.flush();
        if (status != ok)
            return status;
        if (game_.exitRequested()) {
            err_ << "zestwick: \"Close this app\" ended the game at script line " << number << '\n';
            return ok;
        }
    }
    return ok;
}

int HeadlessDriver::execute(const std::string& rawLine, int number) {
    ScriptLine line{.game = game_, .out = out_, .err = err_, .shots = shots_, .raw = rawLine,
                    .line = rawLine.substr(0, rawLine.find('#')), .number = number, .args = {}};
    std::istringstream words(line.line);
    std::string command;
    if (!(words >> command))
        return ok;
    for (std::string word; words >> word;)
        line.args.push_back(word);
    auto found = std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.name == command; });
    if (found == commands.end())
        return line.bad("unknown command " + command);
    return found->run(line);
}

} // namespace zestwick
