// The guild dinner: the hall, the desk shared with a second player, and rounds of big and small judged by the
// sandbox's dice.

#include "Model/Protocol/FactionDinner.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "View/Faction/FactionDinnerView.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "Widgets/EditBox.h"
#include "sandbox/features/Faction.h"
#include "sandbox/features/FactionDinner.h"
#include "tests/journeys/InGuild.h"
#include "tests/support/WireClient.h"

namespace {

enum HomeTag { kDinnerButton = 94 };
enum HallTag { kDesk1 = 2581, kDesk3 = 2583, kHallTime = 3873 };
enum GameTag {
    kRoundTime = 2661,
    kBig = 2639,
    kSmall = 2641,
    kFree = 2642,
    kStake1000 = 2644,
    kStake10000 = 2647,
    kFreeMark = 2649,
    kMark10000 = 2653,
    kBigMark = 2673,
    kFirstDie = 2675,
};
enum RowTag { kRowName = 2669, kBigSign = 2670, kSmallSign = 2672 };
enum TitleTag { kTitleBack = 61 };

class FactionDinner : public testing_support::InGuild {
protected:
    uint16_t& dinnerLeft(sandbox::Role& of) { return of.value(eUSERWORDVAL_TYPE::FactionDinnerCountdown); }

    // Seats the second player in the player's guild, as an accepted application does.
    void admit(sandbox::Role& other) {
        sandbox::FactionState* guild = sandbox::factionOf(server().world(), role().id);
        ASSERT_NE(guild, nullptr);
        guild->members.push_back({.roleId = other.id, .joinedAt = server().world().now()});
    }

    // Sets both countdowns, lets the client hear its own and runs until the round shows `p` seconds left.
    void startDinner(sandbox::Role& other, uint16_t left) {
        dinnerLeft(role()) = left;
        dinnerLeft(other) = left;
        server().world().update();
        run(1.2F);
    }

    sandbox::DinnerDesk& desk() {
        return sandbox::dinners(server().world()).byFaction.at(sandbox::factionOf(server().world(), role().id)->id);
    }

    FactionDinnerGameView& game() { return *GuiMgr::Find<FactionDinnerGameView>(); }

    bool showing(std::string_view screen, int tag, size_t nth = 0) { return widget(screen, tag, nth).isShowing(); }

