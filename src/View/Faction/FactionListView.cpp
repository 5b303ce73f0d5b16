/*
 * Lists factions to join, and sends applications, searches and reloads. Both kinds of reply enter
 * through InitData, which replaces m_factions and calls Refresh; the rows then read the list by
 * index. Applications are remembered apart from it in m_applied, keyed by faction id, so a faction
 * still counts as applied for after a new list or search has replaced the records.
 */
#include "View/Faction/FactionListView.h"

#include <algorithm>

#include "Common/Msg.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "View/Faction/FactionCreateView.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/StaticControl.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kNameArea = 544,
    kSearch = 545,
    kRefresh = 549,
    kFound = 553,
    kListBack = 555,
    kListHost = 542,
    kClose = 1744,
};
enum CellTag { kLevel = 2254, kName = 2255, kMembers = 2257, kMemberLimit = 2261, kApply = 2262, kApplyText = 2264 };
enum Text : uint32_t {
    kPlaceholder = 10781,
    kNoneListed = 10899,
    kNameEmpty = 10897,
    kApplyLabel = 11301,
    kAppliedLabel = 11302
};

constexpr size_t kMaxNameBytes = 24;
constexpr Color3 kInk{69, 12, 0};
constexpr float kFontSize = 18;
}  // namespace

void FactionListCellView::InitView(const _tagCLIENT_FACTION_PART_PACKET& faction, bool applied) {
    // Kept for the tap that may come later, since the row holds no other part of the record to
    // apply with.
    m_factionId = faction.id;
    SetNumber(kLevel, faction.level);
    SetText(kName, faction.name.str());
    SetNumber(kMembers, faction.memberCount);
    SetNumber(kMemberLimit, faction.memberLimit);
    // An applied faction keeps its row, with the button dimmed and saying so.
    SetText(kApplyText, GetMSG(applied ? kAppliedLabel : kApplyLabel));
    Get(kApply).setTouchEnabled(!applied);
    Get(kApply).setBright(!applied);
}

void FactionListCellView::OnTap(int tag) {
    if (tag == kApply) OnEventAppliction();
}

void FactionListCellView::OnEventAppliction() const {
    // Two keys are given because the answer to an application can be either of these messages; the
    // other requests here name one.
    TimeLostView::OpenTimeLostView(
        {MSG_CW_FACTION_APPLY_JOIN_FACTION_W2C::kKey, MSG_CG_FACTION_APPLY_JOIN_FACTION_G2C::kKey});
    PackSend::singleton()->SendApplyJoinFaction(m_factionId);
}

bool FactionListView::init() {
    m_name = StaticControl::CreateEditBox(Get(kNameArea), {.placeholder = GetMSG(kPlaceholder),
                                                           .maxLength = kMaxNameBytes,
                                                           .background = "n_9sprite_input1.png",
                                                           .fontColor = kInk});
    m_name->setFontSize(kFontSize);
    // Whether a faction is applied for is looked up when its row is filled. A change to m_applied
    // therefore shows only once the rows are filled again.
    m_rows = RowList<FactionListCellView>::In(Get(kListHost), [this](FactionListCellView& row, int index) {
        const auto& faction = m_factions.at(static_cast<size_t>(index));
        row.InitView(faction, IsApplied(faction.id));
    });
    AddScrollViewTopBottomBorder(
        *m_rows, {.top = "n_bg_zhezhao_factionlist_up.png", .bottom = "n_bg_zhezhao_factionlist_down.png"});
    Refresh();
    return true;
}

// Looks up with find, so asking about an unknown faction adds no entry. An entry stored as false
// counts the same as none.
bool FactionListView::IsApplied(uint32_t factionId) const {
    const auto found = m_applied.find(factionId);
    return found != m_applied.end() && found->second;
}

// Ids break ties so that the order does not depend on how the reply was arranged: progress 500
// with id 7, 500 with id 3 and 900 with id 9 come out as 9, 3, 7.
void FactionListView::SortFactions(std::vector<_tagCLIENT_FACTION_PART_PACKET>& factions) {
    std::ranges::stable_sort(factions, [](const auto& a, const auto& b) {
        if (a.buildProgress != b.buildProgress) return a.buildProgress > b.buildProgress;
        return a.id < b.id;
    });
}

bool FactionListView::InitData(const Received<MSG_CW_FACTION_FIND_FACTION_W2C>& reply) {
    // On failure the old list stays; it is cleared only once the reply is known to be good.
    if (!reply || reply->result != 0) return false;
    m_factions.clear();
    // A reply of another kind carries no list to read here, so the page ends up empty without the
    // message that none were found.
    if (reply->kind == MSG_CW_FACTION_FIND_FACTION_W2C::kList) {
        for (const auto& faction : reply.Records<_tagCLIENT_FACTION_PART_PACKET>(reply->count))
            m_factions.push_back(faction);
        if (m_factions.empty()) ShowTip(kNoneListed);
    }
    SortFactions(m_factions);
    Refresh();
    return true;
}

// Search results replace the list in the order of the reply; unlike the full list they are not
// sorted.
bool FactionListView::InitData(const Received<MSG_CW_FACTION_SEARCH_FACTION_W2C>& reply) {
    if (!reply || reply->result != 0) return false;
    m_factions.assign(reply.Records<_tagCLIENT_FACTION_PART_PACKET>(reply->count).begin(),
                      reply.Records<_tagCLIENT_FACTION_PART_PACKET>(reply->count).end());
    Refresh();
    return true;
}

void FactionListView::Refresh() {
    // Refresh can be called from outside, so it does nothing before init has made the rows. The
    // data is not lost, because init calls Refresh itself.
    if (m_rows) m_rows->SetCount(static_cast<int>(m_factions.size()));
}

void FactionListView::OnTap(int tag) {
    switch (tag) {
    case kSearch: OnEventSearch(); break;
    case kRefresh: OnEventFreash(); break;
    case kFound:
        GuiMgr::Open<FactionCreateView>();
        GuiMgr::Close<FactionListView>();
        break;
    case kClose: GuiMgr::Close<FactionListView>(); break;
    }
}

// The level is checked before the name, and either failing ends the search with no request sent
// and the current list unchanged.
void FactionListView::OnEventSearch() {
    if (!FactionLevelReached()) return;
    const std::string name = m_name->getText();
    if (name.empty()) return ShowTip(kNameEmpty);
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_SEARCH_FACTION_W2C::kKey});
    PackSend::singleton()->SendSearchFaction(name);
}

void FactionListView::OnEventFreash() {
    if (!FactionLevelReached()) return;
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_FIND_FACTION_W2C::kKey});
    PackSend::singleton()->SendFindFaction(RC::eFACTION_FIND_TYPE_SEND::OpenScreen);
}
