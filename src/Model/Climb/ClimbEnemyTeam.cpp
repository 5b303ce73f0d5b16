#include "Model/Climb/ClimbEnemyTeam.h"

#include "Core/Random.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Protocol/ZorevEvadid.h"

namespace {

using Enemy = NWRcdFile_1_1::_ENEMY_HERO_RECORD;

constexpr uint32_t kFallbackHead = 206000;
constexpr uint32_t kStandInHero = 238000;
constexpr uint8_t kStandInLevel = 10;

uint32_t RandomHead() {
    const auto& heroes = ParserManager::singleton()->hero();
    // Picks by row index, not by id; if there is no such row, the fixed head is used.
    const auto* row = heroes.FindDataByIndex(engine::Random::shared().below(heroes.Size()));
    return row ? row->id : kFallbackHead;
}

Enemy StandIn() {
    Enemy enemy{.unitId = kStandInHero, .unitLevel = kStandInLevel, .hero = {}};
    enemy.hero.id = kStandInHero;
    enemy.hero.level = kStandInLevel;
    enemy.hero.star = Hero::GetInitStarLevel(kStandInHero);
    for (size_t slot = 0; slot < kEquipSlots; ++slot) enemy.hero.equipLevels.set(slot, 1);
    for (size_t slot = 0; slot < kSkillSlots; ++slot) enemy.hero.skillLevels.set(slot, 1);
    return enemy;
}

}  // namespace

NWRcdFile_1_1::_STAGE_RECORD ReadClimbEnemyTeam(const MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_W2C& reply) {
    // All positions exist from the start, so a skipped one keeps unitId 0 and the others keep
    // their place.
    NWRcdFile_1_1::_STAGE_RECORD stage{.roleName = reply.name.str(),
                                       .roleId = reply.headHeroId != 0 ? reply.headHeroId : RandomHead(),
                                       .roleLevel = reply.level,
                                       .enemies = std::vector<Enemy>(kTeamSize)};
    for (size_t position = 0; position < kTeamSize; ++position) {
        const uint32_t heroId = reply.heroIds[position];
        if (heroId == 0) continue;
        Enemy& enemy = stage.enemies[position];
        enemy.unitId = heroId;
        enemy.unitLevel = reply.heroLevels[position];
        // A hero without a matching detail record keeps its id and level, with default details.
        if (const auto* hero = FindFirst(reply.heroes, [heroId](const auto& sent) { return sent.id == heroId; })) {
            enemy.hero = *hero;
        }
    }
    // One real hero is enough to keep the team as sent, empty positions included.
    if (std::ranges::all_of(stage.enemies, [](const Enemy& enemy) { return enemy.unitId == 0; })) {
        stage.enemies.assign(kTeamSize, StandIn());
    }
    return stage;
}
