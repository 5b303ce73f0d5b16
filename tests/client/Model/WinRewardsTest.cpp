/*
 * Checks how experience gained in battle turns into levels, for the role and for a hero, on small
 * level tables built by the fixture. The role's result is read from the returned progress, while
 * the hero's is read back from the hero itself after the gain.
 */
#include "View/BattleResult/WinRewards.h"
#include "tests/client/Model/ModelTest.h"

namespace {

// Levels 50, 51 and 52 take 100, 200 and 400 experience, for the role and for heroes; there is no level 53.
class WinRewards : public ModelTest {
protected:
    WinRewards() {
        // The need doubles with each level, so using the wrong level's row gives a different
        // result.
        for (uint32_t level = 50, needed = 100; level <= 52; ++level, needed *= 2) {
            _tagRES_PLAYER row{};
            row.expNeeded = needed;
            AddRow(tables().player(), level, row);
            AddRow(tables().hero_upgrade(), level, {level, needed});
        }
    }
};

TEST_F(WinRewards, TheRoleCrossesSeveralLevelsAndStopsAtTheLast) {
    struct Case {
        uint32_t exp, gain;
        int level, percent;
    };
    // From 50, a gain of 350 makes 400; levels 50 and 51 use up 300, and 100 of 400 is 25 percent.
    // With UINT32_MAX a 32-bit sum would wrap to 49, so the expected full bar also guards against
    // overflow.
    for (const Case& c : {Case{10, 15, 50, 25}, {90, 10, 51, 0}, {50, 350, 52, 25}, {50, UINT32_MAX, 52, 100}}) {
        const ExpProgress after = GainRoleExp(50, c.exp, c.gain).after;
        EXPECT_EQ(std::pair(+after.level, after.Percent()), std::pair(c.level, c.percent)) << "gain " << c.gain;
    }
}

TEST_F(WinRewards, AHeroLevelsUpToTheLimitAndThenFillsItsBar) {
    struct Case {
        const char* what;
        uint8_t level;
        uint32_t exp, gain, limit;
        std::tuple<int, uint32_t, bool> levelExpFull;
    };
    // From level 50, 10 + 300 pays 100 and 200 and keeps 10. From 51, 450 pays 200 and the other
    // 250 is dropped. At the limit 390 + 50 is capped at 400.
    const Case cases[] = {
        {"within a level", 50, 10, 30, 52, {50, 40, false}},
        {"two levels", 50, 10, 300, 52, {52, 10, false}},
        {"one below the limit, the surplus is lost", 51, 150, 300, 52, {52, 0, false}},
        {"at the limit", 52, 390, 50, 52, {52, 400, true}},
        {"no gain, no level", 50, 100, 0, 52, {50, 100, false}},
    };
    Hero& hero = *Own(kWarrior);
    for (const Case& c : cases) {
        // One hero serves all cases, so level and experience are both set anew before each gain.
        hero.SetLevel(c.level);
        hero.SetExp(c.exp);
        const bool full = GainHeroExp(hero, c.gain, c.limit).full;
        EXPECT_EQ(std::tuple(+hero.GetLevel(), hero.GetExp(), full), c.levelExpFull) << c.what;
    }
}

}  // namespace
