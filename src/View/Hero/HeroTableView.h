#pragma once

#include "Common/Engine.h"
#include "Model/Protocol/HeroTypes.h"
#include "Widgets/TableView.h"

#include <optional>

// The hero list's table: two panels a row, and a separator before the heroes that cannot be summoned yet.
// The panels of the first view are built one a frame.
class HeroTableView : public TableView, private TableSource, private TableDelegate {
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
    class HeroCell;

    int cellCount(TableView&) override;
    Size cellSize(TableView&, int row) override;
    TableCell* cellAt(TableView&, int row) override;
    void onCellPressed(TableView&, TableCell& cell) override;
    void onCellReleased(TableView&, TableCell& cell) override;
    void onCellTapped(TableView&, TableCell& cell) override;

    uint32_t HeroAt(int row, int place) const;
    bool isSeparateCell(int row) const { return HeroAt(row, 0) == 0; }
    std::optional<int> TouchedPlace(const TableCell& cell) const;
    void addHeroPanelToCell(HeroCell& cell, int row, int place, bool mayBuild);
    void BuildNextPanel();

    SelectHandler m_onSelected;
    std::vector<uint32_t> m_heroIds;
    Weak<Node> m_pressedPanel;
    bool m_isInitTable = true;  // until the first view is complete
};
