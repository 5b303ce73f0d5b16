/*
 * Checks which units a skill picks for each aim type, and in what order. A test writes type and
 * size into one shared skill row, asks the scene for the targets and compares their names, where o
 * is the own side, e the enemy's and the digit the index. A confused attacker turns on its own
 * side, and a confused ally may be counted among the enemies. The random state is seeded before
 * each query in Aim, so even the drawn targets can be written down.
 */
#include "Core/Random.h"
#include "tests/client/Battle/BattleTest.h"

namespace {

class Targets : public BattleTest {
protected:
    // The row is shared and keeps the last type and size, while attackType is left as the test set
    // it.
    static std::string Aim(MoveObject& attacker, uint32_t type, uint32_t width = 0, uint32_t height = 0) {
        _tagRES_HERO_SKILL& row = skill(kBlow);
        row.aimType = type;
        row.aimWidth = width;
        row.aimHeight = height;
        Random::shared().seed(1);
        return Names(Scene::FindAimObjArray(&attacker, &row));
    }
};

// Own unit 1, at (400, 320) with a reach of 200, aims: as itself, confused, and with own unit 3 at (200, 360) confused.
TEST_F(Targets, EachAimType) {
    // For type 3 the width is the number of draws, with repeats allowed and at least one. For area
    // types it is a distance with a strict limit: at type 7, 401 reaches e2 and 400 does not.
    const struct {
        uint32_t type, width, height;
        const char *plain, *confused, *withTurncoat;
    } cases[] = {
        {1, 0, 0, "e0", "o0", "e0"},
        {2, 0, 0, "e0 e1 e2 e3 e4", "o0 o2 o3 o4", "e0 e1 e2 e3 e4 o3"},
        {3, 4, 0, "e4 e3 e0 e0", "o0 o2 o2 o2", "e4 e1 o3 e1"},
        {3, 0, 0, "e4", "o0", "e4"},
        {4, 0, 0, "o2", "o1", "o2"},
        {5, 0, 0, "o0 o1 o2 o3 o4", "o1", "o0 o1 o2 o3 o4"},
        {6, 3, 0, "o3 o4 o0", "o1", "o3 o4 o0"},  // 88 seconds are left
        {7, 401, 80, "e0 e1 e2", "o0 o2", "e0 e1 e2"},
        {7, 399, 80, "e0 e1", "o0", "e0 e1"},
        {7, 400, 79, "e0 e1", "o0", "e0 e1"},
        {8, 200, 200, "e3 e4", "o0", "e3 e4"},
        {9, 0, 0, "e4", "o4", "e4"},
        {10, 400, 200, "e2 e3 e4", "o2 o3 o4", "e2 e3 e4"},
        {11, 0, 0, "o1", "o1", "o1"},
        {12, 200, 200, "o0 o1 o2", "o1", "o0 o1 o2"},
        {13, 0, 0, "e3", "o2", "e3"},
        {14, 0, 0, "e1", "o3", "o3"},  // the turncoat wins the tie
        {15, 2, 0, "e0 e1", "o0 o2", "e0 e1 o3"},
        {16, 3, 0, "o1 o0 o2", "o1", "o1 o0 o2"},
        {16, 1, 0, "o0", "o1", "o0"},
        {17, 200, 200, "e0 e1", "o0", "e0 e1"},
        {17, 10, 10, "", "", ""},
        {18, 400, 0, "e0 e1", "o0", "e0 e1"},
        {19, 600, 200, "e0 e1", "o0 o2 o3 o4", "e0 e1 o3"},
        {20, 401, 0, "e0 e1 e2", "o0", "e0 e1 e2"},
        {21, 9, 0, "e4", "o4", "e4"},
        {21, 8, 0, "e1", "o0", "e1"},  // the default target: level with the attacker, front row first
        {22, 0, 0, "o0", "o1", "o0"},
        {23, 0, 0, "e1", "o0", "e1"},
    };
    // Against the full 1000 these losses decide the health-based rows: type 4 finds o2 with 300,
    // type 13 finds e3 with 200, or o2 when confused.
    own(2).setCurHP(300);
    own(3).setCurHP(900);
    enemy(1).setCurHP(900);
    enemy(3).setCurHP(200);
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "aim " << row.type << ", width " << row.width);
        EXPECT_EQ(Aim(own(1), row.type, row.width, row.height), row.plain);
        Afflict(own(1), {Flat(Ability::Confusion, 1)});
        EXPECT_EQ(Aim(own(1), row.type, row.width, row.height), row.confused);
        // Removed before the ally is confused, so that each column shows one confusion alone.
        own(1).RemoveAllBufferState();
        Afflict(own(3), {Flat(Ability::Confusion, 1)});
        EXPECT_EQ(Aim(own(1), row.type, row.width, row.height), row.withTurncoat);
        own(3).RemoveAllBufferState();
    }
}

TEST_F(Targets, TheEnemySideAimsTheOtherWay) {
    // The area opens towards the opposing side, so for an enemy it is mirrored.
    EXPECT_EQ(Aim(enemy(1), 17, 200, 200), "o0 o1");
    EXPECT_EQ(Aim(enemy(1), 18, 301), "o0 o1");
    EXPECT_EQ(Aim(enemy(1), 22), "e0");
}

TEST_F(Targets, FallBacks) {
    EXPECT_EQ(Aim(own(1), 4), "o1") << "nobody is wounded";
    EXPECT_EQ(Aim(own(1), 14), "e1");
    enemy(1).setAngerSkillID(1);
    EXPECT_EQ(Aim(own(1), 14), "e0");
    skill(kBlow).attackType = 3;
    EXPECT_EQ(Aim(own(1), 14), "o1");

    skill(kBlow).attackType = 1;
    scene().SetAllHeroDead(eCampType::Enemy);
    EXPECT_EQ(Aim(own(1), 3, 2), "");
    // 484 is the first number after seed 1. An aim without candidates must not draw, or later
    // rolls of a fight would shift.
    EXPECT_EQ(Random::shared().below(10000), 484u) << "no number was drawn";
    // An attacker without a view finds no target, not even itself, which type 11 otherwise
    // returns.
    own(1).setMoveObjectView(nullptr);
    EXPECT_EQ(Aim(own(1), 11), "");
}

TEST_F(Targets, SplashWidensOnlyNormalAttacks) {
    // Splash turns the single target of type 1 into an area of the skill's own size; the anger
    // skill has the same size and still hits one.
    Afflict(own(0), {Flat(Ability::Splash, 1)});
    EXPECT_EQ(Aim(own(0), 1, 200, 200), "e0 e1");
    skill(kAngerSkill).aimWidth = skill(kAngerSkill).aimHeight = 200;
    EXPECT_EQ(Names(Scene::FindAimObjArray(&own(0), &skill(kAngerSkill))), "e0");
}

}  // namespace
