/*
 * Draws one goods cell of the shop and opens its offer when tapped. m_buyable decides which of two
 * panels takes touches: the item panel while the goods can be bought, the sold panel afterwards.
 * The two free functions, for money pictures and for heroes who want a piece of equipment, also
 * serve the offer pop-up.
 */
#include "View/Shop/GoodsView.h"

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Store/MallGoods.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Shop/BuyGoodsView.h"
#include "View/Shop/MallView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kName = 10,
    kItemPanel = 11,
    kPrice = 12,
    kMoney = 13,
    kSoldSign = 154,
    kSoldPanel = 155,
    kRedPoint = 13812,
};

constexpr Color3 kShortColor{253, 57, 57};
constexpr Color3 kShortAfterPurchaseColor{171, 23, 23};

}  // namespace

// `large` matters only for silver and diamonds. An unknown type gives an empty name, which callers
// must test before setting a picture.
std::string MallMoneyPicture(uint32_t moneyType, bool large) {
    switch (moneyType) {
    case ItemId::kSilver: return large ? "n_icon_money50.png" : "n_icon_money30.png";
    case ItemId::kDiamond: return large ? "n_icon_token50.png" : "n_icon_token30.png";
    case ItemId::kArenaCurrency: return "n_icon_xianshi.png";
    case ItemId::kClimbCurrency: return "n_icon_lingshi.png";
    case ItemId::kFactionContribution: return "n_icon_faction_tacken.png";
    default: return {};
    }
}

// Looks for slots whose next equipment is this item. A filled slot counts as Worn whatever its own
// status says and is passed over; an empty one counts if the item can be worn or made, or lacks
// only materials.
std::vector<uint32_t> HeroesWantingEquipment(uint32_t itemId) {
    std::vector<uint32_t> heroes;
    if (!ItemId::IsEquipment(itemId)) return heroes;
    for (const Hero* hero : Player::singleton()->GetHeroList()) {
        for (eEQUIP_POS_INDEX slot = 0; slot < ::kEquipSlots; ++slot) {
            if (hero->GetItemCanEquip(slot) != itemId) continue;
            const eEQUIP_STATUS status =
                hero->GetItemEquiped(slot) != 0 ? eEQUIP_STATUS::Worn : hero->GetItemPosStatus(slot);
            if (status == eEQUIP_STATUS::LacksMaterials || status == eEQUIP_STATUS::Wearable ||
                status == eEQUIP_STATUS::Makeable)
                heroes.push_back(hero->GetID());
        }
    }
    return heroes;
}

// The cell is returned without a parent, and null if it could not be created; attaching it is up
// to the caller.
GoodsView* GoodsView::AddGoodsView(const _tagRES_SHOP_GOODS& row, bool buyable) {
    GoodsView* goods = CreateGameUILayer();
    if (!goods) return nullptr;
    goods->InitView(row, buyable);
    goods->JudgeRedPoint(row.itemId);
    return goods;
}

void GoodsView::InitView(const _tagRES_SHOP_GOODS& row, bool buyable) {
    m_row = &row;
    ShowReward(Get(kItemPanel), row.itemId, row.count);
    // Must be set before SetPanelsTouch, which reads it.
    m_buyable = buyable;
    SetPanelsTouch(true);
    SetWidgetVisible(kSoldSign, !buyable);
    SetText(kName, RewardName(row.itemId));
    SetNumber(kPrice, row.price);
    if (const std::string picture = MallMoneyPicture(row.moneyType, false); !picture.empty()) {
        SetPicture(kMoney, picture);
        if (GetMallMoney(row.moneyType) < row.price) Get<Label>(kPrice).setColor(kShortColor);
    }
}

// Other items than equipment give an empty hero list and so never show the point.
void GoodsView::JudgeRedPoint(uint32_t itemId) {
    SetWidgetVisible(kRedPoint, !HeroesWantingEquipment(itemId).empty());
}

// When touchable, exactly one of the panels reacts; otherwise neither does.
void GoodsView::SetPanelsTouch(bool touchable) {
    Get(kItemPanel).setTouchEnabled(touchable && m_buyable);
    Get(kSoldPanel).setTouchEnabled(touchable && !m_buyable);
}

void GoodsView::SetCellUnUseable() {
    m_buyable = false;
    SetPanelsTouch(true);
    SetWidgetVisible(kSoldSign, true);
}

void GoodsView::SetUseTouch(int currentPage) {
    SetPanelsTouch(currentPage != 0);
}

// Only ever sets the shortage colour; a price that can be paid keeps the colour it has.
void GoodsView::SetLabelColor() {
    if (GetMallMoney(m_row->moneyType) < m_row->price) Get<Label>(kPrice).setColor(kShortAfterPurchaseColor);
}

void GoodsView::touchEvent(Widget* sender, TouchPhase phase) {
    GameUILayer::touchEvent(sender, phase);
    if (sender->getTag() != kItemPanel || phase != TouchPhase::Ended) return;
    GuiMgr& gui = *GuiMgr::singleton();
    const MallView* mall = GuiMgr::Find<MallView>();
    // The cell's tag is its slot plus one. If a page held 8 goods, tag 10 would be slot 9 on page
    // 1, and the tap would count only while the mall shows page 1.
    const int slot = getTag() - 1;
    if (!mall || mall->GetCurrentPage() != slot / static_cast<int>(kGoodsPerPage)) return;
    const TitleUILayer* title = GuiMgr::Find<TitleUILayer>();
    // One step above the title bar, so that the offer covers it.
    BuyGoodsView::AddBuyGoodsView(gui, *m_row, slot, title ? title->getZOrder() + 1 : kZPopup);
}
