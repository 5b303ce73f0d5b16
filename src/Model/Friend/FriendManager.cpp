/*
 * Looks up, adds and removes friends and friend requests. Ids are the map keys, an index counts in
 * id order, and a name is compared entry by entry. Finders return null when nothing matches.
 */
#include "Model/Friend/FriendManager.h"

#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"

_tagSERVER_HERO_INFO Friend::GetHeroDataByIndex(size_t slot) const {
    const Hero* hero = GetHero(slot);
    return hero ? hero->GetRecord() : _tagSERVER_HERO_INFO{};
}

bool FriendManager::AddFriend(Friend* added) {
    // False for null as well as for an id that is already there.
    return added && m_friends.emplace(added->GetRoleID(), added).second;
}

Friend* FriendManager::FindFriendByID(uint32_t roleId) const {
    return ValueOrZero(FindByKey(m_friends, roleId));
}

Friend* FriendManager::FindFriendByIndex(size_t index) const {
    return ValueOrZero(FindByPosition(m_friends, index));
}

Friend* FriendManager::FindFriendByName(std::string_view name) const {
    // Names are not keys, so the map is walked; of two equal names the lower role id is found.
    const auto* entry = FindFirst(m_friends, [name](const auto& e) { return e.second->GetName() == name; });
    return entry ? entry->second.get() : nullptr;
}

bool FriendManager::AddFriendRequestion(const tagFRIENDADDREQUESTION& request) {
    return m_requests.emplace(+request.roleId, request).second;
}

bool FriendManager::DelFriendRequestion(uint32_t roleId) {
    const bool found = m_requests.erase(roleId) != 0;
    // The new-request mark must not outlive the last request.
    if (m_requests.empty()) m_hasNewRequest = false;
    return found;
}

const tagFRIENDADDREQUESTION* FriendManager::FindFriendRequestionByID(uint32_t roleId) const {
    return FindByKey(m_requests, roleId);
}

const tagFRIENDADDREQUESTION* FriendManager::FindFriendRequestionByIndex(size_t index) const {
    return FindByPosition(m_requests, index);
}

const tagFRIENDADDREQUESTION* FriendManager::FindFriendRequestionByName(std::string_view name) const {
    const auto* entry = FindFirst(m_requests, [name](const auto& e) { return e.second.name.view() == name; });
    // Points into the map, so it holds only until this request is deleted or the list is cleared.
    return entry ? &entry->second : nullptr;
}

void FriendManager::ClearFriendAddRequestionList() {
    m_requests.clear();
    m_hasNewRequest = false;
}
