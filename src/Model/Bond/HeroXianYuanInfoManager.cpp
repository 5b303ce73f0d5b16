/*
 * Answers which heroes a bond needs, which bonds a hero has and which bonds a group completes.
 * Each answer is worked out from the parser's table at the time of the call, and nothing is cached
 * here. Activation reduces a row to its real members, then tests the group against them.
 */
#include "Model/Bond/HeroXianYuanInfoManager.h"

#include "Data/ParserManager.h"
#include "Model/Lookup.h"

namespace {

const Parser<_tagRES_XIANYUAN>& Bonds() {
    return ParserManager::singleton()->groupskill();
}

std::vector<uint32_t> MembersOf(const _tagRES_XIANYUAN& bond) {
    std::vector<uint32_t> members(std::begin(bond.heroIds), std::end(bond.heroIds));
    // An id of 0 is an unused slot; left in, it would be a member that a group has to hold.
    std::erase(members, 0u);
    return members;
}

}  // namespace

std::vector<uint32_t> HeroXianYuanInfoManager::GetXianYuanNeedsHeros(uint32_t bondId) const {
    const auto* bond = Bonds().FindData(bondId);
    return bond ? MembersOf(*bond) : std::vector<uint32_t>();
}

std::vector<const _tagRES_XIANYUAN*> HeroXianYuanInfoManager::GetHeroXianYuanInfo(uint32_t heroId) const {
    std::vector<const _tagRES_XIANYUAN*> bonds;
    for (const auto& bond : Bonds()) {
        // Without the test for 0, hero 0 would match the unused slots of a row.
        if (heroId != 0 && Contains(bond.heroIds, heroId)) bonds.push_back(&bond);
    }
    return bonds;
}

HeroXianYuanInfoManager::BondsByHero
HeroXianYuanInfoManager::GetActivedXianYuanFromHeros(std::span<const uint32_t> heroIds) const {
    BondsByHero active;
    for (const auto& bond : Bonds()) {
        const std::vector<uint32_t> members = MembersOf(bond);
        if (!IsVecHeroContainVecHero(heroIds, members)) continue;
        // With members 5 and 7 and a group of 5, 7 and 9, the bond goes in under 5 and 7 but not
        // under 9.
        for (const uint32_t member : members) active.emplace(member, &bond);
    }
    return active;
}

bool HeroXianYuanInfoManager::IsVecHeroContainVecHero(std::span<const uint32_t> group,
                                                      std::span<const uint32_t> members) {
    // An empty member list passes for a non-empty group; the caller then adds no entries for it.
    return !group.empty() && group.size() >= members.size() &&
           std::all_of(members.begin(), members.end(), [group](uint32_t member) { return Contains(group, member); });
}
