/*
 * Fills a panel for one owned item with its icon, name, count, price and texts, and acts on its
 * sell and use buttons. OpenItemLeftView creates the panel and passes the id to InitView, which
 * finds the texts in the item table or among the activity boxes and hands them to ShowItem.
 * m_itemId is the state that the rest works from: ReloadLeftView, the sell button and OnEventUse
 * all read it. The use button branches on the kind of item, to a request to the server or to
 * another screen. Owned counts are asked for afresh at each use and not kept.
 */
#include "View/Item/ItemLeftView.h"

#include "Common/Msg.h"
#include "Data/Tables/ItemRecords.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Item/ItemLore.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ItemReplies.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Growth/ExpUseView.h"
#include "View/Item/ChestRewardView.h"
#include "View/Item/ItemInfoView.h"
#include "View/Item/ItemTexts.h"
#include "View/Item/MakeItemView.h"
#include "View/Item/SellItemView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag {
    kSellButton = 10,
    kUseButton = 11,
    kIcon = 12,
    kName = 13,
    kOwned = 14,
    kPrice = 16,
    kUseCaption = 111,
    kDescriptionBack = 1991,
    kUsage = 1992,
    kDescription = 19911,
};
enum Text : uint32_t {
    kDetails = 10091,
    kUse = 10092,
    kNoUsage = 10121,
    kAlreadyExploring = 11050,
    kBoxTooEarly = 11132,
    kBoxExpired = 11133,
};

constexpr uint32_t kExploreLevel = 17;
constexpr float kDescriptionPadding = 28;
constexpr float kUsageGap = 13;

// The tests here match the branches of OnEventUse, so a kind that gains an action there needs its
// caption here too. A chip says "make", the four usable kinds say "use", and whatever is left
// opens the info screen and says "details".
uint32_t UseCaptionOf(uint32_t id) {
    if (ItemId::IsChip(id)) return ItemMsg::kMake;
    const bool usable =
        ItemId::IsExpItem(id) || id == ItemId::kExploreKey || ItemId::IsChest(id) || ItemId::IsActivityBox(id);
    return usable ? kUse : kDetails;
}

// Its attributes, or its description when it has none.
std::string DescriptionOf(const _tagRES_ITEM_TYPE& item) {
    // A chest leaves before the attribute lines are gathered, so it shows its description even if
    // it would have some.
    if (ItemId::IsChest(item.id)) return item.description;
    std::string text;
    // The line break goes before each line but the first, so the text neither starts nor ends with
    // an empty one.
    for (const std::string& line : ItemAttributeLines(item)) text += (text.empty() ? "" : "\n") + line;
    return text.empty() ? std::string(item.description) : text;
}

void StartExploration() {
    const Player* player = Player::singleton();
    if (player->GetRoleLevel() < kExploreLevel) {
        FloatMsgView::AddTips(FormatMSG(Msg::kNeedsLevel, kExploreLevel));
        return;
    }
    // A record that is only a placeholder does not count as a running exploration, so the player
    // may still start one.
    const FactionExploreInfo* own = FactionManager::singleton()->FindExploreByCreateID(player->GetRoleID());
    if (own && !own->IsPlaceholder()) return ShowTip(kAlreadyExploring);
    // Two requests make up one start: the first uses up a key, the second creates the exploration.
    // Both checks come before them, so a refusal costs no key.
    PackSend::singleton()->SendUseItem(ItemId::kExploreKey, 1);
    PackSend::singleton()->SendCreateExplore();
}

// The pop-up waits unseen, so that it is the one to announce a hero among the pushes. It goes when its wait ends, and a
// reply with rewards opens it afresh.
void OpenChest(uint32_t chestId) {
    GuiMgr* gui = GuiMgr::singleton();
    GuiMgr::Open<ChestRewardView>();
    if (ChestRewardView* rewards = GuiMgr::Find<ChestRewardView>()) rewards->SetEnable(false);
    TimeLostView::OpenTimeLostView({MSG_CG_ITEM_OPEN_CHEST_G2C::kKey}, gui, [] { GuiMgr::Close<ChestRewardView>(); });
    PackSend::singleton()->SendOpenChest(chestId);
}

