/*
 * Keeps the role's activities by id, beside a set of the ids whose prize is ready. Pushed packets
 * update both, while `updateCompletedActivity` rebuilds the set from the stored statuses alone.
 */
#include "Model/Activity/ActivityManager.h"

#include "Data/ParserManager.h"
#include "Model/Lookup.h"

void ActivityManager::SerializeInfo(const _tagCLIENT_ACTIVITY_INFO_PACKET& packet) {
    const uint32_t id = packet.id;
    if (!ParserManager::singleton()->Get_RES_ACTIVITY_Data(id)) return;
    if (Activity* known = FindActivity(id)) {
        known->SerializeInfoNew(id, packet.status, packet.progress);
    } else {
        AddActivity(Activity(packet));
    }
    // The town's point follows a push at once, without waiting for the centre to gather the set.
    if (packet.status == eACTIVITY_STATUS_TYPE::Completed) {
        m_completed.insert(id);
    } else {
        m_completed.erase(id);
    }
}

bool ActivityManager::AddActivity(const Activity& activity) {
    const uint32_t id = activity.GetActivityID();
    // The set follows the given status even if the id is already held and `emplace` keeps the
    // older record. Set and record can then differ until the next rebuild. Statuses other than
    // these two leave the set alone.
    if (activity.GetActivityStatus() == eACTIVITY_STATUS_TYPE::Completed) m_completed.insert(id);
    if (activity.GetActivityStatus() == eACTIVITY_STATUS_TYPE::PrizeTaken) m_completed.erase(id);
    return m_activities.emplace(id, activity).second;
}

Activity* ActivityManager::FindActivity(uint32_t id) {
    return FindByKey(m_activities, id);
}

void ActivityManager::updateCompletedActivity() {
    m_completed.clear();
    for (const auto& [id, activity] : m_activities) {
        if (activity.GetActivityStatus() == eACTIVITY_STATUS_TYPE::Completed) m_completed.insert(id);
    }
}
