/*
 * Feeds the server's battle messages into the Scene singleton and switches screens on the way into
 * a fight. Entering stores the own army, closes the screens that would be stale afterwards and
 * opens the loading view. Drops, round results and end data are then handed to Scene for the
 * battle to use. A timeout counts as a win for the enemy, and the exit reply only clears a
 * remembered message.
 */
#include "Model/Battle/Scene.h"

#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Player/TimeLostManager.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/SceneReplies.h"
#include "Network/PacketHandler.h"
#include "View/Escort/EscortView.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/FactionWar/GuiMgrFactionWar.h"
#include "View/Framework/GuiMgr.h"
#include "View/FriendCopy/FriendCopyStages.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/GameView.h"
#include "View/Widgets/FloatMsgView.h"

namespace HandlerFromGameServer {
namespace {

// From SceneRefusal::FirstExplained on.
constexpr uint32_t kRefusalMessages[] = {10861, 10927, 11002, 11015, 10996, 11016, 11036};

void OnCG_SCENE_DATA_REQUEST_G2C(const Received<MSG_CG_SCENE_DATA_REQUEST_G2C>& reply) {
    // The subtraction is unsigned. FirstExplained gives index 0 and message 10861, and two above
    // it gives 11002. A refusal just below it wraps to 4294967295, far beyond the table, so no tip
    // is shown.
    const uint32_t index = static_cast<uint32_t>(reply->refusal) - static_cast<uint32_t>(SceneRefusal::FirstExplained);
    if (const uint32_t* message = ElementAt(kRefusalMessages, index)) ShowTip(*message);
}

void OnCG_SCENE_ENTER_G2C(const Received<MSG_CG_SCENE_ENTER_G2C>& reply) {
    Scene::singleton()->SetSelfArmyData(*reply);
    // The escort road is opened afresh after the robbery.
    if (GuiMgr::Find<EscortView>()) GuiMgr::singleton()->OnBackClicked();
    if (reply->sceneType == eSceneType::FactionMember) LeaveFactionForPractice();
    if (reply->sceneType == eSceneType::FactionWar) LeaveForFactionWarFight();
    // The friend copy and its stages are opened again after the battle.
    if (reply->sceneType == eSceneType::FriendCopy) {
        // The stages are closed before the friend copy view they belong to.
        GuiMgr::Close<FriendCopyGuanKaMgrView>();
        GuiMgr::Close<FriendCopyView>();
    }
    GameView::singleton()->OpenLoadingView(eLOADING_GUI_TYPE::IntoBattle);
}

void OnCG_SCENE_ENTER_DROP_G2C(const Received<MSG_CG_SCENE_ENTER_DROP_G2C>& reply) {
    for (const _tagDropInfo& drop : reply->drops) {
        // The first entry without an id or a count ends the list; whatever follows it is ignored.
        if (drop.itemId == 0 || drop.count == 0) break;
        Scene::singleton()->AddDropItem(drop);
    }
}

// The first `count` unit records with their effects, or as many whole ones as there are.
ByteView WholeUnits(ByteView bytes, size_t count) {
    ByteView rest = bytes;
    // The fixed part must fit before effectCount is read from it, so a short tail ends the loop.
    for (; count > 0 && rest.size() >= sizeof(RoundUnitPacket); --count) {
        const size_t effects = rest[offsetof(RoundUnitPacket, effectCount)];
        // A record's length varies with its own effect count, so the next one can be found only by
        // walking through them in order.
        const size_t size = sizeof(RoundUnitPacket) + effects * sizeof(RoundEffectPacket);
        // A record whose effects are cut off is left out entirely.
        if (size > rest.size()) break;
        rest = rest.subspan(size);
    }
    // What was walked over is the total minus the rest. If 100 bytes hold two records of 40 and a
    // third is cut short, 20 remain and the first 80 are returned.
    return bytes.first(bytes.size() - rest.size());
}

void OnCG_SCENE_PREROUND_RESULT_G2C(const Received<MSG_CG_SCENE_PREROUND_RESULT_G2C>& reply) {
    Scene& scene = *Scene::singleton();
    // The client counts the rounds itself, one for each result, and does so before the result is
    // handed over.
    scene.setHuiHeNum(scene.getHuiHeNum() + 1);
    const ByteView units = WholeUnits(reply.Rest(), reply->count);
    scene.SetPreRoundResult({{units.begin(), units.end()}});
}

void OnCG_SCENE_FIGHT_ENDINFO_G2C(const Received<MSG_CG_SCENE_FIGHT_ENDINFO_G2C>& reply) {
    _tagFIGHT_ENDINFO info{.wave = reply->wave,
                           .serverByte = reply->serverByte,
                           .endFlag = static_cast<eCampType>(reply->endFlag),
                           .winCamp = static_cast<eCampType>(reply->winCamp),
                           .starGrade = reply->starGrade,
                           .money = reply->money,
                           .exp = reply->exp,
                           .vipMoney = reply->vipMoney,
                           .vipExp = reply->vipExp,
                           .bonusMoney = reply->bonusMoney,
                           .bonusExp = reply->bonusExp};
    // std::ranges::copy does not check the room at its destination, so the arrays of
    // _tagFIGHT_ENDINFO must be at least as long as those of the reply.
    std::ranges::copy(reply->itemIds, info.itemIds.begin());
    std::ranges::copy(reply->itemCounts, info.itemCounts.begin());
    std::ranges::copy(reply->otherIds, info.otherIds.begin());
    Scene::singleton()->SetBattleEndInfo(reply->wave, info);
}

void OnCG_SCENE_TIMEOUT_G2C(const Received<MSG_CG_SCENE_TIMEOUT_G2C>&) {
    Scene::singleton()->setWinCampType(eCampType::Enemy);
    // Without a battle screen only the winner is recorded; with one, its exit time is set to zero
    // as well.
    if (BattleScreen* screen = Scene::singleton()->GetScreen()) screen->SetExitBattleTime(0);
}

// The result has arrived, so it need not be sent again after a reconnection.
void OnCG_SCENE_EXIT_G2C(const Received<MSG_CG_SCENE_EXIT_G2C>&) {
    Player::singleton()->GetTimeLostManager()->ForgetMsg(MSG_CG_SCENE_EXIT_C2G::kKey);
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_SCENE_DATA_REQUEST_G2C, OnCG_SCENE_ENTER_G2C, OnCG_SCENE_ENTER_DROP_G2C,
                                       OnCG_SCENE_EXIT_G2C, OnCG_SCENE_PREROUND_RESULT_G2C,
                                       OnCG_SCENE_FIGHT_ENDINFO_G2C, OnCG_SCENE_TIMEOUT_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
