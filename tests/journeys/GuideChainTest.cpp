// The guides that come after the first hour's lessons, followed by touch from a role that has just finished them: the
// new buildings as the levels open them, the altar, the climb, the guild and the exploration.

#include "Data/GetMSG.h"
#include "Model/Protocol/Guide.h"
#include "Model/Protocol/StoredValues.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TownBuildings.h"
#include "tests/support/InWorld.h"

namespace {

enum GuideTag { kGuideArea = 2 };
enum LevelUpTag { kCloseLevelUp = 72 };
enum FeteTag { kFeteReturn = 121 };
enum TitleTag { kTitleBack = 61 };
enum FactionListTag { kListClose = 1744 };
constexpr uint32_t kHeroFeted = 10067;

constexpr uint8_t kOpeningSteps = 44;
constexpr uint8_t kSkillSteps = 5;

class GuideChain : public testing_support::InWorld {
protected:
    static NewbieGuide& guide() { return *NewbieGuide::singleton(); }

    // A role past the first hour's lessons: the opening chain and the skill lesson done, no other guide begun.
    sandbox::Role& freshFromTheFirstHour(uint8_t level) {
        sandbox::Role& rookie = newRole();
        for (const auto value : {eUSERDWORDVAL_TYPE::GuideProgress0, eUSERDWORDVAL_TYPE::GuideProgress1,
                                 eUSERDWORDVAL_TYPE::GuideProgress2, eUSERDWORDVAL_TYPE::GuideProgress3})
            rookie.value(value) = 0;
        rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_EARLIER_STAGE, kOpeningSteps);
        rookie.setGuideProgress(NEWBIE_GUIDE_TYPE_SKILL_UPGRADE, kSkillSteps);
        rookie.level = level;
        rookie.exp = 0;
        return rookie;
    }

    // Earns exactly the experience to the level, as a battle would pay it, and reads the level-up.
    void reachLevel(uint8_t level) {
        sandbox::Role& own = role();
        uint32_t needed = 0;
        for (uint32_t at = own.level; at < level; ++at) needed += own.tables().player().FindData(at)->expNeeded;
        own.addExp(needed - own.exp);
        wait("PlayerUpgrade");
        run(0.5F);
        tap("PlayerUpgrade", kCloseLevelUp);
        waitGone("PlayerUpgrade");
        ASSERT_EQ(+own.level, +level);
    }

    // The guide points at the building, and its tap opens the screen. A guide that goes on inside keeps its overlay.
    void follow(BuildingTag building, std::string_view screen) {
        wait("NewbieGuideUI");
        run(1);  // the town scrolls to the building
        const Vec2 pointer = widget("NewbieGuideUI", kGuideArea).getWorldBox().center();
        EXPECT_TRUE(widget("HomePageView", building).getWorldBox().contains(pointer)) << screen;
        shot("guide-to-" + std::string(screen));
        tap("NewbieGuideUI", kGuideArea);
        waitUntil(screen, [&] { return isShowing(screen) && !isShowing("TimeLostView"); });
    }

    // By the title bar's way back, or the screen's own close button.
    void backToTown(std::string_view screen, int closeTag = 0) {
        if (closeTag != 0) {
            tap(screen, closeTag);
        } else {
            tap("PlayerHeadView", kTitleBack);
        }
        waitGone(screen);
        waitUntil("the town", [this] { return isShowing("HomePageView") && !isShowing("TimeLostView"); });
        run(0.5F);
    }

    std::vector<std::pair<int, int>> reports(uint8_t type) {
        std::vector<std::pair<int, int>> steps;
        for (const auto& report : server().requests<MSG_CG_NEWBIE_GUIDE_FINISH_STEP_C2G>()) {
            if (report.guideType == type) steps.emplace_back(report.step, report.skipped);
        }
        return steps;
    }
};

