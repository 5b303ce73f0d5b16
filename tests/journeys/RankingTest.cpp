// The rankings: the arena's places, and every role by power, level and VIP level, with a card for each player.

#include "Model/Protocol/Ranking.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Ranking/RankingListManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Home/TownBuildings.h"
#include "sandbox/World.h"
#include "sandbox/features/Arena.h"
#include "sandbox/features/Faction.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"
#include "tools/drive/Sight.h"

namespace {

constexpr const char* kList = "RankingListView";
constexpr const char* kRow = "RankingCellView";
constexpr const char* kCard = "RankingInfoView";
enum GuildCardTag { kGuildName = 5617 };
enum ListTag { kTitle = 12, kPrevious = 14, kNext = 15, kFaction = 5495 };
// A row shows either its medal or its place number: medals for the first three, numbers from the
// fourth on.
enum RowTag { kPlace = 11, kName = 14, kValue = 15, kMedal = 17 };
enum CardTag { kRoleLevel = 113, kCardName = 114, kArenaPlace = 115, kPower = 118, kLevel = 120, kVip = 122 };
enum Other { kTitleBack = 61 };

class Rankings : public testing_support::InWorld {};

TEST_F(Rankings, OpenAtTheServersLevelOnly) {
    // One level short of the 15 that the message names.
    role().level = 14;
    enterWorld();
    tap("HomePageView", kBuildingRankings);
    EXPECT_TRUE(sees("Opens at level 15."));
    run(1);
    EXPECT_FALSE(isShowing(kList));
    // The client itself turns the player away, so neither kind of list may have been asked for.
    EXPECT_TRUE(server().requests<MSG_CW_RANKINGLIST_C2W>().empty());
    EXPECT_TRUE(server().requests<MSG_CW_RANKINGLIST_FACTION_C2W>().empty());
}

TEST_F(Rankings, PageThroughTheListsAndReadASecondPlayersCard) {
    // A second connection to the same server. The reference it yields is the server's own role, so
    // changes to it are what the rankings later report.
    testing_support::WireClient second(server());
    sandbox::Role& other = second.enter("second", "second1");
    other.level = 58;
    other.raiseVipTo(15);  // above any of the world's roles
    sandbox::LineUp defence{};
    size_t position = 0;
    for (const auto& row : server().world().tables.summonlist()) {
        // Takes the first kTeamSize heroes of the summon list. Indexing other.heroes creates those
        // the role does not own yet, and each goes into the next free position, so the card has a
        // full team to show.
        if (position == kTeamSize) break;
        sandbox::HeroState& hero = other.heroes[row.heroId];
        hero.level = 50;
        defence[position++] = row.heroId;
    }
    other.lineUps[TEAM_TYPE::Defence] = defence;
    // Second place puts this player in row 1 of the arena list, since rows count from 0.
    sandbox::setArenaPlace(server().world(), other.id, 2);
    role().level = 15;
    enterWorld();

    tap("HomePageView", kBuildingRankings);
    wait(kList);
    // The list window opens before its rows arrive; they are read only once the waiting view has
    // gone.
    waitGone("TimeLostView");
    run(0.5F);
    // The rankings hide the title panel while they are open. The end of the test checks that it
    // comes back.
    EXPECT_FALSE(GuiMgr::Find<TitleUILayer>()->getTitlePanel()->isVisible());
    EXPECT_EQ(text(kList, kTitle), "Arena Ranking");
    for (size_t row = 0; row < 3; ++row) {
        EXPECT_TRUE(widget(kRow, kMedal, row).isShowing()) << row;
        EXPECT_FALSE(widget(kRow, kPlace, row).isShowing()) << row;
    }
    EXPECT_EQ(text(kRow, kPlace, 3), "4");
    EXPECT_EQ(text(kRow, kName, 1), other.name);
    shot("ranking-arena");

    // Together with the arena list shown at first these are all four pages, so the button for the
    // next one must vanish after the last.
    for (const char* title : {"Power Ranking", "Level Ranking", "VIP Ranking"}) {
        tap(kList, kNext);
        run(0.3F);
        EXPECT_EQ(text(kList, kTitle), title);
    }
    EXPECT_FALSE(widget(kList, kNext).isShowing());
    EXPECT_EQ(text(kRow, kName, 0), other.name);
    EXPECT_EQ(text(kRow, kValue, 0), "VIP:15");
    shot("ranking-vip");

    // The second player's card: what the sandbox holds of that role.
    tapInstance(kRow, 0);
    wait(kCard);
    waitGone("TimeLostView");
    run(0.5F);
    EXPECT_EQ(text(kCard, kCardName), other.name);
    EXPECT_EQ(text(kCard, kRoleLevel), "58");
    EXPECT_EQ(text(kCard, kVip), "15");
    EXPECT_EQ(text(kCard, kArenaPlace), "2");
    // The card's power is that of the defence team, worked out by the server from the heroes set
    // above.
    EXPECT_EQ(text(kCard, kPower), std::to_string(other.lineUpPower(TEAM_TYPE::Defence)));
    EXPECT_EQ(drive::findByClass("HeroHeadView", &widget(kCard, 1)).size(), kTeamSize);
    shot("ranking-card");
    tapInstance(kCard);
    waitGone(kCard);

    // Paging ended on the VIP list, so three steps back reach the arena list, where the button for
    // the previous page vanishes.
    for (const char* title : {"Level Ranking", "Power Ranking", "Arena Ranking"}) {
        tap(kList, kPrevious);
        run(0.3F);
        EXPECT_EQ(text(kList, kTitle), title);
    }
    EXPECT_FALSE(widget(kList, kPrevious).isShowing());

    // The world's guilds, the highest first; a row opens the guild's card.
    tap(kList, kFaction);
    run(0.5F);
    const auto& guilds = sandbox::factions(server().world()).byId;
    // Has to stop the test here: the largest element of an empty map would be its end, which must
    // not be read below.
    ASSERT_FALSE(guilds.empty());
    // Compares levels first and building progress only between equal levels: level 5 with progress
    // 10 stands above level 4 with progress 900.
    const auto top = std::ranges::max_element(
        guilds, {}, [](const auto& entry) { return std::pair(entry.second.level, entry.second.buildProgress); });
    EXPECT_EQ(text(kRow, kName, 0), top->second.name);
    shot("ranking-factions");
    tapInstance(kRow, 0);
    wait("FactionRankingInfoView");
    run(0.5F);
    EXPECT_EQ(text("FactionRankingInfoView", kGuildName), top->second.name);
    shot("faction-card");
    tapInstance("FactionRankingInfoView");
    waitGone("FactionRankingInfoView");

    tap("PlayerHeadView", kTitleBack);
    waitGone(kList);
    EXPECT_TRUE(GuiMgr::Find<TitleUILayer>()->getTitlePanel()->isVisible());
    // Closing the window also empties the lists held by the manager; the power list was filled
    // while paging.
    EXPECT_EQ(RankingListManager::singleton()->GetSize(RankingList_Type::FightPower), 0u);
    EXPECT_TRUE(isShowing("HomePageView"));
}

// The card keeps its own copy of the touched entry: a list that grows before the team comes leaves it as it was.
TEST_F(Rankings, ACardOutlivesTheListThatItWasTouchedIn) {
    testing_support::WireClient second(server());
    sandbox::Role& other = second.enter("second", "second1");  // not in the arena
    other.level = 58;
    other.raiseVipTo(15);
    role().level = 15;
    enterWorld();
    tap("HomePageView", kBuildingRankings);
    wait(kList);
    waitGone("TimeLostView");
    // Three pages on from the arena lies the VIP list, which this player leads with VIP 15.
    for (int page = 0; page < 3; ++page) tap(kList, kNext);
    run(0.3F);
    ASSERT_EQ(text(kRow, kName, 0), other.name);

    // Holds back the team, so the card is still waiting for it when the list beneath changes.
    server().withhold(MSG_CW_RANKINGLIST_TEAMINFO_C2W::kKey);
    tapInstance(kRow, 0);
    run(0.2F);
    MSG_CW_RANKINGLIST_W2C more;
    // The head's count must agree with the records appended below.
    more.count = 200;
    more.listType = RankingList_Type::Vip;
    MessageBuilder pushed(more);
    // Adds roles 9000 to 9199 to the list that is open. A card that merely pointed into the list
    // could now show another entry or read freed memory.
    for (uint32_t i = 0; i < more.count; ++i) pushed.Append(RankingListPacket{.id = 100 + i, .roleId = 9000 + i});
    server().push(pushed.Bytes());
    run(0.2F);
    // Lets the withheld team through, and only now can the card be filled.
    server().release();
    wait(kCard);
    waitGone("TimeLostView");
    EXPECT_EQ(text(kCard, kCardName), other.name);
    EXPECT_EQ(text(kCard, kVip), "15");
    EXPECT_EQ(text(kCard, kLevel), "58");
    // The role has no arena place, and the card says so with this text instead of a number.
    EXPECT_EQ(text(kCard, kArenaPlace), "5000+");
}

}  // namespace
