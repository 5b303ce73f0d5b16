// Other players beside the game: the world's population, and a second player on a wire client.

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Team/Team.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

namespace {

enum HeadTag { kName = 52, kLevel = 53, kVip = 54 };

using OtherPlayers = testing_support::InWorld;

// The card's power, as the client's own heroes work it out from the form in which other players' heroes travel.
uint32_t PowerShownFor(const sandbox::Role& role) {
    uint32_t power = 0;
    for (const uint32_t heroId : role.lineUps.at(TEAM_TYPE::Defence)) {
        if (heroId == 0) continue;
        Hero hero;
        hero.Init();
        hero.SerializeInfo(ConvertHeroRecord<_tagSERVER_HERO_INFO>(role.heroes.at(heroId).record(heroId)));
        power += hero.GetFightPower();
    }
    return power;
}

bool IsFromTheNameTable(const std::string& name) {
    const auto& names = ParserManager::singleton()->player_name();
    for (const auto& first : names) {
        for (const auto& second : names) {
            if (std::string(first.firstPart) + std::string(second.secondPart) == name) return true;
        }
    }
    return false;
}

TEST_F(OtherPlayers, ASecondPlayerReadsTheCardsOfTheVeteranAndOfTheWorldsRolesAsTheClientShowsThem) {
    enterWorld();
    testing_support::WireClient second(server());
    const uint32_t ownId = second.enter("second", "second1").id;
    const int64_t entered = server().world().now();
    const auto cardOf = [&](uint32_t roleId) {
        EXPECT_EQ(second.ask(MSG_CG_CHAR_CURDETAILINFO_C2G{{}, ownId, roleId}), "8/18");
        return *second.last<MSG_CG_CHAR_CURDETAILINFO_G2C>();
    };

    // The role that the game plays, as its title bar and line-up show it.
    const sandbox::Role& veteran = role();
    const auto card = cardOf(veteran.id);
    EXPECT_EQ(text("PlayerHeadView", kName), veteran.name);
    EXPECT_EQ(text("PlayerHeadView", kLevel), std::to_string(card.level));
    EXPECT_EQ(text("PlayerHeadView", kVip), std::to_string(card.vipLevel));
    EXPECT_EQ(+card.fightPower, Team::singleton()->GetFightValue(TEAM_TYPE::Defence));
    EXPECT_GT(+card.fightPower, 0u);

    // Those of the world, strongest and weakest.
    std::vector<sandbox::Role*> population = server().world().population();
    ASSERT_FALSE(population.empty());
    std::ranges::sort(population, {},
                      [](const sandbox::Role* other) { return other->lineUpPower(TEAM_TYPE::Defence); });
    for (const sandbox::Role* other : {population.front(), population.back()}) {
        SCOPED_TRACE(other->name);
        EXPECT_TRUE(IsFromTheNameTable(other->name));
        const auto seen = cardOf(other->id);
        EXPECT_EQ(+seen.level, other->level);
        EXPECT_EQ(+seen.vipLevel, other->vipLevel());
        EXPECT_EQ(+seen.fightPower, PowerShownFor(*other));
    }
    EXPECT_GT(PowerShownFor(*population.back()), PowerShownFor(*population.front()));

    // Both players live on the journey's clock: a minute of the game brings the second its heartbeat too.
    run(61);
    EXPECT_EQ(second.hear(), "6/1");
    EXPECT_EQ(+second.last<MSG_CG_HEARTBEAT_G2C>()->serverTime, entered + 60);
    EXPECT_TRUE(isShowing("HomePageView"));
}

}  // namespace
