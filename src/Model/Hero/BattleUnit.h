// What a hero's formulas need to know of the battle it fights in.
#pragma once

#include <array>
#include <cstddef>

#include "Common/Engine.h"
#include "Model/Protocol/BattleTypes.h"

class Hero;
struct _tagRES_STATUS;

// The battle's units implement this.
class BattleUnit {
public:
    virtual eCampType getObjCamp() const = 0;
    virtual eSceneType GetSceneType() const = 0;
    // Adds what the line-ups' passive skills and the fate bonds give this unit.
    virtual void GetTeamPassiveSkillEffectValue(eABILITY_TYPE ability, int32_t& flat,
                                                int32_t& perTenThousand) const = 0;

protected:
    ~BattleUnit() = default;
};

// One status slot of a unit. Times are in 1/10000 s.
struct _tagBUFFER_INFO {
    bool Counts() const { return statusId != 0 && status != nullptr; }

    uint32_t statusId = 0;  // 0 = empty
    uint32_t value = 0;
    uint32_t remainingTime = 0;
    uint32_t timeToNextAction = 0;
    uint32_t skillId = 0;
    bool shown = false;
    const _tagRES_STATUS* status = nullptr;
    Weak<Hero> casterHero;
    BattleUnit* caster = nullptr;
};

using BufferSlots = std::array<_tagBUFFER_INFO, 5>;

// A passive skill that one hero lays on a whole line-up.
struct _tagPASSIVE_INFO {
    const _tagRES_STATUS* status = nullptr;
    Weak<Hero> hero;
    BattleUnit* unit = nullptr;
    uint8_t slot = 0;
};

// Adds the effect of a passive skill's status, if its first entry is of that ability.
void AddPassiveEffect(const _tagRES_STATUS& status, uint32_t skillLevel, eABILITY_TYPE ability, int32_t& flat,
                      int32_t& perTenThousand);
