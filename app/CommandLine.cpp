#include "app/CommandLine.h"

#include <charconv>

namespace zestwick {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < args.size())
                return args[++i];
            line.error = arg + " needs a value";
            return std::nullopt;
        };
        if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--seed") {
            if (auto text = value()) {
                std::uint64_t seed = 0;
                auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), seed);
                if (error != std::errc() || end != text->data() + text->size())
                    line.error = "--seed takes a whole number, not " + *text;
                else
                    line.seed = seed;
            }
        } else if (arg == "--data-dir") {
            line.dataDir = value();
        } else if (arg == "--key-file") {
            line.keyFile = value();
        } else if (arg == "--script") {
            line.script = value();
        } else if (arg == "--trace") {
            line.trace = value();
        } else {
            line.error = "unknown option " + arg;
        }
    }
    if (line.help)
        return line;
    if (line.error.empty() && line.headless && !line.script)
        line.error = "--headless needs --script FILE (or - for standard input)";
    if (line.error.empty() && !line.headless && line.script)
        line.error = "--script goes with --headless";
    return line;
}

} // namespace zestwick
