/*
 * Sends a battle record from the client to the server and fetches it back for playing. The record
 * must be loaded into FightReplayManager before the server opens a report for it, because the
 * upload follows from that and takes what is loaded. PlayReplay then asks for the report by its
 * number, and the replay scene starts only if the text that arrives can be read as a record.
 */
#include "Model/Battle/ReplayTransfer.h"
#include "Common/Msg.h"
#include "Core/Random.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "sandbox/features/Replays.h"
#include "tests/support/InWorld.h"

namespace {

constexpr uint32_t kMsgReplayUnknown = 11127;

class ReplayTransfer : public testing_support::InWorld {
protected:
    static FightReplayManager& replays() { return *FightReplayManager::singleton(); }

    // Long and irregular enough to need two download messages.
    static std::string LongRecord() {
        ReplayRecord record;
        // Reads the player's first hero, so the world must have been entered before.
        record.attackers.heroes[0] = record.defenders.heroes[0] = Player::singleton()->GetHeroList().at(0)->GetRecord();
        const uint32_t heroId = record.attackers.heroes[0].id;
        Random random;
        // Four hundred frames, 1000 to 1399, each with a random value.
        for (uint16_t frame = 1000; frame < 1400; ++frame)
            record.attackers.tracks[0][frame] = {heroId, frame, false, random.next(), true, {}};
        return record.ToText();
    }

    // Uploads the client's record, then forgets it as another client would not have it.
    uint32_t Upload() {
        const uint32_t reportId = sandbox::openReplay(role());
        run(2);
        // Shows that the upload has ended under this number before the client's copies are
        // dropped.
        EXPECT_EQ(ComposeArenaPKDataManager::singleton()->GetLastPKDataID(), reportId);
        ComposeArenaPKDataManager::singleton()->Clear();
        replays().ClearData();
        return reportId;
    }
};

TEST_F(ReplayTransfer, ARecordGoesUpAndComesBackChunkByChunk) {
    enterWorld();
    const std::string text = LongRecord();
    ASSERT_TRUE(replays().Serialize(text));
    const uint32_t reportId = Upload();
    EXPECT_GT(server().requests<MSG_CG_ARENA_PKDATA_C2G>().size(), 5u);

    // The server knows no such report. The waiting view must go by itself, and the true replay
    // must still start afterwards.
    replays().PlayReplay(reportId + 1);
    waitText(GetMSG(kMsgReplayUnknown));
    waitGone("TimeLostView", 2);

    replays().PlayReplay(reportId);
    waitUntil("the replay", [] { return Scene::singleton()->getSceneType() == eSceneType::Replay; });
    // Comparing the whole text shows that the chunks were joined in order with none missing.
    EXPECT_EQ(replays().Serialize(), text);
    EXPECT_TRUE(isShowing("LoadingView"));
}

TEST_F(ReplayTransfer, ACorruptRecordStartsNothing) {
    enterWorld();
    const uint32_t reportId = sandbox::openReplay(role());
    SendArenaPKDataManager::singleton()->SendNewData(reportId, "O1O6O1O#H0H");  // ahead of the true one
    run(1);
    ComposeArenaPKDataManager::singleton()->Clear();
    // A good record is loaded on purpose: if the corrupt one fails to load, the old one must not
    // be played in its place.
    ASSERT_TRUE(replays().Serialize(LongRecord()));

    replays().PlayReplay(reportId);
    run(1);
    // The corrupt text did come down, so it was the reading of it that stopped the replay.
    EXPECT_EQ(ComposeArenaPKDataManager::singleton()->GetData(), "O1O6O1O#H0H");
    EXPECT_NE(Scene::singleton()->getSceneType(), eSceneType::Replay);
    EXPECT_FALSE(isShowing("LoadingView") || isShowing("TimeLostView"));
}

}  // namespace
