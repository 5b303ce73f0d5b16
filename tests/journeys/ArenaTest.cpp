// The arena: a challenge between two players, its records and replays, the day's challenges, and the ranking.

#include "Model/Protocol/Arena.h"
#include "Common/Format.h"
#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Chat.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Replay.h"
#include "Model/Protocol/SocialRecords.h"
#include "Model/Protocol/Store.h"
#include "View/Arena/ArenaPopups.h"
#include "View/Arena/ArenaView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/GuideStep.h"
#include "View/Home/TitleUILayer.h"
#include "View/Home/TownBuildings.h"
#include "View/Widgets/HeroHeadView.h"
#include "sandbox/World.h"
#include "sandbox/features/Arena.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"
#include "tools/drive/Sight.h"

namespace {

constexpr const char* kArena = "ArenaView";
enum ArenaTag {
    kEditDefence = 17,
    kPlace = 21,
    kRules = 22,
    kRanking = 23,
    kBest = 25,
    kRecords = 26,
    kLeft = 31,
    kCooldown = 32,
    kRefresh = 33,
    kFirstCard = 34,
    kBuy = 40,
    // The three cards use the same tags ten apart: the names are 341, 351 and 361, the challenge
    // buttons 344, 354 and 364.
    kFirstName = 341,
    kFirstChallenge = 344,
    kClear = 5020,
};
enum NewPlaceTag { kOldPlace = 115, kNewPlace = 117, kRise = 119, kDiamonds = 121 };
enum RecordTag { kPlaceLine = 12, kResultLine = 14, kNameLine = 131, kShare = 5657, kReplay = 5659 };
enum ShareTag { kWorld = 5667 };
// The amounts of the band lie two tags apart, at 221, 223 and 225.
enum RulesTag { kRulesClose = 12, kBand = 111, kFirstAmount = 221 };
enum RankingTag { kRankingClose = 13, kCellRank = 11 };
enum TeamTag { kTeamName = 2, kTeamPlace = 3, kTeamPower = 4, kFirstHero = 5 };
enum Other { kTeamFight = 27, kLeaveWin = 6, kTitleBack = 61, kGuideArea = 2 };
enum TaskTag { kTaskName = 3, kTaskGoto = 260 };
enum PopTag { kPopCancel = 12, kPopOk = 13, kPopQuestion = 14 };
enum Text : uint32_t { kCoolingDown = 10753, kEscorting = 11018 };

constexpr uint32_t kSecondHero = 212000;

// Adds to the world the moves that the arena tests repeat. Both openArena and winChallenge work by
// touch, so the world must have been entered, and winChallenge also needs the arena on top.
class Arena : public testing_support::InWorld {
protected:
    sandbox::World& world() { return server().world(); }

    // Starts from the town and returns once the loading notice is gone, so that the next touch
    // reaches the arena itself.
    void openArena() {
        drag(100, 420, 600, 420);
        run(0.2F);
        tap("HomePageView", kBuildingArena);
        wait(kArena);
        waitGone("TimeLostView");
    }

    // A second player with one hero in defence.
    sandbox::Role& enterSecond(testing_support::WireClient& second) {
        sandbox::Role& other = second.enter("second", "second1");
        // One hero alone makes a weak defence, which the tests rely on to win, and it gives the
        // role something to be fought with.
        other.lineUps[TEAM_TYPE::Defence] = {kSecondHero};
        return other;
    }

