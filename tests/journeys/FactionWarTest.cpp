// The guild war: teams, joining, the halls and their strongholds, the random enemies, the ranking, and the decided
// war's worship and reward, between the game, a second player of a rival guild and the world's own guilds.

#include <cmath>
#include <limits>

#include "Common/Msg.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionFightTeams.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/SceneReplies.h"
#include "Model/Protocol/StoredValues.h"
#include "View/FactionWar/FactionFightHomePageView.h"
#include "View/FactionWar/FactionFightRandEnemyView.h"
#include "View/FactionWar/FactionFightRoomView.h"
#include "View/FactionWar/FactionFightTeamView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "Widgets/ImageBox.h"
#include "sandbox/features/Faction.h"
#include "sandbox/features/FactionWar.h"
#include "tests/support/InWorld.h"
#include "tests/support/WireClient.h"

namespace {

// The first tag is on the guild's page, the rest on the war's page. A number may recur on another
// screen, as 300 does for the teams button here and the add button of the team list, so a tag
// means something only together with its screen.
enum HomeTag {
    kGuildWar = 2626677,
    kNameLeft = 163,
    kNameMid = 2626711,
    kWorship = 2626714,
    kWorshipCaption = 2626715,
    kRules = 2626718,
    kTeams = 300,
    kJoin = 2626720,
    kEnterLeft = 2627062,
    kEnterRight = 2627066,
    kEnterMid = 2627078,
    kRanking = 2627070,
    kEnemies = 2627074,
    kAttackPanel = 2627068,
};
enum TeamTag { kAddTeam = 300, kTeamsOk = 2626739, kCoolDown = 2627118, kFightPower = 2626770 };
enum CardTag { kCardEdit = 411, kCardBackground = 461 };
enum LineUpTag { kLineUpConfirm = 28 };
// The strongholds' tags follow one another, so adding n to the first gives the stronghold n places
// further on.
enum RoomTag { kFirstStronghold = 2627272, kLookUp = 2627207, kHp = 2627288 };
enum EnemyTag { kAttack = 2627325, kEnemyFight = 411 };
enum RankTag { kFirstRankName = 2627348, kFirstRankScore = 2627351, kLastRankName = 2627451, kRankClose = 2627454 };
enum WinTag { kLeaveWin = 6 };
enum TitleTag { kTitleBack = 61 };
enum RewardTag { kCloseReward = 13 };

constexpr const char* kHome = "FactionFightHomePageView";
constexpr const char* kTeamList = "FactionFightTeamView";
constexpr const char* kRoom = "FactionFightRoomView";
constexpr const char* kCard = "FactionFightTeamCellView";

// The usual order is prepare(), enterWorld(), openWar() and makeTeamsAndJoin(). The player acts
// through the screens, while a rival speaks the protocol through a WireClient of its own, so both
// meet in the same server world.
class FactionWar : public testing_support::InWorld {
protected:
    // Two guilds of the world's, the player's and a rival's.
    sandbox::FactionState& guild(size_t index) {
        // Index 0 serves as the player's guild and 1 as the rival's, in the order of the
        // container. The index must stay below the number of guilds, since advancing past the end
        // is undefined.
        auto& all = sandbox::factions(server().world()).byId;
        auto it = all.begin();
        std::advance(it, index);
        return it->second;
    }

    // Writes the membership straight into the server's world, without a request, and dates it one
    // day (86400 seconds) back.
    void join(sandbox::FactionState& faction, sandbox::Role& member) {
        faction.members.push_back({.roleId = member.id, .joinedAt = server().world().now() - 86400});
    }

    // The veteran, in the first guild, with all twelve heroes fit for the war.
    void prepare() {
        role().level = 60;
        for (auto& [id, hero] : role().heroes) hero.level = 60;
        join(guild(0), role());
    }

    // Starts from the town. The page is scrolled first so that the guild hall can be tapped by its
    // text. To reopen the war from the guild's page, tests tap kGuildWar directly instead.
    void openWar() {
        GuiMgr::Find<HomePageView>()->ScrollToRight();
        tapText("Guild Hall");
        wait("FactionHomePageView");
        run(0.6F);
        tap("FactionHomePageView", kGuildWar);
        wait(kHome);
        run(0.5F);
    }

    bool shown(std::string_view screen, int tag) { return widget(screen, tag).isVisible(); }

