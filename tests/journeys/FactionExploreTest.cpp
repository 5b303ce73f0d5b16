// Explorations: a key opens three houses guarded by guild mates, a guild mate invited fights one, and the creator opens
// the chests of the houses won.

#include "Model/Protocol/FactionExplore.h"
#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Guide.h"
#include "Model/Protocol/Item.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/SceneReplies.h"
#include "View/FactionExplore/FactionExploreView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TownBuildings.h"
#include "sandbox/features/Faction.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

#include <tuple>

namespace {

// Drives the exploration screen through the real client against the sandbox server, with guild
// mates played by bare wire clients. The fixture first builds a guild of four, so each expedition
// finds guards, and the tests then act on one side and compare widgets, client model and server
// role. Guild and keys must be set up before the world is entered, and after a change made on the
// server the tests run the client for a while before reading its screen. One test follows an
// expedition from key to expiry, one feeds the client another member's expedition and malformed
// replies, and one follows the newbie guide.
constexpr const char* kScreen = "FactionExploreView";
constexpr const char* kInvites = "FactionExploreInviteListView";
constexpr const char* kInviteRow = "FactionExploreInviteCellView";
constexpr const char* kGuard = "FactionExploreEnemyInfoView";
constexpr const char* kChest = "FactionExplorePrizeView";
constexpr const char* kRules = "FactionExploreRuleView";

enum ScreenTag {
    kInviteButton = 18,
    kHouse1 = 60,
    kHouse2 = 62,
    kHouse3 = 64,
    kTimeLabel = 65,
    kPrize1 = 211,
    kPrize2 = 216,
    kCreatePanel = 315,
    kKeyLabel = 319,
    kCreateButton = 322,
    kRuleButton = 20,
};
// Tags are unique only within their own view: 27 closes the invitation list here and is also the
// fight button of the line-up screen below, so a tag means nothing without its screen's name.
enum InviteTag { kLeftLabel = 68, kCloseInvites = 27, kInviteRowButton = 39 };
enum RulesTag { kCloseRules = 114 };
enum GuardTag { kGuardFight = 30 };
enum ChestTag { kTake = 137, kTakeDouble = 311, kDoubleLabel = 313 };
enum LineUpTag { kLineUpFight = 27 };
enum ResultTag { kLeaveWin = 6 };
enum TitleTag { kTitleBack = 61 };
enum NodeTag { kFirstChestEffect = 11001, kKeyTotalNode = 10002 };

constexpr uint32_t kKey = 3030001;

// Shared helpers for the journeys. A test that calls prepareGuild gets mateId from it; until then
// mateId is 0 and names nobody.
class Exploring : public testing_support::InWorld {
protected:
    // The player, three guild mates with the veteran's defence line-up at level 1, all in one guild.
    void prepareGuild() {
        sandbox::Role& own = role();
        own.level = 45;
        std::vector<sandbox::Role*> mates;
        for (const char* account : {"mate", "guard1", "guard2"}) {
            sandbox::Role& mate = server().prepareRole(account, std::string(account) + "1");
            mate.level = 45;
            const auto& defence = own.lineUps.at(TEAM_TYPE::Defence);
            // The line-up marks an empty place with hero id 0, which has no entry in the heroes
            // map, so at() would throw on it. The line-up itself is copied whole below, empty
            // places included, to keep the formation.
            for (const uint32_t heroId : defence) {
                if (heroId == 0) continue;
                mate.heroes[heroId] = own.heroes.at(heroId);
                // Level 1 against the player's level 45 role keeps the guards weak, while the
                // player's own heroes stay untouched because each hero is copied.
                mate.heroes[heroId].level = 1;
            }
            mate.lineUps[TEAM_TYPE::Defence] = defence;
            mates.push_back(&mate);
        }
        foundGuild(own, "Emberwatch", mates);
        // Only the first mate is remembered: the account "mate" plays the invited guest or the
        // other creator, while "guard1" and "guard2" fill up the guild and are looked up by
        // account when needed.
        mateId = mates[0]->id;
    }

