#pragma once

#include "core/State.h"

#include <string_view>

namespace zestwick {

/// Whether a lowercase word stands in a word list. The first five entries only repeat words that
/// come again later in the list, so the check starts at the sixth.
bool inWordList(const WordList& list, std::string_view word);

} // namespace zestwick
