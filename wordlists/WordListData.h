#pragma once

#include <string_view>

namespace zestwick {

/// The built-in entries of the word list of one initial letter, 'a' to 'z': its five leading
/// copies, then its distinct words in ascending order, each entry ended by '\n'. Constant data
/// embedded at build time from wordlists/a.txt to z.txt. Any other character gives an empty view.
std::string_view builtInWordList(char initial);

} // namespace zestwick
