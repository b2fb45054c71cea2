#include "app/HeadlessDriver.h"

#include "core/StateJson.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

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
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::istringstream words(line);
    std::string command;
    if (!(words >> command))
        return ok;
    std::vector<std::string> args;
    for (std::string word; words >> word;)
        args.push_back(word);

    auto bad = [&](const std::string& expected) {
        err_ << "script line " << number << ": " << echo(expected) << " (got: " << echo(rawLine) << ")\n";
        return badCommand;
    };
    auto failed = [&](const std::string& what) {
        err_ << "script line " << number << ": expectation failed: " << echo(what) << '\n';
        return failedExpectation;
    };
    auto count = [&](long fallback) -> std::optional<long> {
        if (args.empty())
            return fallback;
        auto n = args.size() == 1 ? parseNumber(args[0]) : std::nullopt;
        return n && *n >= 0 && *n <= mostTicks ? n : std::nullopt;
    };

    if (command == "tick") {
        auto n = count(1);
        if (!n)
            return bad("tick takes an optional count of ticks, at most " + std::to_string(mostTicks));
        for (long i = 0; i < *n && !game_.exitRequested(); ++i)
            game_.tick();
        return ok;
    }
    if (command == "run") {
        auto max = count(5000);
        if (!max)
            return bad("run takes an optional largest count of ticks, at most " + std::to_string(mostTicks));
        for (long i = 0; i < *max && !game_.sequence.held(); ++i)
            game_.tick();
        if (!game_.sequence.held())
            return failed("the sequence did not hold within " + std::to_string(*max) + " ticks (at position " +
                          std::to_string(game_.sequence.current()) + ")");
        return ok;
    }
    if (command == "tap") {
        if (args.size() != 1)
            return bad("tap takes the name of a display object");
        try {
            if (!game_.tap(args[0]))
                err_ << "script line " << number << ": " << echo(args[0])
                     << " is not placed or not shown here; the tap does nothing\n";
        } catch (const std::out_of_range&) {
            return bad("there is no display object named " + args[0]);
        }
        return ok;
    }
    if (command == "tap-at") {
        auto x = args.size() == 2 ? parseNumber(args[0]) : std::nullopt;
        auto y = args.size() == 2 ? parseNumber(args[1]) : std::nullopt;
        if (!x || !y)
            return bad("tap-at takes a logical point X Y");
        if (!game_.tapAt(static_cast<double>(*x), static_cast<double>(*y)))
            err_ << "script line " << number << ": the tap at " << *x << ' ' << *y << " reached nothing\n";
        return ok;
    }
    if (command == "deactivate" || command == "activate") {
        if (!args.empty())
            return bad(command + " takes no argument");
        command == "deactivate" ? game_.deactivate() : game_.activate();
        return ok;
    }
    if (command == "expect-position") {
        auto n = args.size() == 1 ? parseNumber(args[0]) : std::nullopt;
        if (!n)
            return bad("expect-position takes a position number");
        if (game_.sequence.current() != *n)
            return failed("position " + std::to_string(game_.sequence.current()) + ", expected " + args[0]);
        return ok;
    }
    if (command == "expect-held") {
        if (!args.empty())
            return bad("expect-held takes no argument");
        if (!game_.sequence.held())
            return failed("the sequence plays at position " + std::to_string(game_.sequence.current()));
        return ok;
    }
    if (command == "expect-text") {
        if (args.size() < 2)
            return bad("expect-text takes an object name, a text field name and the text");
        std::string expected = restAfter(line, 3);
        if (expected.starts_with('"')) {
            auto quoted = parseJson(expected);
            if (!quoted || !quoted->is_string())
                return bad("expect-text takes the text as it is, or as one JSON string");
            expected = quoted->get<std::string>();
        }
        try {
            const std::string& shown = game_.display.text(args[0], args[1]);
            if (shown != expected)
                return failed(args[0] + " " + args[1] + " shows \"" + shown + "\", expected \"" + expected + "\"");
        } catch (const std::out_of_range& error) {
            return bad(error.what());
        }
        return ok;
    }
    if (command == "expect-state") {
        if (args.size() < 2)
            return bad("expect-state takes a field name and a JSON value");
        auto expected = parseJson(restAfter(line, 2));
        if (!expected)
            return bad("expect-state takes a JSON value, nested at most " + std::to_string(deepestJson) +
                       " deep, after the field name");
        nlohmann::json state = stateToJson(game_.state);
        if (!state.contains(args[0]))
            return bad("the state has no field named " + args[0]);
        if (state[args[0]] != *expected)
            return failed(args[0] + " is " + oneLine(state[args[0]]) + ", expected " + oneLine(*expected));
        return ok;
    }
    if (command == "dump") {
        if (!args.empty())
            return bad("dump takes no argument");
        nlohmann::json dump = {
            {"position", game_.sequence.current()},
            {"held", game_.sequence.held()},
            {"state", stateToJson(game_.state)},
            {"objects", placedObjectsToJson(game_.display)},
            {"adverts", game_.adverts.calls()},
        };
        out_ << oneLine(dump) << '\n';
        return ok;
    }
    if (command == "shot") {
        if (args.size() != 1 || !args[0].ends_with(".png"))
            return bad("shot takes the path of a PNG file, ending in .png");
        if (!shots_)
            return bad("this build draws no frames");
        return shots_(args[0]) ? ok : failedExpectation;
    }
    return bad("unknown command " + command);
}

} // namespace zestwick