    // Takes the card from 0 to 2 and fights with the line-up that is already filled in. It waits
    // for the win view only, so a lost battle ends in a failed wait after 120 and never passes as
    // a win.
    void winChallenge(int slot) {
        tap(kArena, kFirstChallenge + 10 * slot);
        wait("TeamInfoView");
        tap("TeamInfoView", kTeamFight);
        wait("FightWinView", 120);
        tap("FightWinView", kLeaveWin);
        wait(kArena);
    }
};

TEST_F(Arena, AWinOverABetterPlaceSwapsTheTwoPlayersAndBothRememberTheFight) {
    testing_support::WireClient second(server());
    sandbox::Role& other = enterSecond(second);
    // The places are chosen so that the two players meet: from 12 the ladder offers 11, 10 and 9,
    // and the best of them is on the first card, so card 0 is the second player.
    sandbox::setArenaPlace(world(), role().id, 12);
    sandbox::setArenaPlace(world(), other.id, 9);
    // With no best place on record, opening the arena has to take the present one, 12, as the
    // best.
    role().value(eUSERWORDVAL_TYPE::BestArenaPlace) = 0;
    enterWorld();
    openArena();
    EXPECT_EQ(text(kArena, kPlace), "12");
    EXPECT_EQ(text(kArena, kBest), "12");
    EXPECT_EQ(text(kArena, kLeft), "5/5");
    EXPECT_EQ(text(kArena, kFirstName), other.name);  // the best of the three places above
    EXPECT_FALSE(widget(kArena, kCooldown).isShowing());
    shot("arena");

    // Read before the fight, since the prize for the new best place is added to it and is checked
    // on the client and on the server below.
    const uint32_t diamonds = role().diamonds;
    winChallenge(0);
    wait("ArenaPKNewPlaceView");
    EXPECT_EQ(text("ArenaPKNewPlaceView", kOldPlace), "12");
    EXPECT_EQ(text("ArenaPKNewPlaceView", kNewPlace), "9");
    // The rise is the difference of the two places, 12 - 9 = 3.
    EXPECT_EQ(text("ArenaPKNewPlaceView", kRise), "3");
    const uint32_t prize = std::stoul(text("ArenaPKNewPlaceView", kDiamonds));
    EXPECT_GT(prize, 0u);
    shot("arena-new-place");
    tapInstance("ArenaPKNewPlaceView");
    waitGone("ArenaPKNewPlaceView");
    waitGone("TimeLostView");

    EXPECT_EQ(text(kArena, kPlace), "9");
    EXPECT_EQ(text(kArena, kBest), "9");
    EXPECT_EQ(text(kArena, kLeft), "4/5");
    EXPECT_TRUE(widget(kArena, kCooldown).isShowing());
    // Only the minutes are compared, because the wait has already begun to run down from ten
    // minutes when the text is read.
    EXPECT_EQ(text(kArena, kCooldown).substr(0, 3), "09:");
    EXPECT_EQ(Player::singleton()->GetRoleToken(), diamonds + prize);
    EXPECT_EQ(role().diamonds, diamonds + prize);
    EXPECT_EQ(sandbox::arenaPlace(world(), role().id), 9u);
    EXPECT_EQ(role().value(eUSERWORDVAL_TYPE::BestArenaPlace), 9u);
    // Each side counts the wait down by itself.
    EXPECT_NEAR(role().value(eUSERDWORDVAL_TYPE::ArenaCooldown),
                Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::ArenaCooldown), 5);
    shot("arena-after-win");

    tap(kArena, kFirstChallenge);
    EXPECT_TRUE(sees(GetMSG(kCoolingDown)));
    EXPECT_FALSE(isShowing("TeamInfoView"));

    // Once the wait is over, a second win: over place 8, the last of the three above 9.
    role().value(eUSERDWORDVAL_TYPE::ArenaCooldown) = 0;
    role().sync();
    run(1);
    // The name is read before the fight, because the cards are dealt anew from the new place
    // afterwards. Tag 341 + 20 is the third card, which holds place 8 when 9 is the own place.
    const std::string eighth = text(kArena, kFirstName + 20);
    winChallenge(2);
    wait("ArenaPKNewPlaceView");
    tapInstance("ArenaPKNewPlaceView");
    waitGone("ArenaPKNewPlaceView");
    waitGone("TimeLostView");
    EXPECT_EQ(text(kArena, kPlace), "8");

