/*
 * Asks for a faction name and sends the founding request once the name, the player's tokens and
 * the level check allow it. The confirm button runs the checks in that order and stops at the
 * first that fails, so no wait is opened and nothing is sent before they have passed. The random
 * button only fills the box, and its name goes through the same checks.
 */
#include "View/Faction/FactionCreateView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Controller/KeyWordFilter.h"
#include "Model/Player/Player.h"
#include "Model/Player/RandomName.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Requests/PackSend.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/Framework/GuiMgr.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/StaticControl.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kCancel = 20, kFound = 21, kNameArea = 8, kPrice = 1011, kRandom = 11 };
enum Text : uint32_t { kNameEmpty = 10807, kNameTooLong = 10808, kBannedWord = 10632 };

// The name's field on the wire holds 25 bytes, its end included; the box takes one less.
constexpr size_t kMaxNameBytes = 25;
constexpr size_t kMaxInputBytes = 24;
constexpr Color3 kInk{69, 12, 0};
constexpr float kFontSize = 24;
}  // namespace

// The first failing check decides the message, so an empty name is never handed to the word
// filter. 0 can stand for a good name because none of the messages has that number.
uint32_t FactionCreateView::JudgeName(const std::string& name) {
    if (name.empty()) return kNameEmpty;
    if (name.size() > kMaxNameBytes) return kNameTooLong;
    if (!KeyWordFilter::singleton()->IsStringValid(name)) return kBannedWord;
    return 0;
}

bool FactionCreateView::init() {
    m_name = StaticControl::CreateEditBox(
        Get(kNameArea), {.maxLength = kMaxInputBytes, .background = "n_9sprite_input1.png", .fontColor = kInk});
    m_name->setFontSize(kFontSize);
    SetNumber(kPrice, GetConstValue(kConstFactionFoundingPrice));
    return true;
}

void FactionCreateView::OnTap(int tag) {
    switch (tag) {
    case kCancel: GuiMgr::Close<FactionCreateView>(); break;
    case kFound: OnEventConfirmBtnClicked(); break;
    case kRandom: OnEventRandomName(); break;
    }
}

void FactionCreateView::OnEventRandomName() {
    m_name->setText(GetRandomName());
}

void FactionCreateView::OnEventConfirmBtnClicked() {
    const std::string name = m_name->getText();
    if (const uint32_t refusal = JudgeName(name)) return ShowTip(refusal);
    // The price is the same server constant that init shows, and having exactly that much is
    // enough: at a price of 500, 499 tokens open the VIP view and 500 go on.
    if (Player::singleton()->GetRoleToken() < GetConstValue(kConstFactionFoundingPrice)) {
        OpenVipView();
        return;
    }
    if (!FactionLevelReached()) return;
    SendMsg2GameServer(name);
}

void FactionCreateView::SendMsg2GameServer(const std::string& name) {
    // The wait is opened on the reply's key before the request goes out, so it is in place
    // whenever the reply comes.
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_CREATE_FACTION_G2C::kKey});
    PackSend::singleton()->SendCreateFaction(name);
}
