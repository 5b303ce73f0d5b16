/*
 * Lets the player choose how many items to make from one kind of chip, and shows what that costs.
 * OpenMakeItemView looks up the recipe and fills the fields before anything is drawn;
 * ShowViewContext then draws the fixed parts and sets the count to 1. Every later change of the
 * count goes through SetCount, which redraws the amounts, their colours and the shortage line
 * together. Confirming checks chips and silver again and hands the request to the materials
 * screen.
 */
#include "View/Item/MakeItemView.h"

#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Data/Tables/Recipe.h"
#include "Model/Item/ItemLore.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/Item/ItemTexts.h"
#include "View/Item/MaterialView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HoldRepeater.h"
#include "View/Widgets/MaterialItemView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kBackground = 1,
    kItemIcon = 11,
    kChipIcon = 12,
    kCost = 13,
    kMakeButton = 14,
    kClose = 15,
    kShortage = 16,
    kItemName = 111,
    kChipsOwned = 121,
    kChipsPerItem = 122,
    kLessButton = 20020,
    kOutOf = 20022,
    kChipsToSpend = 20024,
    kMoreButton = 20025,
    kMaxButton = 20027,
};
enum Text : uint32_t { kTooFewChips = 10196, kTooLittleSilver = 10197 };

constexpr HoldTiming kHoldTiming{.delay = 0.3F, .interval = 0.02F};
}  // namespace

MakeItemView::MakeItemView()
    : Screen({.name = "MakeItemView",
              .openStyle = UIStyle::Popup,
              .dimTag = kBackground,
              .guideLimit = true,
              .unique = true,
              .z = kZPopup,
              .plainClose = true}) {}

MakeItemView* MakeItemView::OpenMakeItemView(uint32_t chipId) {
    const _tagRES_MAKEITEM* recipe = FindChipRecipe(chipId);
    // A recipe that needs no chips is refused along with a missing one. This keeps m_chipsPerItem
    // above zero, which the division for the largest count relies on.
    const _tagRES_ITEM_TYPE* made = recipe && recipe->materialCount > 0 ? ItemRow(recipe->itemId) : nullptr;
    if (!made) return nullptr;
    return GuiMgr::Open<MakeItemView>([&](MakeItemView& view) {
        view.m_chipId = chipId;
        view.m_itemId = made->id;
        view.m_chipsPerItem = recipe->materialCount;
        view.m_costPerItem = MakeCostOf(*ParserManager::singleton(), *made);
        view.ShowViewContext();
    });
}

bool MakeItemView::init() {
    for (const auto& [button, step] : {std::pair(kLessButton, -1), std::pair(kMoreButton, 1)}) {
        // Each button's callback holds its own copy of the step, -1 or 1, because the loop
        // variables are gone when it runs.
        RepeatWhileHeld(
            Get(button), [this, step = step] { return AdjustMakeCount(step); }, {}, kHoldTiming);
    }
    return true;
}

// Needs the ids, the chips per item and the cost to be set already. The owned count is written
// only here, while SetCount changes just its colour.
void MakeItemView::ShowViewContext() {
    ShowReward(Get(kItemIcon), m_itemId);
    ShowReward(Get(kChipIcon), m_chipId);
    SetText(kItemName, RewardName(m_itemId));
    SetNumber(kChipsOwned, OwnedCount(m_chipId));
    SetNumber(kOutOf, OwnedCount(m_chipId));
    SetNumber(kChipsPerItem, m_chipsPerItem);
    SetCount(1);
}

bool MakeItemView::HasChips() const {
    return OwnedCount(m_chipId) >= ChipsToSpend();
}

// The total is worked out in 64 bits: 50 items at 100,000,000 each cost 5,000,000,000, which 32
// bits cannot hold.
bool MakeItemView::HasSilver() const {
    return Player::singleton()->GetSilverCoin() >= TotalCost();
}

void MakeItemView::SetCount(uint32_t count) {
    m_count = count;
    SetNumber(kChipsToSpend, ChipsToSpend());
    SetNumber(kCost, static_cast<int64_t>(TotalCost()));
    Get(kChipsOwned).setColor(AmountColor(HasChips()));
    Get(kOutOf).setColor(AmountColor(HasChips()));
    Get(kCost).setColor(AmountColor(HasSilver()));
    SetWidgetVisible(kShortage, !HasChips() || !HasSilver());
    // If both are short, the line names the silver. With neither short the text is still set, but
    // the widget is hidden.
    SetText(kShortage, GetMSG(HasSilver() ? ItemMsg::kMaterialsShort : ItemMsg::kSilverShort));
}

bool MakeItemView::AdjustMakeCount(int step) {
    // The last step up may pass what is owned, which shows how many the next item lacks.
    if (step > 0 ? ChipsToSpend() >= OwnedCount(m_chipId) : m_count == 1) return false;
    // The step becomes unsigned in this sum, so -1 wraps round to one less. That is sound only
    // because a count of 1 was turned back above.
    SetCount(m_count + step);
    return true;
}

void MakeItemView::OnTap(int tag) {
    switch (tag) {
    // Rounds down to whole items: 25 chips at 10 each give 2. With 7 chips the division gives 0,
    // which is raised to 1 so that the count never falls below one.
    case kMaxButton: SetCount(std::max(OwnedCount(m_chipId) / m_chipsPerItem, 1U)); break;
    case kMakeButton: OnEventConfirm(); break;
    case kBackground:
    case kClose: GuiMgr::Close<MakeItemView>(); break;
    }
}

void MakeItemView::OnEventConfirm() {
    if (!HasChips()) return ShowTip(kTooFewChips);
    if (!HasSilver()) return ShowTip(kTooLittleSilver);
    // Without an open materials screen nothing is sent. The dialog does not close itself here.
    if (MaterialView* materials = GuiMgr::Find<MaterialView>()) materials->SendMakeItemMsg(m_itemId, m_count);
}
