/*
 * Lookups that records offer on their own columns, each with a defined answer for input that
 * matches nothing.
 */
#include <algorithm>
#include <iterator>

#include "Data/Tables/HeroRecords.h"
#include "Data/Tables/ItemRecords.h"
#include "Data/Tables/StageRecords.h"

float _tagRES_STATUS::GetAblityValueByType(int ability, int dataType) const {
    for (const Effect& effect : effects) {
        // The first matching effect wins; later ones are not added to it.
        if (effect.ability == static_cast<float>(ability) && effect.dataType == static_cast<float>(dataType))
            return effect.value;
    }
    return 0;
}

uint32_t _tagRES_COST_INC::PriceAfter(uint32_t bought) const {
    // With 0 bought this gives prices[0]; from 15 on it stays at prices[15].
    return prices[std::min<size_t>(bought, std::size(prices) - 1)];
}

uint32_t _tagRES_BATTLE::GetBattleData(int column) const {
    switch (column) {
    case kBattleDataStaminaCost: return staminaCost;
    case kBattleDataStarStage: return starStage;
    case kBattleDataDailyLimit: return dailyLimit;
    case kBattleDataFirstWave:
    case kBattleDataSecondWave:
    case kBattleDataThirdWave: return fightIds[column - kBattleDataFirstWave];
    // A negative coordinate wraps to a large unsigned value; converting back to int32_t restores
    // it.
    case kBattleDataMapX: return static_cast<uint32_t>(mapX);
    case kBattleDataMapY: return static_cast<uint32_t>(mapY);
    default: return requiredLevel;
    }
}
