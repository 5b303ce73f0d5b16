// Guilds: finding one, founding one, applying and being taken in, between the game, a second player and the world's
// own roles.

#include "Model/Protocol/Faction.h"
#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionSkillManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/Guide.h"
#include "Model/Requests/PackSend.h"
#include "View/Battle/FightSceneView.h"
#include "View/Faction/FactionApplyListView.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Faction/FactionListView.h"
#include "View/Faction/FactionMemberView.h"
#include "View/Faction/FactionNoticeView.h"
#include "View/Faction/FactionSkillListView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Home/TownBuildings.h"
#include "View/Task/TaskView.h"
#include "View/Vip/VipView.h"
#include "Widgets/EditBox.h"
#include "sandbox/features/Faction.h"
#include "tests/journeys/TownRoutes.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

namespace {

// These numbers are widget tags, and tap, text and widget look them up inside one named screen. A
// tag has meaning only together with its screen: 300 is kPriceTitle on the guild's page and
// kAnswer on the member list.
enum ListTag { kNameArea = 544, kSearch = 545, kRefresh = 549, kFound = 553, kListClose = 1744 };
// These tags belong to one row of the guild list, FactionListCellView, so a call needs a row index
// for anything but the first row.
enum CellTag { kLevel = 2254, kName = 2255, kMembers = 2257, kApply = 2262, kApplyText = 2264 };
enum CreateTag { kCancel = 20, kFoundIt = 21, kPrice = 1011, kRandomName = 11, kNameArea8 = 8 };
enum HomeTag {
    kHomeName = 30,
    kHomeLevel = 33,
    kHomeBuild = 35,
    kHomeBuildMax = 36,
    kHomeBar = 34,
    kDonate = 37,
    kHomePrice = 38,
    kPriceTitle = 300,
    kHomeNotice = 50,
    kEditNotice = 51,
    kHomeBadge = 31,
    kEventText = 112,
    kEventMonth = 108,
    kEventDay = 109,
    kEventClock = 111,
};
enum NoticeTag { kNoticeOk = 155 };
// The tags here serve three screens: kHomeMembers is a button on FactionHomePageView, the counts
// and kAnswer sit on FactionMemberView, and the name, office and action tags are looked up in a
// row of FactionMemberCellView.
enum MemberTag {
    kHomeMembers = 90,
    kMemberCount = 200,
    kMemberLimitText = 201,
    kApplicationCount = 202,
    kAnswer = 300,
    kRowName = 101,
    kRowOffice = 102,
    kAppoint = 400,
    kDismiss = 403,
    kExpel = 407,
    kChallenge = 411,
    kLeave = 415,
};
enum LineUpTag { kLineUpFight = 27 };
enum ResultTag { kLeaveLoss = 3, kLeaveWin = 6 };
enum TitleTag { kTitleBack = 61 };
// Accept, refuse and name are looked up in a row of FactionApplyCellView, while the close button
// belongs to the surrounding FactionApplyListView.
enum ApplicantTag { kAccept = 535, kRefuse = 539, kApplicantName = 531, kApplicantsClose = 878 };

class Factions : public testing_support::InWorld {
protected:
    // Needs the town's page to exist, since the result of Find is used at once. What the tap leads
    // to depends on the player: a refusal below level 17, the guild list without a guild, the
    // guild's own page with one. Callers therefore wait for the screen they expect.
    void openGuildHall() {
        GuiMgr::Find<HomePageView>()->ScrollToRight();
        tapText("Guild Hall");
    }

    // Focuses the field and empties it before typing, so the new text replaces what an earlier
    // step left there. Passing an empty string leaves the box empty, which the founding test uses
    // to try a guild without a name.
    void typeInto(std::string_view screen, std::string_view typed) {
        tapField(screen);
        erase();
        type(typed);
    }

    // This is the server side's live state and not a copy, so a test can compare it with the
    // screens or change it in place.
    sandbox::Factions& world() { return sandbox::factions(server().world()); }

    // Founds "Emberwatch" by touch and waits for its page.
    void foundEmberwatch() {
        // The role must already be at level 17 or above and hold at least 1000 diamonds, or the
        // wait for the guild's page fails. The player must also have no guild, because the hall
        // would then open the page instead of the list.
        openGuildHall();
        wait("FactionListView");
        tap("FactionListView", kFound);
        wait("FactionCreateView");
        typeInto("FactionCreateView", "Emberwatch");
        tap("FactionCreateView", kFoundIt);
        wait("FactionHomePageView");
        run(0.6F);
    }

    // The cast is to a reference, so a tag that names something other than a Widget throws and
    // fails the test instead of yielding a null pointer. The last argument picks the row when
    // several cells share the screen name.
    bool enabled(std::string_view screen, int tag, size_t nth) {
        return dynamic_cast<Widget&>(widget(screen, tag, nth)).isEnabled();
    }

