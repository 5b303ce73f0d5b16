/*
 * Checks the rules behind the climb view: where the navigator stands, which stored stages survive,
 * when a stage can be fought again and what a box pays. Each test sets the shared player's values
 * and then asks a static function of the view, so no view needs to be opened. Progress() and Vip()
 * write the stored values that those functions read.
 */
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Protocol/StoredValues.h"
#include "View/ZorevEvadid/ZorevEvadidView.h"
#include "tests/client/View/ViewTest.h"

namespace {

class ClimbRules : public ViewTest {
protected:
    static void Progress(uint8_t stage, uint8_t boxes) {
        player().SetWORDVAL(eUSERWORDVAL_TYPE::ClimbPosition, stage);
        player().SetOtherState(eOTHERSTATE_TYPE::ClimbBoxesOpened, boxes);
    }
    static void Vip(uint8_t vip) {
        const auto* row = ParserManager::singleton()->vip().FindDataByIndex(vip);
        // The VIP level is not set directly: the recharge total is raised to what the row
        // requires, and SetRoleVipType then derives the level from it, so this order matters.
        player().SetDWORDVAL(eUSERDWORDVAL_TYPE::RechargeTotal, row->rechargeNeeded);
        player().SetRoleVipType();
    }
};

TEST_F(ClimbRules, TheNavigatorWaitsAtAPassedStageUntilItsBoxIsOpen) {
    // The navigator stays one stage back, with the flag set, while fewer boxes are open than
    // stages passed. At stage 5 four are passed, so 3 boxes give 4 and 4 boxes give 5. Positions
    // above 16 count as 16.
    const struct {
        uint8_t stage;
        uint8_t boxes;
        ClimbNavigator expected;
    } cases[] = {
        {0, 0, {1, false}},      // nothing stored: the first stage
        {1, 0, {1, false}},      // the first stage has no box before it
        {2, 0, {1, true}},       // stage 1 won, its box shut
        {5, 3, {4, true}},       // box 4 waits
        {5, 4, {5, false}},      //
        {16, 14, {15, true}},    // the last box waits
        {16, 15, {16, false}},   // all done
        {200, 15, {16, false}},  // more than all is all
    };
    for (const auto& [stage, boxes, expected] : cases) {
        Progress(stage, boxes);
        EXPECT_EQ(ZorevEvadidView::GetNavigatorPos(), expected) << +stage << " " << +boxes;
    }
}

TEST_F(ClimbRules, TheRecordKeepsOnlyStagesThatFitTheProgress) {
    Progress(5, 4);
    auto& record = *player().GetNoisyWelkenRecord();
    NWRcdFile_1_1::_STAGE_RECORD passed{.passed = true};
    const NWRcdFile_1_1::_STAGE_RECORD open{};
    // With the climb at stage 5, stage 3 goes because an earlier stage must have been passed, and
    // stage 6 because it has not been reached.
    record.stages = {{2, passed}, {3, open}, {5, open}, {6, open}};
    ZorevEvadidView::ResolveDeviceRecordDataConsistency(record);
    EXPECT_EQ(record.stages.size(), 2U);
    EXPECT_TRUE(record.stages.contains(2)) << "passed before the current stage";
    EXPECT_TRUE(record.stages.contains(5)) << "the current stage, not yet passed";
    record.stages = {{5, passed}};
    ZorevEvadidView::ResolveDeviceRecordDataConsistency(record);
    EXPECT_TRUE(record.stages.empty()) << "the current stage cannot be passed";
    EXPECT_TRUE(record.consistencyChecked);
    record.Clear();
    EXPECT_FALSE(record.consistencyChecked) << "a record read anew is checked anew";
}

TEST_F(ClimbRules, AStageIsFoughtAgainOnlyWhileAGuardStands) {
    using Enemy = NWRcdFile_1_1::_ENEMY_HERO_RECORD;
    NWRcdFile_1_1::_STAGE_RECORD stage;
    // No record, or one without enemies, counts as all dead.
    EXPECT_TRUE(ZorevEvadidView::IsEnenmyAllDeadInRecord(nullptr));
    EXPECT_TRUE(ZorevEvadidView::IsEnenmyAllDeadInRecord(&stage));
    stage.enemies = {Enemy{.unitId = 0}, Enemy{.unitId = 205000, .dead = true}};
    EXPECT_TRUE(ZorevEvadidView::IsEnenmyAllDeadInRecord(&stage)) << "an empty place and a fallen guard";
    // Makes a sixth place at index 5, beyond the five that are looked at, so a standing guard
    // there changes nothing.
    stage.enemies.resize(6);
    stage.enemies[5].unitId = 205000;
    EXPECT_TRUE(ZorevEvadidView::IsEnenmyAllDeadInRecord(&stage)) << "only five places count";
    stage.enemies[1].dead = false;
    EXPECT_FALSE(ZorevEvadidView::IsEnenmyAllDeadInRecord(&stage));
}

TEST_F(ClimbRules, BoxCoinsGrowWithLevelAndTheTopVipLevels) {
    GameController& game = *GameController::singleton();
    // Coins are the base times level over opening level, and half more at VIP 13, while VIP 12
    // adds nothing. Level 60 gives 1000 * 60 / 30 * 1.5 = 3000, and level 31 gives 1033. An
    // opening level of 0 must skip the division.
    const struct {
        uint8_t level;
        uint8_t vip;
        uint32_t openingLevel;
        uint32_t coins;
    } cases[] = {
        {60, 13, 30, 3000},                                        // half again, then twice
        {30, 12, 30, 1000}, {45, 0, 30, 1500}, {31, 0, 30, 1033},  // truncated
        {60, 13, 0, 1500},  // a server that sets no opening level scales nothing by level
    };
    for (const auto& [level, vip, openingLevel, coins] : cases) {
        player().SetRoleLevel(level);
        Vip(vip);
        game.SetGSServerCFGValue(kConstZorevEvadidLevel, openingLevel);
        EXPECT_EQ(ZorevEvadidView::PreviewCoins(1000), coins) << +level << " " << +vip << " " << openingLevel;
    }
}

}  // namespace
