/*
 * Lists the convoys of those who robbed the player and starts the check that comes before robbing
 * one. The rows hold no records: they are filled by index from HuSongMgr, and a tap looks the
 * convoy up again by the same index. A tap that passes the checks sends a request and leaves the
 * list open.
 */
#include "View/Escort/EscortEnemyListView.h"

#include "Common/Msg.h"
#include "Model/Escort/EscortRules.h"
#include "Model/Escort/HuSongMgr.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/HuSong.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kTablePanel = 1701, kCloseButton = 2023, kAnyClose = -1 };
enum RowTag { kHeadPanel = 1704, kLevelLabel = 1709, kNameLabel = 1715, kStateLabel = 1716 };
enum Text : uint32_t { kArrived = 11011, kOnTheRoad = 11012, kNoRobberiesLeft = 11030, kNotOnTheRoad = 11045 };

constexpr float kHeadScale = 0.63F;
constexpr ScrollBorderLook kCovers{.top = "n_bg_zhezhao_equiplist_up.png", .bottom = "n_bg_zhezhao_equiplist_down.png"};

int64_t ServerTime() {
    return GuiMgr::singleton()->getServerTime();
}
}  // namespace

void EscortEnemyListCellView::InitView(size_t row) {
    const HUSONG_tag* convoy = HuSongMgr::singleton()->GetEnmyObjByRow(row);
    // Without a convoy at this index the row stays unfilled.
    if (!convoy) return;
    Place(kHeadPanel, PlayerHeadView2::AddPlayerHeadView2(convoy->headCode, kHeadScale));
    SetNumber(kLevelLabel, convoy->level);
    SetText(kNameLabel, convoy->name.str());
    SetText(kStateLabel, GetMSG(IsEscortRunning(convoy->startTime, ServerTime()) ? kOnTheRoad : kArrived));
}

void EscortEnemyListView::InitView() {
    // The table, its tap handler and its borders are made once; a later call only sets the count
    // anew.
    if (!m_table) {
        m_table = RowList<EscortEnemyListCellView>::In(Get(kTablePanel), [](EscortEnemyListCellView& row, int index) {
            row.InitView(static_cast<size_t>(index));
        });
        m_table->OnTapped([this](EscortEnemyListCellView&, int index) { OnRowTapped(index); });
        AddScrollViewTopBottomBorder(*m_table, kCovers);
    }
    m_table->SetCount(static_cast<int>(HuSongMgr::singleton()->GetEnmyObjNum()));
}

void EscortEnemyListView::OnRowTapped(int row) {
    const HUSONG_tag* convoy = HuSongMgr::singleton()->GetEnmyObjByRow(static_cast<size_t>(row));
    // The manager may hold fewer convoys by now than when the row was drawn.
    if (!convoy) return;
    // Asked again here, since a convoy shown as on the road may have arrived after its row was
    // filled.
    if (!IsEscortRunning(convoy->startTime, ServerTime())) return ShowTip(kNotOnTheRoad);
    if (Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::RobberiesToday) >= kRobberiesPerDay)
        return ShowTip(kNoRobberiesLeft);
    TimeLostView::OpenTimeLostView({MSG_CG_HUSONG_CHECK_G2C::kKey});
    PackSend::singleton()->SendRequestCheckOthers2Rob(convoy->roleId);
}

void EscortEnemyListView::OnTap(int tag) {
    if (tag == kCloseButton || tag == kAnyClose) GuiMgr::Close<EscortEnemyListView>();
}
