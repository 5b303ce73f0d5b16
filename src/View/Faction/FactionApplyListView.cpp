/*
 * Lists those who ask to join the faction and sends the officer's answer to a request. InitData
 * copies the reply's records into m_applicants and calls Refresh, which sorts them and sizes the
 * row list; a row is then filled by its index in that vector. An answer only sends the request, so
 * the row stays until RemoveMember drops the entry and Refresh brings the rows in line.
 */
#include "View/Faction/FactionApplyListView.h"

#include <algorithm>

#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kListHost = 524, kClose = 878, kOutside = 523 };
enum CellTag { kHead = 528, kLevel = 879, kName = 531, kPower = 534, kAccept = 535, kRefuse = 539 };
constexpr float kHeadScale = 0.6F;
}  // namespace

void FactionApplyCellView::InitView(const _tagCLIENT_FACTION_MEMBER_PART_PACKET& applicant) {
    m_roleId = applicant.roleId;
    Place(kHead, PlayerHeadView2::AddPlayerHeadView2(applicant.headCode, kHeadScale));
    SetNumber(kLevel, applicant.level);
    SetText(kName, applicant.name.str());
    SetNumber(kPower, applicant.fightPower);
}

void FactionApplyCellView::OnTap(int tag) {
    if (tag == kAccept) OnEventAgress();
    if (tag == kRefuse) OnEventRefuse();
}

void FactionApplyCellView::OnEventAgress() const {
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_PERMIT_JOIN_FACTION_W2C::kKey});
    PackSend::singleton()->SendPermitMemberJoinFaction(m_roleId);
}

void FactionApplyCellView::OnEventRefuse() const {
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_DECLINE_JOIN_FACTION_W2C::kKey});
    PackSend::singleton()->SendRefuseMemberJoinFaction(m_roleId);
}

bool FactionApplyListView::init() {
    m_rows = RowList<FactionApplyCellView>::In(Get(kListHost), [this](FactionApplyCellView& row, int index) {
        // Rows and m_applicants share the index, and at() throws when a row has no entry. After
        // RemoveMember the vector is one shorter than the row count until Refresh runs.
        row.InitView(m_applicants.at(static_cast<size_t>(index)));
    });
    AddScrollViewTopBottomBorder(
        *m_rows, {.top = "n_bg_zhezhao_factionApply_up.png", .bottom = "n_bg_zhezhao_factionApply_down.png"});
    return true;
}

bool FactionApplyListView::InitData(const Received<MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C>& reply) {
    // A null reply or a nonzero result leaves the present list as it is. A good reply with no
    // records returns true and empties it.
    if (!reply || reply->result != 0) return false;
    const auto records = reply.Records<_tagCLIENT_FACTION_MEMBER_PART_PACKET>(reply->count);
    m_applicants.assign(records.begin(), records.end());
    Refresh();
    return true;
}

bool FactionApplyListView::RemoveMember(uint32_t roleId) {
    const auto found = std::ranges::find_if(m_applicants, [roleId](const auto& a) { return a.roleId == roleId; });
    if (found == m_applicants.end()) return false;
    m_applicants.erase(found);
    return true;
}

void FactionApplyListView::Refresh() {
    // Equal contributions keep the order they had: 5, 9, 5 becomes 9, 5, 5 with the first 5 still
    // ahead of the second.
    std::ranges::stable_sort(m_applicants,
                             [](const auto& a, const auto& b) { return a.totalContribution > b.totalContribution; });
    if (m_rows) m_rows->SetCount(static_cast<int>(m_applicants.size()));
}

void FactionApplyListView::OnTap(int tag) {
    if (tag == kClose || tag == kOutside) GuiMgr::Close<FactionApplyListView>();
}
