/*
 * Follows tasks from the list sent on entering, through the deeds that finish them, to the reward
 * for handing them in. Deeds are emitted directly on the role and don't need a real fight or
 * purchase. A main task is removed when it's paid and brings the next of its chain, while the
 * daily ones return the next day.
 */
#include "Model/Protocol/Mission.h"
#include "Model/Protocol/Tips.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr uint16_t kFirstMainTask = 3001;
constexpr uint16_t kSecondMainTask = 3002;
constexpr uint16_t kBuyStaminaTask = 11005;
constexpr uint16_t kDailyLoginTask = 31001;

class TaskRules : public SandboxTest {
protected:
    static MSG_CG_MISSION_COMMIT_C2G handIn(uint16_t id) { return {.missionId = id}; }

    // The task list that entering sent, by id.
    static std::map<uint16_t, _tagCLIENT_MISSION_INFO_PACKET> listed(const Client& client) {
        // Reads the inbox, which the next hear() or ask() empties, so it has to be called right
        // after enter().
        const auto list = client.last<MSG_CG_CHARINFO_MISSION_G2C_CMD>();
        std::map<uint16_t, _tagCLIENT_MISSION_INFO_PACKET> tasks;
        for (const auto& task : list.Records<_tagCLIENT_MISSION_INFO_PACKET>(list->count))
            tasks[static_cast<uint16_t>(task.id)] = task;
        return tasks;
    }

    Role& role = prepare();
};

TEST_F(TaskRules, ARoleStartsWithTheFirstMainTaskAndEveryDailyOne) {
    Client& client = enter();
    const auto tasks = listed(client);
    EXPECT_TRUE(tasks.contains(kFirstMainTask));
    EXPECT_FALSE(tasks.contains(kSecondMainTask)) << "the chain gives one at a time";
    EXPECT_TRUE(tasks.contains(kBuyStaminaTask));
    EXPECT_EQ(tasks.at(kFirstMainTask).status, eMISSION_STATUS_TYPE::Taken);
}

TEST_F(TaskRules, OnlyAFinishedTaskPaysAndTheChainGoesOn) {
    Client& client = enter();
    EXPECT_EQ(ask(client, handIn(kFirstMainTask)), "20/1") << "not finished yet";
    EXPECT_EQ(ask(client, handIn(999)), "20/1") << "not held";

    // Winning stage 10103 is what the first main task waits for.
    role.emit(Done{Deed::StageWon, 1, 10103});
    EXPECT_EQ(hear(client), "52/0 52/0 52/0 13/2 13/3 13/2")
        << "and the campaign activities and a daily task count the win";
    EXPECT_EQ(client.last<MSG_CG_MISSION_STATUS_G2C_CMD>()->status, uint8_t(eMISSION_STATUS_TYPE::Done));

    const uint32_t diamonds = role.diamonds;
    // Diamonds and silver are paid first, then the old task goes and the next one is added.
    EXPECT_EQ(ask(client, handIn(kFirstMainTask)), "18/18 18/19 13/6 13/0");
    const auto reply = client.last<MSG_CG_MISSION_COMMIT_G2C>();
    EXPECT_EQ(reply->result, MissionCommitResult::Removed);
    EXPECT_EQ(reply->reportKind, MissionReportKind::Other);
    EXPECT_EQ(role.diamonds, diamonds + 50);
    EXPECT_EQ(client.last<MSG_CG_MISSION_ADD_G2C>()->mission.id, kSecondMainTask);
    EXPECT_EQ(ask(client, handIn(kFirstMainTask)), "20/1") << "paid once";
}

TEST_F(TaskRules, AStageWonBeforeItsTaskCameCountsAtOnce) {
    // Won before the client enters and without a deed being emitted, so the second task can learn
    // of it only from the stored stages.
    role.stages[10105] = {.stars = 3};
    Client& client = enter();
    role.emit(Done{Deed::StageWon, 1, 10103});
    hear(client);
    // 13/0 adds the second task, and 13/2 13/3 follow at once, which they don't do when its stage
    // hasn't been won.
    EXPECT_THAT(ask(client, handIn(kFirstMainTask)), testing::EndsWith("13/6 13/0 13/2 13/3"));
}

TEST_F(TaskRules, DailyTasksComeBackTheNextDay) {
    Client& client = enter();
    role.emit(Done{Deed::BoughtStamina});
    // One deed for each of the two daily tasks, so that both can be handed in.
    role.emit(Done{Deed::SignedIn});
    hear(client);
    ask(client, handIn(kBuyStaminaTask));
    EXPECT_EQ(client.last<MSG_CG_MISSION_COMMIT_G2C>()->reportKind, MissionReportKind::Daily);
    ask(client, handIn(kDailyLoginTask));
    // This task stays in the list after paying, unlike the main task, which is removed.
    EXPECT_EQ(client.last<MSG_CG_MISSION_COMMIT_G2C>()->result, MissionCommitResult::Kept) << "shown as taken";

    server->advanceTime(24 * 3600);
    hear(client);
    client.inbox.clear();
    // The list comes only with entering, so a second client enters for the same role.
    Client& again = enter();
    const auto tasks = listed(again);
    ASSERT_TRUE(tasks.contains(kBuyStaminaTask));
    EXPECT_EQ(tasks.at(kBuyStaminaTask).status, eMISSION_STATUS_TYPE::Taken);
    // Both tasks are back as taken, but this one starts again from zero while the login task keeps
    // its 1.
    EXPECT_EQ(+tasks.at(kBuyStaminaTask).progress, 0);
    EXPECT_EQ(tasks.at(kDailyLoginTask).status, eMISSION_STATUS_TYPE::Taken);
    EXPECT_EQ(+tasks.at(kDailyLoginTask).progress, 1) << "the days signed are kept";
}

}  // namespace
}  // namespace sandbox
