/*
 * Covers entering a fight, asking for its battle, reporting its end, and sweeping stages. Both
 * exit methods build their report with MakeOutcome, which reads the Scene singleton, so they must
 * run while Scene still describes the fight that ended.
 */
#include "Controller/SoundMgr.h"
#include "Model/Battle/Scene.h"
#include "Model/Protocol/Scene.h"
#include "Model/Requests/Sending.h"
#include "Platform/Analytics/DataAnalysis.h"

namespace {

SceneOutcome MakeOutcome(bool win, uint32_t deadCount, const std::vector<_NWK_HERO_INFO>* heroStates) {
    const Scene& scene = *Scene::singleton();
    // The scene's id and timeout flag are taken from Scene, the rest from the caller. The hero
    // states not filled below keep their default values.
    SceneOutcome outcome{
        .sceneId = scene.getSceneID(), .win = win, .timeoutWin = scene.getNwTimeoutWin(), .deadCount = deadCount};
    if (heroStates) {
        // The smaller of the two sizes is copied, so a longer list is cut and cannot overrun the
        // array. Three states fill the first three entries.
        std::copy_n(heroStates->begin(), std::min(heroStates->size(), std::size(outcome.heroStates)),
                    outcome.heroStates);
    }
    return outcome;
}

}  // namespace

void PackSend::SendRequestFight(eSceneType sceneType, uint32_t fightId, bool friendFirst, uint32_t enemyId,
                                FACTION_FIGHT_TYPE factionFightType, uint32_t teamId) {
    SendToGame(MSG_CG_SCENE_ENTER_C2G{.fightId = fightId,
                                      .sceneType = static_cast<uint32_t>(sceneType),
                                      .friendFirst = friendFirst,
                                      .enemyId = enemyId,
                                      .factionFightType = static_cast<uint32_t>(factionFightType),
                                      .teamId = teamId});
    // The sound and the battle-start report follow whether or not the request went out, as its
    // result is not used.
    SoundMgr::singleton()->playEffect("ui_tofight.mp3");
    DataAnalysis::singleton()->sendBattleStart(std::to_string(fightId));
}

void PackSend::SendExitScene(bool win, uint32_t deadCount, const std::vector<_NWK_HERO_INFO>* heroStates) {
    SendKeptToGame(MSG_CG_SCENE_EXIT_C2G{.outcome = MakeOutcome(win, deadCount, heroStates)});
}

void PackSend::SendExitSceneSynch(bool win, uint32_t deadCount, const std::vector<_NWK_HERO_INFO>* heroStates) {
    SendToGame(MSG_CG_SCENE_EXIT_SYNCH_C2G{.outcome = MakeOutcome(win, deadCount, heroStates)});
}

void PackSend::SendRequestBattle() {
    // Cleared before the request leaves, so the clearing cannot touch anything that the answer
    // brings.
    Scene::singleton()->ClearDataBattleOver();
    SendToGame(MSG_CG_SCENE_BATTLE_C2G{.sceneId = Scene::singleton()->getSceneID()});
}

void PackSend::SendRequestStartSweep(uint32_t stageId, uint8_t count) {
    SendToGame(MSG_CG_SCENE_SWEEP_C2G{.stageId = stageId, .count = count});
}

void PackSend::GetSweepTime(uint32_t ticketCount) {
    SendAsRole(MSG_CG_SCENE_GETSWEEP_C2G{.ticketCount = ticketCount});
}

void PackSend::SendRequestRestFightNumDaily(uint32_t stageId) {
    SendToGame(MSG_CG_SCENE_RESET_FIGHTNUM_C2G{.stageId = stageId});
}