    // Dereferences the view that is found, so the team list must be open whenever this is called.
    FactionFightTeamView& teams() { return *GuiMgr::Find<FactionFightTeamView>(); }

    // The teams whose cards in the list, the attack team's own card apart, show the attack team's background.
    std::vector<uint32_t> listCardsOnTheAttackBackground() {
        std::vector<uint32_t> teamIds;
        for (size_t nth = 0; nth < count(kCard); ++nth) {
            // The search starts at the background, because that is the tagged widget, and climbs
            // its parents to the card that holds it. With two teams there are three cards: the
            // attack team's own, which is skipped, and one in the list for each team.
            auto& background = dynamic_cast<ImageBox&>(widget(kCard, kCardBackground, nth));
            Node* card = background.getParent();
            while (card && !dynamic_cast<FactionFightTeamCellView*>(card)) card = card->getParent();
            if (!card || card == teams().GetAttackTeamCard()) continue;
            if (background.getPictureName() == "n_9prite_bg5.png")
                teamIds.push_back(dynamic_cast<FactionFightTeamCellView*>(card)->GetTeam().teamId);
        }
        return teamIds;
    }

    // Through the line-up of the war, the five listed heroes from `first` on.
    void addTeam(size_t first) {
        // The new team arrives with the server's reply, so the count is noted first and the end is
        // told by the list growing by one, not by the line-up closing. Calls with 0 and kTeamSize
        // take heroes 0 to 4 and 5 to 9, so no hero is picked twice.
        const size_t before = teams().GetTeams().size();
        tap(kTeamList, kAddTeam);
        wait("TeamInfoView");
        run(1);
        for (size_t i = first; i < first + kTeamSize; ++i) tapInstance("HeroCellViewInTeamInfo", i);
        tap("TeamInfoView", kLineUpConfirm);
        waitUntil("the new team", [&] { return teams().GetTeams().size() == before + 1; });
        run(0.5F);
    }

    // Two teams, the first attacking, and the war joined.
    void makeTeamsAndJoin() {
        // The order matters: the team made first becomes the attacking one without further taps.
        // The button to the middle hall appears only in a joined war, so it serves as the sign
        // that the reply has been handled.
        tap(kHome, kTeams);
        wait(kTeamList);
        addTeam(0);
        addTeam(kTeamSize);
        tap(kTeamList, kTeamsOk);
        waitGone(kTeamList);
        tap(kHome, kJoin);
        wait("ComnPopView");
        tapText("OK");
        waitUntil("joining", [this] { return shown(kHome, kEnterMid); });
    }

    // `onWin` looks at the win panel before the player leaves it.
    void winBattle(const std::function<void()>& onWin = {}) {
        // The two seconds let the enemies take the field, as only units living at that moment are
        // set to zero. It returns once both the battle and the loading screen are gone, so the
        // caller can tap the war's screens at once.
        waitUntil("the battle", [this] { return isShowing("FightSceneView"); });
        run(2);
        for (MoveObject* enemy : Scene::singleton()->GetLivingUnits(eCampType::Enemy))
            enemy->ChangeHP(eOPERATE::Set, 0);
        wait("FightWinView", 60);
        // The default is an empty function, and calling one would throw.
        if (onWin) onWin();
        tap("FightWinView", kLeaveWin);
        waitUntil("the way back", [this] { return !isShowing("FightSceneView") && !isShowing("LoadingView"); });
    }

    // Counts all requests of the type since the server started, so a test compares with an earlier
    // count unless it knows that none came before.
    template <class T>
    size_t sent() {
        return server().requests<T>().size();
    }

