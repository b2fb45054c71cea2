#pragma once

#include "core/State.h"
#include "platform/Display.h"

#include <nlohmann/json.hpp>

namespace zestwick {

/// Every field of the state object by its name, as JSON values.
nlohmann::json stateToJson(const State& state);

/// Every display object that the current position places, by name.
nlohmann::json placedObjectsToJson(const Display& display);

} // namespace zestwick
