#pragma once

#include "View/Widgets/IconView.h"

class StarLevelView_2;

// An item or a currency in its quality frame, with a count and stars: 100 x 100. A hero's id shows that hero's head.
// For an id that may be a chip too, use ShowReward.
class ItemView : public Icon<ItemView> {
public:
    ItemView() : Icon({.name = "ItemView", .type = eUITYPE::Icon}) {}

    // The caller adds what these give. An icon is scaled about its centre.
    static ItemView* CreateItemView(uint32_t itemId, uint32_t count = 0, float scale = 1, bool small = false);
    static Button* AddItemButton(uint32_t itemId, uint32_t count, IconButton button, bool small = false);

    // Id 0 shows no picture, and count 0 no count. The stars are cleared.
    void InitView(uint32_t itemId, uint32_t count = 0, bool small = false);
    void SetItemNum(uint32_t count);
    // `showBack` shows the item's empty star places even at level 0.
    void SetStarLev(uint32_t level, bool showBack = false);

    uint32_t GetItemID() const { return m_itemId; }
    StarLevelView_2* GetStarView();

private:
    GameUILayer* CreateTip() const override;
    GameUILayer* CreateTipOnIcon() const override;

    uint32_t m_itemId = 0;
    StarLevelView_2* m_stars = nullptr;  // a descendant; made when first needed, as most icons show no stars
};