    // A rival of the second guild with a weak copy of the veteran's last heroes, its one team attacking and joined.
    sandbox::Role& enterRival(testing_support::WireClient& client, const std::string& account, size_t guildIndex) {
        sandbox::Role& rival = server().prepareRole(account, account + "1");
        rival.level = 40;
        std::vector<uint32_t> ids;
        for (const auto& [id, hero] : role().heroes) ids.push_back(id);
        // Takes the first kTeamSize heroes in the order of the veteran's collection and puts the
        // copies at level 1. They are copies, so the player's own heroes keep level 60.
        for (size_t i = 0; i < kTeamSize; ++i) {
            rival.heroes[ids[i]] = role().heroes.at(ids[i]);
            rival.heroes[ids[i]].level = 1;
        }
        join(guild(guildIndex), rival);
        client.enter(account, account + "1");
        // The three requests build on each other: the id in the reply to the first is needed to
        // name the attack team, and joining comes last. The check with ends_with leaves room for
        // other messages ahead of the reply.
        MSG_CG_FACTION_CREATE_TEAM_C2G create;
        create.roleId = rival.id;
        for (size_t i = 0; i < kTeamSize; ++i) create.heroIds.set(i, ids[i]);
        EXPECT_EQ(client.ask(create), "45/51");
        const auto made = client.last<MSG_CG_FACTION_CREATE_TEAM_G2C>();
        const uint32_t teamId = made.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(made->count)[0].teamId;
        MSG_CG_FACTION_SET_ATTACKT_TEAM_C2G attack;
        attack.roleId = rival.id;
        attack.teamId = teamId;
        EXPECT_EQ(client.ask(attack), "45/57");
        MSG_CG_FACTION_JOIN_FIGHT_C2G joinWar;
        joinWar.roleId = rival.id;
        EXPECT_TRUE(client.ask(joinWar).ends_with("45/59"));
        return rival;
    }

    // The stronghold must be empty and the taker already in the war, or the result is not the 0
    // expected here. The unary plus makes a plain value of the field before the macro binds a
    // reference to it.
    void takeEmpty(testing_support::WireClient& client, sandbox::Role& taker, uint32_t room, uint32_t stronghold) {
        MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_C2G take;
        take.roleId = taker.id;
        take.room = room;
        take.stronghold = stronghold;
        EXPECT_EQ(client.ask(take), "45/73");
        EXPECT_EQ(+client.last<MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C>()->result, 0u);
    }

