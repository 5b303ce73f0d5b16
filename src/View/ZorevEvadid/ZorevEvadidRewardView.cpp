/*
 * Fills the popup that lists a climb box's coins, item or hero, and stones. InitView has to run
 * before SetStoneCount: it hides the stone panel and notes whether the item's row is free, and
 * SetStoneCount then either moves the stones into that row or makes the back taller for them.
 */
#include "View/ZorevEvadid/ZorevEvadidRewardView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kRoot = 0,
    kMoney = 11,
    kCoins = 12,
    kItemImage = 13,
    kItemName = 14,
    kStonePanel = 15,
    kStoneCount = 151,
    kBack = 16,
    kBonus = 17,
    kBonusCoins = 18,
    kItemRow = 19,
};
enum Text : uint32_t { kBonusLine = 10491 };

constexpr float kIconScale = 0.6F;
constexpr uint32_t kFirstItemId = 1000000;
constexpr uint32_t kLastItemId = 9999999;
constexpr uint32_t kLastHeroId = 999999;
}  // namespace

void ZorevEvadidRewardView::InitView(uint32_t coins, uint32_t itemId, uint32_t itemCount, const std::string& bonus,
                                     bool preview) {
    SetWidgetVisible(kBonus, false);
    SetWidgetVisible(kStonePanel, false);
    if (bonus.empty()) {
        SetWidgetVisible(kBonusCoins, false);
        SetText(kCoins, StringWithFormat("%u", coins));
    } else {
        // Coins have two labels, and with a bonus the one beside the bonus line is used instead.
        SetWidgetVisible(kCoins, false);
        SetWidgetVisible(kBonus, true);
        SetText(kBonus, FormatMSG(kBonusLine, bonus));
        SetText(kBonusCoins, StringWithFormat("%u", coins));
    }

    if (itemId == 0) {
        if (!preview) {
            SetWidgetVisible(kItemImage, false);
            SetWidgetVisible(kItemName, false);
            // The stones take the empty row's place.
            SetWidgetVisible(kItemRow, false);
            m_stonesInItemRow = true;
        }
        return;
    }
    Node* icon = nullptr;
    // The id alone tells the kind: 1 to 999999 is a hero, 1000000 to 9999999 an item. A larger one
    // gets no icon, and the row stays as the layout has it.
    if (itemId >= kFirstItemId && itemId <= kLastItemId) {
        icon = ItemView::CreateItemView(itemId, itemCount, kIconScale);
    } else if (itemId <= kLastHeroId) {
        icon = HeroHeadView::AddHeroHead(HeroLook(itemId, 0, 0, 1), kNoTag, kIconScale);
    }
    if (!icon) return;
    Place(kItemImage, icon);
    SetText(kItemName, RewardName(itemId));
}

void ZorevEvadidRewardView::SetStoneCount(uint32_t stoneBase) {
    const uint32_t stones = stoneBase * GetConstValue(kConstZorevEvadidStonesPerReward);
    if (stones == 0) return SetWidgetVisible(kStonePanel, false);
    SetWidgetVisible(kStonePanel, true);
    SetNumber(kStoneCount, stones);
    if (m_stonesInItemRow) {
        Get(kStonePanel).setPosition(Get(kItemRow).getPosition());
        return;
    }
    Widget& back = Get(kBack);
    // The height is added to the current one, so a second call would make the back grow again.
    back.setSize({back.getSize().width, back.getSize().height + Get(kStonePanel).getSize().height});
}

void ZorevEvadidRewardView::OnTap(int tag) {
    if (tag == kRoot) removeFromParent();
}
