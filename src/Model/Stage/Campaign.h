#pragma once

#include "Model/Protocol/BattleTypes.h"

class BattleRecord;
struct _tagRES_BATTLE;

// Both are null when there is none; a stage has a record once it is cleared.
const _tagRES_BATTLE* FindStage(uint32_t stageId);
const BattleRecord* FindStageRecord(uint32_t stageId);

// The player's progress in the normal or the elite campaign. Each chapter is a page, counted from 0.
class Campaign {
public:
    static constexpr uint32_t kChapterSpan = 100;

    explicit Campaign(BATTLE_FILTER_TYPE type = BATTLE_FILTER_TYPE::Normal) : m_type(type) {}

    static int PageOf(uint32_t stageId) { return static_cast<int>(stageId / kChapterSpan % kChapterSpan) - 1; }
    // The stage's number in its chapter.
    static int NumberOf(uint32_t stageId) { return static_cast<int>(stageId % kChapterSpan); }
    uint32_t StageAt(int page, int number) const;

    BATTLE_FILTER_TYPE GetType() const { return m_type; }
    bool IsElite() const { return m_type == BATTLE_FILTER_TYPE::Elite; }

    uint32_t GetMaxBattleID() const;
    // 0 once the last stage is cleared. The elite campaign does not get ahead of the normal one.
    uint32_t GetTheNextBattleID() const;
    int GetMaxPage() const { return PageOf(FurthestStage()); }
    // The furthest stage that the role's level allows; null when there is none.
    const _tagRES_BATTLE* FurthestAllowedStage() const;

    // Whether the stage can be fought as far as it and the one before it go.
    static bool IsUnlocked(const _tagRES_BATTLE& stage);
    // Whether it lies no further on than the next battle.
    bool IsReached(const _tagRES_BATTLE& stage) const;
    // Whether the role's level allows any elite stage.
    static bool IsEliteOpen();

private:
    uint32_t FurthestStage() const;

    BATTLE_FILTER_TYPE m_type;
};
