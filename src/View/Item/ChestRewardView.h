#pragma once

#include "Model/Protocol/Activity.h"
#include "Model/Protocol/ItemReplies.h"
#include "View/Framework/RowList.h"

class ChestRewardCellView : public Screen<ChestRewardCellView> {
public:
    ChestRewardCellView() : Screen({.name = "ChestRewardCellView"}) {}

    void InitView(const _tagChestRewardItem& reward);
};

// Lists what the player has just received, and announces every hero among it.
class ChestRewardView : public Screen<ChestRewardView> {
public:
    ChestRewardView() : Screen({.name = "ChestRewardView", .unique = true, .z = kZPopup}) {}

    void InitView();
    // Each of these adds to the list and shows the pop-up.
    void InitData(std::span<const _tagChestRewardItem> rewards);
    void InitData(const MSG_CG_ITEM_OPEN_CHEST_G2C& reply);
    void InitData(const MSG_CG_ACTIVITY_GETPRIZE_G2C& reply);
    void InitData(const MSG_CG_WONDERFUL_ACTIVITY_GET_REWARD_G2C& reply);
    void InitDataHero(uint32_t convertedHeroId, uint32_t count);
    void InitDataItem(uint32_t itemId, uint32_t count);

private:
    bool init() override;
    void OnTap(int tag) override;
    void Refresh();
    template <class Reply>
    void AddSlots(const Reply& reply);

    std::vector<_tagChestRewardItem> m_rewards;
    Ref<RowListBase> m_list;
};
