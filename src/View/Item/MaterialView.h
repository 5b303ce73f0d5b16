#pragma once

#include "View/Framework/RowList.h"
#include "View/Framework/ScreenSlot.h"

class ItemLeftView;

// The role's chips by category, beside the details of the one last touched.
class MaterialView : public Screen<MaterialView> {
public:
    enum class CHIP_ITEM_CATEGORY { All, Scrolls, Equipment };

    MaterialView()
        : Screen({.name = "MaterialView",
                  .type = eUITYPE::Material,
                  .guideLimit = true,
                  .stack = Stack::Back,
                  .closeSound = true}) {}

    // The title bar's menu loses its focus.
    static void BeforeClose();

    void InitView();
    void ReloadMaterialView();

    // Both wait for the reply, and then show what is left.
    void SendSellItemMsg(uint32_t itemId, uint16_t count);
    void SendMakeItemMsg(uint32_t itemId, uint32_t count);

private:
    void OnTap(int tag) override;
    void InitChooseImg();
    void SellItemSuccess();
    void MakeItemSuccess();

    CHIP_ITEM_CATEGORY m_category = CHIP_ITEM_CATEGORY::All;
    std::vector<uint32_t> m_chips;
    Ref<RowListBase> m_grid;
    ScreenSlot<ItemLeftView> m_detail;
};
