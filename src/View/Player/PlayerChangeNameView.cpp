/*
 * Lets the player type or draw a name, checks it and asks the server to rename the role. The field
 * starts with a random name, while the current one is shown apart. OnConfirm takes the text
 * through JudgeNameIsCorrect, prices it by the number of renames so far and sends it at once when
 * free; otherwise a confirmation box comes first, and the balance is checked only when the player
 * agrees.
 */
#include "View/Player/PlayerChangeNameView.h"

#include "Common/Msg.h"
#include "Common/Utf8.h"
#include "Controller/KeyWordFilter.h"
#include "Model/Player/Player.h"
#include "Model/Player/RandomName.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "Platform/JNIUtil.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/StaticControl.h"

namespace {
enum Tag { kClose = 1, kCurrentName = 100, kRandom = 102, kOutside = 103, kConfirm = 104, kField = 105 };
enum Text : uint32_t {
    kAskPrice = 10132,
    kTooLong = 10262,
    kEmpty = 10263,
    kPlaceholder = 10326,
    kBannedWord = 10632,
};

// Both limits apply: eight characters of three UTF-8 bytes fill the 24 bytes exactly, while seven
// of four bytes make 28 and are refused.
constexpr int kMaxCharacters = 8;
// The name's field on the wire holds 24 bytes and its end.
constexpr size_t kMaxBytes = 24;
constexpr uint32_t kPrices[] = {0, 100, 500};
constexpr uint32_t kLaterPrice = 2500;
constexpr Color3 kInk{69, 12, 0};
constexpr float kFontSize = 24;
}  // namespace

std::string PlayerChangeNameView::GetRandomName() {
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::GetRandomName();
}

uint32_t PlayerChangeNameView::RenamePrice(uint32_t renames) {
    // Renames 0, 1 and 2 cost 0, 100 and 500; from 3 on the index is past the table and the price
    // stays 2500.
    return renames < std::size(kPrices) ? kPrices[renames] : kLaterPrice;
}

uint32_t PlayerChangeNameView::JudgeNameIsCorrect(const std::string& name) {
    if (name.empty()) return kEmpty;
    if (GetCharNumInString(name) > kMaxCharacters || name.size() > kMaxBytes) return kTooLong;
    if (!KeyWordFilter::singleton()->IsStringValid(name)) return kBannedWord;
    return 0;
}

bool PlayerChangeNameView::init() {
    m_name = StaticControl::CreateEditBox(
        Get(kField), {.placeholder = GetMSG(kPlaceholder),
                      .maxLength = kMaxBytes,
                      .listener = [this](EditBox* box, EditEvent event) { OnEditEvent(box, event); },
                      .background = "n_9sprite_input1.png",
                      .fontColor = kInk});
    m_name->setFontSize(kFontSize);
    SetText(kCurrentName, Player::singleton()->GetRoleName());
    m_name->setText(GetRandomName());
    return true;
}

void PlayerChangeNameView::OnEditEvent(EditBox* box, EditEvent event) {
    if (event == EditEvent::Began) box->setPlaceholder({});
    if (event == EditEvent::Ended) box->setText(filterEmojiChar(box->getText()));
}

void PlayerChangeNameView::close() {
    GuiMgr::Close<PlayerChangeNameView>();
}

void PlayerChangeNameView::OnTap(int tag) {
    switch (tag) {
    case kClose:
    case kOutside: close(); break;
    case kRandom: m_name->setText(GetRandomName()); break;
    case kConfirm: OnConfirm(); break;
    }
}

void PlayerChangeNameView::OnConfirm() {
    const std::string name = m_name->getText();
    if (const uint32_t refusal = JudgeNameIsCorrect(name)) return ShowTip(refusal);
    const uint32_t renames = Player::singleton()->GetOtherState(eOTHERSTATE_TYPE::Renames);
    m_price = RenamePrice(renames);
    // The name and the price are captured by value and the view is not captured, so the answer
    // acts on what was asked, even if the field has been edited or the view closed since.
    const auto send = [name] { PackSend::singleton()->SendRequestChangeRoleName(name); };
    if (m_price == 0) return send();
    // The question names this price and the next one: after one rename, 100 and 500.
    ComnPopView::Confirm(FormatMSG(kAskPrice, m_price, RenamePrice(renames + 1)), [price = m_price, send] {
        if (Player::singleton()->GetRoleToken() < price) return PromptMoneyFetchingUIOpening(ItemId::kDiamond);
        send();
    });
}
