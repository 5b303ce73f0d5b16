/*
 * Drives a running client through two kinds of announcement, one for a hero gained and one for a
 * rise in level. The tests change the sandbox role or push a message from the server, wait for the
 * window, then read and touch its widgets by tag. Level and experience are set before the world is
 * entered, so that the later gain starts from known numbers.
 */
#include "Model/Protocol/SyncReplies.h"
#include "tests/support/InWorld.h"

namespace {
using Announcements = testing_support::InWorld;

TEST_F(Announcements, ANewHeroAndADuplicateAreShown) {
    enum Tag { kConfirm = 1, kFigure = 2, kConversion = 5, kName = 24 };
    enterWorld();
    role().grant(209000);
    wait("GotHeroView");
    EXPECT_EQ(text("GotHeroView", kName), "Lumi Starfall");
    EXPECT_FALSE(widget("GotHeroView", kConversion).isVisible());
    for (int move = 0; move < 4; ++move) tap("GotHeroView", kFigure);
    run(2);
    shot("got-hero");
    tap("GotHeroView", kConfirm);
    EXPECT_FALSE(isShowing("GotHeroView"));

    server().push(MSG_CG_HERO_2SOUL_G2C{.heroId = 3000001});
    run(1);
    EXPECT_FALSE(isShowing("GotHeroView")) << "an item is no hero";
    server().push(MSG_CG_HERO_2SOUL_G2C{.heroId = 238000});
    wait("GotHeroView");
    EXPECT_THAT(text("GotHeroView", kConversion), testing::ContainsRegex("3-star.* 32 soul stones"));
    run(0.3F);
    shot("got-hero-converted");
}

TEST_F(Announcements, ALevelUpComparesTheLevelsAndTellsWhatTheNewOneUnlocks) {
    enum Tag { kOldLevel = 41, kOldLimit = 43, kNewLevel = 51, kNewLimit = 53, kUnlock = 62, kClose = 72 };
    role().level = 6;
    role().exp = 0;
    enterWorld();
    // One grant crosses two levels, so a single window has to compare the ends: 6 with 8, and 65
    // with 67.
    role().addExp(25 + 29);
    wait("PlayerUpgrade");
    EXPECT_EQ(text("PlayerUpgrade", kOldLevel) + ">" + text("PlayerUpgrade", kNewLevel), "6>8");
    EXPECT_EQ(text("PlayerUpgrade", kOldLimit) + ">" + text("PlayerUpgrade", kNewLimit), "65>67");
    EXPECT_THAT(text("PlayerUpgrade", kUnlock), testing::HasSubstr("merchant"));
    run(0.5F);
    shot("level-up");
    tap("PlayerUpgrade", kClose);

    role().addExp(34);
    wait("PlayerUpgrade");
    EXPECT_FALSE(widget("PlayerUpgrade", kUnlock).isShowing());
    tap(30, 320);
    EXPECT_FALSE(isShowing("PlayerUpgrade"));
}

}  // namespace
