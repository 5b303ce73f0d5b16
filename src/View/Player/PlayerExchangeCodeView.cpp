/*
 * Takes a typed gift code to the server, and shows in a second view the items a code brought.
 * PlayerExchangeCodeView checks the length, cuts and capitalises the code, sends it and opens a
 * TimeLostView with the key of MSG_CG_REDEEMCODE_G2C. The reward view takes its data from static
 * arrays: ItemList must fill them before the view is made, because init reads them once and a view
 * already open does not change.
 */
#include "View/Player/PlayerExchangeCodeView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/Activity.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Requests/PackSend.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/StaticControl.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kClose = 369, kField = 373, kConfirm = 374 };
enum RewardTag { kBackground = 613, kOk = 376 };
enum Text : uint32_t { kPlaceholder = 10302, kWrongLength = 10626 };

// The two arrays run in step: index 2 is the slot with tag 630 and its name with tag 631. Both
// need kSlots entries, as init indexes them by slot.
constexpr int kSlotTags[] = {616, 620, 630, 632, 1016, 1020};
constexpr int kNameTags[] = {617, 621, 631, 633, 1017, 1021};
// The request carries this much of the code.
constexpr size_t kSentBytes = 16;
constexpr size_t kMaxTyped = 24;
constexpr float kIconScale = 0.5F;
constexpr float kFontSize = 24;

}  // namespace

std::array<uint32_t, PlayerExchangeCodeRewardView::kSlots> PlayerExchangeCodeRewardView::s_itemIds{};
std::array<uint32_t, PlayerExchangeCodeRewardView::kSlots> PlayerExchangeCodeRewardView::s_counts{};

std::optional<std::string> PlayerExchangeCodeView::PrepareCode(std::string_view typed) {
    // The length is compared in bytes and must match exactly, before the cut. If the server's
    // codes have 20 bytes, a typed text of 20 passes and its first 16 are kept.
    if (typed.size() != GetConstValue(kConstExchangeCodeLength)) return std::nullopt;
    // Only the part that the request holds is kept, however long the server's codes are.
    std::string code(typed.substr(0, kSentBytes));
    // Passing a negative char to toupper is undefined behaviour, so the byte goes through unsigned
    // char first.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code;
}

bool PlayerExchangeCodeView::init() {
    m_code = StaticControl::CreateEditBox(Get(kField), {.placeholder = GetMSG(kPlaceholder),
                                                        .maxLength = kMaxTyped,
                                                        .listener =
                                                            [](EditBox* box, EditEvent event) {
                                                                if (event == EditEvent::Began) box->setPlaceholder({});
                                                            },
                                                        .background = "n_9sprite_input1.png",
                                                        .fontColor = {0, 0, 0}});
    m_code->setTouchPriority(EditBox::kDefaultPriority);
    m_code->setFontSize(kFontSize);
    return true;
}

void PlayerExchangeCodeView::OnEventBtn() {
    const std::optional<std::string> code = PrepareCode(m_code->getText());
    if (!code) return void(FloatMsgView::AddTips(FormatMSG(kWrongLength, GetConstValue(kConstExchangeCodeLength))));
    PackSend::singleton()->SendGetItemWithPrizeCode(*code);
    TimeLostView::OpenTimeLostView({MSG_CG_REDEEMCODE_G2C::kKey});
}

void PlayerExchangeCodeView::close() {
    removeFromParent();
}

void PlayerExchangeCodeView::OnTap(int tag) {
    if (tag == kClose) close();
    if (tag == kConfirm) OnEventBtn();
}

void PlayerExchangeCodeRewardView::ItemList(std::span<const uint32_t, kSlots> itemIds,
                                            std::span<const uint32_t, kSlots> counts) {
    // The spans have the fixed length kSlots, so the copies cannot run past the arrays.
    std::ranges::copy(itemIds, s_itemIds.begin());
    std::ranges::copy(counts, s_counts.begin());
}

bool PlayerExchangeCodeRewardView::init() {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        const _tagRES_ITEM_TYPE* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(s_itemIds[slot]);
        SetWidgetVisible(kSlotTags[slot], item != nullptr);
        SetWidgetVisible(kNameTags[slot], item != nullptr);
        // An id with no row in the item table hides both widgets of its slot; the slots after it
        // keep their places.
        if (!item) continue;
        Place(kSlotTags[slot], ItemView::CreateItemView(s_itemIds[slot], 0, kIconScale, false));
        SetText(kNameTags[slot], item->name + "*" + std::to_string(s_counts[slot]));
    }
    return true;
}

void PlayerExchangeCodeRewardView::touchEvent(Widget* sender, TouchPhase phase) {
    // The phase is not looked at, so the first touch event from either widget closes the view. The
    // return keeps GameUILayer from handling the same event afterwards.
    if (sender && (sender->getTag() == kBackground || sender->getTag() == kOk)) return close();
    GameUILayer::touchEvent(sender, phase);
}

void PlayerExchangeCodeRewardView::close() {
    removeFromParent();
}
