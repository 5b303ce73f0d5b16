// The stars and daily fights of the campaign's stages.

#include "Controller/GameController.h"
#include "Model/Handlers/Refresh.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Stage/BattleRecordManager.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Stage/BattleManagerView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

// Just before the first stage of each campaign.
constexpr uint32_t kNoNormalStage = 10100;
// SetMax calls below compare against this mark, so an account with no elite record holds 20100
// rather than zero.
constexpr uint32_t kNoEliteStage = 20100;

// Campaign kinds are those ordered before kBattleOther. Both handlers test this before Store, so
// another kind of battle never moves a highest-stage mark or gains a record.
bool IsCampaignStage(const StageRecordPacket& packet) {
    return GameController::GetBattleType(packet.battleId) < kBattleOther;
}

bool IsElite(const StageRecordPacket& packet) {
    return GameController::GetBattleType(packet.battleId) == kBattleElite;
}

// True when the stage had no record yet.
bool Store(const StageRecordPacket& packet) {
    BattleRecordManager* records = Player::singleton()->GetBattleRecordManager();
    const uint32_t id = packet.battleId;
    // The marks only rise here: with 20105 held, a record for 20103 leaves 20105 in place.
    if (IsElite(packet)) {
        records->SetMaxJingYingBattleID(std::max(records->GetMaxJingYingBattleID(), id));
    } else {
        records->SetMaxNormalBattleID(std::max(records->GetMaxNormalBattleID(), id));
    }
    BattleRecord* known = records->FindBattleRecord(id);
    if (!known) return records->AddBattleRecord(BattleRecord(packet));
    *known = BattleRecord(packet);
    return false;
}

void OnCG_CHARINFO_BATTLERECORD_G2C_CMD(const Received<MSG_CG_CHARINFO_BATTLERECORD_G2C_CMD>& push) {
    BattleRecordManager* records = Player::singleton()->GetBattleRecordManager();
    // The full push starts both marks over before Store raises them by maximum; done later, this
    // would wipe out what the records had set. Records already held are not removed, only
    // overwritten by their id.
    records->SetMaxNormalBattleID(kNoNormalStage);
    records->SetMaxJingYingBattleID(kNoEliteStage);
    for (const auto& packet : push.Records<StageRecordPacket>(push->count)) {
        if (IsCampaignStage(packet)) Store(packet);
    }
}

void OnCG_BATTLERECORD_G2C(const Received<MSG_CG_BATTLERECORD_G2C>& reply) {
    TimeLostView::CloseTimeLostView(reply);
    const auto* packet = reply.Record<StageRecordPacket>();
    // The wait has ended by now, so a reply without a record, or about another kind of battle,
    // does not keep the player waiting.
    if (!packet || !IsCampaignStage(*packet)) return;
    // Stored before the screens are told, so that they find the new record in place.
    const bool isNew = Store(*packet);
    if (!isNew && IsElite(*packet)) RefreshFightInfo();
    if (BattleManagerView* map = GuiMgr::Find<BattleManagerView>()) map->OnBattleRecord(isNew);
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_CHARINFO_BATTLERECORD_G2C_CMD, OnCG_BATTLERECORD_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
