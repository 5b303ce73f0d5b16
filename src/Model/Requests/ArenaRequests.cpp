/*
 * Sends the arena requests for fights, rankings, reports and points. The first three go through
 * SendToGame and the later ones through SendAsRole, so a new request has to pick the route its
 * message needs. Replay data takes a third path, by way of SendArenaPKDataManager.
 */
#include "Model/Battle/ReplayTransfer.h"
#include "Model/Protocol/Arena.h"
#include "Model/Requests/Sending.h"

void PackSend::SendRequestCanPKWithArenaContestant(uint32_t contestantId, uint32_t targetId) {
    SendToGame(MSG_CG_ARENA_REQUESTPK_C2G{.contestantId = contestantId, .targetId = targetId});
}

void PackSend::SendRequestChangeArenaPoint(uint32_t points, uint8_t flag, uint8_t kind) {
    // Designated initialisers must follow the order of the struct's fields, which is why kind
    // comes first here but last among the parameters.
    SendToGame(MSG_CG_ARENA_CHANGE_POINT_C2G{.kind = kind, .points = points, .flag = flag});
}

void PackSend::SendRequestClearArenaPKCoolTime() {
    SendToGame(MSG_CG_ARENA_CLEARCOOLTIME_C2G{});
}

void PackSend::SendRequsetPKData(uint32_t reportId) {
    SendAsRole(MSG_CG_ARENA_REQUEST_PKDATA_C2G{.reportId = reportId});
}

void PackSend::SendRequestDownloadArenaChallengeList() {
    SendAsRole(MSG_CW_ARENA_CHALLENGELIST_C2W{});
}

void PackSend::SendRequestDownloadMyRanking() {
    SendAsRole(MSG_CW_ARENA_MYRANKING_C2W{});
}

void PackSend::SendRequestDownloadArenaRankingList(uint32_t page) {
    SendAsRole(MSG_CW_ARENA_RANKINGLIST_C2W{.page = page});
}

void PackSend::SendRequestPKWithArenaContestant(uint8_t kind, uint32_t contestantId, uint32_t targetId) {
    // The target precedes the contestant in the message, the reverse of the parameters. Both are
    // plain uint32_t, so only the field names keep them apart.
    SendAsRole(MSG_CW_ARENA_PK_C2W{.targetId = targetId, .contestantId = contestantId, .kind = kind});
}

void PackSend::SendRequestDownloadArenaPKRecord() {
    SendAsRole(MSG_CW_ARENA_PKREPORT_C2W{});
}

void PackSend::SendRequestArenaTeamInfo(uint8_t kind, uint32_t targetId, uint32_t place) {
    SendAsRole(MSG_CW_ARENA_TEAMINFO_C2W{.place = place, .targetId = targetId, .kind = kind});
}

void PackSend::SendArenaPKData(uint32_t reportId, std::string_view replay) {
    // The replay is not put in a message here; the manager takes it together with the report it
    // belongs to.
    SendArenaPKDataManager::singleton()->SendNewData(reportId, replay);
}
