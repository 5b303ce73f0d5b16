// What the battle model needs of the screens that lead to a battle.
#pragma once

#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/Message.h"

#include <cstdint>
#include <vector>

enum class OriginScreen { StageMap, Peach, Tower };

// Whether the screen is open, or kept for the return from a battle.
bool IsScreenKept(OriginScreen screen);

// A hero of the two scripted battles, as the guide's table gives it.
struct _NEWBIE_BATTLE_HERO_INFO {
    uint32_t heroId = 0;
    uint8_t level = 0;
    uint8_t stars = 0;
    uint32_t quality = 0;
};

// A side's heroes of the two scripted battles.
const std::vector<_NEWBIE_BATTLE_HERO_INFO>& GetNewbieBattleCast(eCampType camp);

// A wait for `reply`, under the request-wait overlay.
void ShowRequestWait(MsgKey reply);
// The loading screen, which opens the battle that Scene holds.
void ShowBattleLoading();
