#pragma once

#include <cstdint>

struct _tagPrayRewardItem;

// Asks for the heroes on offer, then opens the pray screen.
bool OpenPrayView();
// The draw's result, over the pray screen; an open one shows the new draw.
bool OpenPrayResultView(const _tagPrayRewardItem* items, uint32_t count);
