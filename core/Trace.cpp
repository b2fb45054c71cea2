#include "core/Trace.h"

#include <nlohmann/json.hpp>

namespace zestwick {

bool Trace::open(const std::string& path) {
    file_.open(path, std::ios::app);
    return file_.is_open();
}

void Trace::write(const std::string& line) {
    if (file_.is_open())
        file_ << line << std::endl;
}

void Trace::position(int position, bool held) {
    write(nlohmann::json{{"event", "position"}, {"position", position}, {"held", held}}.dump());
}

void Trace::tap(std::string_view object, bool reached) {
    write(nlohmann::json{{"event", "tap"}, {"object", object}, {"reached", reached}}.dump());
}

void Trace::lifecycle(std::string_view event) { write(nlohmann::json{{"event", event}}.dump()); }

} // namespace zestwick
