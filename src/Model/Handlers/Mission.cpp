/*
 * Applies the server's messages about tasks to the player's MissionManager. Most handlers look the
 * task up by id, change it if it is held, and then refresh the title tips, so a message about an
 * unknown task does no harm to the list. Handing a task in goes further: it also closes the wait,
 * shows the success screen and reports to analytics. Prizes are only named in the log, as they are
 * paid out by other pushes.
 */
#include "Model/Protocol/Mission.h"
#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Handlers/Refresh.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Notices/TaskNotices.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Network/PacketHandler.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "View/Framework/GuiMgr.h"
#include "View/Sign/SignSuccessView.h"
#include "View/Task/TaskView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGS_Mission {
namespace {

enum Text : uint32_t { kSilverPrize = 10206, kDiamondPrize = 10207, kNamedPrize = 10209 };
enum AnalyticsTaskType : int { kDailyTask = 4, kOtherTask = 6 };

// Returns a reference into the player's own manager, so changes made through it are the player's
// at once. The manager must exist before a task message is handled.
MissionManager& Missions() {
    return *Player::singleton()->GetMisssionManager();
}

// Null when the task is not held.
Mission* Known(uint16_t id) {
    return Missions().FindMission(id);
}

void AddOrUpdate(const _tagCLIENT_MISSION_INFO_PACKET& packet) {
    // A task that is already held is updated in place, so a repeated push does not add it twice.
    if (Mission* known = Known(packet.id)) {
        known->SerializeInfo(packet);
    } else {
        Missions().AddMission(Mission(packet));
    }
}

void OnCG_MISSION_ADD_G2C(const Received<MSG_CG_MISSION_ADD_G2C>& push) {
    AddOrUpdate(push->mission);
    RefreshTitleTips();
}

void OnCG_MISSION_COMPLETED_G2C(const Received<MSG_CG_MISSION_COMPLETED_G2C>& push) {
    const _tagCLIENT_MISSION_INFO_PACKET packet = push->mission;
    // A completed task that is not held is not added, in contrast to the push above.
    if (Mission* known = Known(packet.id)) known->SerializeInfo(packet);
    RefreshTitleTips();
}

void OnCG_MISSION_UPDATE_TARGET_G2C(const Received<MSG_CG_MISSION_UPDATE_TARGET_G2C>& push) {
    // Only the progress changes here; the status comes with a push of its own.
    if (Mission* known = Known(push->missionId)) known->SetTargetRecentStatus(push->progress);
    RefreshTitleTips();
}

void OnCG_MISSION_STATUS_G2C_CMD(const Received<MSG_CG_MISSION_STATUS_G2C_CMD>& push) {
    if (Mission* known = Known(push->missionId)) known->SetMissionStatus(eMISSION_STATUS_TYPE{push->status});
    RefreshTitleTips();
}

void OnCG_MISSION_DELETE_G2C_CMD(const Received<MSG_CG_MISSION_DELETE_G2C_CMD>& push) {
    Missions().DelMission(push->missionId);
    RefreshTitleTips();
}

// The reward has come as pushes; the task screen shows what it was.
void OnCG_MISSION_COMMIT_G2C(const Received<MSG_CG_MISSION_COMMIT_G2C>& reply) {
    const uint16_t id = reply->missionId;
    // Removed takes the task off the list for good. Any other result keeps it and marks it as
    // handed in, provided that it is held.
    if (reply->result == MissionCommitResult::Removed) {
        Missions().DelMission(id);
    } else if (Mission* known = Known(id)) {
        known->SetMissionStatus(eMISSION_STATUS_TYPE::HandedIn);
        // A kept task is shown again as handed in, no longer ready.
        if (known->GetMissionClassifyType() == ShownTaskKind()) RebuildTaskScreen();
    }
    TimeLostView::CloseTimeLostView(reply);
    // Gets the id and not the Mission, which may have been deleted a few lines above. It opens
    // after the rebuild, and only over an open task screen.
    if (TaskView* screen = GuiMgr::Find<TaskView>()) SignSuccessView::OpenSignSuccessView(screen, id);
    RefreshTitleTips();
    // The id goes out as text, so task 37 is sent as "37". A Daily report is sent as type 4, and
    // every other kind as type 6. This runs even if the task was not held.
    DataAnalysis::singleton()->sendMissionComplete(
        StringWithFormat("%d", id), reply->reportKind == MissionReportKind::Daily ? kDailyTask : kOtherTask);
}

void OnCG_MISSION_ACCEPT_G2C(const Received<MSG_CG_MISSION_ACCEPT_G2C>& reply) {
    if (Mission* known = Known(reply->missionId)) known->SetMissionStatus(eMISSION_STATUS_TYPE::Taken);
}

void OnCG_MISSION_ABANDON_G2C(const Received<MSG_CG_MISSION_ABANDON_G2C>& reply) {
    Mission* known = Known(reply->missionId);
    // Both steps below need the task, so an unknown id ends here.
    if (!known) return;
    known->SetMissionStatus(eMISSION_STATUS_TYPE::NotTaken);
    // Progress is cleared along with the status, so that a task taken again does not start with
    // the old count.
    known->ResetRecentStatus();
}

void OnCG_MISSION_CLASSFILY_DELETE_G2C_CMD(const Received<MSG_CG_MISSION_CLASSFILY_DELETE_G2C_CMD>& push) {
    // Drops a whole class of tasks in one call, so no single id is looked up.
    Missions().DelClassifyMission(eMISSION_CLASSIFY_TYPE{push->classify});
}

// The prize is pushed on its own; this only names it, for the log.
void OnCG_MISSION_PRIZE_G2C_CMD(const Received<MSG_CG_MISSION_PRIZE_G2C_CMD>& push) {
    const uint32_t id = push->prizeId;
    const uint32_t count = push->count;
    const ParserManager& tables = *ParserManager::singleton();
    std::string text;
    // Silver and diamonds are tested first because they have texts of their own, which take only a
    // count. The named prizes take a name and a count, in that order.
    if (id == ItemId::kSilver) {
        text = StringWithFormat(GetMSG(kSilverPrize), count);
    } else if (id == ItemId::kDiamond) {
        text = StringWithFormat(GetMSG(kDiamondPrize), count);
    } else if (const auto* item = ItemId::IsHero(id) ? nullptr : tables.Get_RES_ITEM_TYPE_Data(id)) {
        text = StringWithFormat(GetMSG(kNamedPrize), item->name.c_str(), count);
    } else if (const auto* hero = ItemId::IsHero(id) ? tables.Get_RES_HERO_Data(id) : nullptr) {
        text = StringWithFormat(GetMSG(kNamedPrize), hero->name.c_str(), count);
    }
    // The text stays empty when the id has no row in its table, and then nothing is logged.
    if (!text.empty()) logInfo("Task prize: %s", text.c_str());
}

// A new task handler must be added to this list as well, or this call will not register it.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_MISSION_ADD_G2C, OnCG_MISSION_COMPLETED_G2C, OnCG_MISSION_UPDATE_TARGET_G2C,
                                       OnCG_MISSION_STATUS_G2C_CMD, OnCG_MISSION_DELETE_G2C_CMD,
                                       OnCG_MISSION_COMMIT_G2C, OnCG_MISSION_ACCEPT_G2C, OnCG_MISSION_ABANDON_G2C,
                                       OnCG_MISSION_CLASSFILY_DELETE_G2C_CMD, OnCG_MISSION_PRIZE_G2C_CMD>();

}  // namespace
}  // namespace HandlerFromGS_Mission