    // The loser stands where the winner stood, and its record names the winner.
    EXPECT_EQ(second.ask(MSG_CW_ARENA_MYRANKING_C2W{{{}, other.id}}), "55/10");
    EXPECT_EQ(+second.last<MSG_CW_ARENA_MYRANKING_W2C>()->place, 12u);
    EXPECT_EQ(second.ask(MSG_CW_ARENA_PKREPORT_C2W{{{}, other.id}}), "55/19");
    const auto list = second.last<MSG_CW_ARENA_PKREPORT_W2C>();
    const auto records = list.Records<_tagCLIENT_PKREPORT_INFO_PACKET>(list->count);
    const std::vector reports(records.begin(), records.end());
    // Only the first fight was against this player, so there is a single report although the
    // winner has two.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].opponentName.str(), role().name);
    EXPECT_EQ(+reports[0].place, 12u);
    EXPECT_EQ(+reports[0].won, 0u);
    // The record is told from the loser's side: it did not win, and it was not the one who
    // challenged.
    EXPECT_EQ(reports[0].challenger, 0);
    EXPECT_EQ(reports[0].hasReplay, 1);

    // The own record: the newest on top, with its replay and a way to share it.
    tap(kArena, kRecords);
    wait("ArenaRecordView");
    run(0.5F);
    // Instance 0 is the newest fight, the win over place 8; instance 1 is the older win over the
    // second player.
    EXPECT_EQ(text("ArenaRecordCellView", kNameLine, 0), eighth);
    EXPECT_EQ(text("ArenaRecordCellView", kPlaceLine, 0), " You rose to place 8.");
    EXPECT_EQ(text("ArenaRecordCellView", kNameLine, 1), other.name);
    EXPECT_EQ(text("ArenaRecordCellView", kPlaceLine, 1), " You rose to place 9.");
    shot("arena-records");
    // Shares the older record on purpose, since that fight is also in the second player's reports
    // and the two replay ids can be compared.
    tap("ArenaRecordCellView", kShare, 1);
    wait("ArenaShareView");
    run(0.5F);
    shot("arena-share");
    tap("ArenaShareView", kWorld);
    waitGone("ArenaShareView");
    const auto chats = server().requests<MSG_CG_MSG_CHAT_C2G>();
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(+chats[0].linkType, static_cast<uint32_t>(eCHATMSG_LINK_TYPE::Replay));
    EXPECT_EQ(+chats[0].linkId, +reports[0].replayId);
    EXPECT_EQ(+chats[0].chatType, static_cast<uint32_t>(eCHATMSG_TYPE::World));
    // The share reaches the other player as a world line that links the replay.
    EXPECT_EQ(second.hear(), "21/9");
    EXPECT_EQ(+second.last<MSG_CG_MSG_CHAT_RECEIVE_G2C>()->linkArg, +reports[0].replayId);

    tap("ArenaRecordCellView", kReplay, 1);
    // The scene type is awaited first, so that the fight and win views after it are known to
    // belong to the replay and not to a new challenge.
    waitUntil("the replay", [] { return Scene::singleton()->getSceneType() == eSceneType::Replay; });
    wait("FightSceneView", 20);
    wait("FightWinView", 120);
    tap("FightWinView", kLeaveWin);
    // The replay must lead back to the list of records it was started from, with the arena still
    // beneath it.
    wait("ArenaRecordView");
    EXPECT_TRUE(isShowing(kArena));

    // The other side asks for the same record.
    EXPECT_EQ(second.ask(MSG_CG_ARENA_REQUEST_PKDATA_C2G{{}, other.id, reports[0].replayId}), "32/24");
    const ReplayResult result = second.last<MSG_CG_ARENA_REQUEST_PKDATA_G2C>()->result;
    EXPECT_EQ(result, ReplayResult::Data);
}