    std::vector<_tagCLIENT_FACTION_TEAM_INFO_PACKET> teamsOf(testing_support::WireClient& client, sandbox::Role& who) {
        MSG_CG_FACTION_GET_ALL_TEAM_C2G ask;
        ask.roleId = who.id;
        EXPECT_EQ(client.ask(ask), "45/48");
        const auto reply = client.last<MSG_CG_FACTION_GET_ALL_TEAM_G2C>();
        const auto records = reply.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(reply->count);
        // The records are copied into the vector because the reply they are read from is a local
        // and ends with this call.
        return {records.begin(), records.end()};
    }
};

TEST(FactionWarRules, TeamsAreOrderedByCreationThenIdAndHpPercentsStayWithinTheBar) {
    const _tagFactionTeamInfoClient older{.teamId = 9, .createTime = 100};
    // The time needs more than 32 bits on purpose. Cut to 32 bits it would be 0, which is below
    // 100, and the newer team would wrongly sort first.
    const _tagFactionTeamInfoClient newer{.teamId = 1, .createTime = 1ULL << 40};
    const _tagFactionTeamInfoClient sameTimeLowerId{.teamId = 2, .createTime = 100};
    EXPECT_TRUE(SortTeamByCreateTime(&older, &newer));
    EXPECT_FALSE(SortTeamByCreateTime(&newer, &older));
    // The times are equal at 100, so the ids decide: 2 comes before 9.
    EXPECT_TRUE(SortTeamByCreateTime(&sameTimeLowerId, &older));
    // A sort needs a strict order, in which an element does not come before itself; returning true
    // here would break std::sort.
    EXPECT_FALSE(SortTeamByCreateTime(&older, &older));
    EXPECT_FALSE(SortTeamByCreateTime(nullptr, &older));
    EXPECT_FALSE(SortTeamByCreateTime(&older, nullptr));

    // Pairs of what the wire carries and what the bar may show. NaN needs a row of its own because
    // every ordered comparison with it is false, so a plain clamp between 0 and 100 would let it
    // through.
    const struct {
        float wire;
        float shown;
    } cases[] = {{55.5F, 55.5F},
                 {-3, 0},
                 {250, 100},
                 {1e30F, 100},
                 {-std::numeric_limits<float>::infinity(), 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(ClampHpPercent(c.wire), c.shown) << c.wire;
}

TEST_F(FactionWar, BeforeJoiningOnlyJoinShowsThenTwoTeamsAreMadeAndTheFirstAttacksWhenJoined) {
    prepare();
    enterWorld();
    openWar();
    EXPECT_TRUE(shown(kHome, kJoin));
    // These belong to a joined or a decided war. One of them showing now would offer an action
    // that the player has no team for.
    for (const int tag : {kWorship, kEnterLeft, kEnterRight, kEnterMid, kRanking, kEnemies, kAttackPanel})
        EXPECT_FALSE(shown(kHome, tag)) << tag;
    EXPECT_EQ(text(kHome, kNameMid), "Middle Hall");
    EXPECT_EQ(text(kHome, kNameLeft), "West Hall");
    shot("war-home-before-joining");
    tap(kHome, kRules);
    wait("FactionFightRuleView");
    shot("war-rules");
    tap(568.0F, 620.0F);
    waitGone("FactionFightRuleView");

    tap(kHome, kTeams);
    wait(kTeamList);
    EXPECT_TRUE(sees("Choose the team that attacks."));
    addTeam(0);
    // The first team's heroes are masked in the second's line-up and cannot be picked again.
    tap(kTeamList, kAddTeam);
    wait("TeamInfoView");
    run(1);
    // The second team is made step by step here, not with addTeam(), so that the masks can be
    // looked at while the line-up is open.
    EXPECT_EQ(count("FactionFightAttackHeroMaskView"), kTeamSize);
    waitGone("FloatMsgView");  // the team list's word on the attack team, from before the line-up
    shot("war-line-up-masked");
    // Masked heroes keep their places in the list, so the free ones start at index kTeamSize.
    for (size_t i = kTeamSize; i < 2 * kTeamSize; ++i) tapInstance("HeroCellViewInTeamInfo", i);
    tap("TeamInfoView", kLineUpConfirm);
    waitUntil("the second team", [&] { return teams().GetTeams().size() == 2; });
    run(0.5F);
    const auto& made = server().requests<MSG_CG_FACTION_CREATE_TEAM_C2G>();
    ASSERT_EQ(made.size(), 2u);
    // No hero may serve in two teams, so each id of the second request has to be absent from the
    // first.
    for (const uint32_t heroId : made[1].heroIds) EXPECT_EQ(std::ranges::count(made[0].heroIds, heroId), 0) << heroId;

    const _tagFactionTeamInfoClient* attack = teams().GetAttackTeamInfo();
    ASSERT_NE(attack, nullptr);
    const uint32_t attackId = attack->teamId;
    EXPECT_EQ(attackId, teams().GetTeams()[0].teamId);
    // The test has tapped no attack button: the client itself names the first team as the
    // attacker, and making a second team does not send the request again.
    EXPECT_EQ(sent<MSG_CG_FACTION_SET_ATTACKT_TEAM_C2G>(), 1u);
    EXPECT_EQ(teams().GetAttackTeamCard()->GetTeam().teamId, attackId);
    EXPECT_NE(text("FactionFightTeamCellView", kFightPower, 1), "0");
    shot("war-teams");

    tap(kTeamList, kTeamsOk);
    waitGone(kTeamList);
    tap(kHome, kJoin);
    wait("ComnPopView");
    tapText("OK");
    waitUntil("joining", [this] { return shown(kHome, kEnterMid); });
    for (const int tag : {kEnterLeft, kEnterRight, kEnterMid, kRanking, kEnemies, kAttackPanel})
        EXPECT_TRUE(shown(kHome, tag)) << tag;
    EXPECT_FALSE(shown(kHome, kJoin));
    // The joined state is compared on the server and on the client, since the page is drawn from
    // the client's copy.
    EXPECT_EQ(role().value(eUSERWORDVAL_TYPE::FactionWarTeam), 1);
    EXPECT_EQ(Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionWarTeam), 1);
    // The card holds the one attack team that the reply gives first.
    EXPECT_EQ(widget(kHome, kAttackPanel).getChildren().size(), 1u);
    EXPECT_EQ(GuiMgr::Find<FactionFightHomePageView>()->GetAttackTeam()->teamId, attackId);
    shot("war-home-joined");
}

TEST_F(FactionWar, AnotherAttackTeamTakesTheAttackBackgroundFromTheFirstCard) {
    prepare();
    std::vector<uint32_t> heroIds;
    for (const auto& [id, hero] : role().heroes) heroIds.push_back(id);
    sandbox::LineUp first{};
    sandbox::LineUp second{};
    for (size_t i = 0; i < kTeamSize; ++i) {
        // Two line-ups without a common hero, cut from one list: places 0 to 4 and 5 to 9. The
        // role needs at least ten heroes for this.
        first[i] = heroIds[i];
        second[i] = heroIds[kTeamSize + i];
    }
    sandbox::enlistInFactionWar(role(), std::vector{first, second}, false);
    enterWorld();
    openWar();
    tap(kHome, kTeams);
    wait(kTeamList);
    // Three cards for two teams, because the attacking one is shown on its own card and again in
    // the list.
    waitUntil("both teams", [&] { return count(kCard) == 3; });
    ASSERT_EQ(teams().GetTeams().size(), 2u);
    const uint32_t firstId = teams().GetTeams()[0].teamId;
    const uint32_t secondId = teams().GetTeams()[1].teamId;
    ASSERT_EQ(teams().GetAttackTeamInfo()->teamId, firstId);
    EXPECT_EQ(listCardsOnTheAttackBackground(), std::vector{firstId});

    // The attack card's button turns the list's from disbanding to attacking; the second card's makes it attack.
    tap(kCard, kCardEdit, 0);
    waitUntil("the attack buttons", [&] { return !teams().getisCancelTeam(); });
    // Card 0 is the attack team's and cards 1 and 2 are the list's, so this is the second team's.
    // The wait before it matters: until the buttons have turned, the same tap would ask to disband
    // the team.
    tap(kCard, kCardEdit, 2);
    waitUntil("the second attacking", [&] { return teams().GetAttackTeamInfo()->teamId == secondId; });
    run(0.5F);
    // Comparing the whole list proves both halves at once: the second card gained the background
    // and the first one lost it.
    EXPECT_EQ(listCardsOnTheAttackBackground(), std::vector{secondId});
    EXPECT_EQ(teams().GetAttackTeamCard()->GetTeam().teamId, secondId);
    shot("war-teams-second-attacks");
}

TEST_F(FactionWar, ARivalTakesAnEmptyStrongholdThePlayerBeatsItAndHoldsTheRefreshedHall) {
    prepare();
    enterWorld();
    openWar();
    makeTeamsAndJoin();

    testing_support::WireClient second(server());
    sandbox::Role& rival = enterRival(second, "rival", 1);
    // Room 1 is the middle hall, which the player enters next. Strongholds count from 1 and the
    // records from 0, so the rival must turn up in records[0].
    takeEmpty(second, rival, 1, 1);
    const uint32_t rivalTeam = teamsOf(second, rival)[0].teamId;

    tap(kHome, kEnterMid);
    wait(kRoom);
    run(0.5F);
    const auto& records = GuiMgr::Find<FactionFightRoomView>()->GetRecords();
    // The hall lists every stronghold, held or not, while only a held one gets a role's panel;
    // hence the full number of records but a single panel.
    ASSERT_EQ(records.size(), kWarStrongholds);
    EXPECT_EQ(records[0].roleId, rival.id);
    EXPECT_EQ(records[0].hpPercent, 100.0F);
    EXPECT_EQ(count("FactionFightRoomRoleInfoView"), 1u);
    shot("war-room-rival");

    tap("FactionFightRoomRoleInfoView", kLookUp);
    wait("FactionFightEnemyInfoView");
    run(0.5F);
    shot("war-defender");
    tap("FactionFightEnemyInfoView", kAttack);
    // The request is checked before the battle is played, as it alone tells whom the client means
    // to fight: the defender's role and the very team that holds the stronghold.
    const auto fights = server().requests<MSG_CG_SCENE_ENTER_C2G>();
    ASSERT_FALSE(fights.empty());
    EXPECT_EQ(+fights.back().sceneType, static_cast<uint32_t>(eSceneType::FactionWar));
    EXPECT_EQ(+fights.back().enemyId, rival.id);
    EXPECT_EQ(+fights.back().factionFightType, 1u);
    EXPECT_EQ(+fights.back().teamId, rivalTeam);
    winBattle();

    // Back in the hall, asked for again, now holding it.
    wait(kRoom);
    run(0.5F);
    // The view is looked up again because the hall has been asked for anew after the battle; the
    // stronghold has passed from the rival to the player.
    EXPECT_EQ(GuiMgr::Find<FactionFightRoomView>()->GetRecords()[0].roleId, role().id);
    EXPECT_TRUE(isShowing(kHome));
    shot("war-room-held");

    // The beaten team rests and counts down.
    const uint64_t resting = +teamsOf(second, rival)[0].deadCoolDown;
    EXPECT_GT(resting, 0u);
    run(3);
    skipTime(5);
    // Only a falling value is asked for, not an exact one, since the time spent on running frames
    // adds to the five seconds skipped.
    EXPECT_LT(+teamsOf(second, rival)[0].deadCoolDown, resting);

    // The player's own stronghold: of the player's own guild, so no battle.
    const size_t fightsBefore = sent<MSG_CG_SCENE_ENTER_C2G>();
    tap("FactionFightRoomRoleInfoView", kLookUp);
    wait("FactionFightEnemyInfoView");
    tap("FactionFightEnemyInfoView", kAttack);
    EXPECT_TRUE(sees("You cannot attack a member of your own guild."));
    EXPECT_EQ(sent<MSG_CG_SCENE_ENTER_C2G>(), fightsBefore);
    // Only a reply that names another guild for the player reaches the second refusal.
    MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C crafted;
    crafted.roleId = role().id;
    // The guild is compared before the role. With the player's real guild the first refusal would
    // answer again, so a different number is needed to reach the check on the role itself.
    crafted.factionId = 999;
    role().send(crafted);
    run(0.5F);
    tap("FactionFightEnemyInfoView", kAttack);
    EXPECT_TRUE(sees("You cannot attack yourself."));
    EXPECT_EQ(sent<MSG_CG_SCENE_ENTER_C2G>(), fightsBefore);
    tap(20.0F, 20.0F);
    run(0.5F);

    // Back: the hall, the war's page, the guild's page, the town.
    tap("PlayerHeadView", kTitleBack);
    waitGone(kRoom);
    EXPECT_TRUE(isShowing(kHome));
    tap("PlayerHeadView", kTitleBack);
    waitGone(kHome);
    EXPECT_TRUE(isShowing("FactionHomePageView"));
    tap("PlayerHeadView", kTitleBack);
    waitGone("FactionHomePageView");
    EXPECT_TRUE(isShowing("HomePageView"));
}

TEST_F(FactionWar, RandomEnemiesShowTheirPowerAWinRanksTheGuildAndTheDecidedWarPaysOncePerDay) {
    prepare();
    enterWorld();
    openWar();
    makeTeamsAndJoin();
    testing_support::WireClient second(server());
    sandbox::Role& rival = enterRival(second, "rival", 1);

    // An empty stronghold is the guild's at once, without a battle.
    tap(kHome, kEnterMid);
    wait(kRoom);
    run(0.5F);
    const size_t fights = sent<MSG_CG_SCENE_ENTER_C2G>();
    // The third stronghold, two places after the first. Taking an empty one sends no scene
    // request, which the count noted above confirms.
    tap(kRoom, kFirstStronghold + 2);
    waitUntil("the stronghold", [this] { return count("FactionFightRoomRoleInfoView") == 1; });
    EXPECT_EQ(sent<MSG_CG_SCENE_ENTER_C2G>(), fights);
    tap("PlayerHeadView", kTitleBack);
    waitGone(kRoom);

    tap(kHome, kEnemies);
    wait("FactionFightRandEnemyView");
    run(0.5F);
    const auto& enemies = GuiMgr::Find<FactionFightRandEnemyView>()->GetRecords();
    ASSERT_FALSE(enemies.empty());
    EXPECT_LE(enemies.size(), 5u);
    for (const auto& enemy : enemies) {
        // A slot of the line-up may be empty and then adds nothing. The sum must also be above
        // zero, or a record without heroes would pass as 0 equal to 0.
        uint32_t power = 0;
        for (const auto& hero : enemy.heroes) power += hero ? hero->GetFightPower() : 0;
        EXPECT_EQ(enemy.fightPower, power);
        EXPECT_GT(power, 0u);
    }
    EXPECT_EQ(text("FactionFightRandEnemyCellView", kFightPower), std::to_string(enemies[0].fightPower));
    shot("war-random-enemies");
    tap("FactionFightRandEnemyCellView", kEnemyFight);
    // The word about the top three stands on the win panel, so it has to be read in the callback,
    // before the tap that leaves the panel.
    winBattle([this] {
        waitText("Your guild is now among the top three of the war!");
        shot("war-top-three");
    });
    EXPECT_TRUE(isShowing(kHome));
    // After such a fight the player lands on the war's page without the list, unlike a fight over
    // a stronghold, which leads back into the hall.
    EXPECT_FALSE(isShowing("FactionFightRandEnemyView"));

    tap(kHome, kRanking);
    wait("FactionFightRankListView");
    run(0.5F);
    const auto& rows = GuiMgr::Find<FactionFightRankListView>()->GetRows();
    ASSERT_GE(rows.size(), 1u);
    EXPECT_LE(rows.size(), 10u);
    // Starts at 1 so that each row has one before it. Equal scores are allowed; only a rise down
    // the list is wrong.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(+rows[i - 1].score, +rows[i].score);
    EXPECT_EQ(text("FactionFightRankListView", kFirstRankName), rows[0].factionName.str());
    EXPECT_EQ(text("FactionFightRankListView", kFirstRankScore), std::to_string(+rows[0].score));
    // With fewer than ten guilds the unused rows show a dash, so the last row tells whether they
    // were filled in.
    if (rows.size() < 10) EXPECT_EQ(text("FactionFightRankListView", kLastRankName), "-");
    shot("war-ranking");
    tap("FactionFightRankListView", kRankClose);
    tap("PlayerHeadView", kTitleBack);
    waitGone(kHome);

    // Decided at eight in the evening, with the player's guild far ahead: the page shows the holders; the winner's
    // members receive, the rest worship.
    sandbox::factionWarScores(server().world())[guild(0).id] += 1000;
    // The ten hours must land between eight and eleven in the evening, and the three skipped later
    // must pass eleven on the same day. That fits a clock standing between ten and eleven in the
    // morning here.
    skipTime(10 * 3600);
    run(1);
    tap("FactionHomePageView", kGuildWar);
    wait(kHome);
    run(0.5F);
    const FactionFightHomePageView& page = *GuiMgr::Find<FactionFightHomePageView>();
    EXPECT_TRUE(shown(kHome, kWorship));
    EXPECT_FALSE(shown(kHome, kEnterMid));
    EXPECT_FALSE(shown(kHome, kJoin));
    EXPECT_EQ(text(kHome, kNameMid), guild(0).name);
    const bool winner = page.IsOwnFactionWinner();
    // The guild's lead of 1000 points should make it the winner. As this check does not stop the
    // test, the expectations below still follow whichever role the page reports.
    EXPECT_TRUE(winner);
    EXPECT_EQ(text(kHome, kWorshipCaption), winner ? "Receive" : "Worship");
    waitGone("FloatMsgView");  // the world's roles go on with their own doings meanwhile
    shot("war-decided");
    const uint32_t silver = role().silver;
    const uint32_t diamonds = role().diamonds;
    tap(kHome, kWorship);
    wait("SignSuccessView");
    // One button serves both cases: the winner's members send the request to receive, everyone
    // else the one to worship. Exactly one of the two may have been sent.
    EXPECT_EQ(sent<MSG_CG_FACTION_FIGHT_RECV_C2G>(), winner ? 1u : 0u);
    EXPECT_EQ(sent<MSG_CG_FACTION_WORSHIP_C2G>(), winner ? 0u : 1u);
    EXPECT_EQ(role().silver, silver + (winner ? 50000u : 20000u));
    EXPECT_EQ(role().diamonds, diamonds + (winner ? 50u : 0u));
    EXPECT_EQ(Player::singleton()->GetDailyState(eDAILYSTATE_TYPE::FactionWarWorship), 1);
    waitGone("FloatMsgView");
    shot("war-reward");
    tap("SignSuccessView", kCloseReward);
    run(0.5F);
    tap(kHome, kWorship);
    EXPECT_TRUE(sees(GetMSG(10989)));
    // The second tap is refused by the client itself, so the sum of both requests stays at one.
    EXPECT_EQ(sent<MSG_CG_FACTION_FIGHT_RECV_C2G>() + sent<MSG_CG_FACTION_WORSHIP_C2G>(), 1u);

    // The rival's guild did not win: it worships, and only once.
    MSG_CG_FACTION_WORSHIP_C2G worship;
    worship.roleId = rival.id;
    EXPECT_TRUE(second.ask(worship).ends_with("45/44"));
    EXPECT_EQ(+second.last<MSG_CG_FACTION_WORSHIP_G2C>()->result, 0u);
    EXPECT_TRUE(second.ask(worship).ends_with("45/44"));
    // The rival asks over the wire, past the client's own check, so this shows that the server
    // also allows one worship only.
    EXPECT_NE(+second.last<MSG_CG_FACTION_WORSHIP_G2C>()->result, 0u);

    // Closed at eleven: the page opens blank.
    tap("PlayerHeadView", kTitleBack);
    waitGone(kHome);
    skipTime(3 * 3600);
    run(1);
    tap("FactionHomePageView", kGuildWar);
    wait(kHome);
    run(0.5F);
    for (const int tag : {kWorship, kJoin, kEnterMid, kRanking, kEnemies, kAttackPanel})
        EXPECT_FALSE(shown(kHome, tag)) << tag;
    EXPECT_FALSE(widget(kHome, kNameMid).isShowing()) << "no empty plate under a hall";
    EXPECT_TRUE(sees("No war is on now. A new one opens with the next day.")) << "the blank page says why";
    waitGone("FloatMsgView");  // the refusal of a second worship, from before the close
    shot("war-closed");
}

// Replies with wrong values or sizes are sent to a client with the hall open. Wrong values are
// shown corrected, and a reply shorter than its count claims must leave the screens as they were.
TEST_F(FactionWar, BrokenWarRepliesShowNothingWrong) {
    prepare();
    enterWorld();
    openWar();
    makeTeamsAndJoin();
    tap(kHome, kEnterMid);
    wait(kRoom);
    run(0.5F);

    // A room with a NaN and an enormous HP is shown clamped; one whose count runs past its body is refused whole.
    MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C room;
    room.count = 2;
    _tagFACTION_ROOM_INFO_PACKET nan;
    nan.roleId = 77;
    nan.name = "Nan";
    nan.hpPercent = std::numeric_limits<float>::quiet_NaN();
    // Copied from the first record, so only the id and the HP differ, and the id later tells which
    // record has stayed.
    _tagFACTION_ROOM_INFO_PACKET huge = nan;
    huge.roleId = 78;
    huge.hpPercent = 1e30F;
    role().send(MessageBuilder(room).Append(nan).Append(huge).Bytes());
    run(0.5F);
    const auto& records = GuiMgr::Find<FactionFightRoomView>()->GetRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].hpPercent, 0.0F);
    EXPECT_EQ(records[1].hpPercent, 100.0F);
    EXPECT_EQ(count("FactionFightRoomRoleInfoView"), 2u);
    EXPECT_EQ(dynamic_cast<ProgressBar&>(widget("FactionFightRoomRoleInfoView", kHp, 0)).getPercent(), 0);
    // One record follows a count of 1000. Were it accepted in part, the hall would drop to a
    // single row; the two rows checked further down show that the earlier reply still stands.
    room.count = 1000;
    role().send(MessageBuilder(room).Append(huge).Bytes());