    // Call this only while the list is open, because the pointer is dereferenced unchecked. It
    // looks the view up anew on each call, so it also works after the list was closed and opened
    // again.
    const FactionListView& list() { return *GuiMgr::Find<FactionListView>(); }
};

TEST_F(Factions, TheHallOpensAtSeventeenAndListsTheWorldsGuildsMostBuiltFirst) {
    // Set before entering, so that the client starts out with this level. One below the limit
    // tests the edge itself.
    role().level = 16;
    enterWorld();
    openGuildHall();
    EXPECT_TRUE(sees("Opens at level 17."));
    EXPECT_FALSE(isShowing("FactionListView"));
    // The count staying at one shows that the client turned the tap away by itself, without asking
    // the server for guilds.
    EXPECT_TRUE(server().requests<MSG_CW_FACTION_FIND_FACTION_C2W>().size() == 1u);  // the one at entry

    // Once the player is in the world, the server's role and the client's Player hold the level
    // separately, so both are raised before the hall is tried again.
    role().level = 17;
    Player::singleton()->SetRoleLevel(17);
    openGuildHall();
    wait("FactionListView");
    // With fewer guilds the order check below would have little to compare; an empty or
    // single-entry list would pass without testing anything.
    ASSERT_GE(world().byId.size(), 5u);
    const auto& shown = list().GetFactions();
    ASSERT_EQ(shown.size(), world().byId.size());
    for (size_t i = 1; i < shown.size(); ++i) {
        // More construction comes first, and a tie goes to the lower id. For example 300 with id 7
        // stands before 200 with id 3, which stands before 200 with id 9. The second clause makes
        // the order fully determined.
        const bool ordered = shown[i - 1].buildProgress > shown[i].buildProgress ||
                             (shown[i - 1].buildProgress == shown[i].buildProgress && shown[i - 1].id < shown[i].id);
        EXPECT_TRUE(ordered) << i;
    }
    // The row's texts are checked against the server's record of the same guild, found by the id
    // of the first listed entry.
    const sandbox::FactionState& first = world().byId.at(shown[0].id);
    EXPECT_EQ(text("FactionListCellView", kName), first.name);
    EXPECT_EQ(text("FactionListCellView", kLevel), std::to_string(first.level));
    EXPECT_EQ(text("FactionListCellView", kMembers), std::to_string(first.members.size()));
    // The refusal at level 16 was shown as a floating message; waiting for it to go keeps it out
    // of the picture.
    waitGone("FloatMsgView");
    shot("faction-list");

    // The search goes by what is in the name field, and no guild carries these letters, so the
    // answer is a refusal and not an empty list.
    typeInto("FactionListView", "zzz");
    tap("FactionListView", kSearch);
    EXPECT_TRUE(sees("No guild of that name was found."));
    EXPECT_EQ(list().GetFactions().size(), shown.size());  // a refusal keeps what is listed

    tap("FactionListView", kListClose);
    EXPECT_FALSE(isShowing("FactionListView"));
}

TEST_F(Factions, TheGuildGuidePointsAtTheHallWhoseTapListsTheGuilds) {
    constexpr int kGuideArea = 2;
    newRole().level = 17;
    // Progress 0 leaves the guide's one step still to do, and it is set before entry so that the
    // guide comes up as soon as the town does.
    role().setGuideProgress(NEWBIE_GUIDE_TYPE_JIAZU, 0);
    enterWorld();
    wait("NewbieGuideUI");
    // The middle of the guide's touch area is compared with the building's box in world
    // coordinates, so the check holds across two separate screens.
    const Vec2 pointer = widget("NewbieGuideUI", kGuideArea).getWorldBox().center();
    EXPECT_TRUE(widget("HomePageView", kBuildingFaction).getWorldBox().contains(pointer));
    shot("faction-guide");
    // The tap is aimed at the guide and not at the building, yet it must open the guild list: the
    // guide has to pass it on to what it points at.
    tap("NewbieGuideUI", kGuideArea);
    wait("FactionListView");
    EXPECT_EQ(role().guideProgress(NEWBIE_GUIDE_TYPE_JIAZU), 1) << "its one step is done";
    EXPECT_FALSE(sees("Closed for now. Come back another day!"));
}

TEST_F(Factions, TheDonationTaskGoesToTheGuildsPageAndADonationFinishesIt) {
    constexpr int kTaskName = 3;
    constexpr int kTaskGo = 260;
    constexpr uint16_t kGuildDonor = 32001;
    role().level = 30;
    role().diamonds = 5000;
    enterWorld();
    // The guild is founded first because the task's button leads to the guild's page, and a player
    // without a guild has none. Founding takes 1000 of the 5000 diamonds.
    foundEmberwatch();
    tap("PlayerHeadView", kTitleBack);
    run(0.6F);

    // The menu button is pressed only when the bar is hidden, since pressing it with the bar
    // already out could put the bar away again.
    if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) tap("TitleUILayer", TitleUILayer::kMenuButton);
    tap("TitleUILayer", TitleUILayer::kDailyTasks);
    wait("TaskView");
    run(0.5F);
    // Finds the row by its title, and only if both the title and the go button are showing, so a
    // row scrolled out of view does not count. It returns the row's index, or nothing if the task
    // cannot be tapped yet.
    const auto rowOfTask = [&]() -> std::optional<size_t> {
        for (size_t nth = 0; nth < count("TaskBar"); ++nth) {
            const Node& name = widget("TaskBar", kTaskName, nth);
            if (name.isShowing() && text("TaskBar", kTaskName, nth) == "Guild Donor" &&
                widget("TaskBar", kTaskGo, nth).isShowing())
                return nth;
        }
        return std::nullopt;
    };
    // Each pass drags the list up by 320 units, from 520 to 200, then gives it a second to come to
    // rest. The row is searched for again after each drag, and twelve drags are the limit, so an
    // absent task ends in the assertion below and not in an endless loop.
    for (int drags = 0; drags < 12 && !rowOfTask(); ++drags) {
        drag(568, 520, 568, 200);
        run(1);
    }
    ASSERT_TRUE(rowOfTask());
    tap("TaskBar", kTaskGo, *rowOfTask());
    wait("FactionHomePageView");
    run(0.6F);
    tap("FactionHomePageView", kDonate);
    wait("ComnPopView");
    tapText("OK");
    waitText("Construction +20");
    run(0.5F);
    // The state is read from the client's own mission manager, so this proves that news of the
    // finished task has reached the client and not just that the server knows of it.
    EXPECT_EQ(Player::singleton()->GetMisssionManager()->FindMission(kGuildDonor)->GetMissionStatus(),
              eMISSION_STATUS_TYPE::Done);
}

TEST_F(Factions, FoundingChecksNameAndPriceThenTheGuildIsTheFoundersAlone) {
    role().level = 17;
    // One diamond less than the price of 1000, so the later refusal tests the exact limit.
    role().diamonds = 999;
    enterWorld();
    openGuildHall();
    wait("FactionListView");
    tap("FactionListView", kFound);
    wait("FactionCreateView");
    run(0.6F);
    EXPECT_FALSE(isShowing("FactionListView"));
    EXPECT_EQ(text("FactionCreateView", kPrice), "1000");
    shot("faction-create");

    // Counts the founding requests that have reached the server. It must stay at 0 through the
    // refusals that follow, which shows that the client makes those checks before it sends
    // anything.
    const auto founded = [&] { return server().requests<MSG_CG_FACTION_CREATE_FACTION_C2G>().size(); };
    // The three refusals come in the order in which one attempt is checked: an empty name, a
    // forbidden word, then the price. The last name is a good one, so only the diamonds can stop
    // it.
    typeInto("FactionCreateView", "");
    tap("FactionCreateView", kFoundIt);
    EXPECT_TRUE(sees("Give the guild a name."));
    typeInto("FactionCreateView", "idiot guild");
    tap("FactionCreateView", kFoundIt);
    EXPECT_TRUE(sees("That contains a word that is not allowed."));
    typeInto("FactionCreateView", "Emberwatch");
    tap("FactionCreateView", kFoundIt);
    wait("VipView");  // 999 diamonds are not enough
    EXPECT_EQ(founded(), 0u);
    // The diamond shop opened over the form and has to go before the form can be used again.
    GuiMgr::Close<VipView>();

    // Both sides need the new balance: the client checks its own count before sending, and the
    // server charges its own.
    role().diamonds = 1500;
    Player::singleton()->SetRoleToken(1500);
    // The name box takes no 25th byte.
    typeInto("FactionCreateView", std::string(30, 'x'));
    // The tag names the area around the field, not the field, so the EditBox is picked out of the
    // area's children by type. If there is none, the assertion stops the test before the pointer
    // is used.
    const EditBox* box = nullptr;
    for (const auto& child : widget("FactionCreateView", kNameArea8).getChildren()) {
        if (const auto* found = dynamic_cast<const EditBox*>(child.get())) box = found;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), std::string(24, 'x'));
    typeInto("FactionCreateView", "Emberwatch");
    tap("FactionCreateView", kFoundIt);
    waitText("Your guild is founded!");
    // Exactly one request for the whole test so far: none of the refused attempts was sent late,
    // and the good one was sent once.
    ASSERT_EQ(founded(), 1u);
    EXPECT_FALSE(isShowing("FactionCreateView"));
    wait("FactionHomePageView");
    run(0.6F);
    EXPECT_EQ(text("FactionHomePageView", kHomeName), "Emberwatch");
    EXPECT_EQ(text("FactionHomePageView", kHomeLevel), "1");
    EXPECT_EQ(text("FactionHomePageView", kHomeBuild), "0");
    EXPECT_EQ(text("FactionHomePageView", kHomeBuildMax), "200");
    // The page fills in this line when the guild has no notice; it is text for display, not a
    // notice stored on the server.
    EXPECT_EQ(text("FactionHomePageView", kHomeNotice), "No notice yet. Officers may write one.");
    EXPECT_EQ(GuiMgr::Find<FactionHomePageView>()->GetFactionTag(), 101000u);
    EXPECT_EQ(text("FactionDynamicCellView", kEventText), role().name + " founded the guild.");
    waitGone("FloatMsgView");
    shot("faction-home");

    // From here the same founding is checked in three places: the page above, the server's record,
    // and the client's FactionManager, which other screens read.
    const sandbox::FactionState* guild = sandbox::factionOf(server().world(), role().id);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->name, "Emberwatch");
    EXPECT_EQ(guild->level, 1u);
    EXPECT_EQ(guild->headCode, 101000u);
    // 1500 less the price of 1000. The refused attempts cost nothing.
    EXPECT_EQ(role().diamonds, 500u);
    const FactionManager& faction = *FactionManager::singleton();
    EXPECT_EQ(faction.GetFactionID(), guild->id);
    EXPECT_EQ(faction.GetFactionInfo().name.str(), "Emberwatch");
    EXPECT_EQ(faction.GetFactionInfo().buildProgress, 0u);
    EXPECT_EQ(faction.GetPowerLevel(), FACTION_MEMBER_POWER_LEVEL::Master);
    // The server's balance was already right above; the client's own count is given another half
    // second to follow.
    run(0.5F);
    EXPECT_EQ(Player::singleton()->GetRoleToken(), 500u);

    // The name is the guild's: a second player may not take it again.
    testing_support::WireClient second(server());
    // The second player has no screens: a WireClient sends protocol messages straight to the same
    // server and keeps the replies for reading.
    const uint32_t secondId = second.enter("second", "second1").id;
    // Level 20 and 2000 diamonds are enough to found a guild, so the taken name is the one reason
    // left for a refusal.
    server().prepareRole("second", "second1").level = 20;
    server().prepareRole("second", "second1").diamonds = 2000;
    MSG_CG_FACTION_CREATE_FACTION_C2G again;
    again.roleId = secondId;
    // Lower case on purpose: names that differ only in case count as the same name.
    again.name = "emberwatch";
    // ask returns the keys of the messages that came back. Comparing just the end allows for
    // others arriving ahead of the answer itself.
    EXPECT_TRUE(second.ask(again).ends_with("45/29"));
    // The unary plus turns the wire field into a plain number, which EXPECT_EQ can bind to and
    // print. The same is done with other message fields in these tests.
    EXPECT_EQ(+second.last<MSG_CG_FACTION_CREATE_FACTION_G2C>()->result, 5u);
}

