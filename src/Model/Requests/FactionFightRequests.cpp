/*
 * Sends the requests of the faction fight through SendAsRole, from setting up teams to attacking a
 * stronghold. Teams and enemies are named by ids that the caller must already have. Rooms and
 * strongholds are enum values sent as 32-bit numbers, so their numbering belongs to the protocol.
 */
#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/HeroTypes.h"
#include "Model/Requests/Sending.h"

void PackSend::SendGetFactionFightInfo() {
    SendAsRole(MSG_CG_FACTION_GET_FACTION_FIGHT_INFO_C2G{});
}

void PackSend::SendWorship() {
    SendAsRole(MSG_CG_FACTION_WORSHIP_C2G{});
}

void PackSend::SendFactionRecv() {
    SendAsRole(MSG_CG_FACTION_FIGHT_RECV_C2G{});
}

void PackSend::SendGetFactionFightTeamInfo() {
    SendAsRole(MSG_CG_FACTION_GET_ALL_TEAM_C2G{});
}

void PackSend::SendFactionCreateTeam() {
    // The heroes are those of the FactionWar line-up at this moment, so an edit to it has to be
    // made before the call.
    SendAsRole(MSG_CG_FACTION_CREATE_TEAM_C2G{.heroIds = HeroIdsOf(TEAM_TYPE::FactionWar)});
}

void PackSend::SendFactionCancelTeam(uint32_t teamId) {
    SendAsRole(MSG_CG_FACTION_REMOVE_TEAM_C2G{.teamId = teamId});
}

void PackSend::SendFactionSetAttackTeam(uint32_t teamId) {
    SendAsRole(MSG_CG_FACTION_SET_ATTACKT_TEAM_C2G{.teamId = teamId});
}

void PackSend::SendFactionJoinFight() {
    SendAsRole(MSG_CG_FACTION_JOIN_FIGHT_C2G{});
}

void PackSend::SendFactionGetRankList() {
    SendAsRole(MSG_CG_FACTION_GET_RANK_LIST_C2G{});
}

void PackSend::SendFactionGetRandEnemy() {
    SendAsRole(MSG_CG_FACTION_GET_RAND_ENEMY_C2G{});
}

void PackSend::SendFactionLookUpEnemyInfo(uint32_t enemyId) {
    SendAsRole(MSG_CG_FACTION_LOOK_ENEMY_TEAM_C2G{.enemyId = enemyId});
}

void PackSend::SendFactionGetRoomInfo(FACTION_FIGHT_TYPE room) {
    SendAsRole(MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_C2G{.room = static_cast<uint32_t>(room)});
}

// The room has to go along with the stronghold, as the request has no other field that tells which
// room is meant.
void PackSend::SendFactionAttackEmpytStrongHold(FACTION_FIGHT_TYPE room, FACTION_FIGHT_STRONGHOLD_NUM stronghold) {
    SendAsRole(MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_C2G{.room = static_cast<uint32_t>(room),
                                                                .stronghold = static_cast<uint32_t>(stronghold)});
}
