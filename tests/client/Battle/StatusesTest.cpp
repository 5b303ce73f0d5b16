/*
 * Checks what statuses do to a unit: effects at the moment of application, raised and lowered
 * values, periodic ticks, expiry, cleansing, chances and passives. Most tests put effects on a
 * unit through Afflict or AddBufferState, move time on with UpdateBuffer where it matters, and
 * read health, anger or defence back. Amounts are either flat or shares in ten-thousandths, and
 * may grow with the level of the source's skill. The expected numbers rest on the fixture's
 * starting values, such as 1000 HP and 20 physical defence, so changing those changes nearly every
 * test here.
 */
#include "tests/client/Battle/BattleTest.h"

namespace {

using enum eABILITY_TYPE;

class Statuses : public BattleTest {
protected:
    // Forty steps make one second.
    static void Pass(MoveObject& unit, int steps) {
        while (steps-- > 0) unit.UpdateBuffer(0.025f);
    }
};

// On an enemy with 600 of 1000 HP and 400 anger, by a skill of level 3.
TEST_F(Statuses, ActWhenApplied) {
    // The third argument is added once per skill level: 50 + 3 × 10 heals 80, and 1000 + 3 × 500
    // takes 25 percent of the current 600, which is 150. The ByMax kinds take their share of 1000
    // instead. Results stay between 0 and 1000, and a negative amount does nothing.
    const struct {
        Effect effect;
        uint32_t hp, anger;
    } cases[] = {
        {Flat(HPUp, 50, 10), 680, 400},     {Share(HPUp, 1000), 660, 400},        {Flat(HPUp, 5000), 1000, 400},
        {Share(HPUpByMax, 1000), 700, 400}, {Share(HPDown, 1000, 500), 450, 400}, {Share(HPDownByMax, 2500), 350, 400},
        {Share(HPDownByMax, 5e6f), 0, 400},  // the product passes 32 bits
        {Share(AngerUp, 5000), 600, 600},   {Flat(AngerUp, 700), 600, 1000},      {Flat(AngerDown, 150), 600, 250},
        {Flat(AngerDown, 401), 600, 0},     {Flat(HPDown, -50), 600, 400},        {Flat(Stun, 50), 600, 400},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "ability " << row.effect.ability << ", value " << row.effect.value);
        Reset();
        own(0).getHero()->SetSkillLevel(0, 3);
        enemy(0).setCurHP(600);
        enemy(0).setCurAnger(400);
        Afflict(enemy(0), {row.effect});
        EXPECT_EQ(enemy(0).getCurHP(), row.hp);
        EXPECT_EQ(enemy(0).getCurAnger(), row.anger);
        EXPECT_EQ(enemy(0).IsDead(), row.hp == 0);
        // A kill by a status pays its source 300 anger, just as the row that ends at 0 HP shows.
        EXPECT_EQ(own(0).getCurAnger(), row.hp == 0 ? 300u : 0u);
    }
}

TEST_F(Statuses, RaiseAndLowerValues) {
    MoveObject& unit = own(0);
    // Shares are summed before they are applied: 1000 × (1 + 0.5 − 0.2) + 7 is 1307, whereas one
    // after the other would give 1207.
    Afflict(unit, {Share(MaxHPUp, 5000), Share(MaxHPDown, 2000), Flat(MaxHPUp, 7)});
    EXPECT_EQ(unit.GetMaxHP(), 1307u);
    // The first three statuses stay on. ForceUp raises the base to 1180, and the 30 percent is now
    // taken from that.
    Afflict(unit, {Flat(MagicDefenseUp, 10, 2), Share(MagicAttackDown, 2500), Flat(ForceUp, 10)});
    skill(kAngerSkill).attackType = 2;
    EXPECT_EQ(unit.GetMagicDefense(), 17);
    EXPECT_EQ(unit.GetAttack(&skill(kAngerSkill)), 75u);
    EXPECT_EQ(unit.GetMaxHP(), 1541u) << "1180 + 354 + 7";
    Afflict(unit, {Flat(MaxHPDown, 9999)});
    EXPECT_EQ(unit.GetMaxHP(), 1u);
}