TEST_F(Factions, AnApplicationIsMarkedAndTheWorldsGuildTakesThePlayerInAfterAMinute) {
    role().level = 17;
    enterWorld();
    openGuildHall();
    wait("FactionListView");
    // The id is copied now, because the list and its order may have changed by the time the player
    // has been taken in.
    const uint32_t chosen = list().GetFactions().front().id;
    tap("FactionListCellView", kApply);
    waitText("Your application was sent.");
    shot("faction-applied");
    EXPECT_EQ(text("FactionListCellView", kApplyText), "Applied");
    // A sent application leaves the button dim and deaf to touch, so the same guild cannot be
    // asked twice from this row.
    const auto& button = dynamic_cast<Widget&>(widget("FactionListCellView", kApply));
    EXPECT_FALSE(button.isTouchEnabled());
    EXPECT_FALSE(button.isBright());
    const auto& applications = world().byId.at(chosen).applications;
    ASSERT_EQ(applications.size(), 1u);
    EXPECT_EQ(applications.front().roleId, role().id);

    // An application is not yet membership: until the guild answers, the client must still count
    // as having no guild.
    EXPECT_EQ(FactionManager::singleton()->GetFactionID(), 0u);

    // One second more than the minute the world's guild takes to answer. This lets the simulated
    // time pass; nothing is touched meanwhile.
    run(61);
    const sandbox::FactionState* guild = sandbox::factionOf(server().world(), role().id);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->id, chosen);
    // Being taken in also removes the application, so it cannot be answered a second time.
    EXPECT_TRUE(guild->applications.empty());
    EXPECT_EQ(FactionManager::singleton()->GetFactionID(), chosen);
    // Events are kept newest first, so joining stands at the front.
    EXPECT_EQ(guild->events.front().text, role().name + " joined the guild.");
}

TEST_F(Factions, ASecondPlayersApplicationReachesTheFoundersListAndIsAnswered) {
    role().level = 30;
    role().diamonds = 5000;
    enterWorld();
    openGuildHall();
    wait("FactionListView");
    tap("FactionListView", kFound);
    wait("FactionCreateView");
    typeInto("FactionCreateView", "Emberwatch");
    tap("FactionCreateView", kFoundIt);
    waitText("Your guild is founded!");
    const uint32_t guildId = FactionManager::singleton()->GetFactionID();

    testing_support::WireClient second(server());
    // This refers to the server's own role, so the level set on the next line counts for the
    // messages sent afterwards.
    sandbox::Role& b = second.enter("second", "second1");
    b.level = 20;
    MSG_CW_FACTION_SEARCH_FACTION_C2W search;
    search.roleId = b.id;
    // Part of the name in lower case is enough to find the guild, and the count of 1 shows that no
    // other guild's name matches.
    search.name = "ember";
    EXPECT_TRUE(second.ask(search).ends_with("58/9"));
    const auto found = second.last<MSG_CW_FACTION_SEARCH_FACTION_W2C>();
    ASSERT_EQ(+found->count, 1u);
    EXPECT_EQ(found.Records<_tagCLIENT_FACTION_PART_PACKET>(1)[0].name.str(), "Emberwatch");
    MSG_CG_FACTION_APPLY_JOIN_FACTION_C2G application;
    application.roleId = b.id;
    application.factionId = guildId;
    EXPECT_EQ(second.ask(application), "58/14");
    EXPECT_EQ(+second.last<MSG_CW_FACTION_APPLY_JOIN_FACTION_W2C>()->result, 0u);
    // The same application again brings the same kind of reply, so the key cannot tell the two
    // apart. The result field does: 0 for the first, 16 for the repeat.
    EXPECT_EQ(second.ask(application), "58/14");
    EXPECT_EQ(+second.last<MSG_CW_FACTION_APPLY_JOIN_FACTION_W2C>()->result, 16u);

    // The founder's applicant list: until the member screen comes, its reply is asked for directly.
    PackSend::singleton()->SendGetFactionApply();
    wait("FactionApplyListView");
    // A reference to the view's own list, which shrinks as applicants are answered. The size is
    // therefore copied into before ahead of the first answer.
    const auto& shown = GuiMgr::Find<FactionApplyListView>()->GetApplicants();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(text("FactionApplyCellView", kApplicantName), shown.front().name.str());
    run(0.6F);
    waitGone("FloatMsgView");
    shot("faction-applicants");
    const size_t before = shown.size();
    // The world's roles may have applied as well, so the second player's row is searched for and
    // not assumed to be the first. The loop stops at the end if the player is absent, and the
    // assertion catches that.
    size_t row = 0;
    while (row < shown.size() && shown[row].roleId != b.id) ++row;
    ASSERT_LT(row, shown.size());
    tap("FactionApplyCellView", kAccept, row);
    waitText("The applicant has joined the guild.");
    EXPECT_EQ(GuiMgr::Find<FactionApplyListView>()->GetApplicants().size(), before - 1);
    const sandbox::FactionState* guild = sandbox::factionOf(server().world(), b.id);
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->id, guildId);
    EXPECT_EQ(guild->members.size(), 2u);
    // B hears of it at once.
    second.hear();
    // The second player asked for nothing here: the server sends the guild's data to a new member
    // by itself.
    ASSERT_FALSE(second.all<MSG_CW_FACTION_FIND_FACTION_W2C>().empty());
    EXPECT_EQ(+second.last<MSG_CW_FACTION_FIND_FACTION_W2C>().Record<_tagCLIENT_FACTION_PART_PACKET>()->id, guildId);

    // Runs only if somebody else had applied too. With two applicants at the start, accepting
    // leaves 1 and refusing the first remaining row leaves 0, which is before - 2.
    if (before > 1) {
        tap("FactionApplyCellView", kRefuse);
        run(0.5F);
        EXPECT_EQ(GuiMgr::Find<FactionApplyListView>()->GetApplicants().size(), before - 2);
    }
    tap("FactionApplyListView", kApplicantsClose);
    EXPECT_FALSE(isShowing("FactionApplyListView"));
}

