// Summoning, equipment, stars and advance.
#include "Model/Protocol/GrowthRules.h"
#include "Model/Protocol/Hero.h"
#include "Model/Protocol/HeroReplies.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// What went into feting a piece comes back as this when the piece leaves its slot.
constexpr uint32_t kRefundMaterial = 3020001;
// An advance adds this much health for each quality that the hero then has.
constexpr uint32_t kAdvanceHealth = 10;

// A hero already owned is refused before any payment. Souls and silver go into one spend, and the
// hero is granted only if that succeeds.
SummonResult trySummon(Role& role, uint32_t heroId) {
    const auto* row = role.tables().summonlist().FindData(heroId);
    if (!row || role.findHero(heroId)) return SummonResult::Refused;
    const TableReward prices[] = {{ItemId::SoulOf(heroId), role.soulsToSummon(heroId)}, {ItemId::kSilver, row->price}};
    if (!role.spend(prices)) return SummonResult::Refused;
    role.grant(heroId);
    return SummonResult::Done;
}

void summon(Role& role, const MSG_CG_SUMMON_BUY_C2G& request) {
    role.send(MSG_CG_SUMMON_BUY_G2C{.result = trySummon(role, request.heroId)});
}

// Neither this nor unequip has a reply: the pushes answer them, and a refusal is silent.
void equip(Role& role, const MSG_CG_HERO_EQUIP_C2G& request) {
    const uint32_t slot = request.slot;
    HeroState* hero = role.findHero(request.heroId);
    // A worn piece is not swapped: its slot has to be emptied by unequip first.
    if (!hero || slot >= kEquipSlots || hero->equipIds[slot] != 0) return;
    // The row is keyed by hero and quality together: hero 212000 at quality 3 reads row 212003, so
    // the pieces that fit change with each advance.
    const auto* set = role.tables().hero_equips().FindData(request.heroId + hero->quality);
    const auto* item = role.tables().items().FindData(request.itemId);
    if (!set || !item || set->itemIds[slot] != item->id || hero->level < item->requiredLevel) return;
    if (!role.spend(item->id, 1)) return;
    hero->equipIds[slot] = item->id;
    role.emit(Done{Deed::Equipped, 1, request.heroId});
}

// Gives the fete experience that the piece held.
uint64_t emptySlot(const Role& role, HeroState& hero, size_t slot) {
    // All three fields are cleared before the check on item, so the slot ends up empty even if the
    // piece has no table row.
    const auto* item = role.tables().items().FindData(std::exchange(hero.equipIds[slot], 0));
    const uint64_t level = std::exchange(hero.equipLevels[slot], 0);
    uint64_t exp = std::exchange(hero.equipExp[slot], 0);
    if (!item) return 0;
    // equipExp holds only what was gained since the last level, so the cost of each level reached
    // is added back. Level 2 with 50 left over, at costs of 100 and 200, gives 350.
    for (uint64_t reached = 1; reached <= level; ++reached) exp += GetFeteLevelCost(reached, item->quality);
    return exp;
}

uint32_t refund(Role& role, uint64_t feteExp) {
    const auto* material = role.tables().items().FindData(kRefundMaterial);
    if (!material || material->feteExp == 0) return 0;
    // Only whole units come back: 350 experience at 100 a unit returns 3, and the other 50 is
    // lost.
    return role.grant(kRefundMaterial, static_cast<uint32_t>(feteExp / material->feteExp)).count;
}

void unequip(Role& role, const MSG_CG_HERO_UNEQUIP_C2G& request) {
    HeroState* hero = role.findHero(request.heroId);
    if (!hero || request.slot >= kEquipSlots) return;
    // Must come before emptySlot, which clears the ID that is granted here.
    role.grant(hero->equipIds[request.slot]);
    refund(role, emptySlot(role, *hero, request.slot));
}

