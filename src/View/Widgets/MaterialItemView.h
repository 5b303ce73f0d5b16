#pragma once

#include "View/Widgets/IconView.h"

struct _tagRES_MAKEITEM;

// The first recipe that takes the chip; null when there is none.
const _tagRES_MAKEITEM* FindChipRecipe(uint32_t chipId);

// A chip: the picture of the item it makes, marked as a piece of it. 100 x 100.
class MaterialItemView : public Icon<MaterialItemView> {
public:
    MaterialItemView() : Icon({.name = "MaterialItemView", .type = eUITYPE::MaterialItem, .closeSound = true}) {}

    // The caller adds what these give. The icon is tagged with the id and scaled about its lower-left corner.
    static MaterialItemView* AddMaterialItem(uint32_t chipId, uint32_t count = 0, float scale = 1);
    static Button* AddMaterialItemButton(uint32_t chipId, uint32_t count, IconButton button);

    // Hides the count and the mark; for anything but a chip it does no more.
    void InitView(uint32_t chipId);
    void ReloadMaterialItem(uint32_t chipId, float scale = 1);
    void SetNum(uint32_t count);
    // Shows how many are in the bag, and a mark when they are enough to make the item.
    void SetTipsVisible(bool shown);

    uint32_t getChipID() const { return m_chipId; }

private:
    bool init() override;
    GameUILayer* CreateTip() const override;

    uint32_t m_chipId = 0;
};
