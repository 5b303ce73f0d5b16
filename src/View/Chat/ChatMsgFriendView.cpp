/*
 * Lists the player's friends and hands the chosen one to the open chat as the receiver of private
 * lines. InitView builds the rows from the friend manager, and a touched row looks its friend up
 * again by index. The receiver is passed on at once, while the picker closes a moment later.
 */
#include "View/Chat/ChatMsgFriendView.h"

#include "Common/Format.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "View/Chat/ChatMsgView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/PlayerHeadView2.h"

namespace {
enum Tag { kClose = 1, kList = 2 };
enum RowTag { kHead = 647, kLevel = 655, kName = 665 };

constexpr float kHeadScale = 0.7F;
constexpr float kCloseDelay = 0.1F;

FriendManager& Friends() {
    return *Player::singleton()->GetFriendManager();
}
}  // namespace

void ChatMsgFriendCellView::InitView(const Friend& buddy) {
    Place(kHead, PlayerHeadView2::AddPlayerHeadView2(buddy.GetHeadCode(), kHeadScale));
    SetText(kLevel, StringWithFormat("%u", static_cast<unsigned>(buddy.GetLevel())));
    SetText(kName, buddy.GetName());
}

// Undoes the lock that ChatMsgView puts on its boxes when it opens the picker.
void ChatMsgFriendView::AfterClose() {
    if (ChatMsgView* chat = GuiMgr::Find<ChatMsgView>()) chat->SetEditBoxesTouchable(true);
}

void ChatMsgFriendView::InitView() {
    m_rows = RowList<ChatMsgFriendCellView>::In(Get(kList), [](ChatMsgFriendCellView& row, int index) {
        if (const Friend* buddy = Friends().FindFriendByIndex(static_cast<size_t>(index))) row.InitView(*buddy);
    });
    m_rows->OnTapped([this](ChatMsgFriendCellView&, int index) { OnFriendTouched(index); });
    m_rows->SetCount(Friends().GetFriendNum());
}

void ChatMsgFriendView::OnFriendTouched(int index) {
    const Friend* buddy = Friends().FindFriendByIndex(static_cast<size_t>(index));
    // m_picked stays set, so a second touch within the 0.1 seconds before closing cannot change
    // the receiver.
    if (!buddy || m_picked) return;
    if (ChatMsgView* chat = GuiMgr::Find<ChatMsgView>()) chat->SetReceiver(buddy->GetRoleID(), buddy->GetName());
    m_picked = true;
    scheduleOnce(kCloseDelay, guarded(this, [this] { CloseView(); }));
}

void ChatMsgFriendView::CloseView() {
    GuiMgr::Close<ChatMsgFriendView>();
}

void ChatMsgFriendView::OnTap(int tag) {
    if (tag == kClose) CloseView();
}
