/*
 * Shows a line-up's bonds in one table whose rows are of two kinds, a hero id for a heading or a
 * BondRow for a bond. The view flattens the heroes into a vector of variants, and std::visit picks
 * the InitView overload of the cell that fits the row. The cell has a panel for either kind and
 * shows one while it hides the other.
 */
#include "View/Team/ActiveXianYuanView.h"

#include "Data/Tables/HeroRecords.h"
#include "Model/Hero/Hero.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/RowList.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ScrollBorder.h"

#include <variant>

namespace {
enum Tag { kOutside = 1, kCloseButton = 2, kEmptyHint = 3, kTable = 1001842 };
enum CellTag {
    kHeading = 1001846,
    kHead = 1001847,
    kHeroName = 1001849,
    kBond = 1001855,
    kName = 1001856,
    kDescription = 1001857,
    kKind = 1001858,
    kValue = 1001860,
};

constexpr BondTexts kBondTexts{.name = kName, .description = kDescription, .kind = kKind, .value = kValue};
constexpr BondColours kBondColours{
    .active = {.name = {255, 255, 255}, .description = {255, 255, 0}, .bonus = {235, 193, 0}},
    .dormant = {.name = {182, 155, 160}, .description = {50, 8, 10}, .bonus = {182, 155, 160}}};
}  // namespace

void ActiveXianYuanCellView::InitView(uint32_t heroId) {
    SetWidgetVisible(kHeading, true);
    SetWidgetVisible(kBond, false);
    HeroHeadView::In(Get(kHead)).InitView(HeroLook(heroId));
    SetText(kHeroName, Hero::GetHeroName(heroId));
}

void ActiveXianYuanCellView::InitView(const BondRow& row) {
    SetWidgetVisible(kHeading, false);
    SetWidgetVisible(kBond, true);
    SetPicture(kBond, row.active ? "n_9prite_yuan1.png" : "n_9prite_yuan2.png");
    ShowBondTexts(*this, row, kBondTexts, kBondColours);
}

void ActiveXianYuanView::InitView(const std::vector<uint32_t>& heroIds) {
    std::vector<std::variant<uint32_t, BondRow>> rows;
    for (const uint32_t heroId : heroIds) {
        const std::vector<BondRow> bonds = ListBondsOf(heroId, heroIds);
        // A hero without bonds gets no heading either, so the list is empty, and the hint appears,
        // when no hero has a bond.
        if (!bonds.empty()) rows.emplace_back(heroId);
        rows.insert(rows.end(), bonds.begin(), bonds.end());
    }
    SetWidgetVisible(kEmptyHint, rows.empty());

    // Captured by copy, so the rows belong to the callback and do not depend on this method's
    // local vector.
    auto* table = RowList<ActiveXianYuanCellView>::In(Get(kTable), [rows](ActiveXianYuanCellView& cell, int index) {
        std::visit([&](const auto& row) { cell.InitView(row); }, rows[index]);
    });
    table->SetCount(static_cast<int>(rows.size()));
    AddScrollViewTopBottomBorder(*table);
}

void ActiveXianYuanView::OnTap(int tag) {
    if (tag == kOutside || tag == kCloseButton) GuiMgr::Close<ActiveXianYuanView>();
}