StarResult tryAddStar(Role& role, uint32_t heroId, HeroState& hero) {
    const auto* next = role.tables().hero_stars().FindData(hero.stars + 1);
    if (hero.stars >= kMaxStarLevel || !next) return StarResult::AtTop;
    const TableReward prices[] = {{ItemId::SoulOf(heroId), next->soulsNeeded}, {ItemId::kSilver, next->price}};
    // Checked apart from the spend only to tell the two shortages from each other: once the souls
    // are there, a failed spend is put down to silver.
    if (!role.has(ItemId::SoulOf(heroId), next->soulsNeeded)) return StarResult::NotEnoughSouls;
    if (!role.spend(prices)) return StarResult::NotEnoughSilver;
    ++hero.stars;
    role.emit(Done{Deed::HeroStarred, 1, heroId});
    return StarResult::Done;
}

void addStar(Role& role, const MSG_CG_HERO_STAR_UPGRADE_C2G& request) {
    // The result set here is also the answer for a hero that the role does not have.
    MSG_CG_HERO_STAR_UPGRADE_G2C reply{.result = StarResult::NotEnoughSouls, .heroId = request.heroId};
    if (HeroState* hero = role.findHero(request.heroId)) {
        // Read before tryAddStar, which raises the stars in place; after a refusal the old and new
        // values are equal.
        reply.oldStar = hero->stars;
        reply.result = tryAddStar(role, request.heroId, *hero);
        reply.newStar = hero->stars;
    }
    role.send(reply);
}

// The hero keeps the piece's own attributes for good, though not what feting added.
void absorb(HeroState& hero, const _tagRES_ITEM_TYPE& item) {
    using enum eHERO_ADDVAL_TYPE;
    for (const auto& attribute : item.attributes) {
        if (attribute.type == static_cast<uint32_t>(AllBase)) {
            // A value of 5 under AllBase adds 5 to Force, to Magic and to Skill.
            for (const auto type : {Force, Magic, Skill}) hero.addValues[static_cast<size_t>(type)] += attribute.value;
        } else if (attribute.type != 0 && attribute.type < kAddValueCount) {
            hero.addValues[attribute.type] += attribute.value;
        }
    }
}

void advance(Role& role, const MSG_CG_HERO_ADVANCE_ADVHERO_C2G& request) {
    using Reply = MSG_CG_HERO_ADVANCE_ADVHERO_G2C;
    HeroState* hero = role.findHero(request.heroId);
    if (hero && hero->quality >= kMaxAdvanceQuality) return role.send(Reply{.result = AdvanceResult::AtTop});
    // An ID of 0 marks an empty slot. A hero that the role lacks gets this same answer.
    if (!hero || std::ranges::count(hero->equipIds, 0u) > 0)
        return role.send(Reply{.result = AdvanceResult::SlotsNotFilled});

    uint64_t feteExp = 0;
    for (size_t slot = 0; slot < kEquipSlots; ++slot) {
        // absorb needs the piece's ID, so it runs before emptySlot clears it. The pieces are used
        // up: only their fete experience is paid back.
        if (const auto* item = role.tables().items().FindData(hero->equipIds[slot])) absorb(*hero, *item);
        // Summed over the slots before it is turned into material, so that remainders join: two
        // pieces with 50 each return one unit worth 100, where separate refunds would return none.
        feteExp += emptySlot(role, *hero, slot);
    }
    ++hero->quality;
    // Uses the quality just raised: going from 2 to 3 adds 30.
    hero->addValues[static_cast<size_t>(eHERO_ADDVAL_TYPE::HP)] += kAdvanceHealth * hero->quality;

    Reply reply;
    for (uint8_t slot = 0; slot < kSkillSlots; ++slot) {
        // openedCount is both the next free place and, in the end, the number of slots listed.
        if (kSkillOpeningQuality[slot] == hero->quality) reply.openedSkillSlots.set(reply.openedCount++, slot);
    }
    // When nothing comes back, the reply's returned entries stay unset.
    if (const uint32_t count = refund(role, feteExp)) {
        reply.returnedCount = 1;
        reply.returnedIds.set(0, kRefundMaterial);
        reply.returnedCounts.set(0, count);
    }
    role.emit(Done{Deed::HeroAdvanced, 1, request.heroId});
    role.send(reply);
}

const Feature feature([](Registry& on) {
    on.request(summon);
    on.request(equip);
    on.request(unequip);
    on.request(addStar);
    on.request(advance);
});

}  // namespace
}  // namespace sandbox