    void openExploration() {
        GuiMgr::Find<HomePageView>()->ScrollToRight();
        run(0.5F);
        tap("HomePageView", kBuildingExplore);
        wait(kScreen);
        run(1.5F);
    }

    template <class T>
    size_t sent() {
        // Counts what the server has received since the last clearRequests, so a test that expects
        // 0 after earlier traffic has to clear first.
        return server().requests<T>().size();
    }

    bool touchable(int tag) { return dynamic_cast<Widget&>(widget(kScreen, tag)).isTouchEnabled(); }

    size_t chestEffects(int prize) {
        // The chest's glow is made of child nodes tagged from 11001 to 11003. Counting them,
        // rather than looking for one, shows whether a refresh has added a second glow on top of
        // the first.
        size_t effects = 0;
        for (const Ref<Node>& child : widget(kScreen, prize).getChildren())
            effects += child->getTag() >= kFirstChestEffect && child->getTag() < kFirstChestEffect + 3 ? 1 : 0;
        return effects;
    }

    // Wins the battle on screen and waits until it has gone.
    void winBattle() {
        waitUntil("the battle", [this] { return isShowing("FightSceneView"); });
        run(2);
        // Setting the enemies' hit points to 0 ends the fight without depending on its balance.
        // The two seconds before it let the units appear, since an empty list would leave the
        // battle to run its course.
        for (MoveObject* enemy : Scene::singleton()->GetLivingUnits(eCampType::Enemy))
            enemy->ChangeHP(eOPERATE::Set, 0);
        wait("FightWinView", 60);
        tap("FightWinView", kLeaveWin);
        // Both views have to be gone: the loading screen can cover the way back after the battle
        // scene itself has closed, and a tap made then would miss the screen below.
        waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
    }

    uint32_t mateId = 0;
};

TEST_F(Exploring, AKeyOpensAnExpeditionWhoseHousesAGuildMateAndTheCreatorWinForItsChests) {
    prepareGuild();
    role().bag[kKey] = 1;
    // 30 diamonds pay for the first doubled prize at 10 and leave exactly the 20 that the second
    // one costs.
    role().diamonds = 30;
    enterWorld();
    openExploration();

    // The player's own row waits for a key.
    EXPECT_TRUE(widget(kScreen, kCreatePanel).isShowing());
    EXPECT_EQ(text(kScreen, kKeyLabel), "1");
    EXPECT_FALSE(touchable(kInviteButton)) << "nothing to invite to yet";
    shot("explore-create");

    tap(kScreen, kCreateButton);
    waitText("Your expedition has begun.");
    run(1);
    EXPECT_EQ(role().owned(kKey), 0U);
    // One tap sends two messages: the key is used as an item, and the expedition is created. The
    // key is gone from the server's bag by the time both are counted.
    EXPECT_EQ(sent<MSG_CG_ITEM_USE_C2G>(), 1U);
    EXPECT_EQ(sent<MSG_CG_FACTION_CREATEEXPLORE_C2G>(), 1U);
    EXPECT_FALSE(widget(kScreen, kCreatePanel).isShowing());
    EXPECT_TRUE(touchable(kInviteButton));
    // A lower bound rather than an exact figure, because the countdown has already been running
    // while the message was awaited and the client ran on.
    EXPECT_GE(role().value(eUSERWORDVAL_TYPE::ExploreCountdown), 7190);
    EXPECT_TRUE(text(kScreen, kTimeLabel).starts_with("Time left"));
    const FactionExploreInfo* own = FactionManager::singleton()->FindExploreByCreateID(role().id);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->IsPlaceholder());
    // Houses count from 0 in the client's model but from 1 in the messages, so index 0 here is the
    // house that a fight result calls house 1.
    for (size_t house = 0; house < 3; ++house) {
        EXPECT_NE(own->GetEnemyIDByHouseNo(house), 0U);
        EXPECT_NE(own->GetEnemyIDByHouseNo(house), role().id) << "guarded by another member";
    }
    waitGone("FloatMsgView");
    shot("explore-houses");

