/*
 * Plays the hero screens by touch: the list, a hero's details, equipment, making, stars, advancing
 * and the guides that lead there. A test usually sets up the sandbox role first, enters the world
 * through a helper that opens a screen, then taps and waits, and checks both what the screen shows
 * and what the role holds. The helpers build on one another, from the menu to the list to one
 * hero. After a test that launched the client and passed, the teardown compares the client's
 * silver, items and heroes with the role's.
 */
#include "Common/Msg.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Hero.h"
#include "Model/Protocol/HeroReplies.h"
#include "View/Battle/FightSceneTags.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Hero/HeroDetailedTags.h"
#include "View/Hero/HeroDetailedView.h"
#include "View/Hero/HeroListView.h"
#include "View/Hero/HeroPanelView.h"
#include "View/Hero/HeroSelectingView.h"
#include "View/Hero/HeroTableView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Stage/BattleMapView.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/support/InWorld.h"

namespace {

using namespace HeroDetailedTags;
using testing::ElementsAre;

constexpr const char* kDetail = "HeroDetailedView";
constexpr const char* kSources = "ItemGotMethodView";
constexpr const char* kMaking = "MakeItemViewTwo";
// These three are owned by the role from the start. Several tests rely on where they stand in the
// list: kPip is the last of the owned heroes, and kFenna comes right after 238000, the first of
// them.
constexpr uint32_t kPip = 101000;
constexpr uint32_t kBarley = 212000;
constexpr uint32_t kFenna = 205000;

// Widget tags, which mean something only together with their view: kEquipCount and kInfoFight are
// both 14 but belong to different screens.
enum { kFrontTab = 2, kPanelMark = 6, kPanelSouls = 5111, kEquipButton = 11, kEquipCount = 14, kPopOk = 13 };
enum { kSourcesCount = 12, kMakeButton = 5, kInfoFight = 14, kTeamFight = 27, kLeaveWin = 6, kBackButton = 61 };

// The fixture's helpers assume the screen they start from is already showing; only openList and
// openHero can start from a client that is not running.
class Heroes : public testing_support::InWorld {
protected:
    // The menu button is tapped only while the right bar is hidden, so this works whether or not
    // an earlier step left the bar open.
    void openMenuEntry(int entry) {
        if (!GuiMgr::Find<TitleUILayer>()->IsRightBarVisible()) tap("TitleUILayer", TitleUILayer::kMenuButton);
        tap("TitleUILayer", entry);
    }

    // Enters the world on the first call, so role changes that the client should find on entry
    // belong before it. Later calls reuse the running client.
    void openList() {
        if (!isLaunched()) enterWorld();
        openMenuEntry(TitleUILayer::kHeroList);
        wait("HeroListView");
        run(0.4F);
    }

    // Positions count the separator too, which takes up three zero ids. Call this only while the
    // list view exists, and again after a summon, which reorders the ids.
    static const std::vector<uint32_t>& listed() { return GuiMgr::Find<HeroListView>()->getHeroTable()->GetHeroIds(); }

    // Scrolls down to the hero's panel, and gives its number among those in view.
    size_t panelOf(uint32_t heroId) {
        // Looks before it drags, for at most 20 rounds, and only ever moves down the list. A hero
        // above the current position is not found unless the test scrolls back up first. The
        // number returned is good until the list scrolls again.
        for (int drags = 0; drags < 20; ++drags) {
            const auto panels = drive::findByClass("HeroPanelView");
            for (size_t i = 0; i < panels.size(); ++i) {
                // Here y counts from the bottom of the screen, so a panel whose centre is at 100
                // or lower is passed over and scrolled further up before it is used.
                const bool wellInView = drive::centreOf(*panels[i]).y > 100;
                if (static_cast<HeroPanelView*>(panels[i])->getHeroId() == heroId && wellInView) return i;
            }
            drag(550, 500, 550, 330);
            run(0.3F);
        }
        fail("the hero is not listed");
    }

    // For owned heroes only: tapping an unowned one brings up the summon question or the soul
    // sources instead, and the wait for the details would not be met.
    void openHero(uint32_t heroId) {
        openList();
        tapInstance("HeroPanelView", panelOf(heroId));
        wait(kDetail);
    }

