/*
 * Checks the path of tasks and rewards from server messages to what is shown. Message bodies go
 * through the packet handler into the player's mission and reward managers, and the task view then
 * orders and filters the missions or fills in a description. The fixture adds the task and stage
 * rows first. Several cases cut a body short or send unknown values to see which changes are still
 * made.
 */
#include "Model/Mission/MissionManager.h"
#include "Model/Protocol/MessageBuilder.h"
#include "Model/Protocol/Mission.h"
#include "Model/Protocol/Reward.h"
#include "Model/Reward/RewardManager.h"
#include "Network/PacketHandler.h"
#include "View/Task/TaskView.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using testing::ElementsAre;

enum Classify : uint32_t { kMain = 1, kDaily = 2 };
constexpr uint32_t kStage = 10103;

class TaskHandlers : public ModelTest {
protected:
    // The tasks held later are made without a classify value, so these rows are what tells main
    // from daily ones.
    TaskHandlers() {
        for (const uint16_t id : {3001, 3002, 3003}) AddTask(id, kMain);
        for (const uint16_t id : {11001, 22001, 23001, 30001, 31001}) AddTask(id, kDaily);
        _tagRES_BATTLE battle{};
        battle.id = kStage;
        battle.name = "Toll Bridge";
        AddRow(tables().battle(), kStage, battle);
    }

    static void AddTask(uint16_t id, uint32_t classify) {
        _tagRES_MISSION row{};
        row.id = id;
        row.classify = classify;
        AddRow(tables().mission(), id, row);
    }

    static MissionManager& missions() { return *player().GetMisssionManager(); }

    static void Hold(uint16_t id, eMISSION_STATUS_TYPE status, uint16_t progress = 0) {
        missions().AddMission(Mission({.id = id, .status = status, .progress = progress}));
    }

    // Takes bare bytes, so a case can pass a body that was cut short.
    static void Deliver(ByteView body) { PacketHandler::singleton()->ParsePacket_CG(body); }
    template <WireMessage T>
    static void Deliver(const T& message) {
        Deliver(BytesOf(message));
    }

    static eMISSION_STATUS_TYPE StatusOf(uint16_t id) {
        const Mission* task = missions().FindMission(id);
        // A task that is not held reads as 99, so a comparison fails instead of following a null
        // pointer.
        return task ? task->GetMissionStatus() : eMISSION_STATUS_TYPE{99};
    }
};

TEST_F(TaskHandlers, FinishedTasksComeFirstAndSpecialOnesHideWithPromotions) {
    using enum eMISSION_STATUS_TYPE;
    // The finished 3002 moves to the front, and the other two keep the order of their ids.
    Hold(3001, Taken);
    Hold(3002, Done);
    Hold(3003, Taken);
    EXPECT_THAT(TaskView::ShownMissions(missions(), eMISSION_CLASSIFY_TYPE::Main, false),
                ElementsAre(3002, 3001, 3003));

    for (const uint16_t id : {11001, 22001, 23001, 30001, 31001}) Hold(id, id == 23001 ? Done : Taken);
    EXPECT_THAT(TaskView::ShownMissions(missions(), eMISSION_CLASSIFY_TYPE::Daily, false),
                ElementsAre(23001, 11001, 22001, 30001, 31001));
    // With the last argument true even the finished 23001 is hidden, and only 11001 is left.
    EXPECT_THAT(TaskView::ShownMissions(missions(), eMISSION_CLASSIFY_TYPE::Daily, true), ElementsAre(11001));
}

TEST_F(TaskHandlers, AStageDescriptionNamesItsStage) {
    // 126 letters and the stage's 11 would make 137. The result is cut at 127 characters, so just
    // the T of the name fits.
    const std::string longText(126, 'a');
    const struct {
        std::string description;
        uint32_t battle;
        std::string shown;
    } cases[] = {
        {"Win the stage XXX", kStage, "Win the stage Toll Bridge"},
        {"Win the stage XXX", 99999, "Win the stage "},
        {"Win any stage", kStage, "Win any stage"},
        {"X", kStage, "X"},
        {longText + "XXX", kStage, longText + "T"},
    };
    // An unknown stage puts nothing in place of XXX, and a text without that mark stays as it is,
    // even one shorter than the mark.
    for (const auto& each : cases)
        EXPECT_EQ(TaskView::StageDescription(each.description, each.battle), each.shown) << each.description;
}

TEST_F(TaskHandlers, AHandedInTaskIsKeptUnlessTheServerRemovesIt) {
    using enum eMISSION_STATUS_TYPE;
    Hold(3001, Done);
    Hold(3002, Done);
    MSG_CG_MISSION_COMMIT_G2C reply{.missionId = 3001, .result = MissionCommitResult::Removed};
    // Four bytes end before the result, and the fifth brings it in.
    Deliver(BytesOf(reply).first(4));
    EXPECT_EQ(StatusOf(3001), Done) << "a body without its result is dropped";
    Deliver(BytesOf(reply).first(5));
    EXPECT_EQ(missions().FindMission(3001), nullptr) << "the report kind may be left out";

    // A result other than Removed, even an unknown one, keeps the task as handed in.
    reply = {.missionId = 3002, .result = MissionCommitResult{7}};
    Deliver(reply);
    EXPECT_EQ(StatusOf(3002), HandedIn);
}

