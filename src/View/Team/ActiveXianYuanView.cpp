#include "View/Team/ActiveXianYuanView.h"

#include "Data/Tables/HeroRecords.h"
#include "Model/Hero/Hero.h"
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

constexpr Color3 kActiveName{255, 255, 255};
constexpr Color3 kActiveDescription{255, 255, 0};
constexpr Color3 kActiveBonus{235, 193, 0};
constexpr Color3 kDormant{182, 155, 160};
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
    SetPicture(kBond, row.active ? "ui_row.png" : "ui_panel_dark.png");
    const auto show = [&](int tag, std::string text, Color3 activeColor) {
        SetText(tag, std::move(text));
        Get(tag).setColor(row.active ? activeColor : kDormant);
    };
    show(kName, row.bond->name, kActiveName);
    show(kDescription, row.bond->description, kActiveDescription);
    show(kKind, row.bond->bonusText, kActiveBonus);
    show(kValue, BondValueText(*row.bond), kActiveBonus);
}

void ActiveXianYuanView::InitView(const std::vector<uint32_t>& heroIds) {
    std::vector<std::variant<uint32_t, BondRow>> rows;
    for (const uint32_t heroId : heroIds) {
        const std::vector<BondRow> bonds = ListBondsOf(heroId, heroIds);
        if (!bonds.empty()) rows.emplace_back(heroId);
        rows.insert(rows.end(), bonds.begin(), bonds.end());
    }
    SetWidgetVisible(kEmptyHint, rows.empty());

    auto* table = RowList<ActiveXianYuanCellView>::In(Get(kTable), [rows](ActiveXianYuanCellView& cell, int index) {
        std::visit([&](const auto& row) { cell.InitView(row); }, rows[index]);
    });
    table->SetCount(static_cast<int>(rows.size()));
    AddScrollViewTopBottomBorder(*table);
}

void ActiveXianYuanView::OnTap(int tag) {
    if (tag == kOutside || tag == kCloseButton) CloseWithStyle();
}