    // Waits for the question to go, so that the next tap cannot land on it.
    void confirm() {
        tap("ComnPopView", kPopOk);
        waitGone("ComnPopView");
    }

    void waitForPopUp() {
        wait("EquipmentView");
        run(0.5F);
    }

    // Slots run from 0 to 5, their buttons having consecutive tags from kFirstSlot. The role must
    // own the piece and the hero must be able to wear it, or the details do not come back.
    void equip(int slot) {
        tap(kDetail, kFirstSlot + slot);
        tap("EquipmentView", kEquipButton);
        wait(kDetail);
    }

    // Looks once without waiting, unlike waitText, so it fits tips that the client shows by itself
    // right after the tap.
    void expectTip(uint32_t message) { EXPECT_TRUE(sees(GetMSG(message))) << GetMSG(message); }
    int power() { return std::stoi(text(kDetail, kFightPower)); }

    // The bonus that the property sheet shows after a caption.
    std::string sheetBonus(const std::string& caption) {
        // A line counts only if it has three widgets, with the caption first and the bonus last. A
        // property without a bonus yields the empty string, which is what a bare hero's Force is
        // expected to give.
        auto& sheet = static_cast<ScrollView&>(widget("HeroDesView", 10));
        for (const Widget* line : sheet.inner().getChildWidgets()) {
            const auto words = line->getChildWidgets();
            if (words.size() == 3 && drive::textOf(*words[0]) == caption) return *drive::textOf(*words[2]);
        }
        return "";
    }

    // Zero as the message means that the wording does not matter: the pointer is tapped as soon as
    // the guide is up. Otherwise the text must appear first, which ties the tap to one step of the
    // guide.
    void tapPointer(uint32_t message) {
        constexpr int kGuideArea = 2;
        wait("NewbieGuideUI");
        if (message != 0) waitText(GetMSG(message));
        tap("NewbieGuideUI", kGuideArea);
    }

    // Taps whatever the guide, a dialogue or the battle asks for, until `done`.
    void playUntil(const std::function<bool()>& done) {
        // Takes one action a round, then lets a second pass. The guide comes first, then dialogue,
        // then the battle's own button. The limit of 300 rounds keeps a stuck guide from hanging
        // the run.
        for (int second = 0; second < 300 && !done(); ++second) {
            if (isShowing("NewbieGuideUI")) {
                tapPointer(0);
            } else if (isShowing("DialogView")) {
                tap(568, 320);
            } else if (isShowing("FightSceneView") && widget("FightSceneView", FightTag::kGo).isShowing()) {
                tap("FightSceneView", FightTag::kGo);
            }
            run(1);
        }
        // Asked once more because the loop stops at the 300th round without asking, and that round
        // may have been the one that finished.
        if (!done())
            fail("the play stopped at guide step " +
                 std::to_string(NewbieGuide::singleton()->GetExecuteProgress().Id()));
    }

    void goBack() { tap("PlayerHeadView", kBackButton); }

    // Follows the first source on show to its stage, wins there and leaves the map.
    void winSourceStage() {
        // Raises the chance of each drop in the role's tables, so that one win brings the piece
        // the tests then count, as when 9/10 souls become 10/10. The tables are handed out as
        // const, hence the cast. This must come before the fight.
        for (const auto& wave : role().tables().fights()) {
            for (auto& drop : const_cast<_tagRES_FIGHT&>(wave).drops) drop.chance = 10000;
        }
        tap("DropInfoView", 1);
        wait("BattleManagerView");
        EXPECT_FALSE(isShowing("HeroListView") || isShowing(kDetail) || isShowing("DropInfoView"));
        run(1);
        // The stage is not named by the test but read from the map, which shows the one that the
        // chosen source led to.
        const auto* lit = static_cast<BattleMapView*>(drive::findByClass("BattleMapView").at(0));
        const auto* stage = role().tables().battle().FindData(lit->getGuideStage());
        ASSERT_TRUE(stage);
        // The table's mapY counts from the bottom while tap counts from the top of a screen 640
        // high: a mapY of 200 is tapped at 440.
        tap(stage->mapX, 640 - stage->mapY);
        tap("FightInfoView", kInfoFight);
        tap("TeamInfoView", kTeamFight);
        // A dialogue can lie over the win screen, so the play goes on until it has been tapped
        // away; otherwise it could take the tap meant for leaving.
        playUntil([this] { return isShowing("FightWinView") && !isShowing("DialogView"); });
        run(3);
        tap("FightWinView", kLeaveWin);
        waitUntil("the map", [this] {
            return isShowing("BattleManagerView") && !isShowing("FightSceneView") && !isShowing("LoadingView");
        });
        // One step back from the map must bring back the list, and with it the screens that were
        // open when the source was tapped.
        goBack();
        EXPECT_TRUE(isShowing("HeroListView"));
    }

