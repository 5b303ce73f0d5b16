#pragma once

#include "Model/Protocol/HeroTypes.h"
#include "View/Framework/RowList.h"

class Hero;
class HeroDetailedView;

// The six items that a hero wears at one quality.
class HeroEquipListCellView : public Screen<HeroEquipListCellView> {
public:
    HeroEquipListCellView() : Screen({.name = "HeroEquipListCellView"}) {}

    void InitView(uint32_t heroId, eHERO_QUALITY quality);
    // The slot whose item lies at a point of the world.
    std::optional<eEQUIP_POS_INDEX> SlotAt(Vec2 point) const;
    uint32_t GetItem(eEQUIP_POS_INDEX slot) const { return m_itemIds[slot]; }

private:
    std::array<uint32_t, kEquipSlots> m_itemIds{};
};

// The detail screen's side panel with the equipment of the hero's quality and of the next.
class HeroEquipListView : public Screen<HeroEquipListView> {
public:
    HeroEquipListView() : Screen({.name = "HeroEquipListView"}) {}

    void InitView(HeroDetailedView& detail, const Hero& hero);

private:
    bool init() override;
    void OnRowTapped(const HeroEquipListCellView& row);

    Ref<RowList<HeroEquipListCellView>> m_rows;
    Weak<HeroDetailedView> m_detail;
    uint32_t m_heroId = 0;
    eHERO_QUALITY m_quality = 1;
};
