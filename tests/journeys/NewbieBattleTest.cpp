/*
 * Leads a new role through two scripted opening battles, from the launch screen to the story after
 * them, once for each order of anger skills. A parameter's constants go into the server's settings
 * before the role is made, and the heads beside them are those the guide must then light, turn by
 * turn. Dialogue steps are passed by a tap anywhere in the scene, skill steps by tapping the lit
 * head.
 */
#include "Data/GetMSG.h"
#include "Model/Battle/Scene.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Battle/AngerSkillView.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/MoveObjectView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/NewbieGuide.h"
#include "tests/support/InWorld.h"

namespace {

constexpr int kEnterButton = 13;

struct HeadOrder {
    std::array<uint32_t, kTeamSize> constants;
    // The heads in the order the guide lights them, each the constant beside it modulo the team's
    // five: 7 gives 2, 1000 gives 0. The constant 4'000'000'003 gives 3 as an unsigned number; it
    // does not fit a signed 32-bit int.
    std::array<size_t, kTeamSize> heads;
};

class NewbieBattles : public testing_support::InWorld, public testing::WithParamInterface<HeadOrder> {
protected:
    static FightSceneView* screen() { return GuiMgr::Find<FightSceneView>(); }

    void reach(GuideStep step) {
        waitUntil(
            "guide step " + std::to_string(step), [step] { return NewbieGuide::singleton()->IsGuiding(step); }, 60);
        run(0.3F);
        shot("newbie-" + std::to_string(step));
    }

    void read(GuideStep step) {
        reach(step);
        tap(568, 200);
    }

    void tapHead(size_t head) {
        // The panels are found in reverse: head 0 is instance 4, head 4 is instance 0. This needs
        // the first battle's five panels, as the second shows one.
        const auto* panel = static_cast<AngerSkillView*>(drive::findByClass("AngerSkillView").at(4 - head));
        tap(panel->GetHeadCenter().x, 640 - panel->GetHeadCenter().y);
    }
};

TEST_P(NewbieBattles, TheGuideLeadsThroughBothWithoutAWordToTheServer) {
    server().settings().guideNewRoles = true;
    std::ranges::copy(GetParam().constants, server().settings().constants.begin() + kConstFirstNewbieAngerPosition);
    newRole();
    reachLaunchScreen();
    tap("LaunchView1", kEnterButton);

    read(GSN_EARLY_DIALOGUE_BEFORE_BATTLE);
    read(GSN_EARLY_ENEMY_DIALOGUE_BEFORE_BATTLE);
    for (size_t turn = 0; turn < kTeamSize; ++turn) {
        const size_t head = GetParam().heads[turn];
        const auto step = static_cast<GuideStep>(GSN_EARLY_ACTIVE_SKILL_1 + turn);
        reach(step);
        // Two places further round is another head, so this tap must leave the step open: head 4
        // gives 6 % 5 = 1.
        tapHead((head + 2) % kTeamSize);
        EXPECT_TRUE(NewbieGuide::singleton()->IsGuiding(step)) << "only the lit head counts";
        tapHead(head);
        EXPECT_TRUE(screen()->GetMoveObjViewByIndex(eCampType::Own, head)->getUsingAngerSkill()) << "head " << head;
    }
    read(GSN_EARLY_WUKONG_SAY);
    EXPECT_TRUE(Scene::singleton()->IsAllEnemyDead());

    read(GSN_EARLY_BATTLE2_RULAI_SAY);
    EXPECT_EQ(screen()->getSceneType(), eSceneType::SecondNewbie);
    EXPECT_EQ(count("AngerSkillView"), 1U);
    read(GSN_EARLY_BATTLE2_WUKONG_SAY);
    read(GSN_EARLY_BATTLE2_RULAI_SAY_ONCEMORE);
    const MoveObject* hero = Scene::singleton()->GetFightingHeroByIndex(eCampType::Own, 0);
    waitUntil("the last skill", [hero] { return hero->getCurSkillID() == 23800002; });
    waitGone("FightSceneView", 1.6F);
    reach(GSN_EARLY_STORY_2);
    EXPECT_THAT(server().requests<MSG_CG_SCENE_EXIT_C2G>(), testing::IsEmpty());
}

// The second order has constants out of range.
INSTANTIATE_TEST_SUITE_P(Orders, NewbieBattles,
                         testing::Values(HeadOrder{{0, 3, 2, 4, 1}, {0, 3, 2, 4, 1}},
                                         HeadOrder{{7, 1000, 4, 1, 4'000'000'003}, {2, 0, 4, 1, 3}}),
                         [](const auto& order) { return order.index == 0 ? "Default" : "Wild"; });

}  // namespace
