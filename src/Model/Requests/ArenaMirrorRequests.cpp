/*
 * Builds the mirror arena requests and passes them to SendAsRole. The CW requests also name the
 * own role as ownerId, while the CG ones leave that field out. Nothing is stored here, and the
 * role's details are read afresh when a request needs them.
 */
#include "Model/Arena/ArenaManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ArenaMirror.h"
#include "Model/Requests/Sending.h"

void PackSend::SendMirrorInfo(uint32_t mirrorId, uint8_t index) {
    SendAsRole(MSG_CG_ARENAMIRROR_GETMIRRORINFO_C2G{.mirrorId = mirrorId, .index = index});
}

void PackSend::SendGetMirrorDeffenceTeamInfo(uint32_t mirrorId, uint8_t index) {
    SendAsRole(MSG_CG_ARENAMIRROR_GETMIRRORDEFFENCEINFO_C2G{.mirrorId = mirrorId, .index = index});
}

// Takes the mirror's position in ArenaManager's list and looks up its id, unlike the two requests
// above, which expect the id itself. The position must refer to the list as it is at the time of
// the call.
void PackSend::SendChallengeResult(size_t mirror, uint32_t damage, const std::array<uint32_t, 5>& heroIds) {
    MSG_CG_ARENAMIRROR_CHALLENGE_C2G request{.mirrorId = ArenaManager::singleton()->GetMirrorIDByIndex(mirror),
                                             .damage = damage};
    // The hero ids are filled in after the other fields, and must be there before the request is
    // sent.
    request.heroIds.assign(heroIds);
    SendAsRole(request);
}

void PackSend::SendArenaMirrorCreateInfo() {
    SendAsRole(MSG_CG_ARENAMIRROR_MIRRORBASEINFO_C2G{});
}

void PackSend::SendMirrorPlace() {
    SendAsRole(MSG_CW_ARENAMIRROR_PLACE_C2W{.ownerId = OwnRoleId()});
}

// Name, head and level come from Player at the moment of sending, so the caller supplies only
// damage and place.
void PackSend::SendArenaMirrorInfoToWS(uint32_t damage, uint32_t place) {
    const Player& player = *Player::singleton();
    SendAsRole(MSG_CW_ARENAMIRROR_INFO_C2W{.ownerId = OwnRoleId(),
                                           .damage = damage,
                                           .name = player.GetRoleName(),
                                           .place = place,
                                           .headCode = player.GetRoleHead(),
                                           .level = player.GetRoleLevel()});
}

// Reports the damage alone; no place is proposed, unlike in SendArenaMirrorInfoToWS.
void PackSend::SendChangePlaceByDamageCount(uint32_t damage) {
    SendAsRole(MSG_CW_ARENAMIRROR_CHANGEPLACE_C2W{.ownerId = OwnRoleId(), .damage = damage});
}

void PackSend::SendArenaMirrorRankingList() {
    SendAsRole(MSG_CW_ARENAMIRROR_RANKINGLIST_C2W{.ownerId = OwnRoleId()});
}
