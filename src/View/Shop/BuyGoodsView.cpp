/*
 * Shows the offer for one shop slot and sends the purchase when it is confirmed. AddBuyGoodsView
 * fills the pop-up from the goods row, gives it the slot and attaches it to the parent. Only a
 * pointer to the row is kept, so the row must outlive the pop-up. For equipment, InitView also
 * collects the heroes who want the item and shows them in the list that init built.
 */
#include "View/Shop/BuyGoodsView.h"

#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Requests/PackSend.h"
#include "Model/Store/MallGoods.h"
#include "View/Framework/GuiMgr.h"
#include "View/Shop/GoodsView.h"
#include "View/Shop/MallView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/Money.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag {
    kBackground = 10,
    kIcon = 101,
    kName = 102,
    kCount = 104,
    kPrice = 105,
    kClose = 106,
    kConfirm = 107,
    kOwned = 108,
    kMoney = 113,
    kCloseArea = 200,
    kFrame = 215,
    kLines = 216,
    kUsage = 217,
    kHeroHolder = 247,
    kHeroList = 248,
};
enum Text : uint32_t { kNoUsage = 10121, kContributionShort = 10921 };

constexpr Color3 kShortColor{171, 23, 23};
constexpr float kLineHeight = 28;
constexpr float kFramePadding = 36;
constexpr float kUsageGap = 10;
constexpr float kHeroHolderRoom = 90;
constexpr float kStarScale = 1.5F;
constexpr float kStarShift = -5;
}  // namespace

BuyGoodsView* BuyGoodsView::AddBuyGoodsView(Node& parent, const _tagRES_SHOP_GOODS& row, int slot, int zOrder) {
    BuyGoodsView* offer = CreateGameUILayer();
    if (!offer) return nullptr;
    offer->InitView(row);
    offer->setIndex(slot);
    return parent.addChild(offer, zOrder);
}

// The callback reads m_heroes whenever a head is filled, so the vector must be complete before
// Refresh sets the count. A hero the player does not own is drawn from the id alone.
bool BuyGoodsView::init() {
    m_heroList = RowList<HeroHeadView>::In(Get(kHeroList), [this](HeroHeadView& head, int index) {
        const uint32_t heroId = m_heroes.at(static_cast<size_t>(index));
        if (const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId)) {
            head.InitView(*hero);
        } else {
            head.InitView(heroId, 0, 0, 1);
        }
        head.ScaleStar(kStarScale, kStarShift);
    });
    AddScrollViewTopBottomBorder(
        *m_heroList, {.top = "n_bg_buygoods_zhezhao_xia_shang.png", .bottom = "n_bg_buygoods_zhezhao_xia.png"});
    SetWidgetVisible(kHeroHolder, false);
    return true;
}

void BuyGoodsView::InitView(const _tagRES_SHOP_GOODS& row) {
    m_row = &row;
    ShowReward(Get(kIcon), row.itemId);
    const Item* owned = Player::singleton()->GetItemManager()->FindItem(row.itemId);
    SetNumber(kOwned, owned ? owned->GetNum() : 0);
    SetNumber(kPrice, row.price);
    SetNumber(kCount, row.count);
    SetText(kName, RewardName(row.itemId));
    if (const auto* item = ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(row.itemId)) ShowDescription(*item);

    // A money type without a picture keeps the one from the layout.
    if (const std::string picture = MallMoneyPicture(row.moneyType, true); !picture.empty())
        SetPicture(kMoney, picture);
    // Having exactly the price is enough: 100 for a price of 100 keeps the normal colour, 99 turns
    // it.
    if (GetMallMoney(row.moneyType) < row.price) Get<Label>(kPrice).setColor(kShortColor);

    if (ItemId::IsEquipment(row.itemId)) {
        // The holder appears for any equipment, even if no hero wants it and the list stays empty.
        m_heroes = HeroesWantingEquipment(row.itemId);
        SetWidgetVisible(kHeroHolder, true);
        Refresh();
    } else {
        // The room kept for the heroes is not needed.
        Widget& dialog = Get(kBackground);
        dialog.setPosition(dialog.getPosition() + Vec2{kHeroHolderRoom, 0});
    }
}

// The effects, or the description when there are none; then what the item is for.
void BuyGoodsView::ShowDescription(const _tagRES_ITEM_TYPE& item) {
    const std::vector<std::string> lines = ItemAttributeLines(item);
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    if (lines.empty()) text = item.description.c_str();
    auto& label = Get<Label>(kLines);
    label.setText(text);
    // The frame grows downwards from where the layout put its top.
    Widget& frame = Get(kFrame);
    // Attribute lines count 28 each, while a description is measured. Three lines give 84, and
    // with the padding a frame of 120; a description 20 high is raised to 28 and gives 64.
    const float height = lines.empty() ? label.getSize().height : kLineHeight * static_cast<float>(lines.size());
    const Size before = frame.getSize();
    frame.setSize({before.width, std::max(height, kLineHeight) + kFramePadding});
    // Adds the old height minus the new one: growing from 100 to 120 moves the frame by -20, which
    // keeps its top in place.
    frame.setPosition(frame.getPosition() + Vec2{0, before.height - frame.getSize().height});
    label.setPosition({label.getPosition().x, frame.getSize().height - kFramePadding / 2});

    const std::string usage = item.usageText.c_str();
    // An item without a use carries the text of this message, so the texts are compared to decide
    // whether to show the line.
    SetWidgetVisible(kUsage, usage != GetMSG(kNoUsage));
    SetText(kUsage, usage);
    // Taken after the frame has its final size and position, because the usage text hangs 10 below
    // its lower edge.
    const Rect box = frame.getBoundingBox();
    Get(kUsage).setPosition({box.x, box.y - kUsageGap});
}

void BuyGoodsView::Refresh() {
    m_heroList->SetCount(static_cast<int>(m_heroes.size()));
}

void BuyGoodsView::OnTap(int tag) {
    switch (tag) {
    case kClose:
    case kCloseArea: OnEventCloseBuyGoodsView(); break;
    case kConfirm: OnEventBuyGoodsConfirm(); break;
    }
}

// Silver, diamonds and contribution are checked here, and a shortage returns with the pop-up still
// open. Other currencies go to the server unchecked.
void BuyGoodsView::OnEventBuyGoodsConfirm() {
    const _tagRES_SHOP_GOODS& row = *m_row;
    switch (row.moneyType) {
    case ItemId::kSilver:
    case ItemId::kDiamond:
        if (!CanPayOrPrompt({row.price, row.moneyType})) return;
        break;
    case ItemId::kFactionContribution:
        if (GetMallMoney(row.moneyType) < row.price) return ShowTip(kContributionShort);
        SpendFactionContribution(row.price);
        break;
    default: break;  // the server tells
    }
    // Nothing is bought once the shop has closed.
    if (MallView* mall = GuiMgr::Find<MallView>()) {
        // The mall notes slot and goods id before the request leaves, so the pending purchase is
        // known by the time a reply comes.
        mall->SetPurchasePending(m_slot, row.id);
        PackSend::singleton()->SendBuyCommodity(mall->getTypeMall(), row, m_slot);
    }
    // Closes without waiting for the server's answer.
    CloseWithStyle();
}

void BuyGoodsView::OnEventCloseBuyGoodsView() {
    CloseWithStyle();
}
