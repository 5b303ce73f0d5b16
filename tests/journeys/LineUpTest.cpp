/*
 * Journeys through the line-up screen, TeamInfoView, played by taps against a sandbox server. A
 * test prepares the role, enters the world and opens the screen, mostly over a FeatureScreen whose
 * scene and origins set the kind of battle. It then taps heroes by their place in the list from
 * ListHeroesFor, and compares up to three sides: the selection on the screen, the client's Team,
 * and the requests or role state on the server. The order matters: role data is set before
 * enterWorld, and openFrom needs the world entered.
 */
#include "Model/Battle/MoveObject.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionExplore.h"
#include "Model/Protocol/FactionFight.h"
#include "Model/Protocol/Hero.h"
#include "Model/Team/Team.h"
#include "View/Framework/GuiMgr.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Team/LineUpRules.h"
#include "View/Team/TeamInfoView.h"
#include "tests/support/InWorld.h"

namespace {
using testing::ElementsAre;
using testing::IsEmpty;

enum Tag { kBack = 4, kFrontPlace = 26, kFight = 27, kSave = 28, kFrontTab = 32, kPower = 211 };
// kFrontBondMark is the first of five tags that lie two apart, 1001633 to 1001641, which bondMarks
// walks; kGuideArea belongs to NewbieGuideUI and not to the line-up.
enum : int { kFrontBondMark = 1001633, kBonds = 1001725, kGuideArea = 2 };
enum HeroId : uint32_t {
    kPip = 101000,
    kFenna = 205000,
    kClover = 206000,
    kBarley = 212000,
    kOrla = 225000,
    kJinx = 238000,
};

// Stands for the full screen of a feature: the kind of battle that it sets, and the battles that go back to it.
class FeatureScreen : public Screen<FeatureScreen> {
public:
    // An empty scene leaves the kind of battle for the test to set, as the exploration journey
    // does with setSceneType.
    FeatureScreen(std::optional<eSceneType> scene, std::vector<eSceneType> origin)
        : Screen({.name = "Feature",
                  .layout = "BreakFightView.json",
                  .stack = Stack::Back,
                  .scene = scene,
                  .origin = std::move(origin)}) {}
};

// The helpers need the line-up open: screen() uses what Find returns without a check, and pick
// goes through screen().
class LineUp : public testing_support::InWorld {
protected:
    static TeamInfoView& screen() { return *GuiMgr::Find<TeamInfoView>(); }

    void openFrom(eSceneType feature, TEAM_TYPE team) { openFrom(feature, {feature}, team); }
    void openFrom(std::optional<eSceneType> scene, std::vector<eSceneType> origin, TEAM_TYPE team) {
        GuiMgr::singleton()->addChild(FeatureScreen::CreateGameUILayer(scene, std::move(origin)));
        OpenTeamInfoView(team);
        wait("TeamInfoView");
        run(1);
        // Cleared last, so that the requests a test counts later come from its own taps and not
        // from entering the world or opening the screen.
        server().clearRequests();
    }

    // With the first tab selected, and among the first two rows.
    void pick(uint32_t heroId) {
        // The hero's place in this list is the number of the cell to tap, so the cells must follow
        // the same order. A hero that is not listed gives the list's size, one past the last
        // place. Tapping a hero who is already chosen takes it out again.
        const std::vector<uint32_t> listed = ListHeroesFor(screen().getTeamType(), eHeroPostion::Any);
        tapInstance("HeroCellViewInTeamInfo", std::ranges::find(listed, heroId) - listed.begin());
    }

    int bondMarks() {
        int shown = 0;
        for (int place = 0; place < 5; ++place) shown += widget("TeamInfoView", kFrontBondMark + 2 * place).isVisible();
        return shown;
    }