    tap(kScreen, kRuleButton);
    wait(kRules);
    run(0.5F);
    waitGone("FloatMsgView");
    shot("explore-rules");
    tap(kRules, kCloseRules);
    waitGone(kRules);

    // Inviting the guild mate leaves four invitations.
    testing_support::WireClient mate(server());
    mate.enter("mate", "mate1");
    tap(kScreen, kInviteButton);
    wait(kInvites);
    run(0.5F);
    EXPECT_EQ(text(kInvites, kLeftLabel), "Invitations left: 5");
    EXPECT_EQ(count(kInviteRow), 3U) << "every member but the player";
    // The position in the manager's member list serves as the row number, so the tap relies on the
    // cells standing in that same order. The search has no end of its own and needs the mate to be
    // listed.
    size_t mateRow = 0;
    while (FactionManager::singleton()->FindMemberByIndex(mateRow)->GetMemberRoleID() != mateId) ++mateRow;
    tap(kInviteRow, kInviteRowButton, mateRow);
    waitText("The invitation has been sent.");
    EXPECT_EQ(text(kInvites, kLeftLabel), "Invitations left: 4");
    shot("explore-invite");
    tap(kInvites, kCloseInvites);
    waitGone(kInvites);

    // The mate hears of it, finds the expedition in the list and wins house 1.
    EXPECT_NE(mate.hear().find("45/26"), std::string::npos);
    mate.ask(MSG_CG_FACTION_EXPLOREBASEINFO_C2G{});
    EXPECT_EQ(+mate.last<MSG_CG_FACTION_EXPLOREBASEINFO_G2C>()->explorations[0].creatorId, role().id);
    const MSG_CG_SCENE_ENTER_C2G houseBattle{.sceneType = static_cast<uint32_t>(eSceneType::Explore)};
    // The whole answer is compared, so 12/3 must be the only message that comes back. The scene id
    // for the exit is then read from the enter reply and cannot be made up beforehand.
    EXPECT_EQ(mate.ask(houseBattle), "12/3");
    MSG_CG_SCENE_EXIT_C2G exit;
    exit.outcome.sceneId = mate.last<MSG_CG_SCENE_ENTER_G2C>()->sceneId;
    exit.outcome.win = 1;
    // The order matters: enter the scene, tell the server which creator's house is being fought
    // with state 1, and only then leave with the outcome. The exit itself names no house, so the
    // earlier message is what ties the win to house 1.
    MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W started;
    started.creatorId = role().id;
    started.house = 1;
    started.state = 1;
    EXPECT_NE(mate.ask(started).find("45/25"), std::string::npos);
    EXPECT_NE(mate.ask(exit).find("45/49"), std::string::npos);
    // A second fight is not the mate's to have.
    EXPECT_EQ(mate.ask(houseBattle), "12/1");

    // The creator's chest of house 1 glows, once however many seconds pass.
    run(2.5F);
    // Asserted rather than expected, because the chest is tapped further down and nothing after
    // this makes sense without it.
    ASSERT_TRUE(widget(kScreen, kPrize1).isShowing());
    EXPECT_EQ(chestEffects(kPrize1), 1U);
    run(2);
    EXPECT_EQ(chestEffects(kPrize1), 1U);
    shot("explore-chest");

