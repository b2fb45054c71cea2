#pragma once

#include "core/Game.h"

namespace zestwick {

/// A help button, the panel it opens and the panel's close button.
struct HelpPanel {
    const char* button;
    const char* panel;
    const char* close;
};

inline constexpr HelpPanel letterChoiceHelp{"helpxx", "helpscreen1", "helpclearx"};
inline constexpr HelpPanel wordHelp{"helpxx2", "helpscreen2", "helpclearx2"};

inline void openHelp(Game& g, const HelpPanel& help) {
    g.display.show(help.panel);
    g.display.show(help.close);
    g.display.hide(help.button);
}

inline void closeHelp(Game& g, const HelpPanel& help) {
    g.display.hide(help.panel);
    g.display.hide(help.close);
    g.display.show(help.button);
}

} // namespace zestwick
