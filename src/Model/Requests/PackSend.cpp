/*
 * Holds what the request files share: the two exits to the network, the kept requests, and helpers
 * that read the player, the team and the item tables. Requests for the game server pass through
 * _SendPacket2GameServer, so a failed send is noticed in one place.
 */
#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Notices/RequestNotices.h"
#include "Model/Player/Player.h"
#include "Model/Player/TimeLostManager.h"
#include "Model/Requests/Sending.h"
#include "Model/Team/Team.h"
#include "Network/NetManager.h"
#include "Platform/Analytics/DataAnalysis.h"

PackSend* PackSend::singleton() {
    static PackSend instance;
    return &instance;
}

uint32_t OwnRoleId() {
    return Player::singleton()->GetRoleID();
}

WireArray<uint32_t, 5> HeroIdsOf(TEAM_TYPE teamType) {
    WireArray<uint32_t, 5> ids;
    // The index in the array is the slot in the line-up, so the order of the heroes is kept.
    for (size_t slot = 0; slot < ids.size(); ++slot) ids.set(slot, Team::singleton()->GetHeroIDByIndex(teamType, slot));
    return ids;
}

void ReportItemChange(ItemChange change, uint32_t itemId, uint32_t count) {
    const _tagRES_ITEM_TYPE* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
    if (!item) return;
    // Bought is reported as a gain, Sold and Used as a loss; the enum's own value then selects the
    // reason text, so it must stay a valid message number.
    const auto report = change == ItemChange::Bought ? &DataAnalysis::sendGetItem : &DataAnalysis::sendLostItem;
    (DataAnalysis::singleton()->*report)(std::to_string(itemId), std::to_string(item->reportType),
                                         static_cast<int>(count), GetMSG(static_cast<uint32_t>(change)));
}

void SendKeptToGame(ByteView request) {
    // Recorded before the send, so a request that fails to leave is already kept.
    Player::singleton()->GetTimeLostManager()->RecordMsg(request);
    PackSend::singleton()->_SendPacket2GameServer(request);
}

void PackSend::SendRecordedMsgs() {
    for (const std::vector<uint8_t>& request : Player::singleton()->GetTimeLostManager()->TakeRecordedMsgs()) {
        // Sent directly and not through SendKeptToGame, so repeating a request does not record it
        // again.
        _SendPacket2GameServer(request);
    }
}

uint16_t PackSend::GetServerSerialNumber() {
    return static_cast<uint16_t>(GameController::singleton()->OnLoadServer());
}

bool PackSend::_SendPacket2GameServer(std::span<const uint8_t> body) {
    const bool sent = NetManager::singleton()->SendPacket2GameServer(body);
    if (!sent) NoticeNotSent();
    return sent;
}

bool PackSend::_SendPacket2LoginServer(std::span<const uint8_t> body) {
    return NetManager::singleton()->SendPacket2LoginServer(body);
}
