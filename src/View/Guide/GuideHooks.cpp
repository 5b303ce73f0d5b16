#include "View/Guide/GuideHooks.h"

#include "Model/Mission/MissionManager.h"
#include "Model/Player/Player.h"
#include "Model/Stage/BattleRecordManager.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/GuideProgress.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Home/TitleUILayer.h"
#include "View/Pray/GuiMgrPray.h"
#include "View/Pray/PrayView.h"

namespace {
constexpr uint32_t kFirstTaskStage = 10103;
constexpr uint16_t kFirstTask = 3001;

// A player who comes back between the two draws is taken to the pray screen.
bool PrepareSecondDraw() {
    if (GuiMgr::Find<PrayView>()) return true;
    if (!GuiMgr::Find<TitleUILayer>()) return false;
    OpenPrayView();
    NewbieGuide::singleton()->SetStepActive(GSN_EARLY_PRAY_CHECK_SECOND_HERO, true);
    return true;
}

// A player who comes back with the first task done is led to its reward.
void PrepareFirstTaskReward() {
    NewbieGuide* guide = NewbieGuide::singleton();
    Player* player = Player::singleton();
    if (player->GetBattleRecordManager()->GetMaxNormalBattleID() < kFirstTaskStage) return;
    if (guide->HasStepActived(GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU)) return;
    const Mission* task = player->GetMisssionManager()->FindMission(kFirstTask);
    if (task && task->GetMissionStatus() == eMISSION_STATUS_TYPE::Done)
        guide->SetStepActive(GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU, true);
}
// A battle covers the title bar: a lesson that begins with its menu would point at a button that cannot be reached,
// and the overlay it keeps would hold the game. Such a lesson waits for the battle's end.
bool TitleBarReachable() {
    return !GuiMgr::Find<FightSceneView>();
}
}  // namespace

bool AdditionalStepActiveCondition(GuideStep step) {
    const eNEWBIE_GUIDE_TYPE type = _GUIDE_PROGRESS(step).type;
    const bool waitsForShop = type == NEWBIE_GUIDE_TYPE_GUANYIN_EMISSARY ||
                              type == NEWBIE_GUIDE_TYPE_LONGGONG_TREASURY || type == NEWBIE_GUIDE_TYPE_FUNCTION_OPEN ||
                              step == GSN_FETE_OPEN_UI || step == GSN_NOISY_WELKIN_OPEN;
    return !waitsForShop || !Player::singleton()->IsOpeningMall();
}

bool GuidePreActiveProcess(GuideStep step) {
    if (step == GSN_EARLY_PRAY_CHECK_SECOND_HERO) return PrepareSecondDraw();
    if (step == GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU) PrepareFirstTaskReward();
    if (step == GSN_EARLY_EQUIP_OPEN_RIGHT_MENU || step == GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU ||
        step == GSN_SKILL_OPEN_RIGHT_MENU)
        return TitleBarReachable();
    return true;
}