TEST_F(Factions, DonationsBuildTheGuildUpAndItsOfficersWriteNoticeAndBadge) {
    role().level = 30;
    role().silver = 100000;
    role().diamonds = 5000;
    enterWorld();
    openGuildHall();
    wait("FactionListView");
    tap("FactionListView", kFound);
    wait("FactionCreateView");
    typeInto("FactionCreateView", "Emberwatch");
    tap("FactionCreateView", kFoundIt);
    wait("FactionHomePageView");
    run(0.6F);
    EXPECT_EQ(text("FactionHomePageView", kHomePrice), "10000 silver");

    // A second player, a member, sees each event arrive.
    testing_support::WireClient second(server());
    sandbox::Role& b = second.enter("second", "second1");
    // A reference to the server's record, kept for the whole test, so each later check reads the
    // guild as it then is.
    sandbox::FactionState& guild = *sandbox::factionOf(server().world(), role().id);
    // The second player is put straight into the member list, past the application, because this
    // test is about what members receive and may do.
    guild.members.push_back({.roleId = b.id});

    const auto donate = [&] {
        // The counter holds the donations already made today and the table's rows start at 1, so
        // the next donation is row counter + 1: row 1 when none was made. The row must be read
        // before the tap, because the donation moves the counter on.
        const auto* row =
            server().world().tables.faction_construct().FindData(role().value(eDAILYSTATE_TYPE::FactionDonations) + 1u);
        ASSERT_NE(row, nullptr);
        tap("FactionHomePageView", kDonate);
        wait("ComnPopView");
        tapText("OK");
        waitText("Construction +" + std::to_string(row->constructionGain));
        run(1.2F);
    };
    for (int i = 0; i < 5; ++i) donate();
    // Of 100000 silver 30000 was spent. The diamonds below are 5000, less 1000 for founding and 40
    // for donations.
    EXPECT_EQ(role().silver, 70000u);
    EXPECT_EQ(role().diamonds, 5000u - 1000u - 40u);
    EXPECT_EQ(role().contribution, 90u);
    EXPECT_EQ(FactionManager::singleton()->GetCurrentContribution(), 90u);
    // 180 of the 200 needed for the first level, which gives the bar its 90 percent.
    EXPECT_EQ(text("FactionHomePageView", kHomeBuild), "180");
    EXPECT_EQ(dynamic_cast<ProgressBar&>(widget("FactionHomePageView", kHomeBar)).getPercent(), 90);
    EXPECT_EQ(text("FactionHomePageView", kHomePrice), "50 diamonds");
    const auto& news = GuiMgr::Find<FactionHomePageView>()->GetDynamics();
    // Six entries: the founding and five donations, with the latest in front.
    ASSERT_EQ(news.size(), 6u);
    EXPECT_EQ(news.front().text, role().name + " donated and raised the guild's construction by 60.");
    second.hear();
    // Five and not six, because the second player entered after the founding and was sent just the
    // donations.
    EXPECT_EQ(second.all<MSG_CW_FACTION_ADD_DYNAMIC_W2C>().size(), 5u);
    shot("faction-donations");

    donate();  // the sixth, for officers only, finishes the level
    // What goes beyond a level is carried over. The sixth donation adds 120: 180 + 120 = 300, less
    // the 200 that the first level needed, leaves 100. Of the next level's 500 that is the bar's
    // 20 percent.
    EXPECT_EQ(text("FactionHomePageView", kHomeLevel), "2");
    EXPECT_EQ(text("FactionHomePageView", kHomeBuild), "100");
    EXPECT_EQ(text("FactionHomePageView", kHomeBuildMax), "500");
    EXPECT_EQ(dynamic_cast<ProgressBar&>(widget("FactionHomePageView", kHomeBar)).getPercent(), 20);
    EXPECT_EQ(guild.level, 2u);
    EXPECT_EQ(text("FactionHomePageView", kPriceTitle), "No donations left today.");
    // The reference is used again after the new day, so the page must refresh this same button and
    // not build another.
    const auto& button = dynamic_cast<Widget&>(widget("FactionHomePageView", kDonate));
    EXPECT_FALSE(button.isBright());
    EXPECT_FALSE(button.isTouchEnabled());
    EXPECT_EQ(server().requests<MSG_CG_FACTION_BUILD_FACTION_C2G>().size(), 6u);

    // A new day gives the donations back, and the title with them.
    role().value(eDAILYSTATE_TYPE::FactionDonations) = 0;
    // The counter was changed directly on the server, so update is called to make the world take
    // notice; the run after it gives the client time to receive and show the change.
    server().world().update();
    run(1.5F);
    EXPECT_TRUE(button.isBright());
    EXPECT_EQ(text("FactionHomePageView", kPriceTitle), "Next donation");
    EXPECT_EQ(text("FactionHomePageView", kHomePrice), "10000 silver");

    // The notice: 81 letters are refused, 80 are kept.
    tap("FactionHomePageView", kEditNotice);
    wait("FactionNoticeView");
    typeInto("FactionNoticeView", std::string(81, 'a'));
    tap("FactionNoticeView", kNoticeOk);
    EXPECT_TRUE(sees("A notice holds 80 letters at most."));
    // The sentence has 56 characters with its closing space, and 24 exclamation marks bring it to
    // exactly 80, the most that is allowed. The assertion guards the sum if the sentence is ever
    // edited.
    const std::string notice = "Donate daily, dine at eight, and keep the tree watered. " + std::string(24, '!');
    ASSERT_EQ(notice.size(), 80u);
    typeInto("FactionNoticeView", notice);
    waitGone("FloatMsgView");
    shot("faction-notice-editor");
    // The editor closes before the answer comes: what was sent is still what is shown.
    server().withhold(MSG_CW_FACTION_MODIFY_NOTICE_C2W::kKey);
    // With the request held back at the server, the editor is closed while its answer is still
    // open. The client may therefore not read the text from the editor when the answer comes; the
    // order of close and release matters here.
    tap("FactionNoticeView", kNoticeOk);
    GuiMgr::Close<FactionNoticeView>();
    server().release();
    waitText("Saved.");
    EXPECT_EQ(guild.notice, notice);
    EXPECT_EQ(text("FactionHomePageView", kHomeNotice), notice);

    tap("FactionHomePageView", kHomeBadge);
    wait("FactionHeadSignView");
    waitGone("FloatMsgView");  // the notice's "Saved.", from before the picker
    shot("faction-badges");
    // In the picker a badge's code is also its widget tag, so this one number is both what is
    // tapped and what the guild must hold afterwards.
    tap("FactionHeadSignView", 104000);
    waitText("Saved.");
    EXPECT_EQ(guild.headCode, 104000u);
    EXPECT_FALSE(isShowing("FactionHeadSignView"));
    EXPECT_EQ(GuiMgr::Find<FactionHomePageView>()->GetFactionTag(), 104000u);
    EXPECT_EQ(FactionManager::singleton()->GetFactionInfo().headCode, 104000u);

    // The member reads both; as a member it may change neither.
    MSG_CW_FACTION_FIND_FACTION_C2W find;
    find.roleId = b.id;
    find.purpose = 1;
    EXPECT_TRUE(second.ask(find).ends_with("58/5"));
    const auto seen = second.last<MSG_CW_FACTION_FIND_FACTION_W2C>();
    EXPECT_TRUE(seen->powerLevel == FACTION_MEMBER_POWER_LEVEL::Member);
    EXPECT_EQ(seen.Record<_tagCLIENT_FACTION_PART_PACKET>()->notice.str(), notice);
    EXPECT_EQ(+seen.Record<_tagCLIENT_FACTION_PART_PACKET>()->headCode, 104000u);
    MSG_CW_FACTION_MODIFY_TAG_C2W badge;
    badge.roleId = b.id;
    badge.badgeCode = 105000;
    EXPECT_TRUE(second.ask(badge).ends_with("58/31"));
    // Result 7 is the refusal for lack of rank. An assistant who tries to expel the master gets
    // the same one in the next test.
    EXPECT_EQ(+second.last<MSG_CW_FACTION_MODIFY_TAG_W2C>()->result, 7u);
    shot("faction-home-notice");

    tap("PlayerHeadView", kTitleBack);
    run(0.6F);
    EXPECT_FALSE(isShowing("FactionHomePageView"));
    EXPECT_TRUE(isShowing("HomePageView"));
}

