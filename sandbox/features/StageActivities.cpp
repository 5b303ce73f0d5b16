// The peach garden and the tower: which checkpoints are open on which weekday, and how many entries a day each has.
// A won battle costs its stage's stamina; the client's report of it then counts the entry.

#include "sandbox/features/StageActivities.h"

#include "Model/Protocol/StageActivity.h"
#include "sandbox/World.h"

#include <ctime>

namespace sandbox {
namespace {

// Sunday first, as the opening texts of "ta_base" say.
constexpr eACTIVITY_CHECKPOINT kPeachDays[] = {
    eACTIVITY_CHECKPOINT::PeachBoth,   eACTIVITY_CHECKPOINT::PeachSky,    eACTIVITY_CHECKPOINT::PeachGround,
    eACTIVITY_CHECKPOINT::PeachSky,    eACTIVITY_CHECKPOINT::PeachGround, eACTIVITY_CHECKPOINT::PeachSky,
    eACTIVITY_CHECKPOINT::PeachGround,
};
// Indexed by Weekday, where Sunday is 0, so there must be seven entries in this order.
constexpr eACTIVITY_CHECKPOINT kTowerDays[] = {
    eACTIVITY_CHECKPOINT::TowerAll,   eACTIVITY_CHECKPOINT::TowerPhysical, eACTIVITY_CHECKPOINT::TowerFar,
    eACTIVITY_CHECKPOINT::TowerMagic, eACTIVITY_CHECKPOINT::TowerPhysical, eACTIVITY_CHECKPOINT::TowerFar,
    eACTIVITY_CHECKPOINT::TowerMagic,
};

// The won battle whose report is awaited.
struct StageActivities {
    static constexpr const char* kName = "stage activities";
    // Set by WinActivityStage and cleared by the matching report or by a new day; it links a
    // victory to the entry that is still to be counted.
    eACTIVITY_CHECKPOINT unreported = eACTIVITY_CHECKPOINT::None;
    void fields(auto& field) { field("unreported", unreported); }
};

int Weekday(const World& world) {
    // Shifting the clock back makes the weekday change when the game day does, not at midnight. If
    // the day began at 5, Monday 03:00 would become Sunday 22:00 and still open Sunday's
    // checkpoints.
    const std::time_t shifted = world.now() - World::kDayStartsAtHour * 3600;
    std::tm date{};
    localtime_r(&shifted, &date);
    return date.tm_wday;
}

eACTIVITY_CHECKPOINT OpenToday(const World& world, bool tower) {
    return (tower ? kTowerDays : kPeachDays)[Weekday(world)];
}

// The stage that the stage information names by its battle: the one whose first wave is that battle's.
const _tagRES_ACTIVITY_BASE* StageOfBattle(const Role& role, uint32_t battleId) {
    for (const _tagRES_ACTIVITY_BASE& row : role.tables().ta_base()) {
        // The first wave's fight id is the battle id with a 1 appended: battle 1203 is looked up
        // as 12031.
        if (row.fightIds[0] == battleId * 10 + 1) return &row;
    }
    return nullptr;
}

const ActivityCheckpointRule* CheckpointOf(const _tagRES_ACTIVITY_BASE& stage, eSceneType kind) {
    for (const ActivityCheckpointRule& rule : kActivityCheckpoints) {
        const bool tower = kind == eSceneType::Tower;
        // The whole-number division puts consecutive stage ids into one group; with ten stages to
        // a group, ids 20 to 29 would all give group 2. The garden and the tower are matched
        // separately, so the group alone does not identify a rule.
        if (rule.tower == tower && rule.stageGroup == stage.id / kActivityStagesPerGroup) return &rule;
    }
    return nullptr;
}

void askPeach(Role& role, const MSG_CG_PEACH_ACTIVITY_C2G&) {
    role.send(MSG_CG_PEACH_ACTIVITY_G2C{.checkpoint = static_cast<uint32_t>(OpenToday(role.world, false))});
}

void askTower(Role& role, const MSG_CG_TOWER_ACTIVITY_C2G&) {
    role.send(MSG_CG_TOWER_ACTIVITY_G2C{.checkpoint = static_cast<uint32_t>(OpenToday(role.world, true))});
}

// Only the checkpoint whose battle was won counts, and only once.
void report(Role& role, uint32_t checkpoint) {
    StageActivities& state = role.state<StageActivities>();
    const ActivityCheckpointRule* rule = FindActivityCheckpoint(state.unreported);
    // The client's checkpoint is only compared with the one stored at the victory; it never
    // chooses which counter goes up.
    if (!rule || static_cast<uint32_t>(rule->checkpoint) != checkpoint) return;
    state.unreported = eACTIVITY_CHECKPOINT::None;
    ++role.value(rule->entries);
}

void reportPeach(Role& role, const MSG_CG_PEACH_WIN_C2G& request) {
    report(role, request.checkpoint);
}

void reportTower(Role& role, const MSG_CG_TOWER_WIN_C2G& request) {
    report(role, request.checkpoint);
}

void startDay(Role& role, const NewDay&) {
    for (const ActivityCheckpointRule& rule : kActivityCheckpoints) role.value(rule.entries) = 0;
    // A victory from the day before that is still unreported is forgotten, so a late report cannot
    // use up an entry of the new day.
    role.state<StageActivities>().unreported = eACTIVITY_CHECKPOINT::None;
}

const Feature feature([](Registry& on) {
    on.request(askPeach);
    on.request(askTower);
    on.request(reportPeach);
    on.request(reportTower);
    on.event(startDay);
});

}  // namespace

bool IsStageActivity(eSceneType kind) {
    return kind == eSceneType::Peach || kind == eSceneType::Tower;
}

// Decides whether the role may start the battle now, and returns its row or null. It only looks:
// stamina is taken by WinActivityStage, and the entry is counted by report.
const _tagRES_BATTLE* PlayableActivityStage(const Role& role, eSceneType kind, uint32_t battleId) {
    const _tagRES_ACTIVITY_BASE* stage = IsStageActivity(kind) ? StageOfBattle(role, battleId) : nullptr;
    const ActivityCheckpointRule* rule = stage ? CheckpointOf(*stage, kind) : nullptr;
    // The rule found for the stage also picks the calendar, so a tower stage is held against the
    // tower's weekdays.
    if (!rule || !OpensCheckpoint(OpenToday(role.world, rule->tower), rule->checkpoint)) return nullptr;
    if (role.level < stage->requiredLevel || !role.has(ItemId::kStamina, stage->staminaCost)) return nullptr;
    const uint32_t used = role.value(rule->entries);
    // Both limits apply, so the lower one decides: with limits of 5 and 3, the role is refused
    // after three entries.
    if (used >= rule->dailyEntries || used >= stage->dailyLimit) return nullptr;
    return role.tables().battle().FindData(battleId);
}

TEAM_TYPE ActivityLineUp(const Role& role, eSceneType kind, uint32_t battleId) {
    const _tagRES_ACTIVITY_BASE* stage = StageOfBattle(role, battleId);
    const ActivityCheckpointRule* rule = stage ? CheckpointOf(*stage, kind) : nullptr;
    // Attack is the fallback for a battle that belongs to no checkpoint.
    return rule ? rule->lineUp : TEAM_TYPE::Attack;
}

bool WinActivityStage(Role& role, eSceneType kind, uint32_t battleId) {
    const _tagRES_ACTIVITY_BASE* stage = StageOfBattle(role, battleId);
    const ActivityCheckpointRule* rule = stage ? CheckpointOf(*stage, kind) : nullptr;
    // The stamina was only checked at the start and may have been spent since. In that case the
    // victory is refused before anything is recorded, so no entry can be reported for it.
    if (!rule || !role.spend(ItemId::kStamina, stage->staminaCost)) return false;
    role.state<StageActivities>().unreported = rule->checkpoint;
    role.emit(Done{rule->tower ? Deed::TowerWon : Deed::PeachWon, 1, rule->stageGroup});
    return true;
}

}  // namespace sandbox
