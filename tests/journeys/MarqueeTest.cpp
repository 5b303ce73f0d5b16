// The server's broadcasts in the marquee: repeats with their pauses, a notice that waits its turn, and a list so long
// that only its counts are kept.

#include "Model/Protocol/Gm.h"
#include "Model/Protocol/Tips.h"
#include "View/Chat/MarqueeView.h"
#include "View/Framework/GuiMgr.h"
#include "sandbox/features/Broadcasts.h"
#include "tests/support/InWorld.h"

namespace {

using Marquee = testing_support::InWorld;

// The time that one step() is reckoned as, so 40 steps make a second in the loop below.
constexpr float kFrame = 1.0F / 40;

// Null when no marquee is up. The view goes away after its last showing, so the tests look it up
// anew instead of keeping the pointer.
MarqueeView* Shown() {
    return dynamic_cast<MarqueeView*>(GuiMgr::singleton()->getChildByTag(MarqueeView::kManagerTag));
}

struct Showing {
    float at;
    std::string text;
};

TEST_F(Marquee, ABroadcastSlidesInThreeTimesWithItsPausesAndANoticeWaitsItsTurn) {
    enterWorld();
    const std::string broadcast = "Double drops all weekend!";
    const std::string notice = "The arena opens in ten minutes.";
    auto& list = server().world().state<sandbox::Broadcasts>().entries;
    // The period of an hour is far longer than the 60 seconds watched, so the broadcast cannot
    // come round a second time.
    list.push_back({.text = broadcast, .repeats = 3, .pauseMs = 5000, .periodSeconds = 3600});

    // Each showing starts with the text just right of the strip.
    std::vector<Showing> showings;
    float time = 0;
    // Far to the left, so that the first position seen counts as a jump. The text slides left and
    // its x falls; only a new showing throws it more than 100 to the right.
    float lastX = -1e9F;
    bool noticeSent = false;
    while (time < 60) {
        step();
        time += kFrame;
        MarqueeView* marquee = Shown();
        if (!marquee) {
            // No marquee before the first showing means that it has yet to come; after one, it
            // means the end.
            if (!showings.empty()) break;
            continue;
        }
        const Node* label = marquee->GetLabel();
        if (!label) continue;
        const float x = label->getPosition().x;
        if (x > lastX + 100) {
            showings.push_back({time, static_cast<const Label*>(label)->getText()});
        }
        lastX = x;
        if (showings.size() == 1 && time - showings[0].at >= 1 && time - showings[0].at < 1 + kFrame) shot("marquee");
        // Sent one second into the first showing, the notice still comes fourth, after all three
        // of the broadcast.
        if (!noticeSent && showings.size() == 1 && time > showings[0].at + 1) {
            list.push_back({.text = notice});
            noticeSent = true;
        }
    }
    ASSERT_EQ(showings.size(), 4U);
    for (size_t showing = 0; showing < 3; ++showing) EXPECT_EQ(showings[showing].text, broadcast);
    EXPECT_EQ(showings[3].text, notice) << "queued behind the broadcast's showings";
    const float first = showings[1].at - showings[0].at;
    EXPECT_GT(first, 5 + 0.2F + 0.3F + 1.5F);
    // The gaps between starts may differ by two frames, 0.05 seconds, since a start is noticed
    // only at a step.
    EXPECT_NEAR(showings[2].at - showings[1].at, first, 2 * kFrame);
    EXPECT_FALSE(Shown()) << "gone once all are shown";
    const auto listed = [&](const std::string& text) {
        return std::ranges::count(list, text, &sandbox::Broadcast::text);
    };
    EXPECT_EQ(listed(notice), 0) << "a notice leaves the list";
    EXPECT_EQ(listed(broadcast), 1) << "a broadcast stays for its next time";
}

TEST_F(Marquee, AListOfHugeRepeatsKeepsEachTextOnceAndAnEmptyOneShowsNothing) {
    enterWorld();
    MarqueeView::AddMarqueeTips("nothing", 0, 0);
    EXPECT_FALSE(Shown()) << "a broadcast of no showings ends the marquee it made";

    // Ten records, each asking for the most showings there are.
    std::vector<GmBroadcastRecord> records(kGmBroadcastsPerMessage);
    for (uint32_t index = 0; index < records.size(); ++index) {
        records[index].id = index + 1;
        records[index].repeats = UINT16_MAX;
        records[index].text = std::string(200, static_cast<char>('a' + index));
    }
    // The first record lies over the message's head.
    const auto* first = reinterpret_cast<const uint8_t*>(records.data());
    std::vector<uint8_t> bytes(first, first + records.size() * sizeof(GmBroadcastRecord));
    // Set after the copy, which would otherwise write the first record's bytes over the head.
    bytes[0] = static_cast<uint8_t>(MsgCategory::Gm);
    bytes[1] = 0;
    server().push(bytes);
    waitUntil("the marquee", [] { return Shown() != nullptr; });
    // Ten times 65535 less the one already sliding makes 655349. A copy of the 200 letters for
    // each showing would take about 131 million bytes, hence a count beside each text.
    EXPECT_EQ(Shown()->QueuedShowings(), size_t{UINT16_MAX} * records.size() - 1);

    // A record of zeros ends the list.
    run(1);
    MSG_CG_GM_DEFINE_SYSMSG_G2C ended;
    ended.text = "never";
    server().push(ended);
    run(1);
    // The number is unchanged, so the closing record added no showing although it has a text.
    EXPECT_EQ(Shown()->QueuedShowings(), size_t{UINT16_MAX} * records.size() - 1);
}

}  // namespace