TEST_F(Statuses, BurnTheUnitsAround) {
    const auto healths = [] {
        return std::vector{own(0).getCurHP(), own(1).getCurHP(), enemy(0).getCurHP(), enemy(1).getCurHP()};
    };
    // The burning effects take their area from the skill that brought them, so without a size here
    // the neighbours would not be reached.
    skill(kBlow).aimWidth = skill(kBlow).aimHeight = 200;
    Afflict(own(0), {Share(BurnEnemies, 1000)});
    EXPECT_THAT(healths(), testing::ElementsAre(1000, 1000, 900, 1000));
    // The loss is a share of the bearer's current health, not of each victim's: half of 900 is 450
    // for both enemies. It is worked out once, before the bearer itself loses any.
    Afflict(enemy(0), {Share(BurnAllies, 5000)});
    EXPECT_THAT(healths(), testing::ElementsAre(1000, 1000, 450, 550));
}

TEST_F(Statuses, TickAndRunOut) {
    _tagRES_STATUS& poison = NewStatus({Flat(HPDown, 10)});
    // 10'000 is one second, so the poison acts on arrival and after 40 and 80 steps, and ends at
    // step 100. The passes below stop at steps 39, 40, 98 and 100.
    poison.duration = 25'000;
    poison.period = 10'000;
    poison.periodicKind = 1;
    enemy(0).AddBufferState(poison.id, nullptr, 0);
    Pass(enemy(0), 39);
    EXPECT_EQ(enemy(0).getCurHP(), 990u);
    Pass(enemy(0), 1);
    EXPECT_EQ(enemy(0).getCurHP(), 980u);
    Pass(enemy(0), 58);
    EXPECT_TRUE(enemy(0).HasStatus(HPDown));
    Pass(enemy(0), 2);
    EXPECT_FALSE(enemy(0).HasStatus(HPDown));
    EXPECT_EQ(enemy(0).getCurHP(), 970u);

    Afflict(enemy(0), {Flat(Petrify, 1)});
    enemy(0).SubAllBufferTime(11);
    Pass(enemy(0), 1);
    EXPECT_FALSE(enemy(0).HasStatus(Petrify)) << "time taken past zero does not wrap";
}