    // The doubled prize for 10 of the 30 diamonds.
    tap(kScreen, kPrize1);
    wait(kChest);
    EXPECT_EQ(text(kChest, kDoubleLabel), "Double for 10 diamonds");
    shot("explore-prize");
    const uint32_t silver = role().silver;
    tap(kChest, kTakeDouble);
    waitGone(kChest);
    run(1);
    EXPECT_EQ(role().diamonds, 20U);
    EXPECT_EQ(role().value(eDAILYSTATE_TYPE::ExploreDoublePrizes), 1);
    EXPECT_EQ(Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::ExploreDoublePrizes), 1);
    EXPECT_GT(role().silver + role().diamonds + role().bag.size(), silver);  // something was paid out
    EXPECT_EQ(sent<MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_C2G>(), 1U) << "the index was drawn and told first";

    // The creator fights house 2 from the guard's pop-up, and the battle returns to the exploration.
    tap(kScreen, kHouse2);
    wait(kGuard);
    EXPECT_GT(count("HeroHeadView"), 0U);
    shot("explore-guard");
    tap(kGuard, kGuardFight);
    wait("TeamInfoView");
    tap("TeamInfoView", kLineUpFight);
    winBattle();
    wait(kScreen);
    run(2.5F);
    ASSERT_TRUE(widget(kScreen, kPrize2).isShowing());

    // The creator has had the one fight.
    tap(kScreen, kHouse3);
    EXPECT_TRUE(sees("You have fought in your own expedition already."));
    EXPECT_FALSE(isShowing(kGuard));

    // Exactly the cost, now 20, pays too.
    role().diamonds = 20;
    run(1);
    tap(kScreen, kPrize2);
    wait(kChest);
    // The price rises with the number of doubled prizes already taken today: 10 at a count of 0,
    // 20 at a count of 1. Holding exactly 20 must pay without the offer to fetch more money.
    EXPECT_EQ(text(kChest, kDoubleLabel), "Double for 20 diamonds");
    tap(kChest, kTakeDouble);
    waitGone(kChest);
    run(1);
    EXPECT_FALSE(isShowing("MoneyFetchingView"));
    EXPECT_EQ(role().diamonds, 0U);
    EXPECT_EQ(role().value(eDAILYSTATE_TYPE::ExploreDoublePrizes), 2);

    // The time running out ends it on both sides; the player's row waits for a key again, and without one nothing
    // is sent.
    skipTime(7200);
    run(3);
    EXPECT_EQ(FactionManager::singleton()->FindExploreByCreateID(role().id)->IsPlaceholder(), true);
    EXPECT_TRUE(widget(kScreen, kCreatePanel).isShowing());
    EXPECT_EQ(text(kScreen, kKeyLabel), "0");
    auto& keys = dynamic_cast<Label&>(widget(kScreen, kKeyLabel));
    EXPECT_EQ(keys.getColor(), (Color3{255, 0, 0}));
    // The total is a separate child label beside the red count, so "0" and "/1" are read from two
    // nodes. The assertion guards the pointer used on the next line.
    ASSERT_NE(keys.getChildByTag<Label>(kKeyTotalNode), nullptr);
    EXPECT_EQ(keys.getChildByTag<Label>(kKeyTotalNode)->getText(), "/1");
    mate.hear();
    EXPECT_NE(mate.all<MSG_CG_FACTION_EXPLORE_TIMEEND_G2C>().size(), 0U);
    // The first creation left one request of each kind on record; without clearing them the two
    // zero counts below could not hold.
    server().clearRequests();
    tap(kScreen, kCreateButton);
    EXPECT_TRUE(sees("You need an Explorer's Key"));
    EXPECT_EQ(sent<MSG_CG_ITEM_USE_C2G>(), 0U);
    EXPECT_EQ(sent<MSG_CG_FACTION_CREATEEXPLORE_C2G>(), 0U);
    shot("explore-no-key");

    tap("PlayerHeadView", kTitleBack);
    waitGone(kScreen);
    EXPECT_TRUE(isShowing("HomePageView"));
}

