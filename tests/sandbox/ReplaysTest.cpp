/*
 * Uploads one arena replay in seven chunks from one client while a second client asks for it
 * between the steps, and so checks the order of the upload, who may send it and how the finished
 * replay is handed out.
 */
#include "sandbox/features/Replays.h"

#include "Model/Protocol/Arena.h"
#include "Model/Protocol/Replay.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {

TEST_F(SandboxTest, AReplayIsUploadedInOrderByItsAttackerAndHandedToAnybody) {
    Client& attacker = enter("attacker");
    Client& viewer = enter("viewer");
    const uint32_t reportId = openReplay(prepare("attacker"));
    EXPECT_EQ(hear(attacker), "32/20");
    const auto chunk = [reportId](uint32_t index, uint32_t length = 3) {
        return MSG_CG_ARENA_PKDATA_C2G{.reportId = reportId,
                                       .index = index,
                                       .chunkCount = 7,
                                       .data = {static_cast<uint8_t>(index)},
                                       .length = length};
    };
    const auto resultOf = [&](uint32_t id) {
        ask(viewer, MSG_CG_ARENA_REQUEST_PKDATA_C2G{.reportId = id});
        return viewer.last<MSG_CG_ARENA_REQUEST_PKDATA_G2C>()->result;
    };

    // Each of these three is dropped without an answer: the first comes from the wrong client, the
    // second skips index 0, the third claims a length of 5000.
    EXPECT_EQ(ask(viewer, chunk(0)), "");
    EXPECT_EQ(ask(attacker, chunk(1)), "");
    EXPECT_EQ(ask(attacker, chunk(0, 5000)), "");
    // Asking before each chunk shows that six of seven are still incomplete.
    for (uint32_t index = 0; index < 7; ++index) {
        EXPECT_EQ(resultOf(reportId), ReplayResult::Incomplete);
        EXPECT_EQ(ask(attacker, chunk(index)), "32/22");
    }
    EXPECT_EQ(resultOf(reportId + 1), ReplayResult::Unknown);

    EXPECT_EQ(ask(viewer, MSG_CG_ARENA_REQUEST_PKDATA_C2G{.reportId = reportId}), "32/24 32/24");
    const auto last = viewer.last<MSG_CG_ARENA_REQUEST_PKDATA_G2C>();
    EXPECT_EQ(+last->totalCount, 7u);
    // Asserted, since the next line reads the second record.
    ASSERT_EQ(last.Records<ReplayChunk>(last->count).size(), 2u);
    EXPECT_EQ(last.Records<ReplayChunk>()[1].data[0], 6);
}

}  // namespace sandbox
