#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

class MakeItemView;
struct _tagRES_ITEM_TYPE;

// One owned item, with the buttons to sell and to use it: beside the backpack's grid or the materials screen's.
class ItemLeftView : public Screen<ItemLeftView> {
public:
    ItemLeftView() : Screen({.name = "ItemLeftView", .type = eUITYPE::ItemLeft}) {}

    // The caller adds it.
    static ItemLeftView* OpenItemLeftView(uint32_t itemId);

    uint32_t getItemID() const { return m_itemId; }
    // The panel removes itself once the item is gone, so hold it in a ScreenSlot.
    void ReloadLeftView();

    void close() override {}

private:
    void InitView(uint32_t itemId);
    void InitViewActivityBox();
    void ShowItem(const std::string& name, uint32_t price, const std::string& description, const std::string& usage);
    void OnTap(int tag) override;
    void OnEventUse();

    uint32_t m_itemId = 0;
};