    std::vector<uint32_t> lineUpsSent() {
        std::vector<uint32_t> teams;
        for (const auto& request : server().requests<MSG_CG_TEAM_EDIT_C2G>()) teams.push_back(+request.teamType);
        return teams;
    }
};

// Adds up the power the client itself gives each hero, so the expected text follows the hero data
// and needs no fixed number. The player must own each id, as the pointer found is used unchecked.
uint32_t PowerOf(std::initializer_list<uint32_t> heroIds) {
    uint32_t power = 0;
    for (const uint32_t id : heroIds) power += Player::singleton()->GetHeroInfoFormHeroListByID(id)->GetFightPower();
    return power;
}

TEST_F(LineUp, PicksSortByPositionAndBackRestoresTheOldOnes) {
    enterWorld();
    openFrom(eSceneType::Arena, TEAM_TYPE::Attack);
    const std::vector<uint32_t> opening = screen().GetAllSelectHero();
    // Stops the test here if a place is free, because the refusal of a sixth hero below means
    // something only with all five taken.
    ASSERT_EQ(opening.size(), 5U);
    EXPECT_EQ(bondMarks(), 3);
    shot("line-up");

    pick(230000);
    EXPECT_EQ(screen().GetAllSelectHero(), opening) << "a sixth hero is refused";

    tap("TeamInfoView", kBonds);
    wait("ActiveXianYuanView");
    EXPECT_TRUE(sees("Teapot Bearers"));
    shot("line-up-bonds");
    tap(30, 320);
    waitGone("ActiveXianYuanView");

    // The same place is tapped five times: the heroes behind move up into it, so each tap takes
    // out the next one until none is left.
    for (int place = 0; place < 5; ++place) tap("TeamInfoView", kFrontPlace);
    EXPECT_EQ(text("TeamInfoView", kPower), "0");
    tap("TeamInfoView", kFight);
    EXPECT_TRUE(sees("at least one hero"));
    waitGone("FloatMsgView");

    // Picked as Orla, Fenna, Barley, the heroes still come out as Barley, Fenna, Orla, by
    // position. The bond needs all three: the marks go from 0 to 3 when Barley joins and back to 0
    // when Fenna leaves.
    pick(kOrla);
    pick(kFenna);
    EXPECT_EQ(bondMarks(), 0);
    pick(kBarley);
    EXPECT_THAT(screen().GetAllSelectHero(), ElementsAre(kBarley, kFenna, kOrla));
    EXPECT_EQ(text("TeamInfoView", kPower), std::to_string(PowerOf({kBarley, kFenna, kOrla})));
    EXPECT_EQ(bondMarks(), 3);
    pick(kFenna);
    EXPECT_EQ(bondMarks(), 0);

    tap("TeamInfoView", kFrontTab);
    const auto front = std::ranges::count_if(Player::singleton()->GetHeroList(), [](const Hero* hero) {
        return hero->GetStandPostionType() == eHeroPostion::Front;
    });
    EXPECT_EQ(count("HeroCellViewInTeamInfo"), static_cast<size_t>(front));
    shot("line-up-front");

    tap("TeamInfoView", kBack);
    waitGone("TeamInfoView");
    // Going back drops the edits, which lived in the screen alone: Team has the opening heroes in
    // their old places, and no edit was sent.
    for (size_t i = 0; i < opening.size(); ++i)
        EXPECT_EQ(Team::singleton()->GetHeroIDByIndex(TEAM_TYPE::Attack, i), opening[i]);
    EXPECT_THAT(lineUpsSent(), IsEmpty());
}

TEST_F(LineUp, TheGuidePointsOutAFourthHeroAndTheBonds) {
    sandbox::Role& rookie = newRole();
    rookie.level = 5;
    for (const uint32_t id : {kFenna, kOrla, kPip}) rookie.heroes[id] = {};
    // Three heroes in the line-up leave Pip as the fourth to add. The first guided tap puts Pip
    // in, sorted ahead of Barley, and the guide to the bonds follows.
    rookie.lineUps[TEAM_TYPE::Attack] = {kBarley, kFenna, kOrla};
    rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_FOURTH_HERO, 0);
    rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_YUANFEN, 0);
    enterWorld();
    OpenTeamInfoView(TEAM_TYPE::Attack);

    waitText("A new friend");
    run(0.5F);
    shot("guide-fourth-hero");
    tap("NewbieGuideUI", kGuideArea);
    waitText("share a fate bond");
    EXPECT_THAT(screen().GetAllSelectHero(), ElementsAre(kPip, kBarley, kFenna, kOrla));
    run(0.5F);
    shot("guide-bonds");
    tap("NewbieGuideUI", kGuideArea);
    wait("ActiveXianYuanView");
}

TEST_F(LineUp, TheArenaSavesADefenceAndFillsAnEmptyOneFromTheAttack) {
    enterWorld();
    openFrom(eSceneType::Arena, TEAM_TYPE::Defence);
    // This tap leaves exactly one place empty, a 0 in the saved line-up: a defence may be saved
    // without all five heroes.
    pick(kJinx);
    tap("TeamInfoView", kSave);
    EXPECT_FALSE(isShowing("TeamInfoView"));
    EXPECT_FALSE(isShowing("TimeLostView"));
    EXPECT_EQ(std::ranges::count(role().lineUps[TEAM_TYPE::Defence], 0U), 1);

    // Empties the defence on the client only, so that the fight has one to fill. It sends two
    // edits, team types 0 and 1, and the server's defence then equals its attack.
    Team::singleton()->ClearTeamer(TEAM_TYPE::Defence);
    openFrom(eSceneType::Arena, TEAM_TYPE::Attack);
    tap("TeamInfoView", kFight);
    EXPECT_THAT(lineUpsSent(), ElementsAre(0, 1));
    EXPECT_EQ(role().lineUps[TEAM_TYPE::Defence], role().lineUps[TEAM_TYPE::Attack]);
}

