#pragma once

#include "View/Framework/RowList.h"
#include "View/Team/BondRows.h"

class Hero;

// One fate bond and the heads of its members.
class HeroXianYuanCellView : public Screen<HeroXianYuanCellView> {
public:
    using HeadHandler = std::function<void(uint32_t heroId)>;

    HeroXianYuanCellView() : Screen({.name = "HeroXianYuanCellView"}) {}

    // The heroes that the player lacks are grey, and a tap on one goes to `onMissingHero`.
    void InitView(const BondRow& row, const HeadHandler& onMissingHero);
};

// The side panel of a hero's fate bonds. Here a bond is active when the player owns all its members.
class HeroXianYuanView : public Screen<HeroXianYuanView> {
public:
    HeroXianYuanView() : Screen({.name = "HeroXianYuanView"}) {}

    // `parent` takes the pop-up that says where a missing hero's soul stones are found.
    void InitView(Node& parent, const Hero& hero);
    void close() override {}

private:
    bool init() override;
    void EventClickHero(uint32_t heroId);

    Weak<Node> m_popupParent;
    std::vector<BondRow> m_bonds;
    Ref<RowListBase> m_rows;
};
