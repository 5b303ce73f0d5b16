#pragma once

#include "View/Framework/GameUILayer.h"

enum class ITEMINFOVIEW_KIND { Make, Equip, Get };

// An item, a hero at a quality, or a stage, by the kind of its section.
struct ItemInfoEntry {
    uint32_t id = 0;
    uint32_t quality = 0;
};

// Two entries of a section, side by side.
class ItemInfoCellView : public Screen<ItemInfoCellView> {
public:
    ItemInfoCellView() : Screen({.name = "ItemInfoCellView"}) {}

    // The second entry may be empty.
    static ItemInfoCellView* CreateItemCellView(ITEMINFOVIEW_KIND kind, ItemInfoEntry first, ItemInfoEntry second);

private:
    void UpdateCellInfo(size_t side, ITEMINFOVIEW_KIND kind, ItemInfoEntry entry);
};

// What an item makes, who wears it and which stages drop it.
class ItemInfoView : public Screen<ItemInfoView> {
public:
    ItemInfoView();

    void InitView(uint32_t itemId);

private:
    bool init() override;
    void OnTap(int tag) override;
    void FillSection(ITEMINFOVIEW_KIND kind, const std::vector<ItemInfoEntry>& entries);
    void StackSections();
};
