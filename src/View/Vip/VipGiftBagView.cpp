#include "View/Vip/VipGiftBagView.h"

#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemLore.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Pay.h"
#include "Model/Requests/PackSend.h"
#include "Model/Reward/VipGiftBagManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/Layering.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/GraySprite.h"
#include "View/Widgets/IconView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kBackground = 358,
    kClose = 363,
    kBuy = 512,
    kListPrice = 504,
    kPrice = 506,
    kChosenFirstMark = 487,
    kChosenBox = 486,
    kChosenLevel = 656,
};
enum PrizeTag { kPrizeList = 754, kConfirm = 755, kConfirmToo = 752, kPrizeEffect = 947 };
enum CellTag { kCellIcon = 758, kCellText = 759 };
enum Text : uint32_t {
    kLevelFormat = 11118,
    kListPriceFormat = 11119,
    kPriceFormat = 11120,
    kCoolingDown = 11121,
    kVipTooLow = 11122,
};

constexpr size_t kLevels = kVipGiftBags;
constexpr std::array<int, kLevels> kBoxes{365, 373, 385, 389, 409, 413, 417, 421, 453, 457, 461, 465, 469, 473, 477};
constexpr std::array<int, kLevels> kBoxPictures{366, 374, 386, 390, 410, 414, 418, 422,
                                                454, 458, 462, 466, 470, 474, 478};
constexpr std::array<int, kLevels> kFirstMarks{367, 375, 387, 391, 411, 415, 419, 423,
                                               455, 459, 463, 467, 471, 475, 479};
constexpr std::array<int, VipGiftBagView::kSlots> kItemSlots{493, 495, 498, 499, 501};
constexpr std::array<int, VipGiftBagView::kSlots> kSlotMarks{938, 940, 942, 944, 946};

constexpr int kGreyBoxTag = 11000;
constexpr int kSelectionTag = 100030;
constexpr Vec2 kSelectionPoint{42, 39};
constexpr float kTipSeconds = 2.5F;
constexpr uint8_t kFirstPurchaseOnly = 1;

// The box of a bag, by the highest level of each kind.
constexpr int kLastWoodBox = 4;
constexpr int kLastIronBox = 8;
constexpr int kLastSilverBox = 12;

const char* BoxPicture(int level) {
    if (level <= kLastWoodBox) return "n_icon_box_wood.png";
    if (level <= kLastIronBox) return "n_icon_box_iron.png";
    if (level <= kLastSilverBox) return "n_icon_box_silver.png";
    return "n_icon_box_gold.png";
}

size_t BagOf(int level) {
    return static_cast<size_t>(level - 1);
}

}  // namespace

void VipGiftBagView::OnTap(int tag) {
    if (tag == kBackground || tag == kClose) return removeFromParent();
    if (tag == kBuy) return OnEventBuyGiftBag();
    if (const auto box = std::ranges::find(kBoxes, tag); box != kBoxes.end())
        OnEventChooseVip(static_cast<int>(box - kBoxes.begin()) + 1);
}

void VipGiftBagView::InitView() {
    m_playerVip = Player::singleton()->GetRoleVipType();
    const VipGiftBagManager& bags = *VipGiftBagManager::singleton();
    for (int level = 1; level <= static_cast<int>(kLevels); ++level) {
        const size_t bag = BagOf(level);
        SetWidgetVisible(kFirstMarks[bag], bags.JudgeFirstByVIPLevel(bag));
        Widget& box = Get(kBoxes[bag]);
        box.removeNodeByTag(kGreyBoxTag + static_cast<int>(bag));
        if (level <= m_playerVip) continue;
        // Out of reach: greyed, and without its mark.
        const Widget& picture = Get(kBoxPictures[bag]);
        if (Sprite* grey = GraySprite::create(BoxPicture(level))) {
            grey->setPosition(picture.getPosition());
            box.addNode(grey, 1, kGreyBoxTag + static_cast<int>(bag));
        }
        SetWidgetVisible(kFirstMarks[bag], false);
    }
    OnEventChooseVip(1);
}

