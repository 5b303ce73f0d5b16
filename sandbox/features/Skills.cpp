// Raising skills, and buying the points that it costs.

#include "Model/Protocol/GrowthReplies.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Protocol/Hero.h"
#include "Model/Protocol/Store.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Raises a hero's skill by one level for a skill point and silver, and sells further points for
// diamonds. canUpgrade makes all the checks on an upgrade beforehand, so upgradeSkill can change
// the hero and take the payment without a way to fail halfway. Both requests are answered whether
// they succeed or not.
constexpr uint8_t kSkillPointsPerPurchase = 10;

bool canUpgrade(const Role& role, const HeroState& hero, size_t slot) {
    // The slot comes from the request, so its range is checked before it indexes the arrays.
    if (slot < kAngerSkillSlot || slot >= kSkillSlots || hero.quality < kSkillOpeningQuality[slot]) return false;
    // A skill trails its hero by the slot's lag: with a lag of 20, a skill at level 4 can be
    // raised only from hero level 25.
    return role.level >= kSkillUpgradeRoleLevel && hero.skillLevels[slot] + kSkillLevelLag[slot] < hero.level &&
           role.value(eOTHERSTATE_TYPE::SkillPoints) > 0 &&
           role.has(ItemId::kSilver, SkillUpgradeCost(slot, hero.skillLevels[slot]));
}

void upgradeSkill(Role& role, const MSG_CG_HERO_SKILLUPGRADE_C2G& request) {
    const uint8_t slot = request.slot;
    HeroState* hero = role.findHero(request.heroId);
    if (!hero || !canUpgrade(role, *hero, slot))
        return role.send(MSG_CG_HERO_SKILLUPGRADE_ERO{.result = SkillResult::Refused});

    // Priced from the old level, the one that canUpgrade used, so it has to be read before the
    // level changes.
    const uint32_t price = SkillUpgradeCost(slot, hero->skillLevels[slot]);
    const auto level = static_cast<uint8_t>(hero->skillLevels[slot] + 1);
    role.send(MSG_CG_HERO_SKILLUPGRADE_G2C{.heroId = request.heroId, .slot = slot, .level = level});
    hero->skillLevels[slot] = level;
    --role.value(eOTHERSTATE_TYPE::SkillPoints);
    // The result can be ignored because canUpgrade has already found this amount of silver.
    std::ignore = role.spend(ItemId::kSilver, price);
    role.emit(Done{Deed::SkillUpgraded, 1, request.heroId});
    role.send(MSG_CG_HERO_SKILLUPGRADE_ERO{});
}

// The price that the request names is not trusted.
bool tryBuySkillPoints(Role& role) {
    uint8_t& points = role.value(eOTHERSTATE_TYPE::SkillPoints);
    uint8_t& bought = role.value(eDAILYSTATE_TYPE::SkillPointPurchases);
    const auto* cost = role.tables().cost_inc().FindData(kSkillPointCostType);
    // The limit applies to the points held before the purchase, so buying at one point below it
    // ends nine above it.
    if (!cost || role.vipLevel() < kSkillPointVipLevel || points >= kMaxSkillPoints) return false;
    // The price stops rising once the purchases of the day reach kSkillPointPriceSteps.
    if (!role.spend(ItemId::kDiamond, cost->PriceAfter(std::min<uint32_t>(bought, kSkillPointPriceSteps))))
        return false;
    points += kSkillPointsPerPurchase;
    // Stops at 255, since wrapping round to 0 would bring back the first price.
    if (bought < UINT8_MAX) ++bought;
    return true;
}

void buySkillPoints(Role& role, const MSG_CG_STORE_BUY_SKILL_C2G&) {
    role.send(MSG_CG_STORE_BUY_SKILL_G2C{.bought = tryBuySkillPoints(role)});
}

const Feature feature([](Registry& on) {
    on.request(upgradeSkill);
    on.request(buySkillPoints);
});

}  // namespace
}  // namespace sandbox
