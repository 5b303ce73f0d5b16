// Feeding experience items to a hero.

#include "Model/Protocol/GrowthReplies.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Protocol/Hero.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Tells whether one more item would still count. Below the role's level limit there is always
// room; at the limit only until exp reaches the row's expNeeded, so with 500 needed a hero at 499
// passes and one at 500 does not. A level without a table row takes nothing.
bool canGainExp(const Role& role, const HeroState& hero) {
    const auto* row = role.tables().hero_upgrade().FindData(hero.level);
    return row && (hero.level < role.heroLevelLimit() || hero.exp < row->expNeeded);
}

// Takes no more items than the hero has room for.
ExpUseResult feed(Role& role, uint32_t heroId, uint32_t itemId, uint32_t count) {
    const HeroState* hero = role.findHero(heroId);
    const uint32_t worth = ExpItemWorth(itemId);
    if (!hero || worth == 0 || count == 0 || !role.has(itemId, count)) return ExpUseResult::NoItem;
    uint32_t used = 0;
    // The order of the conditions matters: spend comes last, so an item is taken only when the
    // hero has room for it. The check runs again before each item because addHeroExp may have
    // raised the level, so hero must point at the role's live hero.
    for (; used < count && canGainExp(role, *hero) && role.spend(itemId, 1); ++used) role.addHeroExp(heroId, worth);
    if (used == 0) return ExpUseResult::AtLevelCap;
    role.emit(Done{Deed::ItemUsed, used, itemId});
    return ExpUseResult::Done;
}

void useExpItems(Role& role, const MSG_CG_EXPUSE_C2G& request) {
    role.send(MSG_CG_EXPUSE_G2C{.result = feed(role, request.heroId, request.itemId, request.count)});
}

const Feature feature([](Registry& on) { on.request(useExpItems); });

}  // namespace
}  // namespace sandbox