// Opens a box only between its start and end times, both included. An unknown box, or one that the
// player no longer has, is ignored without a tip.
void OpenActivityBox(uint32_t boxId) {
    ArenaManager* boxes = ArenaManager::singleton();
    const ActivityBox* box = boxes->FindActivityBoxByID(boxId);
    const auto owned = static_cast<uint16_t>(OwnedCount(boxId));
    if (!box || owned == 0) return;
    const uint32_t now = GameView::singleton()->GetTimeNowYMDHM();
    if (now < box->startTime) return ShowTip(kBoxTooEarly);
    if (now > box->endTime) {
        ShowTip(kBoxExpired);
        // An expired box cannot be opened any more, so the tap sells the whole stack: with 3
        // owned, all 3 go in one request.
        return PackSend::singleton()->SendSaleItem(boxId, owned);
    }
    boxes->ClearPrizeItemAndNum();  // those of a request that was refused or lost
    TimeLostView::OpenTimeLostView({MSG_CG_ITEM_OPEN_ACTIVITYBOX_G2C::kKey});
    PackSend::singleton()->SendOpenActivityBox(boxId);
}
}  // namespace

ItemLeftView* ItemLeftView::OpenItemLeftView(uint32_t itemId) {
    ItemLeftView* view = CreateGameUILayer();
    if (view) view->InitView(itemId);
    return view;
}

// The count decides between refreshing and leaving. After removeFromParent the panel may be gone,
// so nothing may touch its members past that return.
void ItemLeftView::ReloadLeftView() {
    if (OwnedCount(m_itemId) == 0) return removeFromParent();
    InitView(m_itemId);
}

void ItemLeftView::InitView(uint32_t itemId) {
    // The id is stored first because InitViewActivityBox and ShowItem take it from the member, not
    // from a parameter.
    m_itemId = itemId;
    SetText(kUseCaption, GetMSG(UseCaptionOf(itemId)));
    if (ItemId::IsActivityBox(itemId)) return InitViewActivityBox();
    const _tagRES_ITEM_TYPE* item = ItemRow(itemId);
    // An item without a table row still gets its icon, name and count, with a price of 0 and no
    // texts.
    if (!item) return ShowItem(RewardName(itemId), 0, "", "");
    // The table marks an item without usage by the text of a certain message. That text is
    // compared and replaced by an empty one, so the player never reads it here.
    const bool hasUsage = item->usageText != GetMSG(kNoUsage);
    ShowItem(item->name, item->salePrice, DescriptionOf(*item), hasUsage ? item->usageText.c_str() : "");
}

void ItemLeftView::InitViewActivityBox() {
    const ActivityBox* box = ArenaManager::singleton()->FindActivityBoxByID(m_itemId);
    // Activity boxes have no sale price here, so 0 is shown. If the box is not known, the widgets
    // keep what they had.
    if (box) ShowItem(box->name.str(), 0, box->description.str(), "");
}

void ItemLeftView::ShowItem(const std::string& name, uint32_t price, const std::string& description,
                            const std::string& usage) {
    ShowReward(Get(kIcon), m_itemId);
    SetText(kName, name);
    SetNumber(kOwned, OwnedCount(m_itemId));
    SetNumber(kPrice, price);
    // The description must be set before the layout below, which measures its height.
    SetText(kDescription, description);
    SetText(kUsage, usage);

    // All three hang from their top edge.
    Widget& back = Get(kDescriptionBack);
    // A description 100 high gives a background of 128. If the top of that background is at 300,
    // the usage text starts at 300 - 128 - 13 = 159, so it moves down as the description grows.
    back.setSize({back.getSize().width, Get(kDescription).getSize().height + kDescriptionPadding});
    Get(kUsage).setPositionY(back.getPosition().y - back.getSize().height - kUsageGap);
}

void ItemLeftView::OnTap(int tag) {
    // The sell dialog opens only while at least one is owned, and is filled only if it did open.
    if (SellItemView* sell = tag == kSellButton && OwnedCount(m_itemId) > 0 ? GuiMgr::Open<SellItemView>() : nullptr)
        sell->InitView(m_itemId);
    if (tag == kUseButton) OnEventUse();
}

void ItemLeftView::OnEventUse() {
    if (ItemId::IsExpItem(m_itemId)) {
        // The callback holds a copy of the id, so it does not depend on this panel.
        GuiMgr::Open<ExpUseView>([id = m_itemId](ExpUseView& view) { view.InitView(id); });
    } else if (m_itemId == ItemId::kExploreKey) {
        StartExploration();
    } else if (ItemId::IsChest(m_itemId)) {
        OpenChest(m_itemId);
    } else if (ItemId::IsActivityBox(m_itemId)) {
        OpenActivityBox(m_itemId);
    } else if (ItemId::IsChip(m_itemId)) {
        MakeItemView::OpenMakeItemView(m_itemId);
    } else {
        GuiMgr::Open<ItemInfoView>();
        if (ItemInfoView* info = GuiMgr::Find<ItemInfoView>()) info->InitView(m_itemId);
    }
}