    // Compares only after a launch, since there is no client state before it, and only if nothing
    // has failed, so that a test stopped halfway does not add misleading differences. It comes
    // before the base teardown because it still needs the running client.
    void TearDown() override {
        if (isLaunched() && !HasFailure()) expectClientAgreesWithServer();
        InWorld::TearDown();
    }

private:
    void expectClientAgreesWithServer() {
        Player* player = Player::singleton();
        EXPECT_EQ(player->GetSilverCoin(), role().silver);
        // The sizes catch items that only the client holds, which the loop over the role's bag
        // would not notice.
        EXPECT_EQ(player->GetItemManager()->GetAllItemSize(), role().bag.size());
        for (const auto& [id, count] : role().bag) EXPECT_EQ(player->GetItemManager()->GetItemNum(id), count) << id;
        ASSERT_EQ(player->GetHeroListNum(), role().heroes.size());
        for (const auto& [id, state] : role().heroes) {
            // Both sides are brought into the packet's form and compared byte by byte, so a
            // difference in one field of the record is enough to fail, without the fields being
            // listed here.
            const auto ours =
                ConvertHeroRecord<_tagCLIENT_HERO_PACKET>(player->GetHeroInfoFormHeroListByID(id)->GetRecord());
            const auto theirs = state.record(id);
            EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0) << id;
        }
    }
};

TEST_F(Heroes, AreListedInThreeGroupsAndSummoned) {
    openList();
    // Summonable by stars; owned by level, stars and quality; the separator; the rest by how near they are.
    EXPECT_THAT(listed(),
                ElementsAre(209000, 207000, 214000, 238000, kFenna, kBarley, 225000, 206000, testing::_, testing::_,
                            202000, 204000, 203000, 103000, kPip, 0, 0, 0, 233000, 208000, 210000, 213000, 211000));
    // The 23 entries share a handful of panels, which are filled anew as the list scrolls. This is
    // why heroes are looked up by id and not by a fixed panel number.
    EXPECT_LE(count("HeroPanelView"), 8u);
    shot("hero-list");

    tapInstance("HeroPanelView", panelOf(214000));
    EXPECT_TRUE(sees("5000 silver"));
    confirm();
    wait("GotHeroView");
    tap("GotHeroView", 1);
    // The summoned hero leaves position 2 for the end of the owned group. The two summonable
    // heroes left take 0 and 1, the twelve owned before take 2 to 13, and he follows at 14.
    EXPECT_EQ(listed()[14], 214000u);
    EXPECT_EQ(role().silver, 5'000'000u - 5000);
    EXPECT_EQ(role().owned(ItemId::SoulOf(214000)), 0u);

    // By now the panels have shown other heroes.
    const size_t lacking = panelOf(208000);
    EXPECT_EQ(text("HeroPanelView", kPanelSouls, lacking), "18/30");
    EXPECT_FALSE(widget("HeroPanelView", kPanelMark, lacking).isShowing());
    shot("hero-list-unsummoned");
    // Exactly what is lacking, 18 + 12 = 30. The panel on show must take up the change by itself,
    // without the list being opened again.
    role().grant(ItemId::SoulOf(208000), 12);
    run(0.2F);
    EXPECT_TRUE(widget("HeroPanelView", kPanelMark, lacking).isShowing());

    tap("HeroListView", kFrontTab);
    EXPECT_THAT(listed(), testing::AllOf(testing::Contains(kBarley), testing::Not(testing::Contains(kFenna))));
}

