/*
 * Shows the mirror's damage ranking from the entries ArenaManager holds when the list opens. The
 * list sets the row count, and RowList fills a row by calling its InitView with an index. A tap on
 * a row's back asks the server for that player's line-up and opens a wait for the answer; the
 * reply goes to OpenMemberTeamInfo, which lays the line-up over the list.
 */
#include "View/ArenaMirror/ArenaMirrorRankingListView.h"

#include "Common/Msg.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Protocol/Faction.h"
#include "Model/Requests/PackSend.h"
#include "View/ArenaMirror/ArenaMirrorTeamInfoView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum ListTag { kBackground = 100, kTitle = 11, kListArea = 12, kCancel = 13 };
enum CellTag {
    kRowBack = 1,
    kRank = 11,
    kHead = 12,
    kLevel = 13,
    kName = 14,
    kRankBadge = 17,
    kRankIcon = 171,
    kDamage = 1825,
};
enum Text : uint32_t { kDamageLine = 11063 };

constexpr float kHeadScale = 0.6F;

struct Medal {
    const char* back;
    const char* icon;
};
// Looked up by the row's index, so the order must stay first, second, third; the length also
// decides how many rows get a medal.
constexpr Medal kMedals[] = {
    {"n_icon_douxiantai_diban_first.png", "n_icon_arena_first.png"},
    {"n_icon_douxiantai_diban_second.png", "n_icon_arena_second.png"},
    {"n_icon_douxiantai_diban_third.png", "n_icon_arena_third.png"},
};
constexpr const char* kPlainBack = "n_icon_douxiantai_pt.png";
}  // namespace

ArenaMirrorRankingListView* ArenaMirrorRankingListView::OpenArenaMirrorRankingListView(Node* parent) {
    if (!parent) return nullptr;
    ArenaMirrorRankingListView* list = CreateGameUILayer();
    if (!list) return nullptr;
    list->setPosition({0, 0});
    // A Widget parent takes the list through addNode, any other node through addChild. InitView
    // runs after that, on a list already attached.
    if (auto* widget = dynamic_cast<Widget*>(parent)) {
        widget->addNode(list, kZPopup);
    } else {
        parent->addChild(list, kZPopup);
    }
    list->InitView();
    return list;
}

void ArenaMirrorRankingListView::InitView() {
    Widget& area = Get(kListArea);
    m_rows = RowList<ArenaMirrorRankingCellView>::In(
        area, [](ArenaMirrorRankingCellView& row, int index) { row.InitView(index); }, {.gap = 0});
    m_rows->SetCount(static_cast<int>(ArenaManager::singleton()->GetArenaMirrorContestantInRankingSize()));
    AddScrollViewTopBottomBorder(*m_rows,
                                 {.top = "n_bg_cover_arenalist_up.png", .bottom = "n_bg_cover_arenalist_down.png"});
}

void ArenaMirrorRankingListView::OnTap(int tag) {
    if (tag == kCancel) removeFromParent();
}

void ArenaMirrorRankingListView::OpenMemberTeamInfo(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& reply) {
    if (ArenaMirrorTeamInfoView* info = ArenaMirrorTeamInfoView::CreateGameUILayer()) {
        // The pop-up is filled before it goes onto the root panel.
        info->InitTeamInfo(reply);
        getRootPanel()->addNode(info, kZPopup);
    }
}

void ArenaMirrorRankingCellView::InitView(int index) {
    // Kept for OnTap, which looks the entry up again by it to get the role id.
    m_index = index;
    const auto* entry = ArenaManager::singleton()->GetArenaMirrorContestantByIndex(static_cast<size_t>(index));
    if (entry) {
        SetText(kRank, StringWithFormat("%d", index + 1));
        SetText(kLevel, StringWithFormat("%d", entry->level));
        SetText(kName, entry->name.str());
        SetText(kDamage, FormatMSG(kDamageLine, +entry->damage));
        Place(kHead, PlayerHeadView2::AddPlayerHeadView2(entry->headCode, kHeadScale));
    }
    // Index 2 still gets a medal and shows the badge; index 3 gets the plain back and the number
    // 4. Both visibilities are set each time, so a row filled again for another index drops its
    // old look.
    const bool medal = index >= 0 && index < static_cast<int>(std::size(kMedals));
    SetWidgetVisible(kRank, !medal);
    SetWidgetVisible(kRankBadge, medal);
    SetPicture(kRowBack, medal ? kMedals[index].back : kPlainBack);
    if (medal) SetPicture(kRankIcon, kMedals[index].icon);
}

// The line-up of the player in the row.
void ArenaMirrorRankingCellView::OnTap(int tag) {
    if (tag != kRowBack) return;
    const auto* entry = ArenaManager::singleton()->GetArenaMirrorContestantByIndex(static_cast<size_t>(m_index));
    if (!entry) return;
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_MEMBERTEAMINFO_G2C::kKey});
    PackSend::singleton()->SendFactionMemberTeamInfo(entry->roleId);
}
