/*
 * Carries arena fight records to and from the server in pieces. A new report's id labels the
 * record just serialized, which is then uploaded and kept locally. Receipts drive the rest of the
 * upload, while a requested record is gathered chunk by chunk and played once complete.
 */
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/ReplayTransfer.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

enum : uint32_t { kMsgReplayUnknown = 11127, kMsgReplayIncomplete = 11128 };

void OnCG_ARENA_NEWPKREPORT_G2C(const Received<MSG_CG_ARENA_NEWPKREPORT_G2C>& report) {
    std::string record = FightReplayManager::singleton()->Serialize();
    // Sending comes before saving, because the move below gives the string away.
    PackSend::singleton()->SendArenaPKData(report->reportId, record);
    ComposeArenaPKDataManager::singleton()->SaveNewData(report->reportId, std::move(record));
}

// Each receipt releases one further packet of that report, so the server's answers set the pace.
void OnCG_ARENA_PKDATA_G2C(const Received<MSG_CG_ARENA_PKDATA_G2C>& receipt) {
    SendArenaPKDataManager::singleton()->SendNextPacket(receipt->reportId);
}

void OnCG_ARENA_REQUEST_PKDATA_G2C(const Received<MSG_CG_ARENA_REQUEST_PKDATA_G2C>& reply) {
    if (reply->result != ReplayResult::Data) {
        if (reply->result == ReplayResult::Unknown) ShowTip(kMsgReplayUnknown);
        if (reply->result == ReplayResult::Incomplete) ShowTip(kMsgReplayIncomplete);
        TimeLostView::CloseTimeLostView(reply);
        return;
    }
    ComposeArenaPKDataManager& download = *ComposeArenaPKDataManager::singleton();
    // False means the record cannot be played yet, so the wait window stays open for further
    // chunks.
    if (!download.ComposeArenaPKData(*reply, reply.Records<ReplayChunk>())) return;
    TimeLostView::CloseTimeLostView(reply);
    FightReplayManager::singleton()->StartReplay(download.GetData());
}

const bool kRegistered = PacketHandler::_ResisterHandler_CG<OnCG_ARENA_NEWPKREPORT_G2C, OnCG_ARENA_PKDATA_G2C,
                                                            OnCG_ARENA_REQUEST_PKDATA_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