TEST_F(LineUp, TheClimbDropsEveryFallenHeroAndShowsWounds) {
    server().settings().constants[kConstZorevEvadidMinHeroLevel] = 21;
    enterWorld();
    const auto hero = [](uint32_t id) { return Player::singleton()->GetHeroInfoFormHeroListByID(id); };
    for (const uint32_t id : {kBarley, kJinx, kFenna, kOrla}) Team::singleton()->AddTeamer(TEAM_TYPE::ZorevEvadid, id);
    // Two fallen heroes, added one after the other, show that dropping the first does not make the
    // screen pass over the second.
    hero(kBarley)->SetNwkHP(0);
    hero(kJinx)->SetNwkHP(0);
    Scene::singleton()->setSceneType(eSceneType::ZorevEvadid);
    auto* fenna = make<MoveObject>();
    fenna->Init(hero(kFenna));
    // One point above the rounded-down quarter, so that the share does not fall short of 25
    // percent. With a maximum of 1003, 251 is 25.02 percent, while 250 would be only 24.9.
    hero(kFenna)->SetNwkHP(static_cast<int32_t>(fenna->GetMaxHP() / 4 + 1));

    openFrom(eSceneType::ZorevEvadid, TEAM_TYPE::ZorevEvadid);
    shot("line-up-climb");
    EXPECT_THAT(screen().GetAllSelectHero(), ElementsAre(kFenna, kOrla));
    EXPECT_EQ(text("TeamInfoView", kPower), std::to_string(PowerOf({kFenna, kOrla})));
    EXPECT_EQ(GetClimbHealthPercent(*hero(kFenna)), 25);
    EXPECT_EQ(GetClimbHealthPercent(*hero(kOrla)), 100);
    EXPECT_THAT(ListHeroesFor(TEAM_TYPE::ZorevEvadid, eHeroPostion::Any), testing::Not(testing::Contains(kPip)));
}

TEST_F(LineUp, TheConvoysGuardsCannotRob) {
    role().value(eOTHERSTATE_TYPE::EscortKind) = 1;
    role().value(eUSERDWORDVAL_TYPE::EscortStartTime) = static_cast<uint32_t>(server().world().now());
    // The defence guards the convoy that has just set out, so Barley and Jinx are missing from the
    // attack as it opens, and the tap on Jinx changes nothing.
    role().lineUps[TEAM_TYPE::Defence] = {kBarley, kJinx};
    enterWorld();
    openFrom(eSceneType::Escort, TEAM_TYPE::Attack);
    pick(kJinx);
    shot("line-up-escort");
    EXPECT_THAT(screen().GetAllSelectHero(), testing::UnorderedElementsAre(kFenna, kOrla, kClover));
}

TEST_F(LineUp, AWarTeamStartsEmptyAndNeedsFiveHeroes) {
    enterWorld();
    server().withhold(MSG_CG_FACTION_CREATE_TEAM_C2G::kKey);
    // Barley is in the client's team beforehand, yet the screen must open with nobody chosen: it
    // does not take this team over from Team.
    Team::singleton()->AddTeamer(TEAM_TYPE::FactionWar, kBarley);
    openFrom(eSceneType::FactionWar, {}, TEAM_TYPE::FactionWar);
    EXPECT_THAT(screen().GetAllSelectHero(), IsEmpty());
    EXPECT_EQ(count("HeroCellViewInTeamInfo"), 8U) << "heroes of level 50 and more";

    // Four heroes are one too few, so saving asks first, and Cancel sends nothing and leaves the
    // screen open. With Clover as the fifth, the same button sends the request at once.
    for (const uint32_t id : {kBarley, kJinx, kFenna, kOrla}) pick(id);
    tap("TeamInfoView", kSave);
    wait("ComnPopView");
    tapText("Cancel");
    EXPECT_THAT(server().requests<MSG_CG_FACTION_CREATE_TEAM_C2G>(), IsEmpty());
    pick(kClover);
    tap("TeamInfoView", kSave);
    EXPECT_EQ(server().requests<MSG_CG_FACTION_CREATE_TEAM_C2G>().size(), 1U);
}

TEST_F(LineUp, AnExplorationWithoutARecordReportsNoInvitedRoles) {
    enterWorld();
    server().withhold(MSG_CG_SCENE_ENTER_C2G::kKey);
    server().withhold(MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W::kKey);
    openFrom(std::nullopt, {eSceneType::Explore}, TEAM_TYPE::Attack);
    Scene::singleton()->setSceneType(eSceneType::Explore);
    // Must come before the fight, since the creator and the house in the report are taken from
    // this target.
    screen().SetTarget({.explorationCreatorId = 77, .house = 2});
    tap("TeamInfoView", kFight);

    const auto reports = server().requests<MSG_CW_FACTION_EXPLORE_FIGHTRESULT_C2W>();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(+reports[0].creatorId, 77U);
    EXPECT_EQ(+reports[0].house, 2);
    for (const uint32_t invited : reports[0].invitedIds) EXPECT_EQ(invited, 0U);
}

}  // namespace
