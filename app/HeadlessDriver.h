#pragma once

#include "core/Game.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace zestwick {

/// Plays the game from a script, one command per line, running each line as soon as it arrives
/// so that another program can play through a pipe. Output is flushed after every command.
///
///   tick [N]        N display ticks (default 1; at most 108000)
///   run [MAX]       tick until the sequence holds, at most MAX ticks (default 5000; at most 108000)
///   tap NAME        a tap on a display object (does nothing on one that is not placed or shown)
///   tap-at X Y      a tap at a logical point, through the window's hit test
///   deactivate | activate
///   expect-position N | expect-held | expect-text NAME FIELD TEXT | expect-state FIELD JSON
///   dump            one JSON line: position, held, state, objects, adverts
///   shot FILE.png   the current frame as the window would draw it
/// '#' starts a comment; words are separated by any white space. TEXT and JSON are the rest of the
/// line, trimmed, inner spaces kept; a TEXT that begins with '"' is a JSON string. JSON may nest at
/// most 16 arrays and objects deep. Exit status: 0 success, 1 a failed expectation, 2 a bad command.
class HeadlessDriver {
public:
    /// Writes a PNG of the current frame; false (with a message on the error stream) when it cannot.
    using ShotWriter = std::function<bool(const std::string& path)>;

    HeadlessDriver(Game& game, std::ostream& out, std::ostream& err, ShotWriter shots = {});

    /// Runs the script to its end, to the first failure, or until the game asks to close.
    int run(std::istream& script);

private:
    int execute(const std::string& line, int number);

    Game& game_;
    std::ostream& out_;
    std::ostream& err_;
    ShotWriter shots_;
};

} // namespace zestwick
