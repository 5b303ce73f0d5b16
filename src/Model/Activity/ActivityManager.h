#pragma once

#include <map>
#include <set>
#include <vector>

#include "Model/Protocol/RoleRecords.h"

// The role's standing in one time-limited activity.
class Activity {
public:
    explicit Activity(const _tagCLIENT_ACTIVITY_INFO_PACKET& packet = {}) : m_info(packet) {}
    void SerializeInfoNew(uint32_t id, eACTIVITY_STATUS_TYPE status, uint32_t progress) {
        m_info = {id, status, progress};
    }

    uint32_t GetActivityID() const { return m_info.id; }
    eACTIVITY_STATUS_TYPE GetActivityStatus() const { return m_info.status; }
    // The progress toward the activity's target.
    uint32_t GetActivityTargetStatus() const { return m_info.progress; }

private:
    _tagCLIENT_ACTIVITY_INFO_PACKET m_info;
};

class ActivityManager {
public:
    void Release() { *this = {}; }

    // Updates or adds the activity, and its place in the completed set; one that the table lacks is ignored.
    void SerializeInfo(const _tagCLIENT_ACTIVITY_INFO_PACKET& packet);
    // An activity that is already held is kept as it is.
    bool AddActivity(const Activity& activity);
    Activity* FindActivity(uint32_t id);

    // The completed set holds the activities whose prize is ready.
    void DelCompletedActivity(uint32_t id) { m_completed.erase(id); }
    void updateCompletedActivity();
    std::vector<uint32_t> getCompletedActivityId() const { return {m_completed.begin(), m_completed.end()}; }
    bool IsHasCompletedActivity() const { return !m_completed.empty(); }

private:
    std::map<uint32_t, Activity> m_activities;
    std::set<uint32_t> m_completed;
};
