/*
 * Holds the role's tasks by id, ties each to its table row, and keeps the task screen in step. A
 * packet fills a Mission, which finds its row by id, and the row gives the task's kind. AddMission
 * and DelMission compare that kind with the one on screen to decide on a rebuild;
 * DelClassifyMission leaves the screen as it is.
 */
#include "Model/Mission/MissionManager.h"

#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Lookup.h"
#include "Model/Notices/TaskNotices.h"
#include "Model/Protocol/MissionKinds.h"
#include "Platform/PlatformHelpers.h"

namespace {

// A task without a row has the kind None, which a closed screen also reports, so None is ruled out
// before the two are compared.
bool TaskScreenShows(eMISSION_CLASSIFY_TYPE kind) {
    return kind != eMISSION_CLASSIFY_TYPE::None && ShownTaskKind() == kind;
}

}  // namespace

// The row is looked up again with each packet, so id and row stay a pair. m_scriptId is left as it
// was.
void Mission::SerializeInfo(const _tagCLIENT_MISSION_INFO_PACKET& packet) {
    m_info = packet;
    m_row = ParserManager::singleton()->Get_RES_MISSION_Data(packet.id);
}

void Mission::Init(uint16_t id, uint32_t scriptId) {
    SerializeInfo({.id = id});
    m_scriptId = scriptId;
}

// The sum is made in int and capped before it is narrowed: 65530 + 10 gives 65535 and does not
// wrap round to 4.
void Mission::AddTargetRecentStatus(uint16_t amount) {
    m_info.progress = static_cast<uint16_t>(std::min<int>(m_info.progress + amount, UINT16_MAX));
}

eMISSION_CLASSIFY_TYPE Mission::GetMissionClassifyType() const {
    return m_row ? static_cast<eMISSION_CLASSIFY_TYPE>(m_row->classify) : eMISSION_CLASSIFY_TYPE::None;
}

uint32_t Mission::GetMissionType() const {
    return m_row ? m_row->type : 0;
}

std::string Mission::GetMissionIconName(uint32_t iconId) {
    const std::string name = StringWithFormat("icon_%d.png", iconId);
    return FileExist(name) ? name : "icon_22001.png";
}

std::string Mission::GetMissionIconName() const {
    return GetMissionIconName(m_row ? m_row->icon : 0);
}

// False for an id that is already held, though the screen is rebuilt even then if it shows this
// kind.
bool MissionManager::AddMission(const Mission& mission) {
    const bool added = m_missions.emplace(mission.GetMissionID(), mission).second;
    const eMISSION_CLASSIFY_TYPE kind = mission.GetMissionClassifyType();
    if (TaskScreenShows(kind)) RebuildTaskScreen();
    return added;
}

Mission* MissionManager::FindMission(uint16_t id) {
    return FindByKey(m_missions, id);
}

// True for an unknown id too. The kind is read first, because erase destroys the task that
// `mission` points to.
bool MissionManager::DelMission(uint16_t id) {
    Mission* mission = FindMission(id);
    if (!mission) return true;
    const eMISSION_CLASSIFY_TYPE kind = mission->GetMissionClassifyType();
    const bool shown = TaskScreenShows(kind);
    // While its kind is on screen, the monthly card stays in the map as handed in; otherwise it is
    // erased like other tasks.
    if (shown && id == mission::kMonthlyCard) {
        mission->SetMissionStatus(eMISSION_STATUS_TYPE::HandedIn);
    } else {
        m_missions.erase(id);
    }
    if (shown) RebuildTaskScreen();
    return true;
}

// Tasks without a row are passed over, so None does not sweep them away.
void MissionManager::DelClassifyMission(eMISSION_CLASSIFY_TYPE kind) {
    std::erase_if(m_missions, [kind](const auto& entry) {
        return entry.second.GetResMission() && entry.second.GetMissionClassifyType() == kind;
    });
}

// Entries already in the list count toward the limit: with 2 in it and a limit of 5, at most 3 are
// added, lowest ids first.
void MissionManager::FindMissionByClassify(eMISSION_CLASSIFY_TYPE kind, std::vector<Mission*>& list, size_t limit) {
    for (auto& [id, mission] : m_missions) {
        if (list.size() >= limit) return;
        if (mission.GetMissionClassifyType() == kind) list.push_back(&mission);
    }
}
