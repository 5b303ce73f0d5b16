/*
 * Works out the next, the furthest and the permitted stages of a campaign from the stage table,
 * the player's records and the role's level. Most questions start from the highest cleared id,
 * follow the table's nextId or previousId links, and hold the elite campaign back to the progress
 * of the normal one.
 */
#include "Model/Stage/Campaign.h"

#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "Model/Stage/BattleRecordManager.h"

namespace {

// Added to a normal stage's id, this gives the elite id with the same chapter and number.
constexpr uint32_t kEliteOffset = kNoEliteStageCleared - kNoNormalStageCleared;
constexpr int kFirstEliteNumber = 3;
constexpr uint32_t kMostWaypointsInARow = 5;

BattleRecordManager& Records() {
    return *Player::singleton()->GetBattleRecordManager();
}

// The last elite stage at or before `limit`, or else `fallback`. Rows without links only mark the road.
uint32_t EliteStageUpTo(uint32_t limit, uint32_t fallback) {
    // Tries at most five ids, from `limit` down to `limit` - 4.
    for (uint32_t id = limit; id + kMostWaypointsInARow > limit; --id) {
        const _tagRES_BATTLE* row = FindStage(id);
        if (row && row->previousId == 0 && row->nextId == 0) continue;
        if (Campaign::NumberOf(id) >= kFirstEliteNumber) return id;
        // Numbers 1 and 2 lie before a chapter's first elite stage. An id ending in 02 therefore
        // looks up the one ending in 03 and steps back to its predecessor, or takes that first
        // stage if it has none.
        const uint32_t firstId = id - Campaign::NumberOf(id) + kFirstEliteNumber;
        const _tagRES_BATTLE* first = FindStage(firstId);
        return first && first->previousId != 0 ? first->previousId : firstId;
    }
    return fallback;
}

// That stage, or the nearest before it that the role's level allows.
const _tagRES_BATTLE* WalkBackToAllowed(uint32_t stageId) {
    const _tagRES_BATTLE* row = FindStage(stageId);
    while (row && Player::singleton()->GetRoleLevel() < row->requiredLevel) {
        row = row->previousId < row->id ? FindStage(row->previousId) : nullptr;  // a loop in the table ends here
    }
    return row;
}

}  // namespace

const _tagRES_BATTLE* FindStage(uint32_t stageId) {
    return ParserManager::singleton()->Get_RES_BATTLE_Data(stageId);
}

const BattleRecord* FindStageRecord(uint32_t stageId) {
    return Records().FindBattleRecord(stageId);
}

uint32_t Campaign::StageAt(int page, int number) const {
    // Page 2 and number 5 add 205 to the campaign's base id.
    return (IsElite() ? kNoEliteStageCleared : kNoNormalStageCleared) + page * kChapterSpan + number;
}

uint32_t Campaign::GetMaxBattleID() const {
    return IsElite() ? Records().GetMaxJingYingBattleID() : Records().GetMaxNormalBattleID();
}

uint32_t Campaign::GetTheNextBattleID() const {
    const uint32_t last = GetMaxBattleID();
    const _tagRES_BATTLE* lastRow = FindStage(last);
    uint32_t next = lastRow ? lastRow->nextId : last;
    // Number 0 means nothing is cleared yet, so the first stage is chosen by its number, not by a
    // link.
    if (NumberOf(last) == 0) next = last + (IsElite() ? kFirstEliteNumber : 1);
    const uint32_t limit = Records().GetMaxNormalBattleID() + kEliteOffset;
    // A next id of 0 never exceeds the limit, so the end of the campaign still comes through as 0.
    return IsElite() && next > limit ? EliteStageUpTo(limit, next) : next;
}

uint32_t Campaign::FurthestStage() const {
    const uint32_t next = GetTheNextBattleID();
    return next != 0 ? next : GetMaxBattleID();
}

const _tagRES_BATTLE* Campaign::FurthestAllowedStage() const {
    return WalkBackToAllowed(FurthestStage());
}

bool Campaign::IsUnlocked(const _tagRES_BATTLE& stage) {
    // A cleared stage cannot be fought again unless it is a star stage.
    if (!stage.enabled || (!stage.starStage && FindStageRecord(stage.id))) return false;
    return stage.previousId == 0 || FindStageRecord(stage.previousId);
}

bool Campaign::IsReached(const _tagRES_BATTLE& stage) const {
    const uint32_t next = GetTheNextBattleID();
    // The stage after the next one has `next` as its predecessor, so the strict comparison leaves
    // it out.
    return next == 0 || stage.previousId < next;
}

bool Campaign::IsEliteOpen() {
    const uint32_t last = Records().GetMaxJingYingBattleID();
    // Walking back from the last cleared stage, or from the first one, needs just one stage within
    // the role's level.
    return WalkBackToAllowed(NumberOf(last) == 0 ? last + kFirstEliteNumber : last) != nullptr;
}
