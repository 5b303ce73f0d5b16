/*
 * Picks the icon, name and small picture for a reward by testing whether its id is a hero's or a
 * chip's and treating the rest as items. ShowReward returns the shared base, so callers can add
 * taps or tips without knowing the kind.
 */
#include "View/Widgets/Rewards.h"

#include "Common/Format.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/Item.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/SheetFrame.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/MaterialItemView.h"

IconView& ShowReward(Widget& slot, uint32_t id, uint32_t count) {
    if (ItemId::IsHero(id)) {
        HeroHeadView& head = HeroHeadView::In(slot);
        // A hero appears at its initial star level, and the count is not used.
        head.InitView({id, 0, Hero::GetInitStarLevel(id)});
        return head;
    }
    if (ItemId::IsChip(id)) {
        MaterialItemView& chip = MaterialItemView::In(slot);
        chip.InitView(id);
        // Has to follow InitView, which clears the count.
        chip.SetNum(count);
        return chip;
    }
    ItemView& item = ItemView::In(slot);
    item.InitView(id, id == 0 ? 0 : count);
    return item;
}

Panel* CreateRewardIcon(uint32_t id, uint32_t count, bool tip) {
    constexpr Size kIconSize{100, 100};
    auto* slot = make<Panel>(kIconSize);
    ShowReward(*slot, id, count).EnableTip(tip);
    return slot;
}

std::string RewardName(uint32_t id) {
    return ItemId::IsHero(id) ? Hero::GetHeroName(id) : Item::GetName(id);
}

std::string RewardLine(uint32_t id, uint32_t count) {
    // A name of Sword and a count of 3 give "Sword*3".
    return id != 0 ? StringWithFormat("%s*%d", RewardName(id), count) : std::string();
}

std::string SmallRewardPicture(uint32_t id) {
    if (ItemId::IsHero(id)) return Hero::GetHeroHeadName(id);
    // From here on a chip is handled as the item it makes, so it gets that item's picture.
    if (ItemId::IsChip(id)) id = ItemId::ItemOfChip(id);
    return SheetFrameOr(StringWithFormat("item_%d_30.png", id), "Item.plist", Item::GetItemIconName(id, false));
}