TEST_F(Arena, TheDaysChallengesCanBeBoughtWithExactlyThePriceAndComeBackAtFive) {
    sandbox::Role& player = role();
    // All five challenges are used and three more have been bought, so the next purchase is the
    // fourth of the day.
    player.value(eDAILYSTATE_TYPE::ArenaChallenges) = 5;
    player.value(eDAILYSTATE_TYPE::ArenaChallengePurchases) = 3;
    player.diamonds = 99;
    enterWorld();
    openArena();
    EXPECT_EQ(text(kArena, kLeft), "0/5");
    EXPECT_TRUE(widget(kArena, kBuy).isShowing());
    EXPECT_FALSE(widget(kArena, kRefresh).isShowing());
    EXPECT_FALSE(widget(kArena, kCooldown).isShowing());
    EXPECT_FALSE(dynamic_cast<Widget&>(widget(kArena, kFirstChallenge)).isBright()) << "no challenge is left";
    shot("arena-none-left");

    // 99 diamonds are one short of the fourth purchase's 100.
    tap(kArena, kBuy);
    wait("ComnPopView");
    EXPECT_EQ(text("ComnPopView", kPopQuestion), "Buy one more challenge for 100 diamonds? You have bought 3 today.");
    tap("ComnPopView", kPopOk);
    waitText(GetMSG(Msg::kNotEnoughDiamonds));
    EXPECT_TRUE(server().requests<MSG_CG_STORE_BUY_ARENAPKTIMES_C2G>().empty());
    // The refusal leaves the question open, so it has to be closed by hand before the buy button
    // can be pressed again.
    tap("ComnPopView", kPopCancel);
    waitGone("ComnPopView");

    // One more diamond makes 99 + 1 = 100, exactly the price, and the purchase must leave 0 and
    // not be turned down.
    player.grant(ItemId::kDiamond, 1);
    player.sync();
    run(0.5F);
    tap(kArena, kBuy);
    wait("ComnPopView");
    tap("ComnPopView", kPopOk);
    waitUntil("the purchase", [&] { return text(kArena, kLeft) == "1/5"; });
    EXPECT_TRUE(dynamic_cast<Widget&>(widget(kArena, kFirstChallenge)).isBright());
    EXPECT_EQ(player.diamonds, 0u);
    EXPECT_EQ(Player::singleton()->GetRoleToken(), 0u);
    // The client sends the price it showed along with the request.
    EXPECT_EQ(+server().requests<MSG_CG_STORE_BUY_ARENAPKTIMES_C2G>().at(0).price, 100u);
    EXPECT_EQ(player.value(eDAILYSTATE_TYPE::ArenaChallengePurchases), 4);

    // A wait after the day's first challenge can be cleared for diamonds.
    player.diamonds = 50;
    player.value(eDAILYSTATE_TYPE::ArenaChallenges) = 1;
    player.value(eUSERDWORDVAL_TYPE::ArenaCooldown) = 300;
    player.sync();
    waitUntil("the wait", [&] { return widget(kArena, kClear).isShowing(); });
    // The wait is read from the player with no frame run before the label is compared, so both
    // show the same second: 299 would read 04:59.
    const uint32_t waiting = Player::singleton()->GetDWORDVAL(eUSERDWORDVAL_TYPE::ArenaCooldown);
    EXPECT_EQ(text(kArena, kCooldown), StringWithFormat("%02d:%02d", waiting / 60, waiting % 60));
    tap(kArena, kClear);
    wait("ComnPopView");
    tap("ComnPopView", kPopOk);
    waitGone("ComnPopView");
    waitUntil("the clearing", [&] { return !widget(kArena, kClear).isShowing(); });
    EXPECT_EQ(player.diamonds, 30u);
    EXPECT_EQ(player.value(eUSERDWORDVAL_TYPE::ArenaCooldown), 0u);
    waitUntil("the diamonds", [] { return Player::singleton()->GetRoleToken() == 30; });

    // The defence line-up is the escort's while one runs.
    player.value(eOTHERSTATE_TYPE::EscortKind) = 1;
    // Starting the escort at the present moment makes sure that it is still under way when the
    // defence is touched.
    player.value(eUSERDWORDVAL_TYPE::EscortStartTime) = static_cast<uint32_t>(world().now());
    player.sync();
    run(0.5F);
    tap(kArena, kEditDefence);
    EXPECT_TRUE(sees(GetMSG(kEscorting)));
    EXPECT_FALSE(isShowing("TeamInfoView"));
    player.value(eOTHERSTATE_TYPE::EscortKind) = 0;  // its arrival would pay silver too

    // At 05:00 the day starts again and the place earns its band.
    const uint32_t place = sandbox::arenaPlace(world(), player.id);
    const _tagRES_ARENA_RANKING_GIFT* band = nullptr;
    for (const auto& row : world().tables.arena_reward()) {
        // Takes the first row whose last place is not below the own one. Place 7, for example,
        // passes by a band that ends at 3 and stops at one that ends at 10.
        if (!band && row.lastPlace >= place) band = &row;
    }
    ASSERT_NE(band, nullptr);
    // Leaves a wait running into the new day, which has to be gone by the time the day has started
    // again.
    player.value(eUSERDWORDVAL_TYPE::ArenaCooldown) = 200;
    const uint32_t silver = player.silver;
    constexpr int64_t kDay = 24 * 3600;
    // Seconds since the last 05:00. At 07:00 this is 7200, so the skip is 86400 - 7200 + 60 =
    // 79260 and ends at 05:01 the next morning.
    const int64_t sinceFive = (world().now() - sandbox::World::kDayStartsAtHour * 3600) % kDay;
    skipTime(kDay - sinceFive + 60);
    run(2);
    waitUntil("the new day", [&] { return text(kArena, kLeft) == "5/5"; });
    EXPECT_FALSE(widget(kArena, kCooldown).isShowing());
    EXPECT_EQ(player.value(eUSERDWORDVAL_TYPE::ArenaCooldown), 0u);
    // The first reward of the band is paid in diamonds, on top of the 30 left after the clearing,
    // and the second in silver.
    EXPECT_EQ(player.diamonds, 30u + band->rewards[0].count);
    EXPECT_EQ(player.silver, silver + band->rewards[1].count);
    waitUntil("the rewards", [&] { return Player::singleton()->GetRoleToken() == player.diamonds; });
}

