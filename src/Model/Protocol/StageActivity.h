#pragma once

#include "Model/Protocol/HeroTypes.h"
#include "Model/Protocol/Message.h"
#include "Model/Protocol/StoredValues.h"

// Which checkpoints of the peach garden or the tower are open, or the one a player chose.
enum class eACTIVITY_CHECKPOINT : uint32_t {
    None = 0,
    PeachBoth = 2,
    PeachSky = 3,
    PeachGround = 4,
    TowerAll = 6,
    TowerPhysical = 7,
    TowerMagic = 8,
    TowerFar = 9,
};

// What is fixed about one checkpoint: its stages ("ta_base" ids group x 10000 + number), the stored value that counts
// today's entries, how many a day, the line-up it is fought with and the armature on its panel.
struct ActivityCheckpointRule {
    eACTIVITY_CHECKPOINT checkpoint;
    bool tower;
    uint32_t stageGroup;
    eUSERDWORDVAL_TYPE entries;
    uint32_t dailyEntries;
    TEAM_TYPE lineUp;
    uint32_t armature;
};

// clang-format off
inline constexpr ActivityCheckpointRule kActivityCheckpoints[] = {
    {eACTIVITY_CHECKPOINT::PeachSky,      false, 4, eUSERDWORDVAL_TYPE::PeachSkyEntries,      2, TEAM_TYPE::Attack,        208000},
    {eACTIVITY_CHECKPOINT::PeachGround,   false, 5, eUSERDWORDVAL_TYPE::PeachGroundEntries,   2, TEAM_TYPE::Attack,        203000},
    {eACTIVITY_CHECKPOINT::TowerPhysical, true,  1, eUSERDWORDVAL_TYPE::TowerPhysicalEntries, 5, TEAM_TYPE::TowerPhysical, 205000},
    {eACTIVITY_CHECKPOINT::TowerMagic,    true,  2, eUSERDWORDVAL_TYPE::TowerMagicEntries,    5, TEAM_TYPE::TowerMagic,    209000},
    {eACTIVITY_CHECKPOINT::TowerFar,      true,  3, eUSERDWORDVAL_TYPE::TowerFarEntries,      5, TEAM_TYPE::TowerFar,      225000},
};
// clang-format on

inline constexpr uint32_t kActivityStagesPerGroup = 10000;

// Null for a value that names no single checkpoint.
constexpr const ActivityCheckpointRule* FindActivityCheckpoint(eACTIVITY_CHECKPOINT checkpoint) {
    for (const ActivityCheckpointRule& rule : kActivityCheckpoints) {
        if (rule.checkpoint == checkpoint) return &rule;
    }
    return nullptr;
}

// Whether the server's word `kind` (both, or one of them) opens `checkpoint`.
constexpr bool OpensCheckpoint(eACTIVITY_CHECKPOINT kind, eACTIVITY_CHECKPOINT checkpoint) {
    const ActivityCheckpointRule* rule = FindActivityCheckpoint(checkpoint);
    if (!rule) return false;
    const eACTIVITY_CHECKPOINT all = rule->tower ? eACTIVITY_CHECKPOINT::TowerAll : eACTIVITY_CHECKPOINT::PeachBoth;
    return kind == checkpoint || kind == all;
}

struct [[gnu::packed]] MSG_CG_PEACH_ACTIVITY_C2G : Message<MsgCategory::Peach, 0> {
    uint32_t checkpoint = 0;
};
static_assert(sizeof(MSG_CG_PEACH_ACTIVITY_C2G) == 6);

struct [[gnu::packed]] MSG_CG_PEACH_WIN_C2G : Message<MsgCategory::Peach, 2> {
    uint32_t checkpoint = 0;
};
static_assert(sizeof(MSG_CG_PEACH_WIN_C2G) == 6);

struct [[gnu::packed]] MSG_CG_TOWER_ACTIVITY_C2G : Message<MsgCategory::Tower, 0> {
    uint32_t checkpoint = 0;
};
static_assert(sizeof(MSG_CG_TOWER_ACTIVITY_C2G) == 6);

struct [[gnu::packed]] MSG_CG_TOWER_WIN_C2G : Message<MsgCategory::Tower, 2> {
    uint32_t checkpoint = 0;
};
static_assert(sizeof(MSG_CG_TOWER_WIN_C2G) == 6);

struct [[gnu::packed]] MSG_CG_PEACH_ACTIVITY_G2C : Message<MsgCategory::Peach, 1> {
    uint32_t checkpoint = 0;
    WireArray<uint32_t, 2> cooldown;
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_PEACH_ACTIVITY_G2C) == 18);

struct [[gnu::packed]] MSG_CG_TOWER_ACTIVITY_G2C : Message<MsgCategory::Tower, 1> {
    uint32_t checkpoint = 0;
    WireArray<uint32_t, 3> cooldown;
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_TOWER_ACTIVITY_G2C) == 22);
