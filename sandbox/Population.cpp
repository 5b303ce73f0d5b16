/*
 * Fills a world with generated roles and lets the registered seeders add their own state to them.
 * populate draws a seed, makes the roles one after another from a single stream and records in the
 * world's state that this is done. Because the roles share that stream, adding, removing or moving
 * a draw changes what later roles get from the same seed. Seeders run on separate streams, so they
 * are not affected by the number of draws made here.
 */
#include "sandbox/Population.h"

#include "Core/Random.h"
#include "Model/Protocol/FightPower.h"
#include "Model/Protocol/GrowthRules.h"
#include "sandbox/World.h"

#include <algorithm>

namespace sandbox {
namespace {

using engine::Random;

constexpr int64_t kLongestAbsence = 7 * 24 * 3600;
constexpr int64_t kShortestAbsence = 60;
constexpr uint32_t kOneInShownOnline = 4;
constexpr uint32_t kLevelsPerExtraHero = 12;
constexpr uint32_t kFewestHeroes = 2;
constexpr uint32_t kLevelsBelowTheLimit = 5;  // a hero may lag the role's limit by up to this many levels
constexpr uint32_t kLevelsPerQuality = 6;
constexpr eHERO_QUALITY kHighestQuality = 10;  // the last advance
constexpr uint32_t kLevelsPerVipLevel = 5;
constexpr uint32_t kOneInSlotsLeftEmpty = 3;
constexpr uint32_t kLevelsPerEquipLevel = 10;
constexpr uint8_t kAlwaysOfferedHead = 1;  // the kinds of "player_heads"
constexpr uint8_t kHeroHead = 0;
constexpr eHERO_QUALITY kHeadUnlockingQuality = 7;
constexpr size_t kNameDraws = 100;
constexpr uint32_t kSilverPerLevel = 2000;
constexpr uint32_t kDiamondsPerLevel = 20;

// FNV-1a, so that each seeder's stream depends on its name alone.
uint32_t hashOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash between platforms.
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

// The first part of one row of "player_name" and the second of another; one that is taken is drawn again.
std::string drawName(World& world, Random& random) {
    const auto& names = world.tables.player_name();
    std::string name = "Wanderer";
    // The number of draws is bounded so that a small table cannot loop forever; after the last
    // draw the name is used even if it is taken. An empty table leaves the default.
    for (size_t draw = 0; draw < kNameDraws && names.Size() > 0; ++draw) {
        name = std::string(names.FindDataByIndex(random.below(names.Size()))->firstPart) +
               std::string(names.FindDataByIndex(random.below(names.Size()))->secondPart);
        if (!world.findRoleByName(name)) break;
    }
    return name;
}

// Gives 1 for an empty table and stops at 255, so that the result fits the byte a hero stores.
uint8_t highestStars(const TableSet& tables) {
    uint32_t stars = 1;
    for (const auto& row : tables.hero_stars()) stars = std::max(stars, row.stars);
    return static_cast<uint8_t>(std::min<uint32_t>(stars, UINT8_MAX));
}

// The row is found by hero id plus quality, and items are checked against the hero's level, so
// both must be set before this is called.
void equip(const TableSet& tables, uint32_t heroId, HeroState& hero, Random& random) {
    const auto* set = tables.hero_equips().FindData(heroId + hero.quality);
    if (!set) return;
    for (size_t slot = 0; slot < kEquipSlots; ++slot) {
        const auto* item = tables.items().FindData(set->itemIds[slot]);
        // The draw stands first in the condition, so a slot uses it up even when its item is
        // missing or needs a higher level.
        if (random.below(kOneInSlotsLeftEmpty) == 0 || !item || item->requiredLevel > hero.level) continue;
        hero.equipIds[slot] = item->id;
        // A hero of level 45 draws from 1 to 5, since 45 / 10 + 1 is 5; the item's own maximum may
        // then lower the result, but not below 1.
        const uint32_t level = 1 + random.below(hero.level / kLevelsPerEquipLevel + 1);
        hero.equipLevels[slot] = static_cast<uint8_t>(std::clamp<uint32_t>(level, 1, std::max(1u, item->maxFeteLevel)));
    }
}

HeroState makeHero(const Role& role, uint32_t heroId, uint8_t initialStars, Random& random) {
    const TableSet& tables = role.tables();
    HeroState hero;
    const uint32_t limit = std::clamp<uint32_t>(role.heroLevelLimit(), 1, UINT8_MAX);
    // A limit of 30 gives levels 26 to 30. With a limit of 3 the inner minimum subtracts at most
    // 2, so the level never reaches 0.
    hero.level = static_cast<uint8_t>(limit - std::min(limit - 1, random.below(kLevelsBelowTheLimit)));
    // Taking the larger of the two keeps the subtraction below from going negative when a hero
    // starts with more stars than the table lists.
    const uint8_t topStars = std::max(initialStars, highestStars(tables));
    hero.stars = static_cast<uint8_t>(initialStars + random.below(topStars - initialStars + 1));
    // Level 30 allows qualities 1 to 6, as 1 + 30 / 6 is 6; from level 54 the cap of 10 applies.
    hero.quality = 1 + random.below(std::min<uint32_t>(kHighestQuality, 1 + hero.level / kLevelsPerQuality));
    for (size_t slot = kAngerSkillSlot; slot < kSkillSlots; ++slot) {
        if (hero.quality < kSkillOpeningQuality[slot]) continue;
        // The highest skill level trails the hero's level by the slot's lag. A hero not yet past
        // the lag still gets level 1 in a slot that its quality has opened.
        const uint32_t reach = hero.level > kSkillLevelLag[slot] ? hero.level - kSkillLevelLag[slot] : 1;
        hero.skillLevels[slot] = static_cast<uint8_t>(1 + random.below(reach));
    }
    equip(tables, heroId, hero, random);
    return hero;
}

void giveHeroes(Role& role, Random& random) {
    std::vector<const _tagRES_SUMMON_HERO*> offered;
    for (const auto& row : role.tables().summonlist()) offered.push_back(&row);
    // A role of level 30 gets 2 + 30 / 12, that is 4 heroes, or fewer if the table offers fewer.
    const size_t count = std::min<size_t>(offered.size(), kFewestHeroes + role.level / kLevelsPerExtraHero);
    for (size_t taken = 0; taken < count; ++taken) {
        // A partial shuffle: the pick is swapped to the front and later picks start behind it, so
        // no row is taken twice.
        const size_t pick = taken + random.below(static_cast<uint32_t>(offered.size() - taken));
        std::swap(offered[taken], offered[pick]);
        role.heroes[offered[taken]->heroId] =
            makeHero(role, offered[taken]->heroId, offered[taken]->initialStars, random);
    }
}

// The strongest five, in both the line-ups that others meet.
void formLineUps(Role& role) {
    std::vector<std::pair<uint32_t, uint32_t>> byPower;  // power, hero id
    byPower.reserve(role.heroes.size());
    for (const auto& [heroId, hero] : role.heroes) {
        byPower.emplace_back(GetFightPower(role.tables(), ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero.record(heroId))),
                             heroId);
    }
    // The sort is stable, so heroes of equal power stay in the order of the role's hero map.
    std::ranges::stable_sort(byPower, std::greater{}, [](const auto& entry) { return entry.first; });
    LineUp lineUp{};
    // With fewer heroes than places, the places left over stay 0.
    for (size_t place = 0; place < std::min(byPower.size(), lineUp.size()); ++place)
        lineUp[place] = byPower[place].second;
    role.lineUps = {{TEAM_TYPE::Attack, lineUp}, {TEAM_TYPE::Defence, lineUp}};
}

// Reads the role's heroes and their quality, so it must run after giveHeroes.
uint32_t drawHead(const Role& role, Random& random) {
    std::vector<uint32_t> heads;
    for (const auto& row : role.tables().player_heads()) {
        const auto hero = role.heroes.find(row.headCode);
        const bool earned =
            row.kind == kHeroHead && hero != role.heroes.end() && hero->second.quality >= kHeadUnlockingQuality;
        if (row.kind == kAlwaysOfferedHead || earned) heads.push_back(row.headCode);
    }
    return heads.empty() ? Role::kDefaultHead : heads[random.below(static_cast<uint32_t>(heads.size()))];
}

void makeRole(World& world, Random& random) {
    Role& role = world.createRole(0, kFirstServer, drawName(world, random));
    // What RoleCreated gave is for a player's first login.
    role.heroes.clear();
    role.lineUps.clear();
    role.finishGuide();
    const uint32_t levels = Population::kHighestLevel - Population::kLowestLevel + 1;
    // The level comes before everything that depends on it: VIP, heroes, silver, diamonds and
    // stamina. Heroes in turn come before the line-ups and the head, which are chosen from them.
    role.level = static_cast<uint8_t>(Population::kLowestLevel + random.below(levels));
    // A role of level 42 may reach VIP 8, unless the world's constant sets a lower maximum.
    const uint32_t topVip = std::min<uint32_t>(world.settings.constants[kConstMaxVip], role.level / kLevelsPerVipLevel);
    role.raiseVipTo(random.below(topVip + 1));
    giveHeroes(role, random);
    formLineUps(role);
    role.head = drawHead(role, random);
    role.silver = role.level * kSilverPerLevel + random.below(role.level * kSilverPerLevel);
    role.diamonds = random.below(role.level * kDiamondsPerLevel);
    role.stamina = role.maxStamina();
    role.shownOnline = random.below(kOneInShownOnline) == 0;
    role.lastSeenAt =
        world.now() - (role.shownOnline ? 0 : kShortestAbsence + random.below(kLongestAbsence - kShortestAbsence));
}

}  // namespace

void populate(World& world) {
    Population& record = world.state<Population>();
    if (!record.made) {
        // A copy, so that the world's own stream goes on as it would have without the population.
        Random stream = world.random;
        // The seed is kept in the world, so a seeder that first appears at a later start still
        // derives its stream from it.
        record.seed = stream.next();
        Random random(record.seed);
        for (size_t made = 0; made < Population::kSize; ++made) makeRole(world, random);
        record.made = true;
    }
    const std::vector<Role*> population = world.population();
    for (const auto& [name, seeder] : world.registry.seeders()) {
        // The name is what marks a seeder as done, so renaming one makes it run again in worlds
        // that already had it.
        if (!record.seeded.insert(name).second) continue;
        Random random(record.seed ^ hashOf(name));
        seeder(world, population, random);
    }
}

}  // namespace sandbox
