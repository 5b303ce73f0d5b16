/*
 * Keeps a role's possessions, levels and daily state consistent and tells the registry's listeners
 * about changes. grant and spend are the common path for items: counter finds amounts that live in
 * fields of their own, and the rest is in the bag or among the heroes. Experience passes through
 * climb, which turns it into levels by table. Methods finish the change an event describes before
 * emitting it, since a listener may read the role or change it again.
 */
#include "sandbox/Role.h"

#include "Model/Protocol/FightPower.h"
#include "sandbox/World.h"

#include <climits>
#include <utility>

namespace sandbox {
namespace {

// For a level that the table lacks.
constexpr uint32_t kDefaultMaxStamina = 100;
// How far grants may lift stamina above the role's maximum: with a maximum of 100 the ceiling is
// 1100.
constexpr uint32_t kStaminaOverflow = 1000;

constexpr std::array kGuideValues = {eUSERDWORDVAL_TYPE::GuideProgress0, eUSERDWORDVAL_TYPE::GuideProgress1,
                                     eUSERDWORDVAL_TYPE::GuideProgress2, eUSERDWORDVAL_TYPE::GuideProgress3};

// Each stored value holds the progress of four guides, a byte each.
constexpr uint32_t kGuidesPerValue = sizeof(uint32_t);

eUSERDWORDVAL_TYPE guideValue(uint8_t guideType) {
    // Guide 6 is in the second value, as 6 / 4 is 1, and guideShift puts it at bit 16. The minimum
    // keeps a large guide type inside the array.
    return kGuideValues[std::min<size_t>(guideType / kGuidesPerValue, kGuideValues.size() - 1)];
}

uint32_t guideShift(uint8_t guideType) {
    return guideType % kGuidesPerValue * CHAR_BIT;
}

// Adds in 64 bits so that the sum cannot wrap before it is capped. An amount already above the cap
// comes down to it.
uint32_t cappedSum(uint64_t a, uint64_t b, uint32_t cap = UINT32_MAX) {
    return static_cast<uint32_t>(std::min<uint64_t>(a + b, cap));
}

// Turns experience into levels, as far as the limit and the table allow.
template <class Record>
void climb(const Parser<Record>& table, uint32_t limit, uint8_t& level, uint32_t& exp) {
    // If level 1 needs 100 and level 2 needs 150, 270 experience at level 1 leads to level 3 with
    // 20 left.
    for (const Record* row = table.FindData(level); row && exp >= row->expNeeded; row = table.FindData(level)) {
        // At the limit or the last row, experience is held at the full amount for the level. If a
        // hero's limit rises later, the next gain lets it climb at once.
        if (level >= limit || !table.FindData(level + 1)) {
            exp = row->expNeeded;
            return;
        }
        exp -= row->expNeeded;
        ++level;
    }
}

}  // namespace

const TableSet& Role::tables() const {
    return world.tables;
}

void Role::notify(std::type_index type, const void* event) {
    world.registry.notify(*this, type, event);
}

// Points at the live amount, so callers can change it in place; null means that the item is not
// kept as a counter.
uint32_t* Role::counter(uint32_t itemId) {
    switch (itemId) {
    case ItemId::kSilver: return &silver;
    case ItemId::kDiamond: return &diamonds;
    case ItemId::kStamina: return &stamina;
    case ItemId::kArenaCurrency: return &value(eUSERDWORDVAL_TYPE::ArenaCurrency);
    case ItemId::kClimbCurrency: return &value(eUSERDWORDVAL_TYPE::ClimbCurrency);
    case ItemId::kFactionContribution: return &contribution;
    default: return nullptr;
    }
}

uint32_t Role::owned(uint32_t itemId) const {
    // counter is not const because it hands out a writable pointer; here the amount is only read.
    if (const uint32_t* amount = const_cast<Role*>(this)->counter(itemId)) return *amount;
    if (ItemId::IsHero(itemId)) return heroes.contains(itemId);
    const auto stack = bag.find(itemId);
    return stack == bag.end() ? 0 : stack->second;
}

// Returns the item and count asked for, even where a cap kept part of it out. A hero the role
// already has becomes souls, and the result then names the souls and, last, the hero they
// replaced.
Granted Role::grant(uint32_t itemId, uint32_t count) {
    if (itemId == 0 || count == 0) return {};
    if (uint32_t* amount = counter(itemId)) {
        const uint32_t cap = itemId == ItemId::kSilver    ? kMaxSilver
                             : itemId == ItemId::kStamina ? staminaCeiling()
                                                          : UINT32_MAX;
        *amount = cappedSum(*amount, count, cap);
    } else if (itemId == ItemId::kRoleExp) {
        addExp(count);
    } else if (!ItemId::IsHero(itemId)) {
        bag[itemId] = cappedSum(owned(itemId), count, kFullStack);
    } else if (heroes.contains(itemId)) {
        const Granted souls = grant(ItemId::SoulOf(itemId), soulsToSummon(itemId) * count);
        return {souls.itemId, souls.count, itemId};
    } else {
        const auto* summon = tables().summonlist().FindData(itemId);
        heroes[itemId].stars = summon ? summon->initialStars : 1;
        emit(HeroObtained{itemId});
        // The first copy became the hero, so the others take the branch above and turn into souls.
        // Granting three copies of a new hero gives the hero and two lots of souls; with one copy
        // the count is 0 and the call returns at once.
        grant(itemId, count - 1);
    }
    return {itemId, count};
}

void Role::grant(std::span<const TableReward> rewards) {
    for (const TableReward& reward : rewards) grant(reward.itemId, reward.count);
}

bool Role::spend(uint32_t itemId, uint32_t count) {
    const TableReward price[] = {{itemId, count}};
    // The list version skips entries with item 0, so without this test a price of item 0 and a
    // real count would pass as free.
    return (itemId != 0 || count == 0) && spend(price);
}

bool Role::spend(std::span<const TableReward> prices) {
    // Prices for the same item are added up first: two of 60 need 120, and a role with 100 is
    // refused. Nothing is taken until all totals have passed the check.
    std::map<uint32_t, uint64_t> totals;
    for (const TableReward& price : prices) {
        if (price.itemId != 0 && price.count != 0) totals[price.itemId] += price.count;
    }
    for (const auto& [itemId, count] : totals) {
        // This also guarantees that the subtractions below cannot wrap and that the count fits the
        // 32 bits of Spent.
        if (ItemId::IsHero(itemId) || owned(itemId) < count) return false;
    }
    for (const auto& [itemId, count] : totals) {
        if (uint32_t* amount = counter(itemId)) {
            *amount -= count;
        } else {
            auto& held = bag[itemId];
            held -= count;
            if (held == 0) bag.erase(itemId);
        }
    }
    // Events wait until the whole price is paid, so no listener sees it half taken.
    for (const auto& [itemId, count] : totals) emit(Spent{itemId, static_cast<uint32_t>(count)});
    return true;
}

void Role::addExp(uint32_t amount) {
    const uint32_t oldLevel = level;
    exp = cappedSum(exp, amount);
    climb(tables().player(), UINT8_MAX, level, exp);
    // A copy, because a listener may add experience again and move level on; that inner call
    // reports its own levels.
    const uint32_t newLevel = level;
    if (newLevel == oldLevel) return;

    // Later level-ups merge into one not yet told, which keeps the level and stamina from before
    // the first. It must be filled before the grants below raise stamina.
    if (!m_untoldLevelUp) {
        m_untoldLevelUp.emplace();
        m_untoldLevelUp->oldLevel = oldLevel;
        m_untoldLevelUp->oldStamina = stamina;
    }
    for (uint32_t reached = oldLevel + 1; reached <= newLevel; ++reached) {
        // The row exists, because climb does not step to a level that the table lacks.
        grant(ItemId::kStamina, tables().player().FindData(reached)->levelUpStamina);
    }
    for (uint32_t reached = oldLevel + 1; reached <= newLevel; ++reached) emit(LevelReached{reached});
}

void Role::addHeroExp(uint32_t heroId, uint32_t amount) {
    HeroState* hero = findHero(heroId);
    if (!hero) return;
    const uint32_t oldLevel = hero->level;
    hero->exp = cappedSum(hero->exp, amount);
    climb(tables().hero_upgrade(), heroLevelLimit(), hero->level, hero->exp);
    // Carries the number of levels gained, not the level reached.
    if (hero->level > oldLevel) emit(Done{Deed::HeroLevelled, hero->level - oldLevel, heroId});
}

HeroState* Role::findHero(uint32_t heroId) {
    const auto found = heroes.find(heroId);
    return found == heroes.end() ? nullptr : &found->second;
}

// Adds up the souls for the stars a hero starts with. If stars 1 and 2 need 10 and 20, a hero that
// starts with 2 costs 30. A hero without a summon row counts as one star, as in grant.
uint32_t Role::soulsToSummon(uint32_t heroId) const {
    const auto* summon = tables().summonlist().FindData(heroId);
    uint32_t souls = 0;
    for (const auto& row : tables().hero_stars()) {
        if (row.stars <= (summon ? summon->initialStars : 1u)) souls += row.soulsNeeded;
    }
    return souls;
}

uint32_t Role::maxStamina() const {
    const auto* row = tables().player().FindData(level);
    return row ? row->maxStamina : kDefaultMaxStamina;
}

uint32_t Role::staminaCeiling() const {
    return maxStamina() + kStaminaOverflow;
}

uint32_t Role::heroLevelLimit() const {
    const auto* row = tables().player().FindData(level);
    return row ? row->heroLevelLimit : level;
}

// Worked out from the recharge total each time, not stored. The loop stops at the first row above
// the world's maximum, so it relies on rows in ascending order of level.
uint32_t Role::vipLevel() const {
    uint32_t vip = 0;
    for (const auto& row : tables().vip()) {
        if (row.level > world.settings.constants[kConstMaxVip]) break;
        if (value(eUSERDWORDVAL_TYPE::RechargeTotal) >= row.rechargeNeeded) vip = row.level;
    }
    return vip;
}

const _tagRES_VIP_LEVEL_POWER& Role::vipPowers() const {
    // Static, because a reference to it is returned when the level has no row.
    static const _tagRES_VIP_LEVEL_POWER kNone{};
    const auto* row = tables().vip().FindData(vipLevel());
    return row ? *row : kNone;
}

void Role::raiseVipTo(uint32_t vip) {
    uint32_t& total = value(eUSERDWORDVAL_TYPE::RechargeTotal);
    // Raises the recharge total to what the level needs and never lowers it: 500 stays 500 when
    // the level needs 300.
    if (const auto* row = tables().vip().FindData(vip)) total = std::max(total, row->rechargeNeeded);
}

uint8_t Role::guideProgress(uint8_t guideType) const {
    // The cast drops the bytes of the guides stored above this one.
    return static_cast<uint8_t>(value(guideValue(guideType)) >> guideShift(guideType));
}

void Role::setGuideProgress(uint8_t guideType, uint8_t steps) {
    uint32_t& progress = value(guideValue(guideType));
    // Clears the guide's byte, then sets it. Three steps for guide 5 put 3 into bits 8 to 15 of
    // the second value and leave its other three guides alone.
    progress = (progress & ~(0xFFu << guideShift(guideType))) | uint32_t{steps} << guideShift(guideType);
}

void Role::finishGuide() {
    // All bits set means 255 steps for each of the sixteen guides.
    for (const auto index : kGuideValues) value(index) = UINT32_MAX;
}

int64_t Role::lastSeen() const {
    return seemsOnline() ? world.now() : lastSeenAt;
}

uint32_t Role::lineUpPower(TEAM_TYPE type) const {
    const auto lineUp = lineUps.find(type);
    if (lineUp == lineUps.end()) return 0;
    uint32_t power = 0;
    for (const uint32_t heroId : lineUp->second) {
        // Empty places and heroes the role no longer has add nothing.
        if (const auto hero = heroes.find(heroId); hero != heroes.end())
            power += GetFightPower(tables(), ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero->second.record(heroId)));
    }
    return power;
}

