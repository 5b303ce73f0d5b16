#pragma once

#include <map>
#include <vector>

#include "Model/Protocol/RoleRecords.h"

struct _tagRES_MISSION;

// One task.
class Mission {
public:
    Mission() = default;
    explicit Mission(const _tagCLIENT_MISSION_INFO_PACKET& packet) { SerializeInfo(packet); }
    void SerializeInfo(const _tagCLIENT_MISSION_INFO_PACKET& packet);
    void Init(uint16_t id, uint32_t scriptId);

    uint32_t GetScriptID() const { return m_scriptId; }
    uint16_t GetMissionID() const { return m_info.id; }
    uint8_t GetDoneNum() const { return m_info.doneCount; }
    eMISSION_STATUS_TYPE GetMissionStatus() const { return m_info.status; }
    void SetMissionStatus(eMISSION_STATUS_TYPE status) { m_info.status = status; }

    // The progress toward the task's target.
    uint16_t GetTargetRecentStatus() const { return m_info.progress; }
    void SetTargetRecentStatus(uint16_t progress) { m_info.progress = progress; }
    void AddTargetRecentStatus(uint16_t amount);
    void ResetRecentStatus() { m_info.progress = 0; }

    // The row of "mission"; null when the id has none.
    const _tagRES_MISSION* GetResMission() const { return m_row; }
    eMISSION_CLASSIFY_TYPE GetMissionClassifyType() const;
    uint32_t GetMissionType() const;
    static std::string GetMissionIconName(uint32_t iconId);
    std::string GetMissionIconName() const;

private:
    _tagCLIENT_MISSION_INFO_PACKET m_info;
    uint32_t m_scriptId = 0;
    const _tagRES_MISSION* m_row = nullptr;
};

// The role's tasks, in id order. A Mission pointer lasts until that task is removed; screens keep ids.
class MissionManager {
public:
    void Release() { m_missions.clear(); }

    // A task that is already held is kept as it is.
    bool AddMission(const Mission& mission);
    Mission* FindMission(uint16_t id);
    size_t GetMissionSize() const { return m_missions.size(); }
    bool DelMission(uint16_t id);
    void DelClassifyMission(eMISSION_CLASSIFY_TYPE kind);
    // Appends until the list holds `limit` tasks.
    void FindMissionByClassify(eMISSION_CLASSIFY_TYPE kind, std::vector<Mission*>& list, size_t limit);

private:
    std::map<uint16_t, Mission> m_missions;
};
