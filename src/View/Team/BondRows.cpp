#include "View/Team/BondRows.h"

#include "Data/Tables/HeroRecords.h"
#include "Model/Bond/HeroXianYuanInfoManager.h"
#include "Model/Protocol/BattleTypes.h"

#include <algorithm>

std::vector<BondRow> ListBondsOf(uint32_t heroId, std::span<const uint32_t> group) {
    const HeroXianYuanInfoManager* bonds = HeroXianYuanInfoManager::singleton();
    std::vector<BondRow> rows;
    for (const _tagRES_XIANYUAN* bond : bonds->GetHeroXianYuanInfo(heroId)) {
        const std::vector<uint32_t> members = bonds->GetXianYuanNeedsHeros(bond->id);
        if (!members.empty()) rows.push_back({bond, HeroXianYuanInfoManager::IsVecHeroContainVecHero(group, members)});
    }
    std::ranges::sort(rows, {}, [](const BondRow& row) { return std::pair(!row.active, row.bond->id); });
    return rows;
}

std::string BondValueText(const _tagRES_XIANYUAN& bond) {
    switch (static_cast<eRES_DATA_TYPE>(bond.dataType)) {
    case eRES_DATA_TYPE::Flat: return std::to_string(bond.value);
    case eRES_DATA_TYPE::PerTenThousand: return std::to_string(bond.value / 100) + "%";
    }
    return {};
}