TEST_F(Arena, TheRankingListsAHundredPlacesWithEachTeamAndTheRulesShowTheOwnBand) {
    // Place 7 lies inside the band 4-10, away from both of its ends.
    sandbox::setArenaPlace(world(), role().id, 7);
    enterWorld();
    openArena();

    tap(kArena, kRules);
    wait("ArenaInformation");
    EXPECT_EQ(text("ArenaInformation", kBand), "4-10");
    EXPECT_EQ(text("ArenaInformation", kFirstAmount), "280");
    EXPECT_EQ(text("ArenaInformation", kFirstAmount + 2), "14000");
    EXPECT_EQ(text("ArenaInformation", kFirstAmount + 4), "180");
    run(0.5F);
    shot("arena-rules");
    tap("ArenaInformation", kRulesClose);
    waitGone("ArenaInformation");

    tap(kArena, kRanking);
    wait("AreanRankingListView");
    waitGone("TimeLostView");
    run(0.5F);
    const ArenaManager& arena = *ArenaManager::singleton();
    EXPECT_EQ(arena.GetContestantInRankingSize(), 100u);
    // This lookup counts places from 1, while the cells of the table count from 0: place 4 is in
    // cell 3.
    EXPECT_EQ(arena.GetContestantInRanking(7)->name, role().name);
    EXPECT_FALSE(widget("ArenaRankingCellView", kCellRank, 0).isShowing());  // a medal instead
    EXPECT_EQ(text("ArenaRankingCellView", kCellRank, 3), "4");
    shot("arena-ranking");

    // A player of the world: the team as the sandbox holds it.
    const sandbox::Role& first = *world().findRole(arena.GetContestantInRanking(1)->roleId);
    tapInstance("ArenaRankingCellView", 0);
    wait("ArenaEnmyTeamInfoView");
    EXPECT_EQ(text("ArenaEnmyTeamInfoView", kTeamName), first.name);
    EXPECT_EQ(text("ArenaEnmyTeamInfoView", kTeamPlace), "1");
    // The power is worked out from the role in the sandbox, so the view is compared with the
    // server's own data and not with the message it was sent.
    EXPECT_EQ(text("ArenaEnmyTeamInfoView", kTeamPower), std::to_string(first.lineUpPower(TEAM_TYPE::Defence)));
    shot("arena-ranking-team");
    tapInstance("ArenaEnmyTeamInfoView");
    waitGone("ArenaEnmyTeamInfoView");

    // A filler: its heroes' stars come from "arena_npcdata".
    GuiMgr::Find<AreanRankingListView>()->getAreanRankingTabel()->ScrollTo(99);
    run(0.5F);
    const ArenaContestant& last = *arena.GetContestantInRanking(100);
    // The rest of this part makes sense only for a filler, because the table is looked up by its
    // id.
    ASSERT_TRUE(last.IsNpc());
    const auto* filler = ParserManager::singleton()->Get_RES_ARENANPCDATA_Data(last.id);
    ASSERT_NE(filler, nullptr);
    // Opens the team through the list itself instead of by touch; the argument is the row, one
    // less than the place.
    GuiMgr::Find<AreanRankingListView>()->ShowEnmyInfo(99);
    wait("ArenaEnmyTeamInfoView");
    const HeroHeadView* head = nullptr;
    for (Node* team : drive::findByClass("ArenaEnmyTeamInfoView")) {
        // Searches below the team's window only, since the screens behind it may show heads too.
        // The first head found is enough.
        for (const Node* node : drive::findByClass("HeroHeadView", team)) {
            if (!head) head = dynamic_cast<const HeroHeadView*>(node);
        }
    }
    ASSERT_NE(head, nullptr);
    // The heads may be laid out in another order than the heroes, so the head's hero is looked up
    // by its code. The search stops at kTeamSize if no hero fits, which the assertion turns into a
    // failure.
    size_t position = 0;
    while (position < kTeamSize && last.heroIds[position] != head->getHeadCode()) ++position;
    ASSERT_LT(position, kTeamSize);
    EXPECT_EQ(last.heroes[position].star, filler->heroes[position].stars);
    shot("arena-ranking-filler");
    tapInstance("ArenaEnmyTeamInfoView");
    waitGone("ArenaEnmyTeamInfoView");

    // A team that comes after its list has closed shows nowhere.
    server().withhold(MSG_CW_ARENA_TEAMINFO_C2W::kKey);
    GuiMgr::Find<AreanRankingListView>()->getAreanRankingTabel()->ScrollTo(0);
    run(0.5F);
    tapInstance("ArenaRankingCellView", 0);
    run(0.2F);
    tap("AreanRankingListView", kRankingClose);
    waitGone("AreanRankingListView");
    // The late answer now arrives with the list gone. Running on for a moment gives a window that
    // should not open the chance to show itself.
    server().release();
    run(1);
    EXPECT_FALSE(isShowing("ArenaEnmyTeamInfoView"));
    EXPECT_TRUE(isShowing(kArena));
}