TEST_F(Factions, TheMasterAnswersAnApplicationAppointsDismissesFightsAndExpels) {
    role().level = 30;
    role().diamonds = 5000;
    enterWorld();
    foundEmberwatch();
    const uint32_t guildId = FactionManager::singleton()->GetFactionID();

    testing_support::WireClient second(server());
    sandbox::Role& b = second.enter("second", "second1");
    b.level = 20;
    MSG_CG_FACTION_APPLY_JOIN_FACTION_C2G application;
    application.roleId = b.id;
    application.factionId = guildId;
    // The application goes out while the founder is already on the guild's page, so the member
    // list has to fetch it afresh.
    EXPECT_TRUE(second.ask(application).ends_with("58/14"));

    // The page's answer to the application comes after the page was opened: the list asks again.
    tap("FactionHomePageView", kHomeMembers);
    wait("FactionMemberView");
    run(0.6F);
    // An applicant is not counted as a member; the number becomes 2 only after the acceptance
    // below.
    EXPECT_EQ(text("FactionMemberView", kMemberCount), "1");
    EXPECT_EQ(text("FactionMemberView", kMemberLimitText), "20");
    tap("FactionMemberView", kAnswer);
    wait("FactionApplyListView");
    run(0.6F);
    tap("FactionApplyCellView", kAccept);
    waitText("The applicant has joined the guild.");
    EXPECT_TRUE(GuiMgr::Find<FactionApplyListView>()->GetApplicants().empty());
    tap("FactionApplyListView", kApplicantsClose);
    run(0.6F);

    // This reference follows the view's own list. The player's row comes first, which is why the
    // checks below use row 0 for the player and row 1 for the second one.
    const auto& members = GuiMgr::Find<FactionMemberView>()->GetMembers();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(text("FactionMemberView", kMemberCount), "2");
    EXPECT_EQ(text("FactionMemberCellView", kRowName, 0), role().name);
    EXPECT_EQ(text("FactionMemberCellView", kRowOffice, 0), "Master");
    EXPECT_EQ(text("FactionMemberCellView", kRowName, 1), b.name);
    EXPECT_EQ(text("FactionMemberCellView", kRowOffice, 1), "Member");
    // The player's own row offers only leaving; a member's row the master's actions.
    EXPECT_TRUE(enabled("FactionMemberCellView", kLeave, 0));
    EXPECT_FALSE(enabled("FactionMemberCellView", kChallenge, 0));
    EXPECT_FALSE(enabled("FactionMemberCellView", kLeave, 1));
    EXPECT_TRUE(enabled("FactionMemberCellView", kAppoint, 1));
    // Dismissing needs an assistant, and the second player is still a plain member. The button
    // comes alive after the appointment.
    EXPECT_FALSE(enabled("FactionMemberCellView", kDismiss, 1));
    EXPECT_TRUE(enabled("FactionMemberCellView", kExpel, 1));
    waitGone("FloatMsgView");
    shot("faction-members");

    tap("FactionMemberCellView", kAppoint, 1);
    wait("ComnPopView");
    tapText("OK");
    waitText("The member is now an assistant.");
    run(0.3F);
    EXPECT_EQ(text("FactionMemberCellView", kRowOffice, 1), "Assistant");
    EXPECT_TRUE(enabled("FactionMemberCellView", kDismiss, 1));
    // The row's text is what the client shows; this checks that the server holds the same post.
    EXPECT_EQ(sandbox::factionOf(server().world(), b.id)->member(b.id)->post, FACTION_MEMBER_POWER_LEVEL::Assistant);
    // The assistant may expel plain members, but not the master.
    MSG_CW_FACTION_KICKOUT_MEMBER_C2W kick;
    kick.roleId = b.id;
    kick.memberId = role().id;
    EXPECT_TRUE(second.ask(kick).ends_with("58/26"));
    EXPECT_EQ(+second.last<MSG_CW_FACTION_KICKOUT_MEMBER_W2C>()->result, 7u);

    tap("FactionMemberCellView", kDismiss, 1);
    wait("ComnPopView");
    tapText("OK");
    waitText("The assistant is a member again.");
    run(0.3F);
    EXPECT_EQ(text("FactionMemberCellView", kRowOffice, 1), "Member");

    // The member's card shows the member's own line-up.
    b.lineUps[TEAM_TYPE::Defence] = role().lineUps[TEAM_TYPE::Attack];
    // A line-up is a list of hero ids in which 0 marks an empty place. The second player borrows
    // the founder's line-up, so each hero named in it has to be copied over too, or the ids would
    // point at heroes that role does not own.
    for (const uint32_t id : b.lineUps[TEAM_TYPE::Defence]) {
        if (id != 0) b.heroes[id] = role().heroes.at(id);
    }
    // tapInstance touches the row itself and not a button in it, which opens the member's card.
    tapInstance("FactionMemberCellView", 1);
    wait("FactionMemberTeamInfoView");
    run(0.6F);
    waitGone("FloatMsgView");
    shot("faction-member-card");
    // One hero head for each filled place: a line-up of two ids and otherwise zeros must show two
    // heads.
    EXPECT_EQ(count("HeroHeadView"), static_cast<size_t>(std::ranges::count_if(b.lineUps[TEAM_TYPE::Defence],
                                                                               [](uint32_t id) { return id != 0; })));
    tapInstance("FactionMemberTeamInfoView");
    run(0.3F);
    EXPECT_FALSE(isShowing("FactionMemberTeamInfoView"));

    // A refused line-up only says so: no line-up screen, no heroes kept.
    server().withhold(MSG_CG_FACTION_MEMBERTEAMINFO_C2G::kKey);
    // The true answer to this tap is held back, so that the refusal made by hand below reaches the
    // client first.
    tap("FactionMemberCellView", kChallenge, 1);
    MSG_CG_FACTION_MEMBERTEAMINFO_G2C refused;
    refused.result = 19;
    refused.memberId = b.id;
    // The refusal carries a hero id that must not turn up anywhere. If the client stored heroes
    // before looking at the result, the check further down would find 999000 on the member.
    refused.heroes[0].id = 999000;
    server().push(refused);
    waitText("You are not in a guild.");
    EXPECT_FALSE(isShowing("TeamInfoView"));
    EXPECT_EQ(Scene::singleton()->Choices().duelist.get(), nullptr);
    EXPECT_NE(FactionManager::singleton()->FindMemberByID(b.id)->GetHeroByIndex(0)->GetID(), 999000u);
    // The real answer now arrives late. The refusal has already ended the challenge, so the heroes
    // open the plain member card and not the line-up screen for a fight.
    server().release();
    wait("FactionMemberTeamInfoView");
    tapInstance("FactionMemberTeamInfoView");
    run(0.3F);

    // A practice fight against the member's heroes, and back to the guild.
    tap("FactionMemberCellView", kChallenge, 1);
    wait("TeamInfoView");
    run(0.6F);
    // Earlier requests are cleared so that the single scene entry counted below can only come from
    // this fight.
    server().clearRequests();
    tap("TeamInfoView", kLineUpFight);
    waitUntil("the fight", [] { return GuiMgr::Find<FightSceneView>() != nullptr; });
    const auto entered = server().requests<MSG_CG_SCENE_ENTER_C2G>();
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(+entered[0].sceneType, static_cast<uint32_t>(eSceneType::FactionMember));
    EXPECT_EQ(+entered[0].enemyId, b.id);
    // The opponent is kept among the scene's choices for as long as the fight lasts, and must be
    // the member whose row was tapped. After the way back it is expected to be null again.
    const FactionMember* duelist = Scene::singleton()->Choices().duelist.get();
    ASSERT_NE(duelist, nullptr);
    EXPECT_EQ(duelist->GetMemberRoleID(), b.id);
    EXPECT_FALSE(isShowing("FactionHomePageView"));
    waitUntil("the fighting", [] {
        const FightSceneView* battle = GuiMgr::Find<FightSceneView>();
        return battle && battle->getSceneState() == ECLientSceneState::Fighting;
    });
    run(1);
    shot("faction-practice");
    // Either outcome will do, since the test is about the way back and not about who wins. A fight
    // takes long, hence the wider limit of 300.
    waitUntil(
        "the end of the fight", [this] { return isShowing("FightWinView") || isShowing("FightLoseView"); }, 300);
    run(1);
    // The two result screens carry their leave buttons under different tags, 6 after a win and 3
    // after a loss.
    isShowing("FightWinView") ? tap("FightWinView", kLeaveWin) : tap("FightLoseView", kLeaveLoss);
    waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
    // The member list was open when the fight began, so it has to return, with the guild's page
    // still beneath it.
    wait("FactionMemberView");
    EXPECT_TRUE(isShowing("FactionHomePageView"));
    EXPECT_EQ(Scene::singleton()->Choices().duelist.get(), nullptr);
    run(0.6F);

    // Expelled, the member hears of it.
    tap("FactionMemberCellView", kExpel, 1);
    wait("ComnPopView");
    tapText("OK");
    waitText("The member was expelled.");
    run(0.3F);
    EXPECT_EQ(GuiMgr::Find<FactionMemberView>()->GetMembers().size(), 1u);
    // The server's record is checked along with the screen, so a row that merely vanished from the
    // list would not pass.
    EXPECT_EQ(sandbox::factionOf(server().world(), b.id), nullptr);
    second.hear();
    EXPECT_FALSE(second.all<MSG_CW_FACTION_BEEN_KICKOUT_W2C>().empty());

    // A role of the world applies of its own accord; refused, it leaves the list.
    run(301);
    // More than five minutes have passed, in which one of the world's roles has applied. The guild
    // is looked up again by its id.
    sandbox::FactionState& guild = world().byId.at(guildId);
    ASSERT_EQ(guild.applications.size(), 1u);
    const uint32_t applicant = guild.applications.front().roleId;
    EXPECT_TRUE(server().world().findRole(applicant)->isPopulation());
    tap("FactionMemberView", kAnswer);
    wait("FactionApplyListView");
    run(0.6F);
    ASSERT_EQ(GuiMgr::Find<FactionApplyListView>()->GetApplicants().size(), 1u);
    tap("FactionApplyCellView", kRefuse);
    run(0.5F);
    EXPECT_TRUE(GuiMgr::Find<FactionApplyListView>()->GetApplicants().empty());
    EXPECT_TRUE(guild.applications.empty());
    // A refused applicant must be gone from the list without having become a member.
    EXPECT_EQ(sandbox::factionOf(server().world(), applicant), nullptr);
    tap("FactionApplyListView", kApplicantsClose);
    run(0.6F);

    // Back twice reaches the town.
    tap("PlayerHeadView", kTitleBack);
    run(0.6F);
    EXPECT_FALSE(isShowing("FactionMemberView"));
    tap("PlayerHeadView", kTitleBack);
    run(0.6F);
    EXPECT_FALSE(isShowing("FactionHomePageView"));
}

