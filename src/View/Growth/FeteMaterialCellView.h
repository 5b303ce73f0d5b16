#pragma once

#include "View/Framework/GameUILayer.h"

// One material of the fete screen. A tap or a hold offers more of it, and its minus button takes some back.
class FeteMaterialCellView : public Screen<FeteMaterialCellView> {
public:
    FeteMaterialCellView() : Screen({.name = "FeteMaterialCellView"}) {}

    void InitView(uint32_t itemId, uint32_t selected, std::function<void()> onAdd, std::function<void()> onRemove);

private:
    bool init() override;

    std::function<void()> m_onAdd;
};

// What the bag holds that can be offered: the fete's own materials first, then equipment, plans and chips in the
// bag's order.
std::vector<uint32_t> GetAllMaterials();
