// Skills, skill points, experience items and the fete.
#include "Model/Protocol/GrowthReplies.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Protocol/Hero.h"
#include "Model/Protocol/Item.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/Store.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Answers the requests that spend a role's goods on its heroes' growth: skill levels, skill
// points, experience items and fete levels of worn pieces. Payment comes after the checks, so a
// refused request changes nothing. Buying skill points and upgrading skills share one counter on
// the role, which the first raises and the second lowers by one each time.
constexpr uint8_t kSkillPointsPerPurchase = 10;

// The slot's range is tested before it indexes the tables. A skill trails its hero by the slot's
// lag: with a lag of 0, a hero of level 10 can raise a skill from 9 to 10 but no further.
bool canUpgrade(const Role& role, const HeroState& hero, size_t slot) {
    if (slot < kAngerSkillSlot || slot >= kSkillSlots || hero.quality < kSkillOpeningQuality[slot]) return false;
    return role.level >= kSkillUpgradeRoleLevel && hero.skillLevels[slot] + kSkillLevelLag[slot] < hero.level &&
           role.value(eOTHERSTATE_TYPE::SkillPoints) > 0 &&
           role.has(ItemId::kSilver, SkillUpgradeCost(slot, hero.skillLevels[slot]));
}

void upgradeSkill(Role& role, const MSG_CG_HERO_SKILLUPGRADE_C2G& request) {
    const uint8_t slot = request.slot;
    HeroState* hero = role.findHero(request.heroId);
    if (!hero || !canUpgrade(role, *hero, slot))
        return role.send(MSG_CG_HERO_SKILLUPGRADE_ERO{.result = SkillResult::Refused});

    // Worked out before the level rises, because the price depends on the current level and must
    // equal the one that canUpgrade checked.
    const uint32_t price = SkillUpgradeCost(slot, hero->skillLevels[slot]);
    const auto level = static_cast<uint8_t>(hero->skillLevels[slot] + 1);
    // Success sends two messages: the new level here, ahead of the changes to the role, and the
    // ERO message at the end, which is also the one that carries a refusal.
    role.send(MSG_CG_HERO_SKILLUPGRADE_G2C{.heroId = request.heroId, .slot = slot, .level = level});
    hero->skillLevels[slot] = level;
    --role.value(eOTHERSTATE_TYPE::SkillPoints);
    // The result can be dropped because canUpgrade found this same amount of silver.
    std::ignore = role.spend(ItemId::kSilver, price);
    role.emit(Done{Deed::SkillUpgraded, 1, request.heroId});
    role.send(MSG_CG_HERO_SKILLUPGRADE_ERO{});
}

// The price that the request names is not trusted.
bool tryBuySkillPoints(Role& role) {
    uint8_t& points = role.value(eOTHERSTATE_TYPE::SkillPoints);
    uint8_t& bought = role.value(eDAILYSTATE_TYPE::SkillPointPurchases);
    const auto* cost = role.tables().cost_inc().FindData(kSkillPointCostType);
    // The limit looks at the points before the purchase, so a role one short of it still qualifies
    // for a full ten.
    if (!cost || role.vipLevel() < kSkillPointVipLevel || points >= kMaxSkillPoints) return false;
    // The count given to PriceAfter stops at kSkillPointPriceSteps, so purchases beyond that cost
    // the same.
    if (!role.spend(ItemId::kDiamond, cost->PriceAfter(std::min<uint32_t>(bought, kSkillPointPriceSteps))))
        return false;
    points += kSkillPointsPerPurchase;
    // Stops at 255, since wrapping to 0 would bring back the first price.
    if (bought < UINT8_MAX) ++bought;
    return true;
}

void buySkillPoints(Role& role, const MSG_CG_STORE_BUY_SKILL_C2G&) {
    role.send(MSG_CG_STORE_BUY_SKILL_G2C{.bought = tryBuySkillPoints(role)});
}