TEST_F(Factions, AnExpelledMembersGuildScreensCloseAndALeavingMemberLandsInTheTown) {
    role().level = 20;
    enterWorld();
    testing_support::WireClient master(server());
    sandbox::Role& a = master.enter("master", "master1");
    a.level = 30;
    a.diamonds = 2000;
    // The guild is founded by messages alone, so that the player on the screens can be its plain
    // member while the test speaks for the master.
    MSG_CG_FACTION_CREATE_FACTION_C2G founding;
    founding.roleId = a.id;
    founding.name = "Emberwatch";
    EXPECT_TRUE(master.ask(founding).ends_with("45/29"));
    const uint32_t guildId = sandbox::factionOf(server().world(), a.id)->id;

    openGuildHall();
    wait("FactionListView");
    typeInto("FactionListView", "ember");
    tap("FactionListView", kSearch);
    // The list keeps its old entries until the answer comes, so the test waits for it to shrink to
    // the one match. Tapping earlier could send the application to another guild.
    waitUntil("the search", [this] { return list().GetFactions().size() == 1; });
    tap("FactionListCellView", kApply);
    waitText("Your application was sent.");
    // This message is used a second time further down, when the same player is taken in again.
    // Neither of its ids changes in between.
    MSG_CW_FACTION_PERMIT_JOIN_FACTION_C2W permit;
    permit.roleId = a.id;
    permit.applicantId = role().id;
    EXPECT_TRUE(master.ask(permit).ends_with("58/18"));
    run(0.5F);
    EXPECT_EQ(FactionManager::singleton()->GetFactionID(), guildId);
    // Being accepted did not close the list, so it is closed by hand. The next visit to the hall
    // then leads to the guild's own page.
    tap("FactionListView", kListClose);
    run(0.5F);

    openGuildHall();
    wait("FactionHomePageView");
    run(0.6F);
    EXPECT_FALSE(widget("FactionHomePageView", kEditNotice).isShowing());
    // The day's sixth donation is for officers: a member sees it dim.
    role().value(eDAILYSTATE_TYPE::FactionDonations) = 5;
    // Five donations count as made, so the next is the sixth. Update and the run after it bring
    // the changed counter to the open page.
    server().world().update();
    run(1.5F);
    EXPECT_FALSE(dynamic_cast<Widget&>(widget("FactionHomePageView", kDonate)).isBright());
    EXPECT_FALSE(dynamic_cast<Widget&>(widget("FactionHomePageView", kDonate)).isTouchEnabled());
    // The badge can still be tapped by a member and answers with a message, unlike the notice
    // button and the applicants' button, which are not shown to a member at all.
    tap("FactionHomePageView", kHomeBadge);
    EXPECT_TRUE(sees("Only officers may change the badge."));
    tap("FactionHomePageView", kHomeMembers);
    wait("FactionMemberView");
    run(0.6F);
    EXPECT_FALSE(widget("FactionMemberView", kAnswer).isShowing());

    MSG_CW_FACTION_KICKOUT_MEMBER_C2W kick;
    kick.roleId = a.id;
    kick.memberId = role().id;
    EXPECT_TRUE(master.ask(kick).ends_with("58/26"));
    run(0.5F);
    // The player touched nothing: the news of the expulsion alone must close the member list and
    // the page under it, as neither has a guild left to show.
    EXPECT_FALSE(isShowing("FactionMemberView"));
    EXPECT_FALSE(isShowing("FactionHomePageView"));
    EXPECT_EQ(FactionManager::singleton()->GetFactionID(), 0u);
    // Taken in again, the member leaves by itself.
    openGuildHall();
    wait("FactionListView");
    typeInto("FactionListView", "ember");
    tap("FactionListView", kSearch);
    waitUntil("the search", [this] { return list().GetFactions().size() == 1; });
    tap("FactionListCellView", kApply);
    waitText("Your application was sent.");
    EXPECT_TRUE(master.ask(permit).ends_with("58/18"));
    run(0.5F);
    tap("FactionListView", kListClose);
    run(0.5F);
    openGuildHall();
    wait("FactionHomePageView");
    tap("FactionHomePageView", kHomeMembers);
    wait("FactionMemberView");
    run(0.6F);
    // Row 0 is the player's own, although the master is somebody else, and it is the row that
    // carries the leave button.
    tap("FactionMemberCellView", kLeave, 0);
    wait("ComnPopView");
    tapText("OK");
    waitText("You left the guild.");
    run(0.6F);
    EXPECT_FALSE(isShowing("FactionMemberView"));
    EXPECT_FALSE(isShowing("FactionHomePageView"));
    EXPECT_TRUE(isShowing("HomePageView"));
    EXPECT_EQ(sandbox::factionOf(server().world(), role().id), nullptr);
}

