// The end of a wave or of the battle, and what the server is told of it.
#include "View/Battle/FightSceneView.h"

#include "Controller/SoundMgr.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Battle/Scene.h"
#include "Model/Climb/ClimbBattleResult.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Scene/Stage.h"
#include "View/Battle/AngerSkillView.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/Battle/MoveObjectView.h"
#include "View/BattleResult/DialogView.h"
#include "View/BattleResult/FightLoseView.h"
#include "View/BattleResult/FightWinView.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyPopups.h"
#include "View/Guide/NewbieGuide.h"
#include "View/ZorevEvadid/ZorevEvadidView.h"

namespace {
constexpr uint32_t kAllDead = 5;  // what a loss reports, however many fell

// Copies both camps into the result slot by slot. A missing unit, or one with id 0, leaves its
// slot at the default, so the others keep their positions.
ClimbBattleResult ClimbResultOf(const Scene& scene) {
    ClimbBattleResult result{.won = scene.getWinCampType() == eCampType::Own};
    for (const auto& [camp, units] :
         {std::pair{eCampType::Own, &result.own}, std::pair{eCampType::Enemy, &result.enemies}}) {
        for (size_t slot = 0; slot < kTeamSize; ++slot) {
            const MoveObject* unit = scene.GetFightingHeroByIndex(camp, slot);
            if (!unit || unit->getMoveObjID() == 0) continue;
            (*units)[slot] = {unit->getMoveObjID(), unit->getLevel(),    unit->IsDead(),
                              unit->getCurHP(),     unit->getCurAnger(), unit->getHero()};
        }
    }
    return result;
}
}  // namespace

// Ends a wave or the whole battle: clears the field, poses the survivors, judges the outcome and
// acts on it after the delay. A battle already concluded is left alone.
void FightSceneView::SetExitBattleTime(float delay) {
    if (m_concluded) return;
    const Scene& scene = *Scene::singleton();
    NewbieGuide& guide = *NewbieGuide::singleton();
    RemoveEffects();
    if (scene.getFightID() == kFirstStage) guide.CancelCurrentGuideStep(GSN_ACTIVE_SKILL_FORCE);
    m_forbidSkillGuide = true;
    if (m_sceneType == eSceneType::FirstNewbie) guide.SetStepActive(GSN_EARLY_WUKONG_SAY, true);
    HideVeil();

    const eCampType winner = scene.getGuankaWinType();
    // While the stage has no winner, as after a wave that is not the last, the own heroes are
    // taken and merely stand. The victory pose needs an own win of the whole stage.
    for (MoveObjectView* view : ViewsOf(winner == eCampType::Enemy ? eCampType::Enemy : eCampType::Own)) {
        if (!view || !view->IsAlive()) continue;
        view->StopRunningAction();
        if (winner == eCampType::Own) {
            view->ChangeMode(view->getMoveData().getMoveObjID(), delay, BodyAction::kVictory);
        } else {
            view->PlayAnimation(BodyAction::kStand);
        }
    }
    if (winner == eCampType::Own) SoundMgr::singleton()->playEffect("battle_cheer.mp3");

    // Judged now and carried into the timer, so changes to the scene during the delay do not alter
    // the verdict.
    const Outcome outcome = JudgeOutcome();
    // The first scripted battle leaves its first wave by the guide's dialogue: the arrows would only tempt a tap.
    if (outcome == Outcome::NextWave && m_sceneType != eSceneType::FirstNewbie) SetShowGoButton(true);
    if (outcome == Outcome::Loss) SetShowGoButton(false);
    // The server's time-out does not wait for a paused battle.
    if (delay <= 0) return ExitBattleScene(outcome);
    // The wave number is captured as well. If the next wave has begun when the timer fires, the
    // numbers differ and nothing happens; otherwise the new wave would be switched to NotFighting.
    After(delay, [this, outcome, wave = m_wave] {
        if (wave == m_wave) ExitBattleScene(outcome);
    });
}

// The order of the tests matters. An own win of the stage comes first, then everything that counts
// as a loss, and what remains is a won wave. In a campaign battle that leads to the next wave,
// while in a duel the same state is already the win.
FightSceneView::Outcome FightSceneView::JudgeOutcome() const {
    const Scene& scene = *Scene::singleton();
    if (scene.getGuankaWinType() == eCampType::Own) return Outcome::Win;
    // A time-out is a loss even between two waves.
    if (scene.getWinCampType() == eCampType::Enemy || scene.GetCurEndInfo().endFlag != eCampType::Own)
        return Outcome::Loss;
    return IsDuel(m_sceneType) ? Outcome::Win : Outcome::NextWave;
}

void FightSceneView::ExitBattleScene(Outcome outcome) {
    m_state = ECLientSceneState::NotFighting;
    // Between waves only the state changes. The scripted battles also stop here, so they send no
    // analytics and open no result panel from this path.
    if (outcome == Outcome::NextWave || IsNewbieScene(m_sceneType)) return;
    const std::string stage = ClickedStage() != 0 ? std::to_string(ClickedStage()) : "";
    DataAnalysis& analytics = *DataAnalysis::singleton();
    outcome == Outcome::Win ? analytics.sendBattleComplete(stage) : analytics.sendBattleFail(stage);
    OpenFightResultView(outcome == Outcome::Win);
}