TEST_F(Arena, TheGuideLeadsARoleOfLevelTenIntoTheArenaAndBackLeadsHome) {
    // The level and the guide's progress belong to the role on the server and are set before the
    // world is entered, since the guide appears right after that.
    sandbox::Role& rookie = newRole();
    rookie.level = 10;
    rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_FUNCTION_OPEN, 1);  // past the first shop
    enterWorld();
    wait("NewbieGuideUI");
    shot("arena-guide");
    tap("NewbieGuideUI", kGuideArea);
    wait(kArena);
    waitGone("TimeLostView");
    EXPECT_EQ(rookie.guideProgress(NEWBIE_GUIDE_TYPE_FUNCTION_OPEN), 2) << "the peach garden's step comes next";
    // A new role has no place set by the test, so one must have been given to it on the way into
    // the arena; 0 would mean none.
    EXPECT_NE(sandbox::arenaPlace(world(), rookie.id), 0u);
    EXPECT_EQ(text(kArena, kPlace), std::to_string(sandbox::arenaPlace(world(), rookie.id)));

    tap("PlayerHeadView", kTitleBack);
    waitGone(kArena);
    EXPECT_TRUE(isShowing("HomePageView"));
}

TEST_F(Arena, ATaskOfChallengesGoesToTheArena) {
    enterWorld();
    tap("TitleUILayer", TitleUILayer::kMenuButton);
    tap("TitleUILayer", TitleUILayer::kDailyTasks);
    wait("TaskView");
    run(0.5F);
    // taskInSight finds which of the task bars carries this name, and that bar's own button is the
    // one touched.
    tap("TaskBar", kTaskGoto, taskInSight("Arena Contender"));
    wait(kArena);
    waitGone("TimeLostView");
    // Following a task closes the task window, so the back button leads from the arena straight to
    // the town.
    EXPECT_FALSE(isShowing("TaskView"));
    tap("PlayerHeadView", kTitleBack);
    waitGone(kArena);
    EXPECT_TRUE(isShowing("HomePageView"));
}

