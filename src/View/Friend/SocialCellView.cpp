/*
 * Fills the rows of the three friends lists and turns their taps into actions. InitView finds a
 * record by row index but keeps its role id, and later taps and updates go by that id, so a row
 * still acts on the person it showed after the list has shifted. An id of 0 marks a row without a
 * record. Actions for the server open a TimeLostView with the reply's key and then send the
 * request.
 */
#include "View/Friend/SocialCellView.h"

#include "Common/Msg.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Social.h"
#include "Model/Requests/PackSend.h"
#include "View/Chat/ChatMsgView.h"
#include "View/Chat/GuiMgrChat.h"
#include "View/Framework/GuiMgr.h"
#include "View/Friend/SocialView.h"
#include "View/Player/PlayerInfoView.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kHead = 12,
    kLevel = 13,
    kName = 14,
    kShownId = 4236,
    kFirstButton = 4223,   // chat, agree, give
    kSecondButton = 4229,  // remove, refuse, take
    kSentAmount = 4318,
    kWaitingAmount = 4319,
    kSentMark = 4377,
    kWaitingMark = 4374,
};
enum Text : uint32_t { kAskRemove = 10760, kOk = 10021, kCancel = 10022 };

constexpr float kHeadScale = 0.63F;

Friend* FriendAt(unsigned int index) {
    return Player::singleton()->FindFriendByIndex(index);
}
}  // namespace

void ShowFriendHead(GameUILayer& row, uint32_t headCode, uint32_t level, const std::string& name, uint32_t roleId) {
    row.Get(kHead).removeAllNodes();
    row.Place(kHead, PlayerHeadView2::AddPlayerHeadView2(headCode, kHeadScale));
    row.SetText(kLevel, StringWithFormat("%u", level));
    row.SetText(kName, name);
    // The id on screen goes through ShownRoleId, while requests carry the plain role id.
    row.SetText(kShownId, StringWithFormat("ID:%u", ShownRoleId(roleId)));
}

void SocialCellView::InitView(unsigned int index) {
    m_index = index;
    const Friend* shown = FriendAt(index);
    m_friendId = shown ? shown->GetRoleID() : 0;
    if (shown) ShowFriendHead(*this, shown->GetHeadCode(), shown->GetLevel(), shown->GetName(), shown->GetRoleID());
}

void SocialCellView::OnTap(int tag) {
    if (tag == kFirstButton) OnEventChat();
    if (tag == kSecondButton) AskToRemove();
}

void SocialCellView::OnEventChat() {
    const Friend* chosen = Player::singleton()->FindFriendByID(m_friendId);
    if (!chosen) return;
    // The id and name are copied first, because closing the screen may destroy this row and its
    // members.
    const uint32_t friendId = m_friendId;
    const std::string name = chosen->GetName();
    CloseSocialView();
    if (ChatMsgView* chat = OpenChatMsgView()) {
        chat->ShowChanel(eCHATMSG_TYPE::Private);
        chat->SetReceiver(friendId, name);
    }
}

void SocialCellView::AskToRemove() {
    const Friend* chosen = Player::singleton()->FindFriendByID(m_friendId);
    if (!chosen) return;
    // The call-back captures copies of the id and index instead of the row, which may be gone by
    // the time OK is tapped.
    const uint32_t friendId = m_friendId;
    const int index = static_cast<int>(m_index);
    ComnPopView::popOkCancel(FormatMSG(kAskRemove, chosen->GetName(), ShownRoleId(friendId)), GetMSG(kOk),
                             GetMSG(kCancel), {.ok = [friendId, index] {
                                 // The screen is looked up again here. If it has been closed
                                 // meanwhile, the index is not recorded but the removal is still
                                 // sent.
                                 if (SocialView* view = GuiMgr::Find<SocialView>()) view->setFriendIndex2Del(index);
                                 TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_DEL_G2C::kKey});
                                 PackSend::singleton()->SendRequestDelFriend(friendId);
                             }});
}

void FriendRequestCellView::InitView(unsigned int index) {
    const tagFRIENDADDREQUESTION* request = Player::singleton()->FindFriendRequestionByIndex(index);
    // The unary plus yields a plain number instead of the field itself, which the conditional can
    // combine with 0.
    m_requesterId = request ? +request->roleId : 0;
    if (request) ShowFriendHead(*this, request->headCode, request->level, request->name.str(), request->roleId);
}

void FriendRequestCellView::OnTap(int tag) {
    // Agree and refuse share one path and differ in the last argument sent.
    if (tag != kFirstButton && tag != kSecondButton) return;
    const tagFRIENDADDREQUESTION* request = Player::singleton()->FindFriendRequestionByID(m_requesterId);
    if (!request) return;
    TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_RESPONDADD_G2C::kKey});
    // The answer repeats the head code, level and name from the stored record, so the record must
    // still be in the player's list.
    PackSend::singleton()->SendRespondAddRequestion(request->roleId, request->headCode, request->level,
                                                    request->name.str(),
                                                    tag == kFirstButton ? kFriendAnswerAgree : kFriendAnswerRefuse);
}

void FriendSendExeCellView::InitView(unsigned int index) {
    const Friend* shown = FriendAt(index);
    m_friendId = shown ? shown->GetRoleID() : 0;
    if (shown) ShowFriendHead(*this, shown->GetHeadCode(), shown->GetLevel(), shown->GetName(), shown->GetRoleID());
    // Called outside the condition, so the marks and buttons are set for a row without a friend
    // too.
    UpdateDate();
}

// Reads the friend again by id, so it can run alone after a gift changes, as
// SocialView::RefreshGiftRow has it do. With a gift sent and none waiting, both buttons are dim
// and the sent mark alone shows.
void FriendSendExeCellView::UpdateDate() {
    const Friend* shown = Player::singleton()->FindFriendByID(m_friendId);
    SetWidgetVisible(kSentAmount, false);
    SetWidgetVisible(kWaitingAmount, false);
    const bool sent = shown && shown->GetStaminaSent() != 0;
    const bool waiting = shown && shown->GetStaminaWaiting() != 0;
    SetWidgetVisible(kSentMark, sent);
    SetWidgetVisible(kWaitingMark, waiting);
    // Dimmed, not disabled: a tap on a spent button still hears the server's reason.
    Get(kFirstButton).setBright(!sent);
    Get(kSecondButton).setBright(waiting);
}

void FriendSendExeCellView::OnTap(int tag) {
    if (m_friendId == 0) return;
    if (tag == kFirstButton) {
        TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_SENDEXE_G2C::kKey});
        PackSend::singleton()->SendRequestSendExe(m_friendId);
    } else if (tag == kSecondButton) {
        TimeLostView::OpenTimeLostView({MSG_CG_SOCIAL_GETEXE_G2C::kKey});
        PackSend::singleton()->SendRequestGetExe(m_friendId);
    }
}
