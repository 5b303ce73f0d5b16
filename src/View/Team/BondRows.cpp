/*
 * Turns the bond records of a hero into rows, words a bond's bonus and writes a row's four texts.
 * ListBondsOf settles once whether a bond is active, and ShowBondTexts picks the colours by that
 * flag without asking the bond manager again.
 */
#include "View/Team/BondRows.h"

#include "Data/Tables/HeroRecords.h"
#include "Model/Bond/HeroXianYuanInfoManager.h"
#include "Model/Protocol/BattleTypes.h"
#include "View/Framework/GameUILayer.h"

#include <algorithm>

std::vector<BondRow> ListBondsOf(uint32_t heroId, std::span<const uint32_t> group) {
    const HeroXianYuanInfoManager* bonds = HeroXianYuanInfoManager::singleton();
    std::vector<BondRow> rows;
    for (const _tagRES_XIANYUAN* bond : bonds->GetHeroXianYuanInfo(heroId)) {
        const std::vector<uint32_t> members = bonds->GetXianYuanNeedsHeros(bond->id);
        if (!members.empty()) rows.push_back({bond, HeroXianYuanInfoManager::IsVecHeroContainVecHero(group, members)});
    }
    // False sorts before true, hence the negation: active bonds 7 and 5 and dormant bond 3 come
    // out as 5, 7, 3.
    std::ranges::sort(rows, {}, [](const BondRow& row) { return std::pair(!row.active, row.bond->id); });
    return rows;
}

std::string BondValueText(const _tagRES_XIANYUAN& bond) {
    switch (static_cast<eRES_DATA_TYPE>(bond.dataType)) {
    case eRES_DATA_TYPE::Flat: return std::to_string(bond.value);
    // Whole percents, with the rest cut off: 1500 and 1599 both give "15%".
    case eRES_DATA_TYPE::PerTenThousand: return std::to_string(bond.value / 100) + "%";
    }
    // A data type outside the two cases shows no amount.
    return {};
}

void ShowBondTexts(const GameUILayer& row, const BondRow& bond, const BondTexts& tags, const BondColours& colours) {
    const BondTextColours& colour = bond.active ? colours.active : colours.dormant;
    const auto show = [&](int tag, std::string text, Color3 textColour) {
        row.SetText(tag, std::move(text));
        row.Get(tag).setColor(textColour);
    };
    show(tags.name, bond.bond->name, colour.name);
    show(tags.description, bond.bond->description, colour.description);
    show(tags.kind, bond.bond->bonusText, colour.bonus);
    show(tags.value, BondValueText(*bond.bond), colour.bonus);
}
