/*
 * Lists the guild's members for invitations to an exploration and sends those the player makes.
 * InitView reads how many invitations are left and builds the table once; Refresh sets the number
 * of rows, and each row finds its member by index. An invitation is noted in FactionManager before
 * it is sent. When the list closes, the notes are saved and the exploration screen, if it is
 * there, updates its invite button.
 */
#include "View/FactionExplore/FactionExploreInviteListView.h"

#include "Common/Msg.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Requests/PackSend.h"
#include "View/FactionExplore/FactionExploreView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag { kLeftLabel = 68, kClosePanel = 26, kCloseButton = 27, kListPanel = 33 };
enum RowTag { kHeadPanel = 34, kLevelLabel = 36, kNameLabel = 38, kInviteButton = 39, kInviteCaption = 42 };
enum Text : uint32_t { kInvite = 10835, kNoneLeft = 11006, kLeft = 11013 };

constexpr float kHeadScale = 0.65F;
constexpr ScrollBorderLook kCovers{.top = "n_bg_explore_invite_up.png", .bottom = "n_bg_explore_down.png"};

void Dim(Widget& button) {
    button.setTouchEnabled(false);
    button.setBright(false);
}
}  // namespace

// The row takes a copy of the invitations left and goes by it until it is filled again.
void FactionExploreInviteCellView::InitView(size_t memberIndex, size_t invitationsLeft) {
    m_invitationsLeft = invitationsLeft;
    const FactionMember* member = FactionManager::singleton()->FindMemberByIndex(memberIndex);
    if (!member) return;
    m_roleId = member->GetMemberRoleID();
    Place(kHeadPanel, PlayerHeadView2::AddPlayerHeadView2(member->GetMemberHeadCode(), kHeadScale));
    SetNumber(kLevelLabel, member->GetMemberLevel());
    SetText(kNameLabel, member->GetMemberName());
    SetText(kInviteCaption, GetMSG(kInvite));
    Widget& button = Get(kInviteButton);
    // The manager must allow the invitation and the member must not have been invited yet; if
    // either fails, the button is dark and takes no touch.
    const bool open = FactionManager::singleton()->SetInviterBtnState(m_roleId) && !member->IsInvited();
    button.setTouchEnabled(open);
    button.setBright(open);
}

void FactionExploreInviteCellView::OnTap(int tag) {
    // With none left, a tap that reaches the row gets the tip, whichever widget it hit.
    if (m_invitationsLeft == 0) return ShowTip(kNoneLeft);
    if (tag == kInviteButton) OnEventInvite();
}

void FactionExploreInviteCellView::OnEventInvite() {
    if (m_roleId == 0) return;
    SetText(kInviteCaption, GetMSG(kInvite));
    // Dimmed at once, without waiting for an answer, so that a second tap can't send the same
    // invitation again.
    Dim(Get(kInviteButton));
    FactionManager::singleton()->ModifyInviterArray(m_roleId);
    PackSend::singleton()->SendInviter(m_roleId);
}

void FactionExploreInviteListView::AfterClose() {
    // Saved here, so the invitations made while the list was open are stored together.
    FactionManager::singleton()->SaveInviterIDData();
    if (FactionExploreView* screen = GuiMgr::Find<FactionExploreView>()) screen->SetInviteBtnState();
}

void FactionExploreInviteListView::InitView() {
    m_invitationsLeft = FactionManager::singleton()->CanInviteOthersNum();
    ShowInvitationsLeft();
    // The table is made at the first call only. Its callback reads m_invitationsLeft each time a
    // row is filled, so rows filled later get the count of that moment.
    if (!m_table) {
        m_table = RowList<FactionExploreInviteCellView>::In(
            Get(kListPanel), [this](FactionExploreInviteCellView& row, int index) {
                row.InitView(static_cast<size_t>(index), m_invitationsLeft);
            });
        AddScrollViewTopBottomBorder(*m_table, kCovers);
    }
    Refresh();
}

void FactionExploreInviteListView::Refresh() {
    ShowInvitationsLeft();
    // The player is not among the rows; a faction of one has none.
    const uint32_t members = FactionManager::singleton()->GetCurrentMemberNum();
    const size_t known = FactionManager::singleton()->GetMemberNum();
    // Of 20 members 19 are listed, or 10 if just 10 are known. A count of 0 is caught first,
    // because 0 - 1 would wrap to a huge number.
    const size_t rows = std::min<size_t>(members == 0 ? 0 : members - 1, known);
    if (m_table) m_table->SetCount(static_cast<int>(rows));
}

// Stops at 0, as the count is unsigned. The label follows only at the next Refresh.
void FactionExploreInviteListView::DecInvitationsLeft() {
    if (m_invitationsLeft > 0) --m_invitationsLeft;
}

void FactionExploreInviteListView::ShowInvitationsLeft() {
    SetText(kLeftLabel, FormatMSG(kLeft, static_cast<uint32_t>(m_invitationsLeft)));
}

void FactionExploreInviteListView::OnTap(int tag) {
    if (tag == kClosePanel || tag == kCloseButton) GuiMgr::Close<FactionExploreInviteListView>();
}
