#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace zestwick {

/// Appends one JSON line per entered position, tap, deactivation and activation, so that a run in
/// the real window can be checked afterwards.
class Trace {
public:
    /// Opens the file for appending; false when it cannot be opened.
    bool open(const std::string& path);

    void position(int position, bool held);
    void tap(std::string_view object, bool reached);
    void lifecycle(std::string_view event);

private:
    void write(const std::string& line);
    std::ofstream file_;
};

} // namespace zestwick