TEST_F(TaskHandlers, PushesChangeOnlyTasksThatAreHeld) {
    using enum eMISSION_STATUS_TYPE;
    Deliver(MSG_CG_MISSION_ADD_G2C{.mission = {.id = 3001, .status = Taken, .progress = 2}});
    // The same id again makes no second entry but raises the progress from 2 to 4.
    Deliver(MSG_CG_MISSION_ADD_G2C{.mission = {.id = 3001, .status = Taken, .progress = 4}});
    EXPECT_EQ(missions().GetMissionSize(), 1U);
    EXPECT_EQ(missions().FindMission(3001)->GetTargetRecentStatus(), 4) << "a known task is updated";

    // Runs once for a held task and once for 3002, which must not come into being through any of
    // these messages. For 3001 the order matters: abandoning wipes the progress of 9, and
    // accepting afterwards leaves the task taken.
    for (const uint16_t id : {3001, 3002}) {
        Deliver(MSG_CG_MISSION_UPDATE_TARGET_G2C{.missionId = id, .progress = 9});
        Deliver(MSG_CG_MISSION_STATUS_G2C_CMD{.missionId = id, .status = 6});
        Deliver(MSG_CG_MISSION_ABANDON_G2C{.missionId = id});
        Deliver(MSG_CG_MISSION_ACCEPT_G2C{.missionId = id});
    }
    EXPECT_EQ(missions().GetMissionSize(), 1U);
    EXPECT_EQ(StatusOf(3001), Taken);
    EXPECT_EQ(missions().FindMission(3001)->GetTargetRecentStatus(), 0) << "abandoning resets the progress";

    Hold(11001, Taken);
    // Removes by class, so the daily task goes without its id being named.
    Deliver(MSG_CG_MISSION_CLASSFILY_DELETE_G2C_CMD{.classify = kDaily});
    EXPECT_EQ(missions().FindMission(11001), nullptr);
    Deliver(MSG_CG_MISSION_DELETE_G2C_CMD{.missionId = 3001});
    EXPECT_EQ(missions().GetMissionSize(), 0U);
}

TEST_F(TaskHandlers, RewardBagsAreReadOnlyAsFarAsTheBodyGoes) {
    RewardManager& rewards = *player().GetRewardManager();
    MessageBuilder promising(MSG_CG_REWARD_LOAD_G2C{.count = 200});  // more than follow: refused whole
    promising.Append(_tagREWARD_BAG{.itemId = 5});
    // Taken before delivery, so the check holds whatever number the manager starts with.
    const size_t before = rewards.GetItemNum();
    Deliver(promising.Bytes());
    EXPECT_EQ(rewards.GetItemNum(), before);
    EXPECT_FALSE(rewards.FindItem(5));
    MessageBuilder load(MSG_CG_REWARD_LOAD_G2C{.count = 2});
    load.Append(_tagREWARD_BAG{.itemId = 7}).Append(_tagREWARD_BAG{.itemId = 9});
    // Here the count matches the two bags that follow, so both are stored.
    Deliver(load.Bytes());
    EXPECT_EQ(rewards.GetItemNum(), 2U);
    Deliver(MSG_CG_REWARD_NEW_G2C{.bag = {.itemId = 12}});
    EXPECT_EQ(rewards.getALLItemNum(), 1U) << "only a new bag raises the expected total";

    const struct {
        RewardTaking taking;
        uint32_t itemId;
        uint32_t result;
        bool gone;
    } takings[] = {
        {RewardTaking::Whole, 7, 1, false},
        {RewardTaking{1}, 7, 0, false},
        {RewardTaking::Whole, 7, 0, true},
        {RewardTaking::Part, 9, 0, true},
    };
    // The rows build on each other. Bag 7 must survive a result of 1 and then a taking of 1, so
    // that the third row still has something to remove. With result 0, taking a part removes the
    // bag just as taking the whole does.
    for (const auto& each : takings) {
        Deliver(MSG_CG_REWARD_GET_G2C{.taking = each.taking, .itemId = each.itemId, .result = each.result});
        EXPECT_EQ(rewards.FindItem(each.itemId) == nullptr, each.gone) << each.itemId << " " << each.result;
    }
    // Bag 12 was the last one left after the takings, so the list is now empty.
    Deliver(MSG_CG_REWARD_DEL_G2C{.itemId = 12});
    EXPECT_EQ(rewards.GetItemNum(), 0U);

    Deliver(MSG_CG_REWARD_OFFLINE_EXP_IN_VIEW_G2C{.exp = 300});
    // An amount of 0 does not overwrite the 300 already known.
    Deliver(MSG_CG_REWARD_OFFLINE_EXP_IN_VIEW_G2C{.exp = 0});
    EXPECT_EQ(rewards.getOffLineExp(), 300U);
    // A gain with result 1 leaves the experience waiting; the message with its default result
    // clears it.
    Deliver(MSG_CG_REWARD_OFFLINE_EXP_GAIN_G2C{.result = 1});
    EXPECT_EQ(rewards.getOffLineExp(), 300U);
    Deliver(MSG_CG_REWARD_OFFLINE_EXP_GAIN_G2C{});
    EXPECT_EQ(rewards.getOffLineExp(), 0U);
}

}  // namespace
