#pragma once

#include "Common/Engine.h"
#include "Core/Color.h"

// The messages that several item screens show.
namespace ItemMsg {
enum : uint32_t { kMake = 10038, kSilverShort = 10039, kMaterialsShort = 10058 };
}

// Of a count or a price, by whether the player has that much.
constexpr Color3 AmountColor(bool enough) {
    constexpr Color3 kShortColor{255, 90, 74};
    return enough ? kWhite : kShortColor;
}
