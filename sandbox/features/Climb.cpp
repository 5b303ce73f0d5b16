// The climb: fifteen stages guarded by other roles' teams, a box after each, and the heroes' health carried from one
// battle to the next.

#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/ZorevEvadid.h"
#include "sandbox/World.h"

#include <cmath>
#include <set>

namespace sandbox {
namespace {

constexpr int kStages = 15;
constexpr uint8_t kBonusVip = 13;
constexpr float kBonusPercent = 50;
constexpr uint32_t kBoxNotDue = 2;
constexpr uint32_t kNoResetLeft = 1;

uint16_t& position(Role& role) {
    return role.value(eUSERWORDVAL_TYPE::ClimbPosition);
}

// The stage to fight next, from 1; 16 once all are passed.
int currentStage(Role& role) {
    const int stage = position(role) & 0xFF;
    return std::clamp(stage, 1, kStages + 1);
}

uint8_t& boxesOpened(Role& role) {
    return role.value(eOTHERSTATE_TYPE::ClimbBoxesOpened);
}

uint32_t constant(const Role& role, uint32_t index) {
    return role.world.settings.constants[index];
}

// The nearest in level of the other roles with a defence line-up, leaving out those already beaten on the way up.
Role* findGuard(Role& role, uint8_t level, const std::set<std::string>& beaten) {
    Role* best = nullptr;
    int bestGap = 0;
    for (Role* other : role.world.roles()) {
        if (other == &role || beaten.contains(other->name)) continue;
        const auto found = other->lineUps.find(TEAM_TYPE::Defence);
        if (found == other->lineUps.end() || std::ranges::count(found->second, 0u) == kTeamSize) continue;
        const int gap = std::abs(int{other->level} - int{level});
        if (!best || gap < bestGap || (gap == bestGap && other->id < best->id)) {
            best = other;
            bestGap = gap;
        }
    }
    return best;
}

void sendGuard(Role& role, const MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W& request) {
    std::set<std::string> beaten;
    for (size_t i = 0; i < std::min<size_t>(request.beatenCount, std::size(request.beatenNames)); ++i)
        beaten.insert(request.beatenNames[i].str());
    const uint8_t level = request.level != 0 ? request.level : role.level;
    Role* guard = findGuard(role, level, beaten);
    if (!guard) return;

    MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C reply;
    reply.roleId = guard->id;
    reply.headHeroId = guard->head;
    reply.level = guard->level;
    reply.name = guard->name;
    const LineUp& lineUp = guard->lineUps.at(TEAM_TYPE::Defence);
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        const HeroState* hero = guard->findHero(lineUp[slot]);
        if (!hero) continue;
        reply.heroIds.set(slot, lineUp[slot]);
        reply.heroLevels.set(slot, hero->level);
        reply.heroes[slot] = ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero->record(lineUp[slot]));
        // What the guard has left of its own climb is no concern of this one.
        reply.heroes[slot].nwkHP = HeroState::kNoClimbHp;
        reply.heroes[slot].nwkAnger = 0;
    }
    role.send(reply);
}

// The coins of a box, as the client's preview works them out.
uint32_t boxCoins(Role& role, const _tagRES_ZOREVEVADID_REWARDS& box) {
    auto coins = static_cast<float>(box.coinBase);
    if (role.vipLevel() >= kBonusVip) coins = std::trunc(coins * (1.0F + kBonusPercent / 100.0F));
    if (const uint32_t openingLevel = constant(role, kConstZorevEvadidLevel))
        coins = std::trunc(coins * (static_cast<float>(role.level) / static_cast<float>(openingLevel)));
    return static_cast<uint32_t>(coins);
}

// A box is due once its stage is passed and the boxes below it are open.
void openBox(Role& role, const MSG_CG_ZOREVEVADID_OPENBOX_C2G& request) {
    const int box = request.box;
    const auto* row = role.tables().tiangong_reward().FindData(static_cast<uint32_t>(box));
    if (!row || box != boxesOpened(role) + 1 || box >= currentStage(role)) {
        return role.send(MSG_CG_ZOREVEVADID_OPENBOX_G2C{.result = kBoxNotDue});
    }
    ++boxesOpened(role);
    const uint32_t coins = boxCoins(role, *row);
    role.grant(ItemId::kSilver, coins);
    role.grant(ItemId::kClimbCurrency, row->stoneBase * constant(role, kConstZorevEvadidStonesPerReward));
    role.send(MSG_CG_ZOREVEVADID_OPENBOX_G2C{.first = static_cast<uint32_t>(box), .coins = coins});
}

void reset(Role& role, const MSG_CG_ZOREVEVADID_RESET_C2G&) {
    const auto* vip = role.tables().vip().FindData(role.vipLevel());
    const uint32_t allowed = vip ? vip->zorevEvadidResets : 1;
    uint8_t& used = role.value(eDAILYSTATE_TYPE::ClimbResets);
    if (used >= allowed) return role.send(MSG_CG_ZOREVEVADID_RESET_G2C{.result = kNoResetLeft});
    ++used;
    position(role) = 0;
    boxesOpened(role) = 0;
    for (auto& [heroId, hero] : role.heroes) {
        hero.climbHp = HeroState::kNoClimbHp;
        hero.climbAnger = 0;
    }
    role.send(MSG_CG_ZOREVEVADID_RESET_G2C{});
}

// Only the current stage, once its lower box is open.
void admit(Role& role, const BattleAsked& asked) {
    if (asked.kind != eSceneType::ZorevEvadid || role.level < constant(role, kConstZorevEvadidLevel)) return;
    const int stage = currentStage(role);
    const auto* row = role.tables().noisy_welkin_stages().FindData(static_cast<uint32_t>(stage));
    if (!row || row->fightId != asked.fightId || boxesOpened(role) < stage - 1) return;
    *asked.accepted = true;
}

void conclude(Role& role, const BattleOver& ended) {
    if (ended.kind != eSceneType::ZorevEvadid || !ended.outcome) return;
    for (const _NWK_HERO_INFO& carried : ended.outcome->heroStates) {
        HeroState* hero = role.findHero(carried.id);
        if (!hero) continue;
        const uint32_t hp = carried.hp;
        const uint32_t anger = carried.anger;
        hero->climbHp = static_cast<int32_t>(std::min<uint32_t>(hp, HeroState::kNoClimbHp - 1));
        hero->climbAnger = static_cast<int32_t>(std::min<uint32_t>(anger, INT32_MAX));
    }
    if (!ended.won) return;
    const int passed = currentStage(role);
    if (passed > kStages) return;
    position(role) = static_cast<uint16_t>((position(role) & 0xFF00) | (passed + 1));
    role.emit(Done{Deed::ZorevEvadidWon});
}

const Feature feature([](Registry& on) {
    on.request(sendGuard);
    on.request(openBox);
    on.request(reset);
    on.event(admit);
    on.event(conclude);
});

}  // namespace
}  // namespace sandbox
