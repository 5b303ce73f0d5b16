#pragma once

#include "Model/Protocol/HeroRecords.h"
#include "Model/Protocol/RoleRecords.h"

inline constexpr size_t kRoadEscorts = 5;
inline constexpr size_t kEscortRobbers = 9;
inline constexpr uint32_t kEscortSeconds = 1800;

// One convoy.
struct [[gnu::packed]] HUSONG_tag {
    uint32_t roleId = 0;  // 0 = empty entry
    RoleName name;
    uint8_t level = 0;
    Padding<2> gapAfterLevel;
    uint32_t headCode = 0;
    uint8_t kind = 0;  // row of "husong_type"
    uint8_t stage = 0;
    Padding<3> unused;
    uint8_t timesRobbed = 0;
    uint8_t timesEncountered = 0;
    Padding<1> gapAfterTimes;
    uint32_t startTime = 0;
    WireArray<uint32_t, kEscortRobbers> robberIds;
};
static_assert(sizeof(HUSONG_tag) == 84);
WIRE_OFFSET(HUSONG_tag, timesRobbed, 41);

struct [[gnu::packed]] MSG_CG_HUSONG_HUSONGLIST_G2C : Message<MsgCategory::HuSong, 1> {
    HUSONG_tag escorts[kRoadEscorts];
};
static_assert(sizeof(MSG_CG_HUSONG_HUSONGLIST_G2C) == 422);

struct [[gnu::packed]] MSG_CG_HUSONG_CHECK_G2C : Message<MsgCategory::HuSong, 7> {
    uint32_t roleId = 0;
    TeamHeroRecords heroes;
};
static_assert(sizeof(MSG_CG_HUSONG_CHECK_G2C) == 926);

struct [[gnu::packed]] MSG_CG_HUSONG_ROBEND_G2C : Message<MsgCategory::HuSong, 10> {
    uint32_t roleId = 0;
    WireArray<uint32_t, kEscortRobbers> robberIds;
    uint8_t timesRobbed = 0;
    uint8_t timesEncountered = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_ROBEND_G2C) == 44);

struct [[gnu::packed]] MSG_CG_HUSONG_ENMYLIST_G2C : Message<MsgCategory::HuSong, 12> {
    HUSONG_tag escorts[kEscortRobbers];
};
static_assert(sizeof(MSG_CG_HUSONG_ENMYLIST_G2C) == 758);
