/*
 * Sends the requests of the faction exploration through SendAsRole: inviting members, reading and
 * creating explorations, and reporting houses, prizes and fights. An exploration is named by its
 * creator's id rather than by an id of its own. No result is kept here, and no argument is
 * checked.
 */
#include "Model/Protocol/FactionExplore.h"
#include "Model/Requests/Sending.h"

void PackSend::SendInviter(uint32_t memberId) {
    SendAsRole(MSG_CG_FACTION_INVITER_C2G{.memberId = memberId});
}

void PackSend::SendExploreInfo(uint32_t creatorId) {
    SendAsRole(MSG_CG_FACTION_EXPLOREINFO_C2G{.creatorId = creatorId});
}

// Passes on only the house and the prize's index; SendExplorePrize takes the same pair and adds
// the doubling and its cost.
void PackSend::SendExploreHousePrizeIndex(uint8_t house, uint32_t prizeIndex) {
    SendAsRole(MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_C2G{.house = house, .prizeIndex = prizeIndex});
}

void PackSend::SendExplorePrize(uint8_t house, uint32_t prizeIndex, bool doubled, uint32_t cost) {
    SendAsRole(
        MSG_CG_FACTION_EXPLOREPRIZE_C2G{.house = house, .prizeIndex = prizeIndex, .doubled = doubled, .cost = cost});
}

// Carries the same four values as SendFightResultToAllInviter, but in a CG message and without the
// invited members.
void PackSend::SendModifyInviTeInfo(uint32_t creatorId, uint32_t winnerId, uint8_t house, uint8_t state) {
    SendAsRole(MSG_CG_FACTION_MODIFYINVITEINFO_C2G{
        .creatorId = creatorId, .winnerId = winnerId, .house = house, .state = state});
}

void PackSend::SendDelectInviterInfo(uint32_t creatorId) {
    SendAsRole(MSG_CG_FACTION_DELECTINVITER_C2G{.creatorId = creatorId});
}

void PackSend::SendExploreBaseInfo() {
    SendAsRole(MSG_CG_FACTION_EXPLOREBASEINFO_C2G{});
}

void PackSend::SendCreateExplore() {
    SendAsRole(MSG_CG_FACTION_CREATEEXPLORE_C2G{});
}

void PackSend::SendExploreTimeEnd(uint32_t creatorId) {
    SendAsRole(MSG_CW_FACTION_EXPLORE_TIMEEND_C2W{.creatorId = creatorId});
}

void PackSend::SendFightResultToAllInviter(uint32_t creatorId, uint32_t winnerId, uint8_t house, uint8_t state,
                                           const std::array<uint32_t, 5>& invitedIds) {
    MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W request{
        .creatorId = creatorId, .winnerId = winnerId, .house = house, .state = state};
    // The whole array of five goes in as it stands, with no count beside it, so the caller decides
    // what an unused place holds.
    request.invitedIds.assign(invitedIds);
    SendAsRole(request);
}

void PackSend::SendRefreshChallengeList(uint32_t memberId) {
    SendAsRole(MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W{.memberId = memberId});
}
