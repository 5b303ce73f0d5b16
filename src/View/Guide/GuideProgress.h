#pragma once

#include "View/Guide/GuideStep.h"

#include <span>

// How far the player has come. The server keeps one byte a guide type, the number of its finished steps, in the
// player's stored values; the client only reads them.

constexpr bool IsMainGuideType(eNEWBIE_GUIDE_TYPE type) {
    return type >= NEWBIE_GUIDE_TYPE_EARLIER_STAGE && type <= NEWBIE_GUIDE_TYPE_NOISY_WELKIN_OPEN;
}

// The one-step guides, in the order in which they get their turn.
std::span<const eNEWBIE_GUIDE_TYPE> MinorGuideTypes();
// 0 for what is no guide type.
uint8_t GuideStepCount(eNEWBIE_GUIDE_TYPE type);
// The main type after this one, or none.
eNEWBIE_GUIDE_TYPE NextMainGuideType(eNEWBIE_GUIDE_TYPE type);

// The stored byte.
uint8_t GetGuideStepNum(eNEWBIE_GUIDE_TYPE type);
// A minor type's stored step; for a main type, the first unfinished step of the chain from that type on.
_GUIDE_PROGRESS GetCurrentGuideProgress(eNEWBIE_GUIDE_TYPE type);
// Where a player who left the game at `recorded` takes the guide up again. It may lie before or after it.
_GUIDE_PROGRESS GetInitExecuteGuideProgress(_GUIDE_PROGRESS recorded);
_GUIDE_PROGRESS GetNextGuideProgress(_GUIDE_PROGRESS progress);