TEST_F(Heroes, SoulStonesAreFetchedFromAStageForASummon) {
    constexpr uint32_t kDash = 233000;
    constexpr uint32_t kSoul = ItemId::SoulOf(kDash);
    // One short of the ten needed, so a single drop from the stage completes the summon.
    role().bag[kSoul] = 9;
    openList();
    tapInstance("HeroPanelView", panelOf(kDash));
    EXPECT_EQ(text(kSources, kSourcesCount), "9/10");
    shot("hero-soul-sources");

    winSourceStage();
    EXPECT_EQ(text(kSources, kSourcesCount), "10/10");
    tapText("Back");

    // The hero can now be summoned and has moved up to the first group, but panelOf only searches
    // downwards, so the list is first dragged back to its top.
    for (int i = 0; i < 4; ++i) drag(550, 200, 550, 600);
    run(1);
    const size_t panel = panelOf(kDash);
    EXPECT_EQ(text("HeroPanelView", kPanelSouls, panel), "Ready to summon!");
    tapInstance("HeroPanelView", panel);
    confirm();
    tap("GotHeroView", 1);
    // Three summonable heroes and twelve owned ones come before him, which makes 15 the last place
    // of the owned group.
    EXPECT_EQ(listed()[15], kDash);
    goBack();
    wait("HomePageView");
    EXPECT_TRUE(GuiMgr::singleton()->UIOpendListEmpty());
}

TEST_F(Heroes, AnEmptySlotLeadsThroughATwoLevelRecipe) {
    constexpr uint32_t kSword = 1000201, kPlan = 1010201, kAxe = 1000101, kCudgel = 1000001, kPan = 1000008;
    role().heroes[kPip].quality = 4;
    // Replaces the whole bag. The sword needs the axe, and the axe needs one more cudgel than
    // there is here, so making it is refused until a stage has been won.
    role().bag = {{kPlan, 1}, {kCudgel, 1}, {kPan, 1}};
    openHero(kPip);
    const int before = power();
    tap(kDetail, kFirstSlot);
    tap("EquipmentView", kEquipButton);
    tap(kMaking, kAxe);
    tap(kMaking, kMakeButton);
    expectTip(10058);  // one cudgel short

    // The screens come back from the stage as they were left.
    tap(kMaking, kCudgel);
    waitGone("FloatMsgView");
    shot("hero-making-sources");
    winSourceStage();
    tap(kMaking, kMakeButton);  // back to the axe
    EXPECT_FALSE(static_cast<Widget&>(widget("EquipmentView", kEquipButton)).isBright());
    shot("hero-making");
    // The axe has to come first, because the sword's recipe uses it.
    for (const uint32_t made : {kAxe, kSword}) {
        tap(kMaking, kMakeButton);
        run(1);
        EXPECT_EQ(role().owned(made), 1u);
    }
    EXPECT_EQ(text("EquipmentView", kEquipCount), "1");
    tap("EquipmentView", kEquipButton);
    wait(kDetail);
    EXPECT_EQ(role().heroes[kPip].equipIds[0], kSword);
    EXPECT_GT(power(), before);
    EXPECT_EQ(sheetBonus("Force:"), "+7");
}

TEST_F(Heroes, EquipSixPiecesAndAdvanceToANewSkill) {
    role().heroes[kPip] = {.level = 20};
    openHero(kPip);
    // He is the last of the owned heroes, so there is nobody to turn to after him.
    EXPECT_FALSE(widget(kDetail, kNextButton).isShowing());
    const int bare = power();
    EXPECT_EQ(sheetBonus("Force:"), "");
    shot("hero-detail");

    tap(kDetail, kFirstSlot);
    waitForPopUp();
    EXPECT_EQ(text("EquipmentView", kEquipCount), "6");
    shot("hero-equipment");
    tap("EquipmentView", kEquipButton);
    waitText("Force +2");
    run(0.4F);
    shot("hero-equipped");
    EXPECT_GT(power(), bare);
    EXPECT_EQ(sheetBonus("Force:"), "+2");
    EXPECT_EQ(role().owned(1000001), 5u);

    // With one slot of six filled the advance is refused; the loop below fills the other five.
    tap(kDetail, kAdvanceButton);
    expectTip(10090);
    for (int slot = 1; slot < 6; ++slot) equip(slot);
    // This experience in the first slot is what the advance pays back, seen further down as three
    // Glimmer Dust.
    role().heroes[kPip].equipExp[0] = 35;
    run(0.2F);
    // Read before the advance, which empties the slots: the result screen has to show this power
    // as the old one.
    const int equipped = power();
    const uint32_t hp = Player::singleton()->GetHeroInfoFormHeroListByID(kPip)->GetHP();

    tap(kDetail, kAdvanceButton);
    wait("HeroAdvanceResultView");
    run(0.5F);
    shot("hero-advanced");
    EXPECT_EQ(text("HeroAdvanceResultView", 19), std::to_string(equipped));
    EXPECT_GT(std::stoi(text("HeroAdvanceResultView", 111)), equipped);
    EXPECT_EQ(std::stoul(text("HeroAdvanceResultView", 112)), hp + 20);  // the pieces' attributes are kept
    EXPECT_TRUE(sees("New skill unlocked"));
    // The screens come one after the other: the returned materials appear only once the result has
    // been tapped away.
    tap(568, 300);
    wait("HeroMaterialReturnView");
    EXPECT_TRUE(sees("Glimmer Dust*3"));
    shot("hero-materials-returned");
    tapText("OK");
    wait(kDetail);
    EXPECT_TRUE(GuiMgr::Find<HeroDetailedView>()->getHero()->GetSkillOpenState(2));
    // The six pieces are used up by the advance, though their attributes stay with the hero.
    EXPECT_EQ(role().heroes[kPip].equipIds, (std::array<uint32_t, 6>{}));
}