TEST_F(GuideChain, EachNewBuildingTheAltarTheClimbTheGuildAndTheExplorationAreLedToByTouch) {
    sandbox::Role& rookie = freshFromTheFirstHour(7);
    enterWorld();
    run(2);
    EXPECT_FALSE(isShowing("NewbieGuideUI")) << "nothing is open to be shown yet";

    struct Stop {
        uint8_t level;
        BuildingTag building;
        const char* screen;
        eNEWBIE_GUIDE_TYPE type;
        uint8_t stepsAfter;
        int closeTag = 0;
    };
    const Stop stops[] = {
        {8, kBuildingShop1, "MallView", NEWBIE_GUIDE_TYPE_FUNCTION_OPEN, 1},
        {10, kBuildingArena, "ArenaView", NEWBIE_GUIDE_TYPE_FUNCTION_OPEN, 2},
        {12, kBuildingPeach, "PeachActivityView", NEWBIE_GUIDE_TYPE_FUNCTION_OPEN, 3},
        {15, kBuildingTower, "TowerActivityView", NEWBIE_GUIDE_TYPE_FUNCTION_OPEN, 4},
        {17, kBuildingFaction, "FactionListView", NEWBIE_GUIDE_TYPE_JIAZU, 1, kListClose},
    };
    for (const Stop& stop : stops) {
        const uint8_t before = rookie.guideProgress(stop.type);
        reachLevel(stop.level);
        EXPECT_EQ(rookie.guideProgress(stop.type), before) << "a level-up stores no step";
        follow(stop.building, stop.screen);
        wait(stop.screen);
        EXPECT_EQ(rookie.guideProgress(stop.type), stop.stepsAfter) << stop.screen;
        backToTown(stop.screen, stop.closeTag);
    }
    EXPECT_TRUE(guide().IsGuideFinished(NEWBIE_GUIDE_TYPE_FUNCTION_OPEN));

    // The altar's guide goes on inside it, to a hero whose equipment is refined.
    reachLevel(20);
    EXPECT_EQ(rookie.guideProgress(NEWBIE_GUIDE_TYPE_FETE), 0);
    follow(kBuildingFete, "ItemFeteView");
    for (int step = 1; step < 3; ++step) {
        wait("NewbieGuideUI");
        tap("NewbieGuideUI", kGuideArea);
    }
    waitText(GetMSG(kHeroFeted));
    waitGone("NewbieGuideUI");
    EXPECT_EQ(rookie.guideProgress(NEWBIE_GUIDE_TYPE_FETE), 3);
    tap("ItemFeteView", kFeteReturn);
    waitGone("ItemFeteView");

    reachLevel(30);
    follow(kBuildingClimb, "ZorevEvadidView");
    wait("ZorevEvadidView");
    EXPECT_EQ(rookie.guideProgress(NEWBIE_GUIDE_TYPE_NOISY_WELKIN_OPEN), 1);
    backToTown("ZorevEvadidView");
    EXPECT_EQ(guide().GetExecuteProgress().type, NEWBIE_GUIDE_TYPE_NONE) << "the main chain has ended";

    reachLevel(45);
    follow(kBuildingExplore, "FactionExploreView");
    wait("FactionExploreView");
    EXPECT_EQ(rookie.guideProgress(NEWBIE_GUIDE_TYPE_LOVESEA), 1);
    backToTown("FactionExploreView");

    // Each step was reported once, as it was done; the guides that share a byte read as done with their partner.
    EXPECT_EQ(reports(NEWBIE_GUIDE_TYPE_FUNCTION_OPEN),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(reports(NEWBIE_GUIDE_TYPE_FETE), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(reports(NEWBIE_GUIDE_TYPE_NOISY_WELKIN_OPEN), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(reports(NEWBIE_GUIDE_TYPE_JIAZU), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(reports(NEWBIE_GUIDE_TYPE_LOVESEA), (std::vector<std::pair<int, int>>{{0, 0}}));
    for (const auto partner :
         {NEWBIE_GUIDE_TYPE_10STATGE_TIPS, NEWBIE_GUIDE_TYPE_FOURTH_HERO, NEWBIE_GUIDE_TYPE_6STATGE_TIPS}) {
        EXPECT_TRUE(reports(partner).empty()) << partner;
        EXPECT_EQ(rookie.guideProgress(partner), 1) << partner;
    }
    for (const auto done : {NEWBIE_GUIDE_TYPE_FETE, NEWBIE_GUIDE_TYPE_NOISY_WELKIN_OPEN, NEWBIE_GUIDE_TYPE_JIAZU,
                            NEWBIE_GUIDE_TYPE_LOVESEA})
        EXPECT_TRUE(guide().IsGuideFinished(done)) << done;
}

}  // namespace
