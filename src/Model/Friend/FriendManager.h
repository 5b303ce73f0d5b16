/*
 * Holds the player's friends, each with a record and a hero line-up, and the requests that wait
 * for an answer. FriendManager keeps friends through Ref and requests by value, and carries two
 * marks that other code raises. Removing the last request lowers the request mark here; the gift
 * mark changes only through its setter or Release.
 */
#pragma once

#include <map>

#include "Model/Hero/HeroSquad.h"
#include "Model/Protocol/SocialRecords.h"

// A friend's record and line-up, which are filled separately: a new record leaves the heroes in
// place.
class Friend : public Object {
public:
    explicit Friend(const _tagCLIENT_FRIENDID_INFO_PACKET& packet = {}) : m_info(packet) {}

    // The role id should not change here, because FriendManager's map key was taken from it when
    // the friend was added.
    void SerializeInfo(const _tagCLIENT_FRIENDID_INFO_PACKET& packet) { m_info = packet; }
    uint32_t GetRoleID() const { return m_info.roleId; }
    std::string GetName() const { return m_info.name.str(); }
    uint8_t GetLevel() const { return m_info.level; }
    uint32_t GetHeadCode() const { return m_info.headCode; }
    uint32_t GetStaminaSent() const { return m_info.staminaSent; }
    void SetStaminaSent(uint32_t value) { m_info.staminaSent = value; }
    uint32_t GetStaminaWaiting() const { return m_info.staminaWaiting; }
    void SetStaminaWaiting(uint32_t value) { m_info.staminaWaiting = value; }
    uint8_t GetFriendlyArmyTimes() const { return m_info.friendlyArmyTimes; }
    uint32_t GetFriendlyArmySilver() const { return m_info.friendlyArmySilver; }
    uint32_t GetFriendlyArmyTokens() const { return m_info.friendlyArmyTokens; }

    // Fills one slot of the line-up and leaves the record alone.
    void SerializeInfo(size_t slot, const _tagSERVER_HERO_INFO& record) { m_team.Fill(slot, record); }
    void SortTeam() { m_team.SortByStandOrder(); }
    Hero* GetHero(size_t slot) const { return m_team.At(slot); }
    // Zeros for an empty or unknown slot.
    _tagSERVER_HERO_INFO GetHeroDataByIndex(size_t slot) const;
    uint32_t GetFriendFightValue() const { return m_team.GetFightPower(); }

private:
    _tagCLIENT_FRIENDID_INFO_PACKET m_info;
    HeroSquad m_team;
};

// Friends and pending friend requests, both in role-id order. An id that is added again keeps its first entry.
class FriendManager {
public:
    // Assigning a fresh manager empties both maps and lowers both marks; a field added later is
    // reset too if it has an initializer.
    void Release() { *this = {}; }

    bool AddFriend(Friend* added);
    // The map gives up its Ref, so a plain pointer from an earlier Find may no longer be valid.
    bool DelFriend(uint32_t roleId) { return m_friends.erase(roleId) != 0; }
    Friend* FindFriendByID(uint32_t roleId) const;
    Friend* FindFriendByIndex(size_t index) const;
    Friend* FindFriendByName(std::string_view name) const;
    // Cut to 16 bits, so exact up to 65535.
    uint16_t GetFriendNum() const { return static_cast<uint16_t>(m_friends.size()); }

    bool AddFriendRequestion(const tagFRIENDADDREQUESTION& request);
    bool DelFriendRequestion(uint32_t roleId);
    const tagFRIENDADDREQUESTION* FindFriendRequestionByID(uint32_t roleId) const;
    const tagFRIENDADDREQUESTION* FindFriendRequestionByIndex(size_t index) const;
    const tagFRIENDADDREQUESTION* FindFriendRequestionByName(std::string_view name) const;
    uint16_t GetFriendRequestionNum() const { return static_cast<uint16_t>(m_requests.size()); }
    void ClearFriendAddRequestionList();

    bool getNewAddRequestionFlag() const { return m_hasNewRequest; }
    // AddFriendRequestion does not raise this mark, so the caller has to set it for a request that
    // should be noticed.
    void setNewAddRequestionFlag(bool flag) { m_hasNewRequest = flag; }
    // Whether a stamina gift can be taken.
    bool getExe2GetFlag() const { return m_hasGiftToTake; }
    void setExe2GetFlag(bool flag) { m_hasGiftToTake = flag; }

private:
    std::map<uint32_t, Ref<Friend>> m_friends;
    std::map<uint32_t, tagFRIENDADDREQUESTION> m_requests;
    bool m_hasNewRequest = false;
    bool m_hasGiftToTake = false;
};
