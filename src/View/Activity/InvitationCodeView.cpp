/*
 * Runs the invitation window and the two panels it lays over itself, one to enter another player's
 * code and one to show and copy the player's own. The window holds the prize ids and counts, and
 * the input panel finds it through GuiMgr to read them, so they have to be set before that panel
 * is opened. Sending a code and asking for the activities both put up a wait for the matching
 * reply before the request goes out.
 */
#include "View/Activity/InvitationCodeView.h"

#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Activity.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Requests/PackSend.h"
#include "Platform/PlatformHelpers.h"
#include "View/Activity/ActivityMgrView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/StaticControl.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum WindowTag { kClose = 1, kInput = 11, kCheck = 12, kPrize = 13 };
enum InputTag { kField = 11, kSend = 12 };
enum CheckTag { kCode = 11, kCopy = 12 };
constexpr int kPrizePanels[InvitationCodeView::kPrizes] = {836, 839, 840};
enum Text : uint32_t { kPlaceholder = 10326, kWrongLength = 11148 };

constexpr size_t kCodeBytes = 12;
constexpr size_t kMaxTypedBytes = 192;
constexpr Color3 kTypedColour = {255, 255, 255};
}  // namespace

bool InputInvitationCodeView::init() {
    if (m_code) m_code->removeFromParent();
    // The placeholder goes away when editing begins and comes back only if the player leaves the
    // field empty.
    const auto placeholderWhileEmpty = [](EditBox* edited, EditEvent event) {
        if (event == EditEvent::Began) edited->setPlaceholder({});
        if (event == EditEvent::Returned && edited->getText().empty()) edited->setPlaceholder(GetMSG(kPlaceholder));
    };
    m_code = StaticControl::CreateEditBox(Get(kField), {.placeholder = GetMSG(kPlaceholder),
                                                        .maxLength = kMaxTypedBytes,
                                                        .listener = placeholderWhileEmpty,
                                                        .background = "n_9sprite_input1.png",
                                                        .fontColor = kTypedColour});
    return true;
}

void InputInvitationCodeView::InitView() {
    const InvitationCodeView* window = GuiMgr::Find<InvitationCodeView>();
    for (size_t i = 0; i < InvitationCodeView::kPrizes; ++i) {
        Widget& panel = Get(kPrizePanels[i]);
        panel.removeAllNodes();
        // An id of 0 leaves its panel empty, as does a missing window; the panels were cleared
        // just before, so no earlier prize remains.
        if (window && window->GetItemID(i) != 0)
            ShowReward(panel, window->GetItemID(i), window->GetItemNum(i)).EnableTip();
    }
}

void InputInvitationCodeView::OnTap(int tag) {
    switch (tag) {
    case kClose: removeFromParent(); break;
    case kSend: OnEvent_SendInvitationCode(); break;
    }
}

void InputInvitationCodeView::OnEvent_SendInvitationCode() {
    const std::string code = m_code ? m_code->getText() : std::string();
    // The length is counted in bytes and must be exactly 12: a code of 11 or 13 letters shows the
    // tip and sends nothing. A box that is gone reads as an empty code and ends here too.
    if (code.size() != kCodeBytes) return ShowTip(kWrongLength);
    TimeLostView::OpenTimeLostView({MSG_CG_CHAR_INVATIONCODEINPUT_G2C::kKey});
    PackSend::singleton()->SendRequestInputInvitationCode(code);
}

void CheckMyInvitationCodeView::InitView() {
    SetText(kCode, Player::singleton()->getInvitationCode());
}

void CheckMyInvitationCodeView::OnTap(int tag) {
    switch (tag) {
    case kClose: removeFromParent(); break;
    case kCopy: SetCopyTextContents(Player::singleton()->getInvitationCode()); break;
    }
}

void InvitationCodeView::SetItemID(size_t index, uint32_t id) {
    // An index of 3 or more is ignored, so a longer prize list cannot write past the arrays; the
    // getters answer 0 for such an index.
    if (index < kPrizes) m_itemIds[index] = id;
}

void InvitationCodeView::SetItemNum(size_t index, uint32_t count) {
    if (index < kPrizes) m_itemCounts[index] = count;
}

void InvitationCodeView::OnTap(int tag) {
    switch (tag) {
    case kClose: GuiMgr::Close<InvitationCodeView>(); break;
    case kInput: OnEvent_InputBTCliecked(); break;
    case kCheck: OnEvent_CheckBTCliecked(); break;
    case kPrize: OnEvent_PrizeBTCliecked(); break;
    }
}

void InvitationCodeView::OnEvent_InputBTCliecked() {
    if (InputInvitationCodeView* entry = InputInvitationCodeView::CreateGameUILayer()) {
        addChild(entry, 1);
        entry->InitView();
    }
}

void InvitationCodeView::OnEvent_CheckBTCliecked() {
    if (CheckMyInvitationCodeView* own = CheckMyInvitationCodeView::CreateGameUILayer()) {
        own->InitView();
        addChild(own, 1);
    }
}

void InvitationCodeView::OnEvent_PrizeBTCliecked() {
    // The window closes on both paths. Nothing after this line may use a member, since the window
    // may already be gone.
    GuiMgr::Close<InvitationCodeView>();
    if (GetConstValue(kConstActivitiesOpen) != 1) {
        ActivityMgrView::OpenAcitvityMgrView();
        return;
    }
    TimeLostView::OpenTimeLostView({MSG_CG_ACTIVITY_OPEN_G2C::kKey});
    PackSend::singleton()->SendActivityOpen();
}
