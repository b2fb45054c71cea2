# Writes WordListData.cpp, which embeds the 26 built-in word lists (a.txt to z.txt) as one raw
# string literal each. Run by the build (wordlists/CMakeLists.txt) as
#   cmake -DWORD_LIST_DIR=<dir with a.txt..z.txt> -DOUTPUT=<file.cpp> -P EmbedWordLists.cmake

function(zestwick_embed_word_lists word_list_dir output)
  set(letters a b c d e f g h i j k l m n o p q r s t u v w x y z)
  set(literals "")
  foreach(letter IN LISTS letters)
    set(list_file "${word_list_dir}/${letter}.txt")
    if(NOT EXISTS "${list_file}")
      message(FATAL_ERROR "Word list ${list_file} is missing; run python3 tools/make_wordlists.py.")
    endif()
    file(READ "${list_file}" entries)
    # Only a-z and LF may stand in a list: that keeps the raw string's delimiter unbreakable.
    string(REGEX MATCH "[^a-z\n]" stray "${entries}")
    if(NOT stray STREQUAL "")
      message(FATAL_ERROR "Word list ${list_file} holds a character other than a-z and LF line ends; "
                          "rebuild it with python3 tools/make_wordlists.py.")
    endif()
    if(entries STREQUAL "" OR NOT entries MATCHES "\n$")
      message(FATAL_ERROR "Word list ${list_file} is empty or its last line has no LF; "
                          "rebuild it with python3 tools/make_wordlists.py.")
    endif()
    string(APPEND literals "    // ${letter}\n    R\"zwl(${entries})zwl\"sv,\n")
  endforeach()

  set(source "// Generated from wordlists/a.txt to z.txt by wordlists/EmbedWordLists.cmake. Do not edit.
#include \"wordlists/WordListData.h\"

#include <array>

namespace zestwick {
namespace {

using namespace std::string_view_literals;

// One list per initial letter, 'a' first.
constexpr auto builtInWordLists = std::to_array<std::string_view>({
${literals}});
static_assert(builtInWordLists.size() == 'z' - 'a' + 1);

}  // namespace

std::string_view builtInWordList(char initial) {
    if (initial < 'a' || initial > 'z') {
        return {};
    }
    return builtInWordLists[static_cast<std::size_t>(initial - 'a')];
}

}  // namespace zestwick
")

  file(WRITE "${output}" "${source}")
endfunction()

if(NOT DEFINED WORD_LIST_DIR OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "Usage: cmake -DWORD_LIST_DIR=<dir> -DOUTPUT=<file.cpp> -P EmbedWordLists.cmake")
endif()
zestwick_embed_word_lists("${WORD_LIST_DIR}" "${OUTPUT}")
