#pragma once

#include "platform/DisplayLayout.h"

#include <string>
#include <string_view>
#include <vector>

namespace zestwick::layout {

// Small builders that keep the layout tables short: families of alike objects are written once
// with "{}" (the number 1, 2, ...) or "{L}" (a letter) in their names, and placed at a step apart.

std::string replaced(std::string text, std::string_view pattern, std::string_view by);

/// count objects from `spec`, numbered from 1, each `dx`, `dy` further on (wrapping after `perRow`).
std::vector<ObjectSpec> numbered(const ObjectSpec& spec, int count, int dx, int dy = 0, int perRow = 0);
/// One object per letter of `letters`, with "{L}" in names replaced, each `dx` further on.
std::vector<ObjectSpec> lettered(const ObjectSpec& spec, std::string_view letters, int dx);

/// The label of a button: `gentexty` inside `gentextx`.
TextFieldSpec buttonLabel(int size = 28, std::string text = "");
/// The text of a letter tile: `texx` inside `textx`.
TextFieldSpec tileText();

/// The six set tabs ("page" A to F and `tabSuffix`), "Main menu" ("achmainmenu" and `suffix`) and
/// "Wall" ("wall" and `suffix`) of an achievement screen at `position`.
std::vector<ObjectSpec> achievementNavigation(int position, const std::string& tabSuffix, const std::string& suffix);

void append(std::vector<ObjectSpec>& to, std::vector<ObjectSpec> more);

} // namespace zestwick::layout