    const MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C cut;
    // Only the first five bytes are sent, so the message breaks off inside its own fixed part,
    // before any question of counts.
    role().send(BytesOf(cut).first(5));
    MSG_CG_FACTION_GET_RAND_ENEMY_G2C enemies;
    // This reply and the next two promise records but carry none. The enemy and ranking views must
    // not open, and the attack card must keep its team.
    enemies.count = 50;
    role().send(enemies);
    MSG_CG_FACTION_GET_RANK_LIST_G2C ranking;
    ranking.count = 12;
    role().send(ranking);
    MSG_CG_FACTION_JOIN_FIGHT_G2C joined;
    joined.count = 7;
    role().send(joined);
    run(1);
    EXPECT_EQ(GuiMgr::Find<FactionFightRoomView>()->GetRecords().size(), 2u);
    EXPECT_EQ(GuiMgr::Find<FactionFightRoomView>()->GetRecords()[1].roleId, 78u);
    EXPECT_FALSE(isShowing("FactionFightRandEnemyView"));
    EXPECT_FALSE(isShowing("FactionFightRankListView"));
    EXPECT_FALSE(widget(kHome, kAttackPanel).getChildren().empty());
    // A join reply without records leaves the card empty rather than showing a stale team.
    joined.count = 0;
    // A count of zero agrees with an empty body, so this reply is valid and is acted on, unlike
    // the count of 7 just before, which left the card alone.
    role().send(joined);
    run(1);
    EXPECT_TRUE(widget(kHome, kAttackPanel).getChildren().empty());
}

}  // namespace
