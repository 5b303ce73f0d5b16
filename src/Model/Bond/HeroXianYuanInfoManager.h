#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "Common/Singleton.h"

struct _tagRES_XIANYUAN;

// Fate bonds: a bond is active in a group that holds all of its members. The answers come straight from "groupskill",
// so they follow a content update.
class HeroXianYuanInfoManager : public Singleton<HeroXianYuanInfoManager> {
public:
    using BondsByHero = std::multimap<uint32_t, const _tagRES_XIANYUAN*>;

    // Empty for an unknown bond.
    std::vector<uint32_t> GetXianYuanNeedsHeros(uint32_t bondId) const;
    // The bonds that the hero takes part in.
    std::vector<const _tagRES_XIANYUAN*> GetHeroXianYuanInfo(uint32_t heroId) const;
    // Every active bond, once under each of its members.
    BondsByHero GetActivedXianYuanFromHeros(std::span<const uint32_t> heroIds) const;
    // False for an empty group, whatever the members.
    static bool IsVecHeroContainVecHero(std::span<const uint32_t> group, std::span<const uint32_t> members);
};