void Role::catchUp() {
    const int64_t now = world.now();
    // updatedAt moves before any event goes out, so a nested call does not count the same time
    // twice. It also follows a clock that was set back, though nothing else happens then.
    const int64_t passed = now - std::exchange(updatedAt, now);
    if (passed <= 0) return;
    // Sent before the daily reset, so listeners still see the old day's states.
    emit(TimePassed{cappedSum(0, passed)});
    // However many days have passed, the reset runs once and one NewDay goes out.
    if (std::exchange(day, world.today()) == world.today()) return;
    // The seven-day prize's progress lives among the daily states but must outlast the day.
    const uint8_t sevenDayPrize = value(eDAILYSTATE_TYPE::SevenDayPrize);
    dailyStates = {};
    value(eDAILYSTATE_TYPE::SevenDayPrize) = sevenDayPrize;
    // Stars outlast the day; the stage's other fields return to their defaults.
    for (auto& [stageId, stage] : stages) stage = {.stars = stage.stars};
    emit(NewDay{});
}

void Role::load(const Value& document) {
    // The explicit type makes loadValue work on the RoleState part; deduction would pick Role
    // itself.
    loadValue<RoleState>(document, *this);
    m_states.load(document["features"]);
}

Value Role::save() const {
    Value::Dictionary document = toValue<RoleState>(*this).dictionary();
    // Shares the document with the RoleState members, so none of them may be stored as "features".
    document["features"] = m_states.save();
    return document;
}

}  // namespace sandbox
