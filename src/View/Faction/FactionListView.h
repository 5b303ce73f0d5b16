#pragma once

#include <map>
#include <vector>

#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/Received.h"
#include "View/Framework/RowList.h"
#include "Widgets/EditBox.h"

// One faction of the list: level, name, members, and a button to apply.
class FactionListCellView : public Screen<FactionListCellView> {
public:
    FactionListCellView() : Screen({.name = "FactionListCellView", .type = eUITYPE::None}) {}

    void InitView(const _tagCLIENT_FACTION_PART_PACKET& faction, bool applied);

private:
    void OnTap(int tag) override;
    void OnEventAppliction() const;

    uint32_t m_factionId = 0;
};

// The factions that a player without one may join, found by the list or by name; and the way to found one.
class FactionListView : public Screen<FactionListView> {
public:
    FactionListView()
        : Screen({.name = "FactionListView", .type = eUITYPE::FactionList, .unique = true, .z = kZPopup}) {}

    bool InitData(const Received<MSG_CW_FACTION_FIND_FACTION_W2C>& reply);
    bool InitData(const Received<MSG_CW_FACTION_SEARCH_FACTION_W2C>& reply);
    void AddApplyedFaction(uint32_t factionId, bool applied) { m_applied[factionId] = applied; }
    void CancelApplyedFaction(uint32_t factionId) { m_applied.erase(factionId); }
    void Refresh();

    // Higher build progress first, then by id.
    static void SortFactions(std::vector<_tagCLIENT_FACTION_PART_PACKET>& factions);
    const std::vector<_tagCLIENT_FACTION_PART_PACKET>& GetFactions() const { return m_factions; }

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEventSearch();
    void OnEventFreash();
    bool IsApplied(uint32_t factionId) const;

    std::vector<_tagCLIENT_FACTION_PART_PACKET> m_factions;
    std::map<uint32_t, bool> m_applied;
    Ref<RowList<FactionListCellView>> m_rows;
    Ref<EditBox> m_name;
};