TEST_F(Heroes, TakeAPieceOff) {
    role().heroes[kBarley].equipLevels[0] = 3;
    role().heroes[kBarley].equipIds[1] = ItemId::kExploreKey;  // changes no property
    openHero(kBarley);
    const int before = power();
    tap(kDetail, kFirstSlot);
    waitForPopUp();
    EXPECT_EQ(text("EquipmentView", 51), "+15");
    shot("hero-equipment-worn");
    tap("EquipmentView", kEquipButton);
    confirm();
    waitText("Physical attack -");
    EXPECT_LT(power(), before);
    EXPECT_EQ(role().owned(1000301), 2u);
    EXPECT_FALSE(server().requests<MSG_CG_TEAM_EDIT_C2G>().empty());  // he is in the defence

    // Taking this piece off changes no property, so there is no loss to announce. The client must
    // still stop waiting for the server.
    tap(kDetail, kFirstSlot + 1);
    tap("EquipmentView", kEquipButton);
    confirm();
    EXPECT_EQ(role().heroes[kBarley].equipIds[1], 0u);
    EXPECT_FALSE(TimeLostView::IsWaiting());
}

TEST_F(Heroes, GainAStarThatOutlastsTheRun) {
    // The star is gained in a run of its own. The openHero after it enters the world again, so the
    // star level seen there has come back from the role and is not left over in the client.
    earlierRun([&] {
        openHero(kPip);
        EXPECT_EQ(text(kDetail, kSoulText), "25/20");
        tap(kDetail, kStarButton);
        confirm();
        wait("HeroAddStarView");
        run(0.3F);
        shot("hero-star-up");
        EXPECT_EQ(text("HeroAddStarView", 32), "2.70");
        EXPECT_EQ(text("HeroAddStarView", 34), "4.05");
        EXPECT_EQ(text("HeroAddStarView", 35), "Force +27");
        tapText("OK");
        // 25 souls less the 20 spent leave 5, and the next star asks for 50.
        EXPECT_EQ(text(kDetail, kSoulText), "5/50");
    });
    openHero(kPip);
    EXPECT_EQ(GuiMgr::Find<HeroDetailedView>()->getHero()->GetStarLevel(), 2);
    EXPECT_EQ(role().silver, 5'000'000u - 20000);
}