    // The row of the guest of that name at the desk.
    std::optional<size_t> rowOf(const std::string& name) {
        for (size_t nth = 0; nth < count("FactionDinnerGameCellView"); ++nth)
            if (text("FactionDinnerGameCellView", kRowName, nth) == name) return nth;
        return std::nullopt;
    }
};

TEST_F(FactionDinner, TwoGuestsAtOneDeskPlayARoundJudgedByTheServersDice) {
    role().level = 30;
    role().diamonds = 5000;
    role().silver = 50000;
    enterWorld();
    foundEmberwatch();

    testing_support::WireClient second(server());
    sandbox::Role& b = second.enter("second", "second1");
    b.level = 20;
    b.silver = 5000;
    admit(b);

    // No dinner yet: the page's button says so.
    tap("FactionHomePageView", kDinnerButton);
    EXPECT_TRUE(sees("There is no dinner now."));
    EXPECT_FALSE(isShowing("FactionDinnerView"));
    waitGone("FloatMsgView");

    // The round that begins at 1199 s left bets until 11.
    startDinner(b, 1199);
    tap("FactionHomePageView", kDinnerButton);
    wait("FactionDinnerView");
    run(0.5F);
    EXPECT_EQ(text("FactionDinnerView", kHallTime).substr(0, 3), "19:");
    shot("faction-dinner-hall");

    tap("FactionDinnerView", kDesk1);
    wait("FactionDinnerGameView");
    EXPECT_EQ(FactionManager::singleton()->GetDinnerMemberNum(), 1u);

    // B sits down: both list each other.
    MSG_CW_FACTION_DINNER_JOIN_C2W join;
    join.roleId = b.id;
    second.ask(join);
    const auto seated = second.last<MSG_CW_FACTION_DINNER_JOIN_W2C>();
    ASSERT_TRUE(seated);
    EXPECT_EQ(+seated->result, 0u);
    ASSERT_EQ(+seated->count, 2u);
    EXPECT_EQ(+seated.Records<_tagCLIENT_FACTION_DINNERMEMBER_PACKET>(2)[0].roleId, role().id);
    run(0.5F);
    EXPECT_EQ(FactionManager::singleton()->GetDinnerMemberNum(), 2u);
    ASSERT_TRUE(rowOf(b.name));
    ASSERT_EQ(desk().guests.size(), 2u);

    // A stakes 10000 on big; B sees A's sign.
    tap("FactionDinnerGameView", kStake10000);
    EXPECT_TRUE(showing("FactionDinnerGameView", kMark10000));
    EXPECT_FALSE(showing("FactionDinnerGameView", kFreeMark));
    tap("FactionDinnerGameView", kBig);
    EXPECT_TRUE(showing("FactionDinnerGameView", kBigMark));
    EXPECT_EQ(game().GetStake(), 10000u);
    ASSERT_TRUE(rowOf(role().name));
    EXPECT_TRUE(showing("FactionDinnerGameCellView", kBigSign, *rowOf(role().name))) << "the player's own row too";
    run(0.3F);
    second.hear();
    const auto seen = second.last<MSG_CG_FACTION_DINNER_CHANGE_G2C>();
    ASSERT_TRUE(seen);
    EXPECT_EQ(+seen->roleId, role().id);
    const enFactionDinnerChooseType seenChoice = seen->choice;
    EXPECT_EQ(seenChoice, enFactionDinnerChooseType::Big);

    // B chooses small for 1000; A's row of B shows the small sign.
    MSG_CG_FACTION_DINNER_RESULT_C2G choice{.stake = 1000, .choice = 2, .result = 2, .roleId = b.id};
    second.ask(choice);
    run(0.5F);
    ASSERT_TRUE(rowOf(b.name));
    EXPECT_TRUE(showing("FactionDinnerGameCellView", kSmallSign, *rowOf(b.name)));
    EXPECT_FALSE(showing("FactionDinnerGameCellView", kBigSign, *rowOf(b.name)));
    shot("faction-dinner-game");
    tap("FactionDinnerGameView", kStake10000);
    EXPECT_TRUE(sees("That is chosen already."));

    // The sandbox's dice for this round: 3, 3, 4 make 10, small.
    desk().dice = {3, 3, 4};
    desk().thrownFor = 1199 / 40;
    const uint32_t silverA = role().silver;
    run(28);  // the dice are told at 12 s left in the round, the result shown at 10
    second.hear();
    const auto dice = second.last<MSG_CG_FACTION_DINNER_SERVERRESULT_G2C>();
    ASSERT_TRUE(dice);
    EXPECT_EQ(dice->first + dice->second + dice->third, 10u);
    waitText("You guessed wrong and lost your stake.");
    EXPECT_EQ(role().silver, silverA - 10000);
    EXPECT_EQ(Player::singleton()->GetSilverCoin(), silverA - 10000);
    EXPECT_TRUE(showing("FactionDinnerGameView", kFirstDie));
    EXPECT_FALSE(showing("FactionDinnerGameView", kRoundTime));
    // Once judged, the dice are forgotten: the next round waits for its own.
    EXPECT_EQ(game().GetDice(), (std::array<unsigned, 3>{0, 0, 0}));
    shot("faction-dinner-dice");

    MSG_CG_FACTION_DINNER_RESULT_C2G result{.stake = 1000, .choice = 2, .result = 0, .roleId = b.id};
    second.ask(result);
    EXPECT_EQ(+second.last<MSG_CG_FACTION_DINNER_RESULT_G2C>()->result, 21u);
    EXPECT_EQ(b.silver, 6000u);
    second.ask(result);  // judged once a round
    EXPECT_EQ(b.silver, 6000u);

    // The next round: the free stake again, nothing chosen.
    run(10);
    EXPECT_EQ(game().GetStake(), 0u);
    EXPECT_EQ(game().GetChoice(), enFactionDinnerChooseType::None);
    EXPECT_FALSE(showing("FactionDinnerGameCellView", kBigSign, *rowOf(role().name)));
    EXPECT_TRUE(showing("FactionDinnerGameView", kFreeMark));
    EXPECT_TRUE(showing("FactionDinnerGameView", kRoundTime));
    tap("FactionDinnerGameView", kFree);
    EXPECT_TRUE(sees("That is chosen already."));

    // 999 silver cannot cover 1000.
    role().silver = 999;
    server().world().update();
    run(1.2F);
    tap("FactionDinnerGameView", kStake1000);
    EXPECT_TRUE(sees("You do not have enough silver for that stake."));
    EXPECT_EQ(game().GetStake(), 0u);

    // Back leaves the desk: B's list loses A.
    const size_t exits = server().requests<MSG_CW_FACTION_DINNER_EXIT_C2W>().size();
    tap("PlayerHeadView", kTitleBack);
    run(0.8F);
    EXPECT_FALSE(isShowing("FactionDinnerGameView"));
    EXPECT_TRUE(isShowing("FactionDinnerView"));
    EXPECT_EQ(server().requests<MSG_CW_FACTION_DINNER_EXIT_C2W>().size(), exits + 1);
    second.hear();
    const auto left = second.last<MSG_CG_FACTION_DINNER_EXIT_G2C>();
    ASSERT_TRUE(left);
    EXPECT_EQ(+left->roleId, role().id);
    EXPECT_EQ(desk().guests.size(), 1u);
    EXPECT_EQ(FactionManager::singleton()->GetDinnerMemberNum(), 0u);

    // Every desk seats at the one game; at the dinner's end the game asks to close once.
    tap("FactionDinnerView", kDesk3);
    wait("FactionDinnerGameView");
    dinnerLeft(role()) = 2;
    server().world().update();
    run(4);
    EXPECT_EQ(dinnerLeft(role()), 0u);
    EXPECT_EQ(server().requests<MSG_CW_FACTION_DINNER_GAMEOVER_C2W>().size(), 1u);
    EXPECT_FALSE(dynamic_cast<Widget&>(widget("FactionDinnerGameView", kBig)).isTouchEnabled());
    run(2);
    EXPECT_EQ(server().requests<MSG_CW_FACTION_DINNER_GAMEOVER_C2W>().size(), 1u);

    // Back twice: the game, then the hall.
    tap("PlayerHeadView", kTitleBack);
    run(0.8F);
    tap("PlayerHeadView", kTitleBack);
    run(0.8F);
    EXPECT_FALSE(isShowing("FactionDinnerView"));
    EXPECT_TRUE(isShowing("FactionHomePageView"));
}

}  // namespace