void VipGiftBagView::OnEventChooseVip(int level) {
    if (level < 1 || level > static_cast<int>(kLevels)) return;
    m_level = level;
    SetText(kChosenLevel, StringWithFormat(GetMSG(kLevelFormat), level));
    SetPicture(kChosenBox, BoxPicture(level));
    for (const int box : kBoxes) Get(box).removeNodeByTag(kSelectionTag);
    if (auto* selection = LightObjectView::CreateLightObject(SpecialEffect::GiftBagSelected, &Get(kBoxes[BagOf(level)]),
                                                             kSelectionPoint, {.type = ELightType::Kept}))
        selection->setTag(kSelectionTag);

    const auto* row = ParserManager::singleton()->Get_RES_VIP_GIFT_BAG_Data(static_cast<uint32_t>(level));
    if (!row) return;
    const bool first = VipGiftBagManager::singleton()->JudgeFirstByVIPLevel(BagOf(level));
    // The first purchase of a bag, at its own price, waits for its VIP level.
    const bool reachable = !first || m_playerVip >= level;
    SetWidgetVisible(kChosenFirstMark, first && reachable);
    Get(kBuy).setBright(reachable);
    m_price = first ? row->firstPrice : row->price;
    SetText(kListPrice, StringWithFormat(GetMSG(kListPriceFormat), first ? row->firstListPrice : row->listPrice));
    SetText(kPrice, StringWithFormat(GetMSG(kPriceFormat), m_price));
    ShowGiftItem(*row, first);
}

void VipGiftBagView::ShowGiftItem(const _tagRES_VIP_GIFT_BAG& row, bool firstPurchase) {
    for (size_t slot = 0; slot < kSlots; ++slot) {
        Widget& place = Get(kItemSlots[slot]);
        PlaceInWidget(place, nullptr);
        SetWidgetVisible(kSlotMarks[slot], false);
        m_itemIds[slot] = m_itemCounts[slot] = 0;

        const auto& gift = row.gifts[slot];
        const bool onlyFirst = gift.firstPurchaseOnly == kFirstPurchaseOnly;
        if (onlyFirst && !firstPurchase) continue;
        if (onlyFirst) SetWidgetVisible(kSlotMarks[slot], true);
        if (gift.itemId == 0 || gift.count == 0) continue;
        m_itemIds[slot] = gift.itemId;
        m_itemCounts[slot] = gift.count;
        ShowReward(place, gift.itemId, gift.count).EnableTip();
    }
}

void VipGiftBagView::OnEventBuyGiftBag() {
    if (m_level > m_playerVip) {
        FloatMsgView::AddTips(GetMSG(kVipTooLow), kTipSeconds);
        return;
    }
    VipGiftBagManager& bags = *VipGiftBagManager::singleton();
    if (const uint32_t seconds = bags.JudgeBuyCDTime(BagOf(m_level)); seconds != 0) {
        FloatMsgView::AddTips(StringWithFormat(GetMSG(kCoolingDown), seconds / 3600, seconds % 3600 / 60), kTipSeconds);
        return;
    }
    if (Player::singleton()->GetRoleToken() < m_price) return PromptMoneyFetchingUIOpening(ItemId::kDiamond);
    // The prizes of a purchase that had no reply are not shown as this one's.
    bags.ClearPrizeItemAndNum();
    for (size_t slot = 0; slot < kSlots; ++slot)
        bags.SetVipGiftBuy(BagOf(m_level), m_itemIds[slot], m_itemCounts[slot]);
    TimeLostView::OpenTimeLostView({MSG_CG_PAY_VIPGIFTBAG_BUG_G2C::kKey});
    PackSend::singleton()->SendVipGiftBuy(m_itemIds, m_itemCounts, static_cast<uint8_t>(m_level), m_price);
}

void VipGiftBagView::OpenPrizeView() {
    if (getParent()) GuiMgr::OpenOn<VipGiftBagPrizeListView>(*getParent());
}

void VipGiftBagPrizeCellView::InitView(uint32_t itemId, uint32_t count) {
    ShowReward(Get(kCellIcon), itemId, count);
    SetText(kCellText, ItemRow(itemId) ? RewardLine(itemId, count) : std::string());
}

bool VipGiftBagPrizeListView::init() {
    const VipGiftBagManager& bags = *VipGiftBagManager::singleton();
    m_list = RowList<VipGiftBagPrizeCellView>::In(Get(kPrizeList), [](VipGiftBagPrizeCellView& row, int index) {
        const VipGiftBagManager& prizes = *VipGiftBagManager::singleton();
        row.InitView(prizes.GetItemIDByIndex(static_cast<size_t>(index)),
                     prizes.GetItemNumByIndex(static_cast<size_t>(index)));
    });
    m_list->SetCount(bags.GetPrizeItemTotleNum());
    AddScrollViewTopBottomBorder(*m_list, {.top = "n_bg_vipgiftbag_up.png", .bottom = "n_bg_vipgiftbag_down.png"});
    Widget& effects = Get(kPrizeEffect);
    LightObjectView::CreateLightObject(SpecialEffect::GiftBagPrize, &effects, effects.getLocalBox().center());
    LightObjectView::Decorate(SpecialEffect::GiftBagPrizeLoop, &effects, effects.getLocalBox().center());
    return true;
}

void VipGiftBagPrizeListView::OnTap(int tag) {
    if (tag != kConfirm && tag != kConfirmToo) return;
    VipGiftBagManager::singleton()->ClearPrizeItemAndNum();
    removeFromParent();
}
