#pragma once

#include "View/Widgets/IconView.h"

// Whatever can be won or bought has an id: a hero, an item, a chip or a currency. These take any of them.

// Shows the icon that suits the id in a widget of a layout, using the one already there if it can:
// `ShowReward(Get(kPrize), id, count).EnableTip()`. Id 0 shows nothing.
IconView& ShowReward(Widget& slot, uint32_t id, uint32_t count = 0);
// A new icon, for the caller to add: a 100 x 100 panel with the icon in it. With `tip`, holding it shows its tip.
Panel* CreateRewardIcon(uint32_t id, uint32_t count = 0, bool tip = false);

std::string RewardName(uint32_t id);
// "Name*3", as a list of prizes writes one; empty for id 0.
std::string RewardLine(uint32_t id, uint32_t count);
// The picture to stand beside an amount or in a line of text: a bare one where the id has it, as currencies do.
// Others are full size, so show it in an image that has a size.
std::string SmallRewardPicture(uint32_t id);
