/*
 * Opens, steps, leaves and closes the battle screen. OpenFightSceneView clears away an older
 * battle, builds the new one and starts its music; StepBattle then feeds it time in equal
 * sub-steps. DealWithEixtScene handles the way out: it closes the panels, restores normal speed,
 * brings back the starting screen if asked and announces heroes won. CloseFightSceneView takes the
 * battle screen itself down and returns to the main music.
 */
#include "View/Battle/GuiMgrFight.h"

#include "Controller/SoundMgr.h"
#include "Model/Battle/Scene.h"
#include "Model/Requests/PackSend.h"
#include "Scene/Stage.h"
#include "View/Arena/ArenaView.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneView.h"
#include "View/Escort/GuiMgrEscort.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/FactionWar/GuiMgrFactionWar.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyStages.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/GameView.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Hero/GotHeroView.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Team/TeamInfoView.h"

namespace {
constexpr uint32_t kSoulLessonStage = 10103;

// Brings back the screen that a battle of this kind is started from.
void RestoreOrigin(GuiMgr& gui, eSceneType type) {
    switch (type) {
    case eSceneType::Campaign: gui.Show<BattleManagerView>(); break;
    case eSceneType::Peach: gui.PopMemoryUI(eUITYPE::PeachActivity); break;
    case eSceneType::Tower: gui.PopMemoryUI(eUITYPE::TowerActivity); break;
    case eSceneType::ZorevEvadid: gui.PopMemoryUI(eUITYPE::ZorevEvadid); break;
    // The guild's page was only put aside, and its news kept reaching it; the war's hall is asked for again.
    case eSceneType::FactionWar: ReturnFromFactionWarFight(); break;
    case eSceneType::Escort: OpenEscortView(); break;
    case eSceneType::Arena:
        // The list is requested only if the screen could be shown, which is also why the lookup
        // below is used without a null check.
        if (gui.Show<ArenaView>()) {
            PackSend::singleton()->SendRequestDownloadArenaChallengeList();
            ArenaView* arena = GuiMgr::Find<ArenaView>();
            arena->SaveTimeData();
            arena->UpdatePlacePos();
        }
        break;
    case eSceneType::FactionMember: ReturnFromPractice(); break;
    case eSceneType::FriendCopy:
        OpenFriendCopyView();
        if (GetFriend()) OpenFriendCopyGuanKaMgrView();
        break;
    // The other kinds, such as FirstNewbie, have no screen to go back to here.
    default: break;
    }
}
}  // namespace

bool OpenFightSceneView() {
    GuiMgr::Close<TeamInfoView>();
    // The old battle has to leave before the new one opens, because Find looks screens up by type
    // and is meant to meet just one.
    if (FightSceneView* old = GuiMgr::Find<FightSceneView>()) {
        old->ExitScene();
        old->removeFromParent();
    }
    FightSceneView* screen = GuiMgr::Open<FightSceneView>();
    if (!screen) return false;
    // Builds from what Scene holds, so the battle must be set up there before this function is
    // called. Sounds are stopped only afterwards, which also cuts any that the building started.
    screen->EnterScene();

    SoundMgr& sound = *SoundMgr::singleton();
    sound.stopAllEffect();
    sound.stopBGMusic();
    sound.playBackground(GuiMgr::FindByOrigin(eSceneType::Arena) ? "battle_bgm_2.mp3" : "battle_bgm_1.mp3", true);
    return true;
}

void CloseFightSceneView() {
    if (FightSceneView* screen = GuiMgr::Find<FightSceneView>()) {
        // Read now because the screen is gone after Close. After the first newbie battle the main
        // music is left unstarted.
        const bool comicFollows = screen->getSceneType() == eSceneType::FirstNewbie;
        screen->ExitScene();
        GuiMgr::Close<FightSceneView>();
        if (!comicFollows) SoundMgr::singleton()->playBackground(SoundMgr::kMainMusic, true);
    }
    GuiMgr::singleton()->onClearMemory();
    if (BattleManagerView* map = GuiMgr::Find<BattleManagerView>()) map->JudgeButtonShow();
}

// The frame's time is shared out evenly: a dt of 0.03 over 3 steps gives three updates of 0.01.
// The screen is looked up anew for each step, as a pointer kept from the step before could be
// dangling.
void GuiMgr::StepBattle(float dt) {
    const int steps = Find<FightSceneView>() ? BattleSubSteps() : 0;
    // A scripted battle closes itself in its last step.
    for (int step = 0; step < steps && Find<FightSceneView>(); ++step)
        Find<FightSceneView>()->update(dt / static_cast<float>(steps));
}

void DealWithEixtScene(bool won, bool restore) {
    GuiMgr& gui = *GuiMgr::singleton();
    gui.setBattleIDOfFightView(0);
    if (FightSceneView* screen = GuiMgr::Find<FightSceneView>()) {
        screen->CloseFightResultView();
        screen->CloseBreakFightView();
        // The scheduler belongs to the whole stage, so a battle speed left on it would also drive
        // the screens that follow.
        Stage::instance().scheduler().setTimeScale(1);
        if (restore) RestoreOrigin(gui, screen->getSceneType());
        if (const uint32_t hero = screen->getDropHeroID()) GotHeroView::OpenGotHeroView(&gui, hero, false);
        if (const uint32_t soul = screen->getDropHeroSoulID()) GotHeroView::OpenGotHeroView(&gui, soul, true);
        // Clearing both keeps a second call on the same screen from announcing the heroes again.
        screen->setDropHeroID(0);
        screen->setDropHeroSoulID(0);
    }
    GameView::singleton()->OpenLoadingView(eLOADING_GUI_TYPE::OutOfBattle);

    NewbieGuide& guide = *NewbieGuide::singleton();
    if (Scene::singleton()->getSceneType() == eSceneType::Campaign) {
        OpenSecretMall();
        if (won && FightSceneView::ClickedStage() == kSoulLessonStage)
            guide.SetStepActive(GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU, true);
    }
    // Sets the step active again when the guide's progress already stands at it, whatever the kind
    // or result of the battle.
    if (guide.GetExecuteProgress().Id() == GSN_EARLY_EQUIP_OPEN_RIGHT_MENU)
        guide.SetStepActive(GSN_EARLY_EQUIP_OPEN_RIGHT_MENU, true);
}
