/*
 * Fills the detail panel of a calendar day from the item's table row, and closes that panel and
 * the one with the rules. An item without a row still gets its name, icon and day, while its
 * numbers are hidden and its description is blank.
 */
#include "View/Sign/SignInfoView.h"

#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Data/Tables/ItemRecords.h"
#include "Model/Item/ItemLore.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kClose = 1,
    kIcon = 12,
    kName = 13,
    kSecondNumber = 14,
    kValue = 15,
    kDescription = 16,
    kDay = 17,
};
enum Text : uint32_t { kSignInDay = 10172, kFirstAttribute = 10281 };

constexpr uint32_t kHiddenAttribute = 19;
constexpr size_t kMaxAttributeLines = 5;

// Up to five lines, by attribute type; empty for an item without attributes.
std::string AttributeLines(const _tagRES_ITEM_TYPE& item) {
    std::vector<_tagRES_ITEM_TYPE::Attribute> shown;
    for (const auto& attribute : item.attributes) {
        // Type 0 and the hidden type are left out before the limit is applied, so they take up
        // none of the five lines.
        if (attribute.type != 0 && attribute.type != kHiddenAttribute) shown.push_back(attribute);
    }
    // Sorting before the cut keeps the lowest types. Equal types stay in the row's order.
    std::ranges::stable_sort(shown, {}, &_tagRES_ITEM_TYPE::Attribute::type);
    if (shown.size() > kMaxAttributeLines) shown.resize(kMaxAttributeLines);
    std::string lines;
    for (const auto& attribute : shown) {
        if (!lines.empty()) lines += '\n';
        // The format's text id is the base plus the type, so type 3 uses 10284.
        lines += StringWithFormat(GetMSG(kFirstAttribute + attribute.type), attribute.value);
    }
    return lines;
}

// A zero hides the number.
void ShowNumber(const GameUILayer& view, int tag, uint32_t number) {
    view.SetWidgetVisible(tag, number != 0);
    view.SetText(tag, StringWithFormat("%d", number));
}

}  // namespace

void SignInfoView::InitView(uint32_t itemId, uint32_t day) {
    const _tagRES_ITEM_TYPE* item = ItemRow(itemId);
    SetText(kName, RewardName(itemId));
    ShowNumber(*this, kValue, item ? item->salePrice : 0);
    ShowNumber(*this, kSecondNumber, item ? item->requiredLevel : 0);
    ShowReward(Get(kIcon), itemId);
    const std::string attributes = item ? AttributeLines(*item) : std::string();
    // Attribute lines take precedence over the row's description.
    SetText(kDescription, !attributes.empty() ? attributes : item ? std::string(item->description) : std::string());
    SetText(kDay, StringWithFormat(GetMSG(kSignInDay), day));
}

void SignInfoView::OnTap(int tag) {
    if (tag == kClose) GuiMgr::Close<SignInfoView>();
}

// Any touch of the close button, in any phase, takes the rules away.
void SignIntroduceView::touchEvent(Widget* sender, TouchPhase phase) {
    // The base class handles the touch first, while the screen is still open.
    GameUILayer::touchEvent(sender, phase);
    if (sender && sender->getTag() == 1) GuiMgr::Close<SignIntroduceView>();
}
