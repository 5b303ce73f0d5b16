/*
 * Keeps the faction's totals, members and dinner guests. Members and guests sit in maps keyed by
 * role id, so an index counts in id order. Guests also have an index from enter time to role id,
 * which only CopyToMap fills: call it after adding guests or changing their times, before reading
 * by that order.
 */
#include "Model/Faction/FactionManager.h"

#include "Model/Lookup.h"
#include "Model/Player/Player.h"

void FactionManager::Release() {
    ClearFactionInfo();
    ReleaseMemberMap();
    ReleaseDinnerMemberMap();
    ReleaseExlporeMap();
    m_currentContribution = m_storedContribution = 0;
    m_inviterIds = {};
}

void FactionManager::DecCurrentApplyMemberNum() {
    if (m_info.applicationCount > 0) --m_info.applicationCount;
}

void FactionManager::SetBuildState(uint32_t buildProgress, uint32_t level, uint32_t memberLimit) {
    m_info.buildProgress = buildProgress;
    m_info.level = level;
    // 0 keeps the limit known so far.
    if (memberLimit != 0) m_info.memberLimit = memberLimit;
}

uint32_t FactionManager::GetStoreContribution(bool takeLatest) {
    // With 80 current and 50 stored, true stores and returns 80, and false returns 50.
    if (takeLatest) m_storedContribution = m_currentContribution;
    return m_storedContribution;
}

bool FactionManager::AddMember(FactionMember* member, bool alreadyCounted) {
    if (!member || !m_members.emplace(member->GetMemberRoleID(), member).second) return false;
    // Callers pass true when memberCount already includes this member, which would otherwise count
    // twice.
    if (!alreadyCounted) ++m_info.memberCount;
    return true;
}

void FactionManager::DeleteMember(uint32_t roleId) {
    if (m_members.erase(roleId) == 0) return;
    // The invitation list drops the player's own entry, although the player is still a member.
    if (m_info.memberCount > 0 && roleId != Player::singleton()->GetRoleID()) --m_info.memberCount;
}

FactionMember* FactionManager::FindMemberByID(uint32_t roleId) const {
    return ValueOrZero(FindByKey(m_members, roleId));
}

FactionMember* FactionManager::FindMemberByIndex(size_t index) const {
    return ValueOrZero(FindByPosition(m_members, index));
}

void FactionManager::DeleteDinnerMember(uint32_t roleId) {
    m_diners.erase(roleId);
    // The keys here are times, so the id has to be searched among the values.
    std::erase_if(m_dinerIdsByTime, [roleId](const auto& entry) { return entry.second == roleId; });
}

FactionDinnerMember* FactionManager::FindDinnerMemberByID(uint32_t roleId) {
    return FindByKey(m_diners, roleId);
}

FactionDinnerMember* FactionManager::FindDinnerMemberByIndex(size_t index) {
    return FindByPosition(m_diners, index);
}

void FactionManager::ReleaseDinnerMemberMap() {
    m_diners.clear();
    m_dinerIdsByTime.clear();
}

void FactionManager::CopyToMap() {
    m_dinerIdsByTime.clear();
    // Guests with equal times would share a key and one would drop out of the list, so the later
    // id moves on by 1 until its key is free. Ids 3 and 7 both at 100 end as 100 and 101, and
    // guest 7 keeps the new time.
    for (auto& [roleId, diner] : m_diners) {
        while (FindCopyDinnerMemberByKey(diner.GetEnterTime())) diner.SetEnterTime(diner.GetEnterTime() + 1);
        m_dinerIdsByTime[diner.GetEnterTime()] = roleId;
    }
}

FactionDinnerMember* FactionManager::FindCopyDinnerMemberByIndex(size_t index) {
    const uint32_t* roleId = FindByPosition(m_dinerIdsByTime, index);
    return roleId ? FindDinnerMemberByID(*roleId) : nullptr;
}