TEST(ArenaPlaces, BeyondFiveThousandOrNoneReadsFiveThousandPlus) {
    // The pairs stand on both sides of the limit: 5000 is still shown as a number, 5001 is the
    // first that is not, and 0 stands for having no place.
    const std::pair<uint32_t, const char*> cases[] = {{0, "5000+"},   {1, "1"},        {4999, "4999"},
                                                      {5000, "5000"}, {5001, "5000+"}, {6000, "5000+"}};
    for (const auto& [place, shown] : cases) EXPECT_EQ(ArenaPlaceText(place), shown) << place;
}

TEST(ArenaRecords, AreOrderedByTheHighWordOfTheirTimeThenTheLow) {
    const auto at = [](uint32_t high, uint32_t low) {
        _tagCLIENT_PKREPORT_INFO_PACKET report;
        report.timeHigh = high;
        report.timeLow = low;
        return report;
    };
    EXPECT_TRUE(ArenaRecordView::LessTime(at(1, 5), at(1, 6)));
    EXPECT_FALSE(ArenaRecordView::LessTime(at(1, 6), at(1, 5)));
    // The high word decides alone when it differs, however large the low word of the earlier time
    // is.
    EXPECT_TRUE(ArenaRecordView::LessTime(at(1, 0xFFFFFFFF), at(2, 0)));
    EXPECT_FALSE(ArenaRecordView::LessTime(at(2, 0), at(1, 0xFFFFFFFF)));
    // Equal times are not less than each other, as an order used for sorting requires.
    EXPECT_FALSE(ArenaRecordView::LessTime(at(3, 3), at(3, 3)));
}

// The three places offered: those just above, and for the top three the first four but their own.
TEST_F(Arena, TheLadderOffersTheNextBetterPlaces) {
    testing_support::WireClient second(server());
    sandbox::Role& other = enterSecond(second);
    // Moves the second player to the place and asks for its opponents, returning their ranks in
    // the order of the message. No screen is needed, as the whole exchange runs over the wire.
    const auto offered = [&](uint32_t place) {
        sandbox::setArenaPlace(world(), other.id, place);
        EXPECT_EQ(second.ask(MSG_CW_ARENA_CHALLENGELIST_C2W{{{}, other.id}}), "55/1");
        const auto list = second.last<MSG_CW_ARENA_CHALLENGELIST_W2C>();
        std::vector<uint32_t> places;
        for (const ArenaContestantPacket& opponent : list->opponents) places.push_back(opponent.rank);
        return places;
    };
    EXPECT_EQ(offered(40), (std::vector<uint32_t>{39, 38, 37}));  // the best comes last, for the first slot
    EXPECT_EQ(offered(4), (std::vector<uint32_t>{3, 2, 1}));
    // Near the top there are not three better places, so the first four are offered without the
    // own one: at 2 that leaves 4, 3 and 1.
    EXPECT_EQ(offered(2), (std::vector<uint32_t>{4, 3, 1}));
    EXPECT_EQ(offered(1), (std::vector<uint32_t>{4, 3, 2}));
    EXPECT_EQ(sandbox::arenaLadderSize(world()), server().world().population().size() + 80 + 1);
}

}  // namespace
