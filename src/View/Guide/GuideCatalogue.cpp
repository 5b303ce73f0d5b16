/*
 * Holds the fixed table of guide steps and two ways into it: the whole table as a span, or one row
 * found by its id. The data is constexpr with static storage, so the spans and row pointers handed
 * out stay valid for the whole run. GuideData checks its parameter names against the table and
 * turns a step into its name through it, while NewbieGuide reads a row's flags when a step ends or
 * is cancelled. Step counts are kept apart in GuideProgress.cpp, so adding or removing a row calls
 * for a matching change there.
 */
#include "View/Guide/GuideCatalogue.h"

namespace {
using enum _GUIDE_STEP_INFO::Flag;

// Blocks GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU. The entries are class names as plain text, so the
// compiler does not notice when a screen's class is renamed and its entry here is not.
constexpr std::string_view kAfterBattle[] = {"FightWinView", "TimeLostView", "PlayerUpgrade"};
// Blocks GSN_SKILL_OPEN_RIGHT_MENU. A row points at a single list, so a screen that blocks both
// this lesson and the one above, such as PlayerUpgrade, has to stand in both lists.
constexpr std::string_view kLevelUpSources[] = {"PlayerUpgrade", "TaskView", "SweepResultView", "FightWinView",
                                                "FightInfoView"};
// Even a single name needs a named array, because a row keeps only a span and does not own what it
// covers.
constexpr std::string_view kHeroDetail[] = {"HeroDetailedView"};
// Shared by GSN_HERO_ADVANCE_EXECUTE and GSN_HERO_ADDSTAR_EXECUTE, so a change here affects both.
constexpr std::string_view kMoneyScreens[] = {"FloatMsgView", "CoinFetchingView", "VipView"};

// Fills a row's first two members, id and name, from one token, so the two cannot drift apart.
// Renaming an enumerator therefore also changes the name expected in the parameter table, and
// GuideData::LoadConfigParam rejects the whole table over a name that no step has.
#define STEP(id) id, #id
// The flags decide how a step begins and ends. GSN_EARLY_FIGHT_CLOSE_WININFO has kTap alone: it
// must be activated first, its end queues a tap, and the overlay goes once that tap is sent.
// GSN_EARLY_EQUIP_SELECT_HERO adds kKeep, so the overlay swallows touches again after the tap.
// GSN_ACTIVE_SKILL_FORCE has 0, so it ends without a tap although it has a point. Rows that leave
// the point empty have no kTap, and no row combines kBlockedByAny with a list of its own.
constexpr _GUIDE_STEP_INFO kSteps[] = {
    {STEP(GSN_EARLY_START_NEWBIE_BATTLE), "HomePageView", kKeep},
    {STEP(GSN_EARLY_DIALOGUE_BEFORE_BATTLE), "FightSceneView", kActive | kKeep},
    {STEP(GSN_EARLY_ENEMY_DIALOGUE_BEFORE_BATTLE), "FightSceneView", kActive | kKeep},
    {STEP(GSN_EARLY_ACTIVE_SKILL_1), "FightSceneView", kTap, Vec2{-854, -120}},
    {STEP(GSN_EARLY_ACTIVE_SKILL_2), "FightSceneView", kTap, Vec2{-710, -120}},
    {STEP(GSN_EARLY_ACTIVE_SKILL_3), "FightSceneView", kTap, Vec2{-566, -120}},
    {STEP(GSN_EARLY_ACTIVE_SKILL_4), "FightSceneView", kTap, Vec2{-422, -120}},
    {STEP(GSN_EARLY_ACTIVE_SKILL_5), "FightSceneView", kTap, Vec2{-280, -120}},
    {STEP(GSN_EARLY_WUKONG_SAY), "FightSceneView", kKeep},
    {STEP(GSN_EARLY_BATTLE2_RULAI_SAY), "FightSceneView", kKeep},
    {STEP(GSN_EARLY_BATTLE2_WUKONG_SAY), "FightSceneView", kActive | kKeep},
    {STEP(GSN_EARLY_BATTLE2_RULAI_SAY_ONCEMORE), "FightSceneView", kActive | kKeep},
    {STEP(GSN_EARLY_STORY_2), "HomePageView", kKeep},
    {STEP(GSN_EARLY_STORY_3), "HomePageView", kActive | kKeep},
    {STEP(GSN_EARLY_GOT_FIRST_HERO), "HomePageView", kTap | kKeep, Vec2{570, 117}},
    {STEP(GSN_EARLY_PRAY_BEGIN), "HomePageView", kActive | kTap | kKeep | kBlockedByAny, Vec2{965, 165}},
    {STEP(GSN_EARLY_PRAY_CHECK_FIRST_HERO), "PrayView", kTap | kKeep, Vec2{500, 500}},
    {STEP(GSN_EARLY_PRAY_GET_FIRST_HERO), "PrayView", kTap | kKeep, Vec2{500, 500}},
    {STEP(GSN_EARLY_PRAY_CLOSE_FIRST_HERO_RESULT), "PrayView", kTap | kKeep, Vec2{573, 119}},
    {STEP(GSN_EARLY_PRAY_CONFIRM_FIRST_HERO), "PrayView", kTap | kKeep, Vec2{795, 57}},
    {STEP(GSN_EARLY_PRAY_CHECK_SECOND_HERO), "PrayView", kTap | kKeep, Vec2{500, 500}},
    {STEP(GSN_EARLY_PRAY_GET_SECOND_HERO), "PrayView", kTap | kKeep, Vec2{500, 500}},
    {STEP(GSN_EARLY_PRAY_CLOSE_SECOND_HERO_RESULT), "PrayView", kTap | kKeep, Vec2{573, 119}},
    {STEP(GSN_EARLY_PRAY_CONFIRM_SECOND_HERO), "PrayView", kTap | kKeep, Vec2{795, 57}},
    {STEP(GSN_EARLY_PRAY_END), "PlayerHeadView", kTap | kKeep, Vec2{500, 500}},
    {STEP(GSN_EARLY_FIGHT_BEGIN), "HomePageView", kActive | kTap | kKeep | kBlockedByAny, Vec2{690, 260}},
    {STEP(GSN_EARLY_FIGHT_START_FIRST_STAGE), "BattleManagerView", kActive | kTap | kKeep, Vec2{145, 290}},
    {STEP(GSN_EARLY_FIGHT_CLOSE_STAGE_INFO), "FightInfoView", kActive | kTap | kKeep, Vec2{950, 110}},
    {STEP(GSN_EARLY_FIGHT_SELECT_HERO_1), "TeamInfoView", kActive | kTap | kKeep, Vec2{268, 520}},
    {STEP(GSN_EARLY_FIGHT_SELECT_HERO_2), "TeamInfoView", kActive | kTap | kKeep, Vec2{670, 516}},
    {STEP(GSN_EARLY_FIGHT_SELECT_HERO_3), "TeamInfoView", kActive | kTap | kKeep, Vec2{543, 520}},
    {STEP(GSN_EARLY_FIGHT_FIGHT_FIRST_STAGE), "TeamInfoView", kActive | kTap, Vec2{1050, 75}},
    {STEP(GSN_EARLY_FIGHT_START_NEXT_WAVE), "FightSceneView", kTap, Vec2{1025, 348}},
    {STEP(GSN_EARLY_FIGHT_CLOSE_WININFO), "FightWinView", kTap, Vec2{945, 155}},
    {STEP(GSN_EARLY_EQUIP_OPEN_RIGHT_MENU), "TitleUILayer", kTap | kKeep, Vec2{500, 500}},
    {STEP(GSN_EARLY_EQUIP_OPEN_HERO_LIST), "TitleUILayer", kActive | kTap | kKeep, Vec2{500, 500}},
    {STEP(GSN_EARLY_EQUIP_SELECT_HERO), "HeroListView", kTap | kKeep, Vec2{740, 450}},
    {STEP(GSN_EARLY_EQUIP_SELECT_EQUIP_SLOT), "HeroDetailedView", kTap | kKeep, Vec2{952, 425}},
    {STEP(GSN_EARLY_EQUIP_COMFIRM), "EquipmentView", kActive | kTap | kKeep, Vec2{573, 115}},
    {STEP(GSN_EARLY_EQUIP_CLOSE_HERO_INFO), "HeroDetailedView", kTap | kKeep, Vec2{1035, 600}},
    {STEP(GSN_EARLY_END_TIPS), "HeroListView", kTap, Vec2{86, 589}},
    {STEP(GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU), "TitleUILayer", kTap | kKeep, Vec2{1071, 597}, kAfterBattle},
    {STEP(GSN_EARLY_GET_SOUL_OPEN_TASK), "TitleUILayer", kActive | kTap | kKeep, Vec2{1071, 195}},
    {STEP(GSN_EARLY_GET_SOUL_COMMIT_TASK), "TaskView", kActive | kTap, Vec2{824, 432}},
    {STEP(GSN_SKILL_OPEN_RIGHT_MENU), "TitleUILayer", kTap | kKeep, Vec2{1071, 597}, kLevelUpSources},
    {STEP(GSN_SKILL_OPEN_HERO_LIST), "TitleUILayer", kActive | kTap | kKeep, Vec2{1071, 489}},
    {STEP(GSN_SKILL_SELECT_HERO), "HeroListView", kTap | kKeep, Vec2{350, 450}},
    {STEP(GSN_SKILL_CLICK_BUTTON), "HeroDetailedView", kActive | kTap | kKeep, Vec2{893, 66}},
    {STEP(GSN_SKILL_ADD_SKILL_POINT), "HeroSkillListView", kActive | kTap, Vec2{382, 480}},
    {STEP(GSN_FUNCTION_OPEN_TUDIGONG_8), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{825, 446}},
    {STEP(GSN_FUNCTION_OPEN_DOUXIANTAI_10), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{1318, 436}},
    {STEP(GSN_FUNCTION_OPEN_XIANGUOYUAN_12), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{811, 337}},
    {STEP(GSN_FUNCTION_OPEN_SHILIANTA_15), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{697, 108}},
    {STEP(GSN_FETE_OPEN_UI), "HomePageView", kTap | kKeep | kBlockedByAny | kConditional, Vec2{400, 200}},
    {STEP(GSN_FETE_OPEN_HERO_LIST), "ItemFeteView", kActive | kTap | kKeep, Vec2{215, 380}},
    {STEP(GSN_FETE_SELECT_HERO), "HeroSelectingView", kActive | kTap, Vec2{300, 510}},
    {STEP(GSN_NOISY_WELKIN_OPEN), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{699, 114}},
    {STEP(GSN_ACTIVE_SKILL_FORCE), "FightSceneView", 0, Vec2{500, 500}},
    {STEP(GSN_GUANYIN_OPEN_UI), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{667, 437}},
    {STEP(GSN_LONGGONG_OPEN_UI), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{238, 179}},
    {STEP(GSN_CALL_HERO_SELECT_HERO), "HeroListView", kTap, Vec2{350, 450}, kHeroDetail},
    {STEP(GSN_HERO_ADVANCE_EXECUTE), "HeroDetailedView", kTap, Vec2{967, 211}, kMoneyScreens},
    {STEP(GSN_HERO_ADDSTAR_EXECUTE), "HeroDetailedView", kTap, Vec2{967, 128}, kMoneyScreens},
    {STEP(GSN_FOURTH_HERO_SELECT_HERO), "TeamInfoView", kTap, Vec2{685, 520}},
    {STEP(GSN_YUANFEN_OPEN_UI), "TeamInfoView", kTap, Vec2{667, 437}},
    {STEP(GSN_JINGYING_OPEN_UI), "BattleManagerView", kTap, Vec2{977, 528}},
    {STEP(GSN_JIAZU_OPEN_UI), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{195, 170}},
    {STEP(GSN_LOVESEA_OPEN_UI), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{1000, 179}},
    {STEP(GSN_MISSIONEVERY_RIGHT_OPEN_UI), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{1085, 600}},
    {STEP(GSN_MISSIONEVERY_OPEN_UI), "HomePageView", kTap | kBlockedByAny | kConditional, Vec2{1085, 65}},
    {STEP(GSN_10STAGE_TIPS), "BattleManagerView", kTap, Vec2{1000, 179}},
    {STEP(GSN_6STAGE_TIPS), "BattleManagerView", kTap, Vec2{1000, 179}},
};
#undef STEP
}  // namespace

std::span<const _GUIDE_STEP_INFO> GuideCatalogue() {
    return kSteps;
}

// Gives null for a step that has no row, and GuideData::GetGuideParam counts on that to answer
// with nothing.
const _GUIDE_STEP_INFO* FindGuideStep(GuideStep step) {
    // Compares the ids row by row, so the lookup does not depend on the order of the table. If an
    // id stood there twice, the first row would win.
    const auto* found = std::ranges::find(kSteps, step, &_GUIDE_STEP_INFO::id);
    return found == std::end(kSteps) ? nullptr : found;
}
