/*
 * Wraps the wire records of a faction member and of a dinner guest behind getters and a few
 * setters. FactionManager holds members through Ref but stores guests by value, so a change to a
 * guest must go to the entry that the manager's Find methods return, not to a copy.
 */
#pragma once

#include "Model/Hero/HeroSquad.h"
#include "Model/Protocol/FactionRecords.h"

// A member's record, with a hero line-up and an invitation mark that are kept outside it.
class FactionMember : public Object {
public:
    explicit FactionMember(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& packet = {}) : m_info(packet) {}

    // Replaces the record only; line-up and invitation mark stay. The role id should stay the same
    // too, because FactionManager took its map key from it.
    void SerializeInfo(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& packet) { m_info = packet; }
    uint32_t GetMemberRoleID() const { return m_info.roleId; }
    std::string GetMemberName() const { return m_info.name.str(); }
    uint32_t GetMemberLevel() const { return m_info.level; }
    uint32_t GetMemberHeadCode() const { return m_info.headCode; }
    FACTION_MEMBER_POWER_LEVEL GetPost() const { return m_info.post; }
    void SetPost(FACTION_MEMBER_POWER_LEVEL post) { m_info.post = post; }
    const _tagCLIENT_FACTION_MEMBER_PART_PACKET& GetInfo() const { return m_info; }
    // To the player's exploration.
    bool IsInvited() const { return m_invited; }
    void SetInvited(bool invited) { m_invited = invited; }

    // Shares its name with the record overload but fills one slot of the line-up.
    void SerializeInfo(size_t slot, const _tagSERVER_HERO_INFO& record) { m_team.Fill(slot, record); }
    Hero* GetHeroByIndex(size_t slot) const { return m_team.At(slot); }
    bool TeamEmpty() const { return m_team.IsEmpty(); }

private:
    _tagCLIENT_FACTION_MEMBER_PART_PACKET m_info;
    HeroSquad m_team;
    bool m_invited = false;
};

// A guest of the faction dinner.
class FactionDinnerMember {
public:
    explicit FactionDinnerMember(const _tagCLIENT_FACTION_DINNERMEMBER_PACKET& packet = {}) : m_info(packet) {}

    void SerializeInfo(const _tagCLIENT_FACTION_DINNERMEMBER_PACKET& packet) { m_info = packet; }
    uint32_t GetRoleID() const { return m_info.roleId; }
    std::string GetName() const { return m_info.name.str(); }
    uint32_t GetLevel() const { return m_info.level; }
    uint32_t GetHeadCode() const { return m_info.headCode; }
    enFactionDinnerChooseType GetDinnerChoose() const { return m_info.choice; }
    void SetDinnerChoose(enFactionDinnerChooseType choice) { m_info.choice = choice; }
    enFactionDinnerGameResult GetDinnerGameResult() const { return m_info.result; }
    void SetDinnerGameResult(enFactionDinnerGameResult result) { m_info.result = result; }
    uint32_t GetEnterTime() const { return m_info.enterTime; }
    // FactionManager::CopyToMap also calls this to make times unique, so the value may be later
    // than the one received.
    void SetEnterTime(uint32_t time) { m_info.enterTime = time; }

private:
    _tagCLIENT_FACTION_DINNERMEMBER_PACKET m_info;
};