TEST_F(Statuses, RefreshInPlaceAndASixthIsLost) {
    const uint32_t first = NewStatus({Flat(PhysicalDefenseUp, 1)}).id;
    own(0).AddBufferState(first, nullptr, 0);
    Pass(own(0), 40);
    own(0).AddBufferState(first, nullptr, 0);
    EXPECT_EQ(own(0).GetBuffers()[0].remainingTime, 100'000u);
    // Five statuses fit at once. The refreshed one holds a single place, so four of these five get
    // in; had it taken two, the sum would be 52 instead of 61.
    for (int more = 0; more < 5; ++more) Afflict(own(0), {Flat(PhysicalDefenseUp, 10)});
    EXPECT_EQ(own(0).GetPhysicalDefense(), 20 + 1 + 40);
}

TEST_F(Statuses, CleansingEmptiesItsGroupAndStillHeals) {
    own(0).setCurHP(500);
    const struct {
        uint32_t group;
        Effect first, second;
    } applied[] = {{2, Flat(Stun, 1), {}}, {3, Flat(Haste, 1), {}}, {2, Flat(Cleanse, 1), Flat(HPUp, 40)}};
    // The cleansing status belongs to group 2 itself: it removes Stun, leaves Haste in group 3,
    // and goes too, which makes two endings. Its second effect is still carried out.
    for (const auto& row : applied) {
        _tagRES_STATUS& status = NewStatus({row.first, row.second});
        status.group = row.group;
        own(0).AddBufferState(status.id, nullptr, 0);
    }
    EXPECT_FALSE(own(0).HasStatus(Stun) || own(0).HasStatus(Cleanse));
    EXPECT_TRUE(own(0).HasStatus(Haste));
    EXPECT_EQ(own(0).getCurHP(), 540u);
    EXPECT_EQ(body(own(0)).told, "ended ended ");
}

// The roll is 484.
TEST_F(Statuses, Chances) {
    const uint32_t stun = NewStatus({Flat(Stun, 1)}).id;
    // A status holds only if its chance is above the roll. With scaling the chance is multiplied
    // by skill level over target level: 10000 / 20 is 500 and holds, 10000 / 21 is 476 and fails.
    // Slot 3 counts 20 levels more, so 1000 × 21 / 43 gives 488. The last row shows that a weak
    // target does not lift the chance above its own value.
    const struct {
        uint32_t slot, chance, scales;
        uint8_t targetLevel;
        bool immune, holds;
    } cases[] = {{1, 485, 0, 50, false, true},   {1, 484, 0, 50, false, false},   {1, 10000, 0, 1, true, false},
                 {1, 10000, 1, 20, false, true}, {1, 10000, 1, 21, false, false},  // 1/20 and 1/21
                 {3, 1000, 1, 43, false, true},  {3, 1000, 1, 44, false, false},   // 21/43 and 21/44
                 {4, 484, 1, 1, false, false}};
    for (const auto& row : cases) {
        // Each row relies on the same roll, so the random state has to start anew as well as the
        // units.
        Reset();
        _tagRES_HERO_SKILL& used = skill(kBlow + row.slot);
        used.targetStatusId = stun;
        used.targetStatusChance = row.chance;
        used.chanceScalesWithLevel = row.scales;
        enemy(0).setLevel(row.targetLevel);
        if (row.immune) Afflict(enemy(0), {Flat(StatusImmunity, 1)});
        EXPECT_EQ(own(0).AddAimBufferSate(&used, &enemy(0), HERO_SKILL_DATA::TargetStatus), row.holds) << &row - cases;
        EXPECT_EQ(enemy(0).HasStatus(Stun), row.holds);
    }
}

TEST_F(Statuses, PassivesLastAsLongAsTheirOwnerAndBondsGiveStartAnger) {
    const auto passive = [this](uint32_t hero, uint32_t kind, Effect effect) {
        skill(hero * 100 + 1).attackType = kind;
        skill(hero * 100 + 1).targetStatusId = NewStatus({effect}).id;
    };
    passive(OwnId(1), 12, Flat(PhysicalDefenseUp, 8, 2));
    passive(EnemyId(4), 13, Flat(PhysicalDefenseDown, 3));
    // Both bonds include own hero 0 and work on the anger held before either: 400 + 100 + half of
    // 400 is 700. Hero 1 is in neither and gets nothing.
    AddRow(tables().groupskill(), 1, {1, {}, {}, {}, {OwnId(0), OwnId(2)}, 61, 1, 100});
    AddRow(tables().groupskill(), 2, {2, {}, {}, {}, {OwnId(0), OwnId(3)}, 61, 2, 5000});
    fight(2).enemyIds[4] = 0;
    Start();
    own(0).setCurAnger(400);
    scene().GiveStartAnger(eCampType::Own);
    EXPECT_EQ(own(0).getCurAnger(), 700u);
    EXPECT_EQ(own(1).getCurAnger(), 0u);

    // 20 + (8 + 2 × 1) from the ally's passive − 3 from enemy 4's. When the ally dies its 10 goes,
    // which leaves 17.
    EXPECT_EQ(own(0).GetPhysicalDefense(), 27);
    EXPECT_EQ(own(1).GetPhysicalDefense(), 27) << "its own passive counts once";
    own(1).ChangeHP(eOPERATE::Subtract, 1000);
    EXPECT_EQ(own(0).GetPhysicalDefense(), 17);

    // The next wave frees the heroes that the passives and a status came from.
    own(0).AddBufferState(NewStatus({Flat(PhysicalDefenseUp, 1, 5)}).id, &enemy(0), 0);
    scene().NewFightWaveStart();
    scene().SetEnemyArmyData();
    // Enemy 4 is not in the second wave, so its −3 is gone. The status stays, but without its
    // source the 5 per level counts for nothing: 20 + 1.
    EXPECT_EQ(own(0).GetPhysicalDefense(), 21);
}

}  // namespace