TEST_F(Heroes, RefusalsSayWhyAndChangeNothing) {
    role().silver = 100;
    role().heroes[kPip].level = 3;
    role().heroes[238000].quality = kMaxAdvanceQuality;
    openList();
    // Copies, taken before the first refusal and held against the role at the end.
    const auto heroes = role().heroes;
    const auto bag = role().bag;
    // Accepts the price and expects the shortage to be named. confirm() does not fit here, as it
    // waits for the pop-up to go, while the refusal brings a Cancel of its own.
    const auto declineSilver = [&] {
        tap("ComnPopView", kPopOk);
        waitText(GetMSG(Msg::kNotEnoughSilver));
        tapText("Cancel");
    };

    tapInstance("HeroPanelView", panelOf(214000));
    declineSilver();

    tapInstance("HeroPanelView", panelOf(238000));
    EXPECT_FALSE(widget(kDetail, kPreviousButton).isShowing());  // those before it are not owned
    EXPECT_FALSE(widget(kDetail, kSoulText).isShowing());
    tap(kDetail, kStarButton);
    expectTip(10119);
    tap(kDetail, kAdvanceButton);
    expectTip(10089);
    tap(kDetail, kElementButton);
    expectTip(11135);
    tap(kDetail, kNextButton);
    EXPECT_EQ(text(kDetail, kName), Hero::GetHeroName(kFenna));
    tap(kDetail, kStarButton);
    expectTip(10117);
    tap(kDetail, kCloseButton);

    tapInstance("HeroPanelView", panelOf(kPip));
    tap(kDetail, kStarButton);
    declineSilver();
    tap(kDetail, kFirstSlot);
    tap("EquipmentView", kEquipButton);
    expectTip(10331);
    tap(100, 320);
    EXPECT_FALSE(isShowing("EquipmentView"));

    // The server checks for itself.
    server().withhold(MSG_CG_HERO_STAR_UPGRADE_C2G::kKey);
    role().silver = 20000;
    tap(kDetail, kStarButton);
    confirm();
    role().silver = 100;
    server().release();
    waitText(GetMSG(10118));
    EXPECT_FALSE(TimeLostView::IsWaiting());

    EXPECT_EQ(role().heroes, heroes);
    EXPECT_EQ(role().bag, bag);
    // The summon was turned down in the client, so no request for it may have been sent.
    EXPECT_TRUE(server().requests<MSG_CG_SUMMON_BUY_C2G>().empty());
}

TEST_F(Heroes, ShowTheNextQualitysEquipment) {
    openHero(kFenna);
    tap(kDetail, kEquipListTab);
    EXPECT_FALSE(isShowing("HeroDesView"));
    EXPECT_EQ(text("HeroEquipListCellView", 19, 1), "Purple +2 equipment");
    shot("hero-equipment-list");
    // The centre's y counts from the bottom, hence 640 - y in the taps. The first tap, 62 to the
    // right, misses the item and must open nothing; the second hits it.
    const Vec2 item = drive::centreOf(widget("HeroEquipListCellView", 20, 1));
    tap(item.x + 62, 640 - item.y);
    EXPECT_FALSE(isShowing("EquipmentView"));
    tap(item.x, 640 - item.y);
    waitForPopUp();
    EXPECT_EQ(text("EquipmentView", 13), Item::GetName(1000403));
    EXPECT_EQ(text("EquipmentView", 111), "Find");
    tap("EquipmentView", kEquipButton);
    run(0.5F);
    shot("equipment-preview-making");
    EXPECT_FALSE(widget("EquipmentView", kEquipButton).isShowing());
    EXPECT_EQ(drive::textOf(widget("EquipmentView", 111)), "Find") << "the disabled button keeps its caption";
    tap(kMaking, kMakeButton);  // in a preview it only goes back
    EXPECT_FALSE(isShowing(kMaking));
    EXPECT_TRUE(widget("EquipmentView", kEquipButton).isShowing());
}

TEST_F(Heroes, SurviveRepliesThatNothingAskedFor) {
    enterWorld();
    // Counts of 200 with no contents to match. The replies are pushed once with no hero screen
    // open and once over the hero's details, as the client handles them differently there.
    MSG_CG_HERO_ADVANCE_ADVHERO_G2C advance{.openedCount = 200, .returnedCount = 200};
    server().push(advance);
    server().push(MSG_CG_SUMMON_BUY_G2C());
    run(0.2F);

    openHero(kBarley);
    // These two errors are expected from the replies below, so they are announced before the push.
    expectError("function:InitView");
    expectError("function:ShowAdvanceResultUI");
    server().push(advance);
    server().push(MSG_CG_HERO_STAR_UPGRADE_G2C{.heroId = 7, .oldStar = 99, .newStar = 0});
    // The hero vanishes while his details are open. The screen must still take taps and close, and
    // the teardown expects the client to have dropped him as well.
    role().heroes.erase(kBarley);
    run(2);
    tapText("OK");
    tap(kDetail, kFirstSlot);
    waitForPopUp();
    tap(100, 320);
    tap(kDetail, kCloseButton);
    wait("HeroListView");
}

