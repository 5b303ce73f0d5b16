#pragma once

#include <array>
#include <vector>

#include "Common/Singleton.h"
#include "Model/Protocol/ArenaRecords.h"
#include "Model/Protocol/FactionRecords.h"

// One entry of a player ranking.
class RankingList {
public:
    explicit RankingList(const RankingListPacket& packet = {}) : m_info(packet) {}

    uint32_t getID() const { return m_info.id; }
    uint32_t getRoleID() const { return m_info.roleId; }
    uint8_t getRoleLvl() const { return m_info.level; }
    uint8_t getVIPLvl() const { return m_info.vipLevel; }
    uint32_t getFightPower() const { return m_info.fightPower; }
    uint32_t getHeadCode() const { return m_info.headCode; }
    std::string getName() const { return m_info.name.str(); }

private:
    RankingListPacket m_info;
};

// One entry of the faction ranking.
class FactionRankingList {
public:
    explicit FactionRankingList(const _tagCLIENT_FACTION_RANKINFO_PART_PACKET& packet = {}) : m_info(packet) {}
    void InitData(const _tagCLIENT_FACTION_RANKINFO_PART_PACKET& packet) { m_info = packet; }

    uint32_t getID() const { return m_info.id; }
    uint32_t getBuildProgress() const { return m_info.buildProgress; }
    // The badge code.
    uint32_t getTag() const { return m_info.headCode; }
    uint32_t getLevel() const { return m_info.level; }
    uint32_t getLimitMember() const { return m_info.memberLimit; }
    uint32_t getCurMemberNum() const { return m_info.memberCount; }
    uint32_t getScore() const { return m_info.score; }
    std::string getFactionName() const { return m_info.name.str(); }
    std::string getMasterName() const { return m_info.masterName.str(); }

private:
    _tagCLIENT_FACTION_RANKINFO_PART_PACKET m_info;
};

// The rankings in the order they arrived. An unknown type reads as an empty list and takes no entries.
// An entry's pointer lasts until its list changes.
class RankingListManager : public Singleton<RankingListManager> {
public:
    void Release();
    // `All` includes the faction ranking.
    void Clear(RankingList_Type type);

    void Add(RankingList_Type type, const RankingList& entry);
    size_t GetSize(RankingList_Type type) const { return ListOf(type).size(); }
    const RankingList* GetRankingListData(RankingList_Type type, size_t index) const;
    // Counted from 1; -1 for a role that is not listed.
    int GetRankingListPlace(RankingList_Type type, uint32_t roleId) const;

    void Add(const FactionRankingList& entry) { m_factions.push_back(entry); }
    size_t GetFactionSize() const { return m_factions.size(); }
    const FactionRankingList* GetFactionByIndex(size_t index) const;
    void SortFactionRankListByScore();
    // By build progress, that is.
    void SortFactionRankListByLevel();

    static std::string GetRankingListTitle(RankingList_Type type);
    static std::string GetRankingListTitle(RankingList_Type_Faction type);

private:
    std::span<const RankingList> ListOf(RankingList_Type type) const;

    std::array<std::vector<RankingList>, static_cast<size_t>(RankingList_Type::All)> m_lists;
    std::vector<FactionRankingList> m_factions;
};