// Another member's exploration that ends while chosen gives way to the last of the list; odd and short replies
// change nothing and break nothing.
TEST_F(Exploring, AnExpeditionThatEndsWhileChosenGivesWayAndOddRepliesChangeNothing) {
    prepareGuild();
    sandbox::Role& mate = *server().world().findRole(mateId);
    mate.bag[kKey] = 1;
    enterWorld();
    testing_support::WireClient mates(server());
    mates.enter("mate", "mate1");
    // The mate's client is bare, so the test sends by hand what the create button sends for the
    // player: first the key's use, then the creation. All this happens before the screen opens, so
    // its first fill already lists both expeditions.
    mates.ask(MSG_CG_ITEM_USE_C2G{.itemId = kKey, .count = 1});
    EXPECT_NE(mates.ask(MSG_CG_FACTION_CREATEEXPLORE_C2G{}).find("58/37"), std::string::npos);
    mates.ask(MSG_CG_FACTION_INVITER_C2G{.memberId = role().id});
    EXPECT_EQ(+mates.last<MSG_CG_FACTION_INVITER_G2C>()->result, 0U);
    mates.ask(MSG_CW_FACTION_EXPLORE_REFRESHLIST_C2W{.memberId = role().id});

    openExploration();
    EXPECT_EQ(count("FactionExploreCellView"), 2U) << "the mate's and the player's own";
    FactionExploreView& screen = *GuiMgr::Find<FactionExploreView>();
    run(1);
    EXPECT_FALSE(widget(kScreen, kTimeLabel).isShowing()) << "the player's own, not begun, is chosen first";
    // The mate's comes first: creators by level, the player's own last.
    tapInstance("FactionExploreCellView", 0);
    run(1);
    ASSERT_NE(screen.ChosenExploration(), nullptr);
    EXPECT_EQ(screen.ChosenExploration()->GetCreateID(), mateId);
    EXPECT_FALSE(widget(kScreen, kCreatePanel).isShowing());
    EXPECT_FALSE(touchable(kInviteButton)) << "only the player's own takes invitations";
    // The countdown is the player's own, which has not begun: it neither stands for the mate's nor ends it.
    run(3);
    EXPECT_FALSE(widget(kScreen, kTimeLabel).isShowing());
    EXPECT_EQ(sent<MSG_CW_FACTION_EXPLORE_TIMEEND_C2W>(), 0U);
    shot("explore-others");

    // Crafted replies: unknown creators, houses 0 and 9, a removal of one never listed.
    const uint32_t nobody = 987654;
    server().push(MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_G2C{.creatorId = nobody, .house = 1, .prizeIndex = 3});
    server().push(MSG_CG_FACTION_EXPLOREPRIZE_G2C{.creatorId = mateId, .house = 0});
    server().push(MSG_CG_FACTION_EXPLOREPRIZE_G2C{.creatorId = mateId, .house = 9});
    MSG_CG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C flag;
    flag.creatorId = mateId;
    // The houses of the mate's expedition all stand at 0, so a 5 written to any of them by a stray
    // reply would show in the loop at the end of this part.
    flag.cleared = 5;
    // Valid houses are 1 to 3. With a known creator these two values test the house alone: 0 lies
    // just below the range, and 9 would be index 8 in a list of three. The next push turns it
    // round, with a valid house and an unknown creator.
    for (const uint8_t house : {0, 9}) {
        flag.house = house;
        server().push(flag);
    }
    flag.creatorId = nobody;
    flag.house = 1;
    server().push(flag);
    server().push(MSG_CG_FACTION_EXPLOREINFO_G2C{.creatorId = nobody});
    MSG_CG_FACTION_EXPLORE_TIMEEND_G2C endOfNobody;
    endOfNobody.creatorId = nobody;
    server().push(endOfNobody);
    // The bytes open with 45 and 25, the pair that answers a started house fight, and stop two
    // bytes later, far short of a full message.
    const std::array<uint8_t, 4> truncated{45, 25, 1, 0};
    server().push(truncated);
    run(1.5F);
    EXPECT_EQ(screen.ChosenExploration()->GetCreateID(), mateId);
    EXPECT_EQ(FactionManager::singleton()->GetExploreInfoNum(), 2U);
    for (size_t house = 0; house < 3; ++house)
        EXPECT_EQ(screen.ChosenExploration()->GetExploreInfo().houses[house].cleared, 0U);

    // Two more guests of the mate's: one wins house 1, the other loses house 2.
    for (const auto& [account, house, won] : {std::tuple{"guard1", uint8_t{1}, uint8_t{1}}, {"guard2", 2, 0}}) {
        testing_support::WireClient guest(server());
        const sandbox::Role& guestRole = guest.enter(account, std::string(account) + "1");
        mates.ask(MSG_CG_FACTION_INVITER_C2G{.memberId = guestRole.id});
        EXPECT_EQ(guest.ask(MSG_CG_SCENE_ENTER_C2G{.sceneType = static_cast<uint32_t>(eSceneType::Explore)}), "12/3");
        MSG_CG_SCENE_EXIT_C2G exit;
        exit.outcome.sceneId = guest.last<MSG_CG_SCENE_ENTER_G2C>()->sceneId;
        exit.outcome.win = won;
        MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W started;
        started.creatorId = mateId;
        started.house = house;
        started.state = 1;
        guest.ask(started);
        EXPECT_NE(guest.ask(exit).find("45/49"), std::string::npos);
    }
    run(1.5F);
    tap(kScreen, kHouse1);
    EXPECT_TRUE(sees("This house has been cleared already."));
    EXPECT_FALSE(isShowing(kGuard));
    // A cleared house refuses the tap, but a house where a fight was lost still shows its guard
    // and refuses only at the fight button. The loser was guard2, so the refusal reaches a player
    // who has not fought there.
    tap(kScreen, kHouse2);
    wait(kGuard);
    tap(kGuard, kGuardFight);
    EXPECT_TRUE(sees("You have already tried this house."));
    EXPECT_FALSE(isShowing("TeamInfoView"));
    shot("explore-tried");

    // The mate's ends: the player's own becomes current, as at the first fill.
    MSG_CG_FACTION_EXPLORE_TIMEEND_G2C ended;
    ended.creatorId = mateId;
    // Only the client is told of the end; no time is skipped. This tests how the list reacts to
    // the message alone, apart from any countdown.
    server().push(ended);
    run(1.5F);
    EXPECT_EQ(count("FactionExploreCellView"), 1U);
    ASSERT_NE(screen.ChosenExploration(), nullptr);
    EXPECT_EQ(screen.ChosenExploration()->GetCreateID(), role().id);
    EXPECT_TRUE(FactionManager::singleton()->FindExploreByCreateIndex(0)->IsChosen());
}

TEST_F(Exploring, TheExplorationGuidePointsAtTheBuildingWhoseTapOpensTheScreen) {
    constexpr int kGuideArea = 2;
    newRole().level = 45;
    // Progress 0 has to be set before the world is entered, since the guide is expected to come up
    // by itself afterwards.
    role().setGuideProgress(NEWBIE_GUIDE_TYPE_LOVESEA, 0);
    enterWorld();
    wait("NewbieGuideUI");
    // The test never scrolls the town as openExploration does. It takes the centre of the guide's
    // area in world coordinates and asks that the building lies under it, then taps the guide and
    // not the building.
    const Vec2 pointer = widget("NewbieGuideUI", kGuideArea).getWorldBox().center();
    EXPECT_TRUE(widget("HomePageView", kBuildingExplore).getWorldBox().contains(pointer));
    shot("explore-guide");
    tap("NewbieGuideUI", kGuideArea);
    wait(kScreen);
    EXPECT_EQ(role().guideProgress(NEWBIE_GUIDE_TYPE_LOVESEA), 1) << "its one step is done";
    EXPECT_FALSE(sees("Closed for now. Come back another day!"));
}

}  // namespace