TEST_F(Heroes, ArePickedFromAPopUp) {
    enterWorld();
    std::vector<uint32_t> picked;
    // The reference keeps the picker alive between rounds: each tap closes it, and the same object
    // is then added again without a reload.
    const Ref<HeroSelectingView> picker = HeroSelectingView::create([&](uint32_t id) { picked.push_back(id); });
    picker->Reload(eHERO_BELONGS_CATEGORY::Owned, eHeroPostion::Any);
    for (const Vec2 tapAt : {Vec2{432, 180}, Vec2{364, 180}, Vec2{60, 300}}) {  // a head, between two, outside
        GuiMgr::singleton()->addChild(picker.get(), kZPopup);
        run(0.1F);
        if (picked.empty()) shot("hero-picking");
        tap(tapAt.x, tapAt.y);
        EXPECT_FALSE(isShowing("HeroSelectingView"));
    }
    // The three taps all close the picker, but only the one on a head reports a hero.
    EXPECT_THAT(picked, ElementsAre(kFenna));
}

TEST_F(Heroes, TheGuideEquipsTheFirstFightsLoot) {
    sandbox::Role& rookie = newRole();
    for (const uint32_t id : {kFenna, 225000u}) rookie.heroes[id] = {};
    rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE, GSN_EARLY_FIGHT_BEGIN);
    enterWorld();
    // Gets through the first fight and its dialogues until the guide has opened the list; from
    // there each message is checked in its order.
    playUntil([this] { return isShowing("HeroListView"); });
    for (const uint32_t message : {10349, 10350, 10351, 10352, 10353}) {
        waitText(GetMSG(message));
        run(0.5F);
        shot("hero-guide-" + std::to_string(message));
        tapPointer(message);
    }
    waitGone("HeroListView");
    EXPECT_EQ(rookie.heroes[kBarley].equipIds[0], 1000001u);
    EXPECT_EQ(rookie.guideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE), GSN_EARLY_GET_SOUL_OPEN_RIGHT_MENU);
}

TEST_F(Heroes, TheGuideLeadsToASkill) {
    role().heroes[kBarley] = {.level = 5};  // the guide's hero, at the end of the list
    // Sets the lesson back to its start, so that it begins on entering the world.
    role().setGuideProgress(NEWBIE_GUIDE_TYPE_SKILL_UPGRADE, 0);
    enterWorld();
    tapPointer(0);
    run(1);
    tapPointer(0);
    waitText(GetMSG(10355));
    run(0.5F);
    shot("hero-guide");
    tapPointer(10355);
    EXPECT_EQ(text(kDetail, kName), Hero::GetHeroName(kBarley));
    tapPointer(0);
    waitText(GetMSG(11192));
    shot("hero-guide-skill");
    tapPointer(11192);
    EXPECT_EQ(role().heroes[kBarley].skillLevels[1], 2);
}

TEST_F(Heroes, TheGuidePointsOutSummonStarAndAdvance) {
    for (const auto type :
         {NEWBIE_GUIDE_TYPE_CALL_HERO, NEWBIE_GUIDE_TYPE_HERO_ADDSTAR, NEWBIE_GUIDE_TYPE_HERO_ADVANCE})
        role().setGuideProgress(type, 0);
    // Five slots are filled and the first is left empty, so the advance is not yet possible. Its
    // pointer can appear only after the last piece is put on by hand below.
    role().heroes[kPip].equipIds = {0, 1000104, 1000006, 1000007, 1000108, 1000012};
    enterWorld();
    openMenuEntry(TitleUILayer::kHeroList);
    tapPointer(10381);
    waitText("60000 silver");
    // Declining costs nothing, and the guide to the star must still come up afterwards on the next
    // hero.
    tapText("Cancel");

    tapInstance("HeroPanelView", panelOf(kPip));
    tapPointer(10380);
    waitText("20000 silver");
    tapText("Cancel");

    tap(kDetail, kFirstSlot);
    tap("EquipmentView", kEquipButton);
    tapPointer(10379);
    wait("HeroAdvanceResultView");
    EXPECT_FALSE(sees("New skill unlocked"));
}

}  // namespace
