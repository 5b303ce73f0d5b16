#pragma once

// The guild's prize draw: each member's board of twelve goods under twelve boxes. The board is stocked anew every game
// day and on each reset; the day's draws and resets are the role's daily states.

#include <array>
#include <cstdint>

#include "Model/Protocol/Store.h"

namespace sandbox {

class Role;

struct PrizeBoard {
    static constexpr const char* kName = "factionprize";

    uint32_t day = 0;  // the game day it was stocked on
    std::array<uint32_t, kMallGoodsSlots> goodsIds{};
    std::array<uint8_t, kMallGoodsSlots> sold{};
    std::array<uint8_t, kMallGoodsSlots> opened{};

    void fields(auto& field) {
        field("day", day);
        field("goodsIds", goodsIds);
        field("sold", sold);
        field("opened", opened);
    }
};

// The role's board, stocked first when the day has none.
PrizeBoard& prizeBoardOf(Role& role);
// The answers to the shop requests of the prize draw's type: the board, and a reset for its price.
void showPrizeBoard(Role& role);
void resetPrizeBoard(Role& role);

}  // namespace sandbox
