/*
 * Asks for ranking lists and for details of their entries, all through SendAsRole, so the own role
 * and server are added where a message has those fields.
 */
#include "Model/Protocol/Ranking.h"
#include "Model/Requests/Sending.h"

void PackSend::SendRankingList(RankingList_Type listType) {
    SendAsRole(MSG_CW_RANKINGLIST_C2W{.listType = static_cast<uint8_t>(listType)});
}

void PackSend::SendRequestRankingListInfo(RankingList_Type listType, uint32_t targetId, uint32_t row) {
    // `targetId` and `row` both travel with the list type.
    SendAsRole(MSG_CW_RANKINGLIST_INFO_C2W{
        .listType = static_cast<uint8_t>(listType), .row = static_cast<uint16_t>(row), .targetId = targetId});
}

void PackSend::SendRequestRankingListTeamInfo(RankingList_Type /*listType*/, uint32_t targetId, uint32_t /*row*/) {
    SendAsRole(MSG_CW_RANKINGLIST_TEAMINFO_C2W{.targetId = targetId});
}

void PackSend::SendRankingListFaction() {
    SendAsRole(MSG_CW_RANKINGLIST_FACTION_C2W{});
}
