#include "game/WordCheck.h"

#include <algorithm>

namespace zestwick {

namespace {
constexpr std::size_t leadingCopies = 5;
}

bool inWordList(const WordList& list, std::string_view word) {
    if (list.size() <= leadingCopies)
        return false;
    return std::find(list.begin() + leadingCopies, list.end(), word) != list.end();
}

} // namespace zestwick