// A hero at the role's level limit can still fill its current level: it takes experience until exp
// reaches expNeeded, and none after that. A level without a table row takes none.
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
    // Items go one by one because each may raise the level and so change what canGainExp answers.
    // With 10 asked for and room for 3, 3 are spent and the result is Done. The spend is tested
    // last, so a full hero costs no item.
    for (; used < count && canGainExp(role, *hero) && role.spend(itemId, 1); ++used) role.addHeroExp(heroId, worth);
    if (used == 0) return ExpUseResult::AtLevelCap;
    role.emit(Done{Deed::ItemUsed, used, itemId});
    return ExpUseResult::Done;
}

void useExpItems(Role& role, const MSG_CG_EXPUSE_C2G& request) {
    role.send(MSG_CG_EXPUSE_G2C{.result = feed(role, request.heroId, request.itemId, request.count)});
}

// Experience beyond the top level is lost.
void addFeteExp(HeroState& hero, size_t slot, const _tagRES_ITEM_TYPE& piece, uint64_t gain) {
    uint8_t& level = hero.equipLevels[slot];
    // The level is kept in 8 bits, so a higher limit in the table is cut to 255.
    const uint32_t top = std::min<uint32_t>(piece.maxFeteLevel, UINT8_MAX);
    uint64_t exp = hero.equipExp[slot] + gain;
    // Each level's cost is taken off as it is reached. If levels 1 and 2 cost 100 and 200, 350
    // experience lifts a piece from 0 to 2 and leaves 50.
    while (level < top && exp >= GetFeteLevelCost(level + 1, piece.quality))
        exp -= GetFeteLevelCost(++level, piece.quality);
    hero.equipExp[slot] = level < top ? static_cast<uint32_t>(exp) : 0;
}

MSG_CG_ITEMFETE_FETE_G2C tryFete(Role& role, const MSG_CG_ITEMFETE_FETE_C2G& request) {
    using Result = RC::eITEM_FETE_RESULT;
    const uint32_t slot = request.slot;
    const uint32_t openingLevel = role.world.settings.constants[kConstFeteLevel];
    if (role.level < openingLevel) return {.amount = openingLevel, .result = Result::RoleLevelTooLow};
    HeroState* hero = role.findHero(request.heroId);
    if (!hero) return {.result = Result::NoHero};
    const auto* piece = slot < kEquipSlots ? role.tables().items().FindData(hero->equipIds[slot]) : nullptr;
    if (!piece) return {.result = Result::SlotEmpty};
    if (piece->quality < kLeastFeteFactor) return {.result = Result::CannotBeFeted};
    if (hero->equipLevels[slot] >= piece->maxFeteLevel) return {.result = Result::AtTop};
    // The count comes from the request and must fit the array before the span below is built on
    // it.
    if (request.offeringCount > std::size(request.offerings)) return {.result = Result::ServerError};

    std::vector<TableReward> prices;
    uint64_t gain = 0;
    // This loop only gathers prices and experience, so returning from the middle of it leaves the
    // bag as it was.
    for (const FeteOffering offering : std::span(request.offerings, request.offeringCount)) {
        const auto* material = role.tables().items().FindData(offering.itemId);
        if (!material || material->feteExp == 0) return {.materialId = offering.itemId, .result = Result::NoMaterial};
        if (!role.has(material->id, offering.count))
            return {.materialId = material->id, .result = Result::MaterialShort};
        prices.push_back({material->id, offering.count});
        gain += uint64_t{material->feteExp} * offering.count;
    }
    const auto silver = static_cast<uint32_t>(std::min<uint64_t>(FeteSilverCost(gain, piece->quality), UINT32_MAX));
    if (!role.has(ItemId::kSilver, silver)) return {.amount = silver, .result = Result::SilverShort};
    prices.push_back({ItemId::kSilver, silver});
    // Without offerings, or with counts of 0, gain is 0; testing it first keeps the spend from
    // running.
    if (gain == 0 || !role.spend(prices)) return {.result = Result::ServerError};

    addFeteExp(*hero, slot, *piece, gain);
    role.emit(Done{Deed::Feted, 1, request.heroId});
    return {};
}

void fete(Role& role, const MSG_CG_ITEMFETE_FETE_C2G& request) {
    role.send(tryFete(role, request));
}

const Feature feature([](Registry& on) {
    on.request(upgradeSkill);
    on.request(buySkillPoints);
    on.request(useExpItems);
    on.request(fete);
});

}  // namespace
}  // namespace sandbox
