/*
 * Keeps one vector per player ranking and a single faction list. A ranking type doubles as the
 * index of its vector, so All, which equals the array's size, names no vector. Player places
 * follow from arrival order, whereas the faction list is sorted in place, so an index into it
 * means something else after each sort by another value.
 */
#include "Model/Ranking/RankingListManager.h"

#include "Data/GetMSG.h"
#include "Model/Lookup.h"

namespace {

// The player titles must have consecutive message ids in the order of RankingList_Type: type 2
// reads 10623.
enum : uint32_t { kMsgFirstPlayerTitle = 10621, kMsgFactionLevelTitle = 11065, kMsgFactionScoreTitle = 11066 };

// Equal values fall back to the lower id first, which makes the order repeatable whatever order
// the list had before.
void SortHighestFirst(std::vector<FactionRankingList>& factions, uint32_t (FactionRankingList::*value)() const) {
    std::stable_sort(factions.begin(), factions.end(), [value](const auto& a, const auto& b) {
        return (a.*value)() != (b.*value)() ? (a.*value)() > (b.*value)() : a.getID() < b.getID();
    });
}

}  // namespace

void RankingListManager::Release() {
    m_lists = {};
    m_factions.clear();
}

void RankingListManager::Clear(RankingList_Type type) {
    // All then finds no list in the next line, so nothing more happens; another type clears its
    // own list alone.
    if (type == RankingList_Type::All) Release();
    if (auto* list = ElementAt(m_lists, static_cast<size_t>(type))) list->clear();
}

void RankingListManager::Add(RankingList_Type type, const RankingList& entry) {
    if (auto* list = ElementAt(m_lists, static_cast<size_t>(type))) list->push_back(entry);
}

const RankingList* RankingListManager::GetRankingListData(RankingList_Type type, size_t index) const {
    const auto list = ListOf(type);
    return ElementAt(list, index);
}

int RankingListManager::GetRankingListPlace(RankingList_Type type, uint32_t roleId) const {
    const auto list = ListOf(type);
    const RankingList* entry = FindFirst(list, [roleId](const RankingList& e) { return e.getRoleID() == roleId; });
    // The span views the stored vector, so the distance from its start is the index: the third
    // entry gives 2 + 1 = 3.
    return entry ? static_cast<int>(entry - list.data()) + 1 : -1;
}

const FactionRankingList* RankingListManager::GetFactionByIndex(size_t index) const {
    return ElementAt(m_factions, index);
}

void RankingListManager::SortFactionRankListByScore() {
    SortHighestFirst(m_factions, &FactionRankingList::getScore);
}

void RankingListManager::SortFactionRankListByLevel() {
    SortHighestFirst(m_factions, &FactionRankingList::getBuildProgress);
}

std::string RankingListManager::GetRankingListTitle(RankingList_Type type) {
    // Without this check All and higher values would fetch a message that is no ranking title.
    if (type >= RankingList_Type::All) return {};
    return GetMSG(kMsgFirstPlayerTitle + static_cast<uint32_t>(type));
}

std::string RankingListManager::GetRankingListTitle(RankingList_Type_Faction type) {
    switch (type) {
    case RankingList_Type_Faction::Level: return GetMSG(kMsgFactionLevelTitle);
    case RankingList_Type_Faction::Score: return GetMSG(kMsgFactionScoreTitle);
    }
    return {};
}

std::span<const RankingList> RankingListManager::ListOf(RankingList_Type type) const {
    const auto* list = ElementAt(m_lists, static_cast<size_t>(type));
    return list ? *list : std::span<const RankingList>();
}