void FightSceneView::NoisyWelkenTimeout() {
    Scene& scene = *Scene::singleton();
    scene.setNwTimeoutWin(false);
    // The own heroes fall only if an enemy is still alive. The end flag goes to the enemy either
    // way, and JudgeOutcome reads that as a loss unless the stage already counts as won.
    if (!scene.IsAllEnemyDead()) scene.SetAllHeroDead(eCampType::Own);
    scene.SetFightEndFlag(eCampType::Enemy);
    ForEachView([](MoveObjectView& view) { view.StopRunningAction(); });
}

// From here on nothing more can happen in this battle, and nothing more is reported. The field holds still as the
// pause panel holds it, for good: only the panels over it move.
void FightSceneView::Conclude() {
    // SetExitBattleTime, OpenFightResultView and BreakFight all test this flag and return when it
    // is set, so whichever concludes the battle first decides how it ends.
    m_concluded = true;
    m_state = ECLientSceneState::NotFighting;
    StopAllAni();
    m_clock->pause();
    SetShowGoButton(false);
    NewbieGuide::singleton()->CancelCurrentGuideStep(GSN_ACTIVE_SKILL_FORCE);
}

void FightSceneView::OpenFightResultView(bool win) {
    if (m_concluded) return;
    Conclude();
    HideVeil();
    // The report goes out before the story and the panel, so it does not wait for the player to
    // get through them.
    SendFightingOver(win);
    m_won = win;
    // When a story opens after a win, the panel is left for a later call of OpenFightResultView2,
    // which is why the result is kept in m_won. A loss goes straight to its panel.
    if (!win || !OpenStory(DIALOGVIEW_TYPE::AfterWin)) OpenFightResultView2();
}

void FightSceneView::OpenFightResultView2() {
    // With either panel already open, a second call must not stack another one or restart the
    // music.
    if (GuiMgr::Find<FightWinView>() || GuiMgr::Find<FightLoseView>()) return;
    if (m_won) {
        if (FightWinView* panel = GuiMgr::OpenOn<FightWinView>(*this)) panel->InitView();
    } else if (FightLoseView* panel = GuiMgr::OpenOn<FightLoseView>(*this)) {
        panel->InitView();
    }
    SoundMgr::singleton()->playBackground(m_won ? "battle_win.mp3" : "battle_lose.mp3", false);
    // A battle may have run at double speed; the result panel and what follows run at normal speed
    // again.
    Stage::instance().scheduler().setTimeScale(1);
    CloseBreakFightView();
}

void FightSceneView::CloseFightResultView() {
    GuiMgr::Close<FightWinView>();
    GuiMgr::Close<FightLoseView>();
}

void FightSceneView::OpenFriendArmyFightingLoseView() {
    // The battle's clock stands still while this panel is open, and BringOnSecondArmy sets it
    // going again.
    m_clock->pause();
    GuiMgr::OpenOn<FriendArmyFightingLoseView>(*this);
}

// Nothing is built again: the enemies that are left stay as they are.
void FightSceneView::BringOnSecondArmy() {
    m_clock->resume();
    Scene& scene = *Scene::singleton();
    scene.NewFightWaveStart();
    // The old heads belong to the first army. Each is taken off the screen and its reference
    // cleared before InitHeadPanels builds the new ones; empty places are skipped.
    for (Ref<AngerSkillView>& head : m_heads) {
        if (head) head->removeFromParent();
        head = nullptr;
    }
    InitHeadPanels();
    InitHerosInFight(eCampType::Own);
    // The starting anger is given after the new heads and heroes have been set up, and before the
    // heroes make their entrance.
    scene.GiveStartAnger(eCampType::Own);
    PlaySelfCardEnterSceneAnimation(false);
}

void FightSceneView::SendFightingOver(bool win) {
    // A replay only shows a battle again, so it has no result to report.
    if (m_sceneType == eSceneType::Replay) return;
    const std::vector<_NWK_HERO_INFO> carried = Scene::singleton()->GetNwkHeroState();
    // A win reports the own losses counted during the battle, while a loss reports the fixed
    // number.
    PackSend::singleton()->SendExitScene(win, win ? m_ownDead : kAllDead, &carried);
    const auto* map = dynamic_cast<ZorevEvadidView*>(GuiMgr::singleton()->GetMemoryUI(eUITYPE::ZorevEvadid));
    const Scene& scene = *Scene::singleton();
    // A battle that a new login cut off was won by nobody: the climb goes on from where it was before it.
    if (m_sceneType != eSceneType::ZorevEvadid || scene.getWinCampType() == eCampType::None || !map) return;
    Player& player = *Player::singleton();
    // The climb's record is kept on the client too, updated first and then saved. The stage index
    // comes from the map screen, so without that screen there is nothing to update.
    player.UpdateNoisyWelkenRecord(map->GetSelectedStageIdx(), ClimbResultOf(scene));
    player.SaveZorevEvadidRecord();
}

// Sends the same figures through the synchronous call, but without the exception for replays and
// without touching the climb's record.
void FightSceneView::SendFightingOverSynch(bool win) {
    const std::vector<_NWK_HERO_INFO> carried = Scene::singleton()->GetNwkHeroState();
    PackSend::singleton()->SendExitSceneSynch(win, win ? m_ownDead : kAllDead, &carried);
}

// Giving up counts as a loss with all heroes dead and carries no hero state over. It leaves the
// scene directly, without a result panel.
void FightSceneView::BreakFight() {
    if (m_concluded) return;
    Conclude();
    PackSend::singleton()->SendExitScene(false, kAllDead, nullptr);
    DealWithEixtScene(false, true);
}
