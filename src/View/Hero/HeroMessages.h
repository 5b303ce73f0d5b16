// The refusals that both the hero screens and the server's replies give.
#pragma once

#include <cstdint>

namespace HeroMsg {
enum : uint32_t {
    kAtTopQuality = 10089,
    kSlotsNotFilled = 10090,
    kNotEnoughSouls = 10117,
    kNoSilverForStar = 10118,
    kAtTopStar = 10119,
};
}  // namespace HeroMsg
