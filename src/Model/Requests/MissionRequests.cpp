/*
 * Sends the game server the id of a mission to commit, unchecked here.
 */
#include "Model/Protocol/Mission.h"
#include "Model/Requests/Sending.h"

void PackSend::SendCommitMission(uint16_t missionId) {
    SendToGame(MSG_CG_MISSION_COMMIT_C2G{.missionId = missionId});
}
