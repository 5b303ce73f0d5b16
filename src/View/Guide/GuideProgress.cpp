/*
 * Works out from the player's stored bytes which step comes next, where an interrupted guide
 * resumes and what follows a finished step. The main types form one chain, walked with
 * NextMainGuideType until it gives none, while each minor type stands alone with a single step.
 * Steps are numbered from 0, so the stored number of finished steps is also the number of the
 * first unfinished one.
 */
#include "View/Guide/GuideProgress.h"

#include "Model/Player/Player.h"

namespace {
// Indexed by the main type's value, so the order must follow the enum from
// NEWBIE_GUIDE_TYPE_EARLIER_STAGE on.
constexpr uint8_t kMainStepCounts[] = {44, 5, 4, 3, 1};

constexpr eNEWBIE_GUIDE_TYPE kMinorTypes[] = {
    NEWBIE_GUIDE_TYPE_ACTIVE_SKILL_FORCE,
    NEWBIE_GUIDE_TYPE_FOURTH_HERO,
    NEWBIE_GUIDE_TYPE_GUANYIN_EMISSARY,
    NEWBIE_GUIDE_TYPE_LONGGONG_TREASURY,
    NEWBIE_GUIDE_TYPE_CALL_HERO,
    NEWBIE_GUIDE_TYPE_HERO_ADVANCE,
    NEWBIE_GUIDE_TYPE_HERO_ADDSTAR,
    NEWBIE_GUIDE_TYPE_YUANFEN,
    NEWBIE_GUIDE_TYPE_JINGYING,
    NEWBIE_GUIDE_TYPE_JIAZU,
    NEWBIE_GUIDE_TYPE_LOVESEA,
    NEWBIE_GUIDE_TYPE_RIGHT,
    NEWBIE_GUIDE_TYPE_MISSION_EVERYDAY,
    NEWBIE_GUIDE_TYPE_10STATGE_TIPS,
    NEWBIE_GUIDE_TYPE_6STATGE_TIPS,
};

// Four types to a value. The types from 16 on share the last value's bytes with types 12 to 15.
constexpr eUSERDWORDVAL_TYPE kProgressValues[] = {
    eUSERDWORDVAL_TYPE::GuideProgress0, eUSERDWORDVAL_TYPE::GuideProgress1, eUSERDWORDVAL_TYPE::GuideProgress2,
    eUSERDWORDVAL_TYPE::GuideProgress3};

// A stored step from `first` to `last` is taken up at `restart`.
struct RestartRange {
    GuideStep first;
    GuideStep last;
    uint8_t restart;
};

constexpr uint8_t NumberOf(GuideStep step) {
    return _GUIDE_PROGRESS(step).step;
}

// A restart equal to the step count lies past the last step. A skill lesson left at step 2 gets
// restart 5, so NewbieGuide::SkipGuideSteps reports step 4 as skipped and moves on to the next
// main type.
constexpr RestartRange kRestarts[] = {
    {GSN_EARLY_START_NEWBIE_BATTLE, GSN_EARLY_BATTLE2_RULAI_SAY_ONCEMORE, NumberOf(GSN_EARLY_START_NEWBIE_BATTLE)},
    {GSN_EARLY_STORY_2, GSN_EARLY_STORY_3, NumberOf(GSN_EARLY_STORY_2)},
    {GSN_EARLY_GOT_FIRST_HERO, GSN_EARLY_PRAY_GET_FIRST_HERO, NumberOf(GSN_EARLY_PRAY_BEGIN)},
    {GSN_EARLY_PRAY_CLOSE_FIRST_HERO_RESULT, GSN_EARLY_PRAY_GET_SECOND_HERO,
     NumberOf(GSN_EARLY_PRAY_CHECK_SECOND_HERO)},
    {GSN_EARLY_PRAY_CLOSE_SECOND_HERO_RESULT, GSN_EARLY_FIGHT_CLOSE_WININFO, NumberOf(GSN_EARLY_FIGHT_BEGIN)},
    {GSN_EARLY_EQUIP_OPEN_RIGHT_MENU, GSN_EARLY_GET_SOUL_COMMIT_TASK, NumberOf(GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU)},
    // Once begun, these two are not taken up again.
    {GSN_SKILL_OPEN_HERO_LIST, GSN_SKILL_ADD_SKILL_POINT, kMainStepCounts[NEWBIE_GUIDE_TYPE_SKILL_UPGRADE]},
    {GSN_FETE_OPEN_HERO_LIST, GSN_FETE_SELECT_HERO, kMainStepCounts[NEWBIE_GUIDE_TYPE_FETE]},
};
}  // namespace

std::span<const eNEWBIE_GUIDE_TYPE> MinorGuideTypes() {
    return kMinorTypes;
}

uint8_t GuideStepCount(eNEWBIE_GUIDE_TYPE type) {
    if (IsMainGuideType(type)) return kMainStepCounts[type];
    return std::ranges::count(kMinorTypes, type) > 0 ? 1 : 0;
}

eNEWBIE_GUIDE_TYPE NextMainGuideType(eNEWBIE_GUIDE_TYPE type) {
    const auto next = static_cast<eNEWBIE_GUIDE_TYPE>(type + 1);
    return IsMainGuideType(type) && IsMainGuideType(next) ? next : NEWBIE_GUIDE_TYPE_NONE;
}

uint8_t GetGuideStepNum(eNEWBIE_GUIDE_TYPE type) {
    const auto index = static_cast<size_t>(type);
    const uint32_t value =
        Player::singleton()->GetDWORDVAL(kProgressValues[std::min(index / 4, std::size(kProgressValues) - 1)]);
    // Type 6, for example, lies in value 6 / 4 = 1, shifted right by 8 * (6 % 4) = 16 bits; the
    // cast drops the bytes above it.
    return static_cast<uint8_t>(value >> (8 * (index % 4)));
}

_GUIDE_PROGRESS GetCurrentGuideProgress(eNEWBIE_GUIDE_TYPE type) {
    while (IsMainGuideType(type) && GetGuideStepNum(type) >= GuideStepCount(type)) type = NextMainGuideType(type);
    // With 44 stored for the first main type and 2 for the second, the loop leaves the first and
    // this gives step 2 of the second.
    return type == NEWBIE_GUIDE_TYPE_NONE ? _GUIDE_PROGRESS() : _GUIDE_PROGRESS(type, GetGuideStepNum(type));
}

_GUIDE_PROGRESS GetInitExecuteGuideProgress(_GUIDE_PROGRESS recorded) {
    for (const RestartRange& range : kRestarts) {
        if (recorded.Id() >= range.first && recorded.Id() <= range.last) return {recorded.type, range.restart};
    }
    return recorded;
}

_GUIDE_PROGRESS GetNextGuideProgress(_GUIDE_PROGRESS progress) {
    const uint8_t count = GuideStepCount(progress.type);
    // After a main type's last step the chain goes on at the next type's stored progress, not at
    // its step 0. A minor type instead moves from step 0 to 1, its count, which marks it as
    // finished.
    if (IsMainGuideType(progress.type) && progress.step + 1 == count) {
        return GetCurrentGuideProgress(NextMainGuideType(progress.type));
    }
    if (progress.step < count) ++progress.step;
    return progress;
}
