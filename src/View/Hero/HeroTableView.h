#pragma once

#include "Model/Protocol/HeroTypes.h"
#include "View/Framework/TableViewBase.h"

#include <optional>

// The hero list's table: two panels a row, and a separator before the heroes that cannot be summoned yet.
// The panels of the first view are built one a frame.
class HeroTableView : public BaseTableView, private BaseTableViewSourceDelegate {
public:
    using SelectHandler = std::function<void(uint32_t heroId)>;

    HeroTableView(Size size, SelectHandler onSelected);

    void reload(eHeroPostion position);
    void UpdateVisbleHero();

    // Two a row; 0 is an empty place, and a row that starts with one is the separator.
    const std::vector<uint32_t>& GetHeroIds() const { return m_heroIds; }
    // Brings the hero into view, and gives the middle of its panel in the world. Nothing for one that is not listed.
    std::optional<Vec2> ScrollToHero(uint32_t heroId);

    void onEnter() override;

private:
    int cellCount(TableView&) override;
    Size cellSize(TableView&, int row) override;
    TableCell* cellAt(TableView&, int row) override;

    uint32_t HeroAt(int row, int place) const;
    bool isSeparateCell(int row) const { return HeroAt(row, 0) == 0; }
    void FillRow(BaseTableViewCell& cell, int row) const;
    // False when the row has all the panels that it needs.
    bool addHeroPanelToCell(BaseTableViewCell& cell, int row) const;
    void BuildNextPanel();

    SelectHandler m_onSelected;
    std::vector<uint32_t> m_heroIds;
    bool m_isInitTable = true;  // until the first view is complete
};
