/*
 * Checks what one attack does: its damage or healing, the random draws it uses up, shields,
 * reflection, elements, wave factors, the tower's limits, targets and the choice of skill. Most
 * tests arrange skills and statuses on the standard battle, strike once and read the attack info
 * that the attacker keeps. Expected numbers follow from the fixture's plain hit of 100 and its
 * fixed random stream. Tables of cases therefore call Reset before a row when leftover statuses,
 * edited skills or used-up rolls would change its result.
 */
#include "Core/Random.h"
#include "Model/Battle/FightStatisticsManager.h"
#include "tests/client/Battle/BattleTest.h"

namespace {

using Add = eHERO_ADDVAL_TYPE;
using Shown = eAttackObjectState;
using enum eABILITY_TYPE;

class Hits : public BattleTest {
protected:
    // The result must be above 0, so a strike without a target or with an unknown skill fails
    // here. Tests that expect those call the scene directly. The anger skill's info is kept apart
    // from that of the other slots.
    static const _tagATTACK_INFO& Strike(MoveObject& attacker, uint32_t slot = 0) {
        EXPECT_GT(Scene::ObjAttactOtherObj(&attacker, attacker.GetSkillID(slot)), 0);
        return attacker.getAttackInfo(slot != kAngerSkillSlot);
    }
    // Takes one roll from the stream the battle uses, so its value shows how many draws came
    // before it.
    static uint32_t NextRoll() { return Random::shared().below(10000); }
};

TEST_F(Hits, DamageAndHealing) {
    // The effect is captured by copy because the lambda outlives the parameter. The unit is looked
    // up only when the lambda runs, after Reset has built the new army.
    const auto mine = [this](Effect effect) { return [=, this] { Afflict(own(0), {effect}); }; };
    const auto theirs = [this](Effect effect) { return [=, this] { Afflict(enemy(0), {effect}); }; };
    // Results are rounded down: 100² / 150 gives 66. A factor of 15500 with 7 per level gives 155
    // + 7 = 162 at level 1. Shares are in ten-thousandths, so ExtraDamage 250 adds 2.5% of 1000
    // HP, which is 25. A cut greater than the whole damage is ignored, while one of exactly 100%
    // brings it to 0.
    const struct {
        const char* name;
        std::function<void()> arrange;
        uint32_t value;
        // A roll succeeds when it is below the chance. The first three rolls, 484, 5093 and 6325,
        // decide dodge, miss and critical, so 485, 5094 and 6326 are the smallest chances that
        // succeed.
        Shown shown = Shown::Damage;
    } cases[] = {
        {"plain", [] {}, 100},
        {"magic: 100² / 150", [] { skill(kBlow).attackType = 2; }, 66},
        {"factor and level", [] { skill(kBlow).damageFactor = 15500, skill(kBlow).damagePerLevel = 7; }, 162},
        {"never below 1", [] { skill(kBlow).damageFactor = 0; }, 1},
        {"attack up: 300² / 500", mine(Share(PhysicalAttackUp, 5000)), 180},
        {"attack down to 1", mine(Flat(PhysicalAttackDown, 999)), 1},
        {"70200² does not wrap", mine(Flat(PhysicalAttackUp, 70000)), 70000},
        {"defence up: 200² / 800", theirs(Flat(PhysicalDefenseUp, 40)), 50},
        {"defence down to 0", theirs(Flat(PhysicalDefenseDown, 99)), 200},
        {"defence ignored: 200² / 250", mine(Flat(IgnorePhysicalDefenseUp, 15)), 160},
        {"extra damage of own HP", mine(Share(ExtraDamage, 250)), 125},
        {"cuts in order",
         [this] {
             // The flat first cut applies before the share, whatever their order in the status:
             // (100 - 30) / 2 = 35, where the other order would give 20.
             Afflict(enemy(0), {Share(DamageCut, 5000), Flat(FirstDamageCut, 30)});
         },
         35},
        {"a flat cut above the damage", theirs(Flat(DamageCut, 101)), 100},
        {"a share above the damage", theirs(Share(DamageCut, 10100)), 100},
        {"a cut of all", theirs(Share(DamageCut, 10000)), 0},
        {"invulnerable", theirs(Flat(Invulnerable, 1)), 0},
        {"just dodged", theirs(Flat(DodgeUp, 485)), 0, Shown::Dodged},
        {"just not dodged", theirs(Flat(DodgeUp, 484)), 100},
        {"just missed", mine(Flat(HitUp, 5094)), 0, Shown::Missed},
        {"just not missed", mine(Flat(HitUp, 5093)), 100},
        {"just critical", mine(Flat(PhysicalCritUp, 6326)), 200, Shown::Critical},
        {"just not critical", mine(Flat(PhysicalCritUp, 6325)), 100},
        {"backstab from the front", [this] { skill(kBlow).selfStatusId = NewStatus({Flat(Backstab, 1)}).id; }, 100},
        {"backstab from behind",
         [this] { skill(kBlow).selfStatusId = NewStatus({Flat(Backstab, 1)}).id, body(enemy(0)).facesRight = true; },
         200, Shown::Critical},
        {"statuses only", [] { skill(kBlow).attackType = 10; }, 0, Shown::NoDamage},
        {"heal", [] { skill(kBlow).attackType = 3, skill(kBlow).healPerLevel = 12; }, 112, Shown::Heal},
        {"critical heal with treatment",
         [this] {
             // A heal rolls neither dodge nor miss, so its critical roll is the first one, 484.
             // The result is 120 doubled, not 200 plus 20.
             skill(kBlow).attackType = 3, Afflict(own(0), {Flat(MagicCritUp, 485), Flat(TreatmentUp, 20)});
         },
         240, Shown::Heal},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Restores the skills and reseeds the stream, so each row meets the same first rolls.
        Reset();
        row.arrange();
        const _tagOBJ_EFFECT& hit = Strike(own(0)).effects[0];
        EXPECT_EQ(hit.value, row.value);
        EXPECT_EQ(hit.display, row.shown);
        EXPECT_EQ(hit.heavyHit, row.value >= 100);
        // A strike only records its damage on the target; the HP stays as it was until the view
        // applies it.
        EXPECT_EQ(enemy(0).getCurHP(), 1000u) << "the view takes the HP";
    }
}

// The roll left after a strike counts its draws: 5093 means one was used, 6325 two and 9247 four.
// An added or dropped draw would shift every later result of a battle, so even draws without
// effect, such as the status roll against an immune target, have to stay.
TEST_F(Hits, DrawsInOrder) {
    const uint32_t status = NewStatus({Flat(Stun, 1)}).id;
    const struct {
        const char* name;
        uint32_t slot;
        Effect onTarget;
        uint32_t nextRoll;
    } cases[] = {{"dodge, miss, crit, status", 0, {}, 9247},
                 {"dodge only", 0, Flat(DodgeUp, 10000), 5093},
                 {"a skill cannot be dodged: crit, status", 1, Flat(DodgeUp, 10000), 6325},
                 {"immunity still draws", 1, Flat(StatusImmunity, 1), 6325},
                 {"the invulnerable take no status", 1, Flat(Invulnerable, 1), 5093}};
    for (const auto& row : cases) {
        Reset();
        skill(kBlow + row.slot).targetStatusId = status;
        Afflict(enemy(0), {row.onTarget});
        Strike(own(0), row.slot);
        EXPECT_EQ(NextRoll(), row.nextRoll) << row.name;
    }
}

TEST_F(Hits, Shields) {
    // The damage of 100 is split evenly over the segments, and zero segments count as one. Four
    // segments against a shield of 40 absorb 25, then the remaining 15, and 60 gets through. Three
    // segments report 33 each, yet the full 100 is taken from the shield.
    const struct {
        float shield;
        uint32_t segments, through, left;
        const char* numbers;
    } cases[] = {{250, 1, 0, 150, "absorb100 "},
                 {100, 3, 0, 0, "absorb33 absorb33 absorb33 "},
                 {40, 4, 60, 0, "absorb25 absorb15 "},
                 {40, 0, 60, 0, "absorb40 "}};
    for (const auto& row : cases) {
        Reset();
        skill(kBlow).hitSegments = row.segments;
        Afflict(enemy(0), {Flat(Shield, row.shield)});
        const _tagOBJ_EFFECT& hit = Strike(own(0)).effects[0];
        EXPECT_EQ(hit.display, Shown::Shield);
        EXPECT_EQ(hit.value, row.through);
        EXPECT_EQ(enemy(0).GetBuffByType(Shield)->value, row.left);
        EXPECT_EQ(body(enemy(0)).told, row.numbers);
    }
    // The last row left its shield at 0, so it breaks and ends within these two updates, long
    // before its duration is over.
    enemy(0).UpdateBuffer(0.025f);
    enemy(0).UpdateBuffer(0.025f);
    EXPECT_EQ(body(enemy(0)).told, "absorb40 broken ended ");
}

TEST_F(Hits, ReflectionChargesItsRunningTotalAndLifeStealGivesBack) {
    // This aim with a width of 2 strikes the first two enemies, the two that reflect.
    skill(kBlow).aimType = 15;
    skill(kBlow).aimWidth = 2;
    Afflict(enemy(0), {Share(Reflection, 3000)});
    Afflict(enemy(1), {Flat(Reflection, 45)});
    Afflict(own(0), {Flat(HPDrainUp, 1000)});
    // The hero is registered before the strike so that its damage is counted: 100 from each of the
    // two targets.
    FightStatisticsManager::singleton()->AddHeroFightStatistics(own(0));
    const _tagATTACK_INFO& attack = Strike(own(0));
    EXPECT_EQ(attack.reflected, 75u);
    EXPECT_EQ(attack.lifeSteal, 10u);
    // Enemy 0 reflects 30% of 100, which is 30, and enemy 1 a flat 45. The second charge is the
    // running total of 75, not 45, and 10% life steal follows each hit, so 915 HP remain.
    EXPECT_EQ(own(0).getCurHP(), 1000u - 30 + 10 - 75 + 10);
    EXPECT_EQ(FightStatisticsManager::singleton()->GetSelfTotleDamage(), 200u);

    // The first reflection of 30 is just enough to kill. Enemy 0 gets the 300 anger for it, and
    // the second reflection on the dead attacker earns nothing.
    own(0).setCurHP(30);
    Strike(own(0));
    EXPECT_TRUE(own(0).IsDead());
    EXPECT_EQ(enemy(0).getCurAnger(), 300u);
    EXPECT_EQ(enemy(1).getCurAnger(), 0u) << "one death, one reward";
}

TEST_F(Hits, FiveElements) {
    // Element 1 overcomes 2 and is overcome by 3. The attacker has element 1 with an affinity of
    // 90; only the first affinity of either side counts here.
    AddRow(tables().wuxing_type(), 1, {1, 2, 3, {}, {}, {}, {}});
    AddRow(tables().wuxing_hero(), OwnId(0), {OwnId(0), 1, {90, 1, 1, 1, 1}});
    // A blank row, so that the loop can overwrite it through Edit.
    AddRow(tables().wuxing_hero(), EnemyId(0), {});
    const struct {
        uint32_t ownQuality, enemyQuality, element, affinity, damage;
    } cases[] = {{10, 11, 2, 30, 100},  // not yet open
                 {11, 11, 2, 30, 144},  // overcomes: 120 + 120 x 60 / 300
                 {11, 10, 3, 30, 156},  // a target without elements: 120 + 120 x 90 / 300
                 {11, 11, 3, 30, 100},  // overcome
                 {11, 11, 4, 30, 120},  // neither
                 {11, 11, 4, 150, 80},  // the weaker affinity
                 {11, 11, 4, 900, 0}};
    // The elements open at quality 11. Without an advantage the affinity difference over 300
    // scales the hit: 100 + 100 x (90 - 150) / 300 = 80. A far greater enemy affinity stops at 0,
    // so the minimum of 1 does not hold here. The damage is computed directly, without a strike,
    // so no rolls are used and no reset is needed.
    for (const auto& row : cases) {
        own(0).getHero()->SetQuality(row.ownQuality);
        enemy(0).getHero()->SetQuality(row.enemyQuality);
        Edit(tables().wuxing_hero(), EnemyId(0)) = {EnemyId(0), row.element, {row.affinity, 7, 7, 7, 7}};
        EXPECT_EQ(Scene::CaculateDamage(&own(0), &enemy(0), &skill(kBlow)), row.damage) << row.damage;
    }
}

TEST_F(Hits, TheWaveScalesItsEnemiesAndTheBossMore) {
    fight().damageFactor = fight().hpFactor = 15000;
    fight().bossId = EnemyId(4);
    fight().enemyAnger = 400;
    // Start, not Reset, which would overwrite the edited wave. The factor of 1.5 applies to
    // enemies only, and the boss has 1.2 on top: 1000 x 1.5 x 1.2 = 1800.
    Start();
    EXPECT_EQ(enemy(0).getCurHP(), 1500u);
    EXPECT_EQ(enemy(4).getCurHP(), 1800u);
    EXPECT_EQ(enemy(0).getCurAnger(), 400u);
    EXPECT_EQ(Strike(enemy(0)).effects[0].value, 150u);
    EXPECT_EQ(Strike(enemy(4)).effects[0].value, 180u);
    EXPECT_EQ(Strike(own(0)).effects[0].value, 100u);
}

TEST_F(Hits, TheTowerVoidsSomeAttacks) {
    const struct {
        TowerCheckpoint checkpoint;
        const char* harmful;  // own front physical, own front magic, own back physical, enemy front physical
    } cases[] = {{TowerCheckpoint::PhysicalOnly, "1011"},
                 {TowerCheckpoint::MagicOnly, "0101"},
                 {TowerCheckpoint::RangedOnly, "0010"}};
    Reset(eSceneType::Tower);
    // Set after Reset, which would turn the skill back to physical.
    skill(kAngerSkill).attackType = 2;
    for (const auto& row : cases) {
        // The checkpoint is read at the strike, so it can change without a new battle. The magic
        // limit does not bind the enemy, whose physical hit still counts, but the ranged limit
        // voids it for the enemy's front unit too.
        scene().Choices().towerCheckpoint = row.checkpoint;
        std::string harmful;
        for (const auto& [unit, slot] : {std::pair(&own(0), 0u), {&own(0), 1u}, {&own(4), 0u}, {&enemy(0), 0u}})
            harmful += Strike(*unit, slot).effects[0].value != 0 ? '1' : '0';
        EXPECT_EQ(harmful, row.harmful);
    }
}

TEST_F(Hits, OnlyFiveTargetsAreStruckAndNoneIsAWhiff) {
    skill(kBlow).aimType = 2;
    Afflict(own(3), {Flat(Confusion, 1)});
    // Five enemies and the confused ally make six targets. All are counted in the result, but only
    // five effects are recorded.
    EXPECT_EQ(Scene::ObjAttactOtherObj(&own(0), kBlow), 6);
    EXPECT_EQ(own(0).getAttackInfo(true).effectCount, 5);
    EXPECT_FALSE(scene().BeAttacked(enemy(0))) << "being a target does not hold a unit";

    skill(kBlow).aimType = 17;
    // Moves the attacker off the rows the units stand on, so this aim finds nobody: the result is
    // 0 and the view is told of a whiff. An unknown skill gives -1 instead.
    body(own(0)).position.y = 0;
    EXPECT_EQ(Scene::ObjAttactOtherObj(&own(0), kBlow), 0);
    EXPECT_EQ(body(own(0)).told, "whiff ");
    EXPECT_EQ(Scene::ObjAttactOtherObj(&own(0), 12345), -1);
}

TEST_F(Hits, AngerSkills) {
    // A skill needs the full 1000 anger. An automatic cast pays at once, and a loss cut of 25%
    // reduces the price to 750, leaving 250. Stun and silence block the cast, confusion does not.
    const struct {
        const char* name;
        AngerCast cast;
        uint32_t anger;
        Effect status;
        bool starts;
        uint32_t angerAfter;
    } cases[] = {{"a touch pays later", AngerCast::ByTouch, 1000, {}, true, 1000},
                 {"confusion casts, and pays", AngerCast::Automatic, 1000, Flat(Confusion, 1), true, 0},
                 {"the loss cut lowers the price", AngerCast::Automatic, 1000, Share(AngerLossCut, 2500), true, 250},
                 {"not full", AngerCast::ByTouch, 999, {}, false, 999},
                 {"stunned", AngerCast::ByTouch, 1000, Flat(Stun, 1), false, 1000},
                 {"silenced", AngerCast::Automatic, 1000, Flat(Silence, 1), false, 1000}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        own(0).setCurAnger(row.anger);
        Afflict(own(0), {row.status});
        EXPECT_EQ(scene().MoveObjectAttackWithAngerSkill(eCampType::Own, 0, row.cast), row.starts);
        EXPECT_EQ(body(own(0)).casting, row.starts);
        EXPECT_EQ(own(0).getCurAnger(), row.angerAfter);
        // A second request is refused in every row; where the first one started, the body is still
        // casting.
        EXPECT_FALSE(scene().MoveObjectAttackWithAngerSkill(eCampType::Own, 0, row.cast));
    }
}

TEST_F(Hits, SlotSkillsTakeTheirTurns) {
    const auto turns = [] {
        // Each call to GetAttackSkillID advances the round, so counting from 0 makes the sequences
        // comparable.
        own(0).setAttackRounds(0);
        std::string slots;
        while (slots.size() < 8) slots += std::to_string(own(0).GetAttackSkillID() - kBlow);
        return slots;
    };
    skill(kBlow + 2).firstRound = 5, skill(kBlow + 2).roundInterval = 3;
    skill(kBlow + 3).firstRound = 2, skill(kBlow + 3).roundInterval = 2;
    own(0).getHero()->SetQuality(4);
    // Slot 2 comes at turns 1 and 5, slot 3 at 2 and 8, which fits a repeat after interval + 1
    // turns. Both are due at turn 5, and the lower slot goes first. Other turns use the normal
    // attack.
    EXPECT_EQ(turns(), "23002003");
    own(0).getHero()->SetQuality(2);
    // At quality 2 slot 3 is still closed, and its turns fall back to the normal attack.
    EXPECT_EQ(turns(), "20002000");
    Afflict(own(0), {Flat(Silence, 1)});
    EXPECT_EQ(turns(), "00000000");
}

}  // namespace
