#pragma once

#include "View/Framework/GameUILayer.h"

#include <span>

// A tab of a screen: its button, and the picture of it open that lies over the button.
struct Tab {
    int button;
    int open;
};

// What becomes of the open tab's button.
enum class OpenTabButton : uint8_t { Stays, Hidden, Disabled };

// Shows the tab whose button is `chosen` open, and the others closed; a tag of none of them closes all.
void ShowOpenTab(const GameUILayer& screen, std::span<const Tab> tabs, int chosen,
                 OpenTabButton button = OpenTabButton::Stays);