// A plain member of a guild whose master plays beside the journey, leaving it from the guild's screens.
class FactionLeaving : public town_routes::Routes {
protected:
    // Enters the world in the master's guild and opens its page from the town.
    void enterAndOpenThePage() {
        // The guild is founded before the player enters, with this role among its members, so the
        // client starts out as a plain member and needs no application.
        role().level = 30;
        foundGuild(server().prepareRole("warden", "warden1"), "Emberwatch", {&role()});
        enterWorld();
        openGuildPage();
        // stacked names the screens lying over the town, lowest first. Checking it here makes sure
        // that later results do not come from something already open.
        EXPECT_EQ(stacked(), std::vector<std::string>{"FactionHomePageView"});
    }

    // Both guild screens are gone and the town is on top under the player's head; a screen opened afterwards goes
    // back to the town, and no further.
    void expectTheTown(const char* picture) {
        // Checks more than what is visible. Any guild screen left on the stack would show up next
        // to the hero list opened below, or the back button would lead to it.
        waitGone("FloatMsgView");
        for (const char* screen : {"FactionMemberView", "FactionHomePageView"}) EXPECT_FALSE(isOpen(screen)) << screen;
        expectLanded(town_routes::kTown);
        // In the town there is nothing to go back to, so the player's head must not offer the back
        // button that belongs to an open screen.
        EXPECT_FALSE(widget("PlayerHeadView", town_routes::kBackButton).isShowing());
        shot(picture);
        openFromMenu(TitleUILayer::kHeroList);
        wait("HeroListView");
        run(0.6F);
        // The hero list has to lie on the stack alone; going back from it must then reach the town
        // in one step.
        EXPECT_EQ(stacked(), std::vector<std::string>{"HeroListView"});
        pressBack();
        waitGone("HeroListView");
        expectLanded(town_routes::kTown);
    }
};

TEST_F(FactionLeaving, FromTheMemberListOverThePageLandsInTheTownUnderThePlayersHead) {
    enterAndOpenThePage();
    tap("FactionHomePageView", kHomeMembers);
    wait("FactionMemberView");
    run(0.6F);
    // Two guild screens are open, one over the other, so leaving has to take away both and not
    // just the one on top.
    EXPECT_EQ(stacked(), (std::vector<std::string>{"FactionHomePageView", "FactionMemberView"}));
    tap("FactionMemberCellView", kLeave, 0);
    wait("ComnPopView");
    tapText("OK");
    waitText("You left the guild.");
    run(0.6F);
    EXPECT_EQ(sandbox::factionOf(server().world(), role().id), nullptr);
    expectTheTown("faction-left");
}

TEST_F(FactionLeaving, ExpelledWhileOnThePageLandsInTheTownUnderThePlayersHead) {
    enterAndOpenThePage();
    testing_support::WireClient master(server());
    MSG_CW_FACTION_KICKOUT_MEMBER_C2W kick;
    // The same account for which the guild was founded, so this client enters as its master and
    // may expel.
    kick.roleId = master.enter("warden", "warden1").id;
    kick.memberId = role().id;
    EXPECT_TRUE(master.ask(kick).ends_with("58/26"));
    run(0.5F);
    EXPECT_EQ(FactionManager::singleton()->GetFactionID(), 0u);
    expectTheTown("faction-expelled");
}

