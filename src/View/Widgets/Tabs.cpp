/*
 * Compares each tab's button tag with the chosen one and sets its picture to match; Stays leaves
 * the buttons untouched.
 */
#include "View/Widgets/Tabs.h"

void ShowOpenTab(const GameUILayer& screen, std::span<const Tab> tabs, int chosen, OpenTabButton button) {
    for (const Tab& tab : tabs) {
        const bool open = tab.button == chosen;
        screen.SetWidgetVisible(tab.open, open);
        if (button == OpenTabButton::Hidden) screen.SetWidgetVisible(tab.button, !open);
        if (button == OpenTabButton::Disabled) screen.EnableWidgt(tab.button, !open);
    }
}
