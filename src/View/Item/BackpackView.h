#pragma once

#include "View/Framework/RowList.h"
#include "View/Framework/ScreenSlot.h"

class ItemLeftView;

enum class BACKPACK_ITEM_CATEGORY { All, MagicWeapons, Drawings, Souls, Consumables };

namespace BackpackViewHelper {
// In the bag's order. Chips are in no category: they have the materials screen.
std::vector<uint32_t> GetItemsInBackpack(BACKPACK_ITEM_CATEGORY category);
}  // namespace BackpackViewHelper

// The role's items by category, beside the details of the one last touched.
class BackpackView : public Screen<BackpackView> {
public:
    BackpackView()
        : Screen({.name = "BackpackView",
                  .type = eUITYPE::Backpack,
                  .guideLimit = true,
                  .stack = Stack::Back,
                  .closeSound = true}) {}

    // The title bar's menu loses its focus.
    static void BeforeClose();

    void reload(BACKPACK_ITEM_CATEGORY category);
    // The server has changed that stack.
    void OnItemSynced(uint32_t itemId);

private:
    bool init() override;
    void OnTap(int tag) override;
    void setBtnImg(BACKPACK_ITEM_CATEGORY category);

    std::vector<uint32_t> m_items;
    Ref<RowListBase> m_grid;
    ScreenSlot<ItemLeftView> m_detail;
    BACKPACK_ITEM_CATEGORY m_category = BACKPACK_ITEM_CATEGORY::All;
    // The category last chosen with a button, which an item sync goes back to. Another caller's reload shows its own
    // for the moment.
    BACKPACK_ITEM_CATEGORY m_priClicked = BACKPACK_ITEM_CATEGORY::All;
};