TEST_F(Factions, SkillsRiseForGuildMeritUpToTheGuildsLevelAndOneOfThemIsActive) {
    enum SkillTag { kActiveName = 4637, kActiveLevel = 4639, kActiveEffect = 4640, kMerit = 2627661 };
    enum SkillCellTag { kSkillName = 578, kSkillLevel = 599, kPicture = 1988, kRaise = 612 };
    role().level = 30;
    role().diamonds = 5000;
    // Set on the server before entry, so the client knows of the 200 merit from the start. The
    // skills' prices are paid out of it.
    role().contribution = 200;
    enterWorld();
    foundEmberwatch();
    // The level is raised directly instead of by donations, so that a skill can reach 2 and the
    // third try meets the limit.
    sandbox::factionOf(server().world(), role().id)->level = 2;
    tap("FactionHomePageView", 91);
    wait("FactionSkillListView");
    run(0.6F);
    EXPECT_EQ(text("FactionSkillListView", kMerit), "200");
    EXPECT_EQ(text("FactionSkillListView", kActiveName), "No active skill");
    EXPECT_EQ(text("FactionSkillCellView", kSkillName, 0), "Iron Will");

    const auto raise = [&](size_t row) {
        tap("FactionSkillCellView", kRaise, row);
        run(0.5F);
    };
    raise(0);
    EXPECT_TRUE(sees("The skill rose a level."));
    EXPECT_EQ(text("FactionSkillCellView", kSkillLevel, 0), "1");
    // The first level costs 20 and the second 30: 200, then 180, then 150.
    EXPECT_EQ(text("FactionSkillListView", kMerit), "180");
    raise(0);
    EXPECT_EQ(text("FactionSkillCellView", kSkillLevel, 0), "2");
    EXPECT_EQ(text("FactionSkillListView", kMerit), "150");
    // The number of requests is noted before the third try. It must not grow, because the client
    // compares the skill with the guild's level before it sends anything.
    const size_t asked = server().requests<MSG_CG_FACTION_UPGRADE_FACTION_SKILL_C2G>().size();
    raise(0);
    EXPECT_TRUE(sees("A skill cannot pass the guild's level."));
    EXPECT_EQ(server().requests<MSG_CG_FACTION_UPGRADE_FACTION_SKILL_C2G>().size(), asked);

    // A tap on the picture makes a learned skill active, while kRaise only raises its level; the
    // bonus is counted only once the skill is active.
    tap("FactionSkillCellView", kPicture, 0);
    waitText("The skill is now active.");
    run(0.3F);
    EXPECT_EQ(text("FactionSkillListView", kActiveName), "Iron Will");
    EXPECT_EQ(text("FactionSkillListView", kActiveLevel), "2");
    EXPECT_EQ(text("FactionSkillListView", kActiveEffect), "Physical attack +10");
    EXPECT_EQ(FactionSkillManager::singleton()->GetWuliValue(), 10u);
    waitGone("FloatMsgView");
    shot("faction-skills");

    // Another learned skill made active comes first, and is the only active one.
    raise(1);
    // At this point the rows still follow the skills' own order, so this skill is in row 1. It was
    // raised once first, since a skill must be learned before it can be made active.
    EXPECT_EQ(text("FactionSkillCellView", kSkillName, 1), "Swift Step");
    tap("FactionSkillCellView", kPicture, 1);
    waitText("The skill is now active.");
    run(0.3F);
    // GetOrder gives the skill shown in each row. The active one has moved up, so row 0 now holds
    // skill 1, while GetSkill still counts by skill and not by row.
    EXPECT_EQ(GuiMgr::Find<FactionSkillListView>()->GetOrder().front(), 1u);
    EXPECT_EQ(text("FactionSkillCellView", kSkillName, 0), "Swift Step");
    EXPECT_FALSE(GuiMgr::Find<FactionSkillListView>()->GetSkill(0).active);
    // The bonuses do not add up: the first skill's attack falls from 10 back to 0 as the second
    // one's 5 takes its place.
    EXPECT_EQ(FactionSkillManager::singleton()->GetWuliValue(), 0u);
    EXPECT_EQ(FactionSkillManager::singleton()->GetJiqiaoValue(), 5u);

    // A refusal by the server gives the price back.
    role().contribution = 0;
    // The server's merit is now 0 but no update was sent, so the client still believes it can pay
    // and asks. The refusal must leave both the shown number and the stored one as they were
    // before.
    const std::string before = text("FactionSkillListView", kMerit);
    raise(0);
    EXPECT_TRUE(sees("Not enough Guild Merit."));
    EXPECT_EQ(text("FactionSkillListView", kMerit), before);
    EXPECT_EQ(std::to_string(FactionManager::singleton()->GetCurrentContribution()), before);

    // Leaving takes the active skill's bonus with it.
    sandbox::FactionState* guild = sandbox::factionOf(server().world(), role().id);
    // One of the world's roles is added as a member, so the founder does not leave an empty guild
    // behind.
    guild->members.push_back({.roleId = server().world().population().front()->id});
    PackSend::singleton()->SendQuitFaction();
    waitText("You left the guild.");
    // Swift Step gave 5 until now; without a guild the bonus has to fall to 0.
    EXPECT_EQ(FactionSkillManager::singleton()->GetJiqiaoValue(), 0u);
    EXPECT_FALSE(isShowing("FactionSkillListView"));
}

TEST_F(Factions, TheTownsAndThePagesRedPointsFollowTreeDinnerAndDraws) {
    constexpr int kTownTip = 13856;
    enum PointTag { kPrizePoint = 100, kDinnerPoint = 101, kTreePoint = 102 };
    role().level = 30;
    role().diamonds = 5000;
    enterWorld();
    foundEmberwatch();
    const auto shows = [this](std::string_view screen, int tag) { return widget(screen, tag).isShowing(); };
    // A new guild's tree waits for its first casting, and the day's free draws wait.
    EXPECT_TRUE(shows("FactionHomePageView", kTreePoint));
    EXPECT_FALSE(shows("FactionHomePageView", kDinnerPoint));
    EXPECT_TRUE(shows("FactionHomePageView", kPrizePoint));

    // A cooldown still running puts out the tree's point, and three opened prizes use up the free
    // draws. Both are set on the server and reach the page through update.
    role().value(eUSERWORDVAL_TYPE::FactionTreeCooldown) = 120;
    role().value(eDAILYSTATE_TYPE::FactionPrizesOpened) = 3;
    server().world().update();
    run(1.5F);
    EXPECT_FALSE(shows("FactionHomePageView", kTreePoint));
    EXPECT_FALSE(shows("FactionHomePageView", kPrizePoint));
    tap("PlayerHeadView", kTitleBack);
    run(0.6F);
    // The town's mark stands for the points on the guild's page taken together: with tree, draws
    // and dinner all quiet it is hidden, and the dinner alone brings it back below.
    EXPECT_FALSE(widget("HomePageView", kTownTip).isVisible());

    role().value(eUSERWORDVAL_TYPE::FactionDinnerCountdown) = 1200;
    server().world().update();
    run(1.5F);
    EXPECT_TRUE(widget("HomePageView", kTownTip).isVisible());
    openGuildHall();
    wait("FactionHomePageView");
    run(1.5F);
    EXPECT_TRUE(shows("FactionHomePageView", kDinnerPoint));

    role().value(eUSERWORDVAL_TYPE::FactionDinnerCountdown) = 0;
    role().value(eUSERWORDVAL_TYPE::FactionTreeCooldown) = 0;
    // The cooldown is over, which by itself would light the tree's point as it did for the new
    // guild. The three castings already made today keep it dark, so both values count.
    role().value(eDAILYSTATE_TYPE::FactionTreeCastings) = 3;
    server().world().update();
    run(1.5F);
    EXPECT_FALSE(shows("FactionHomePageView", kDinnerPoint));
    EXPECT_FALSE(shows("FactionHomePageView", kTreePoint));
}

}  // namespace
