#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zestwick {

/// What the command line asks for.
struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> keyFile; // the record store's key, when not the one beside the store
    std::optional<std::string> script; // "-" for standard input
    std::optional<std::string> trace;
    std::string error; // set when the command line cannot be used; says what was expected
};

CommandLine parseCommandLine(const std::vector<std::string>& args);

inline constexpr const char* usage =
    "usage: zestwick [--data-dir DIR] [--key-file FILE] [--seed N] [--trace FILE]\n"
    "       zestwick --headless [--seed N] [--data-dir DIR] [--key-file FILE] [--trace FILE] --script FILE|-\n"
    "The first form opens the game in a window; the second plays a script of commands (see the README).\n";

} // namespace zestwick
