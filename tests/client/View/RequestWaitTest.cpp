/*
 * Opens a wait for certain replies, feeds one message to the packet handler and checks whether the
 * wait ended. Each case names the keys waited for, the raw message and the expected outcome. A
 * matching key is not enough for every message, since some waits are left to a screen or to the
 * time-out.
 */
#include "Model/Protocol/GrowthReplies.h"
#include "Model/Protocol/HeroReplies.h"
#include "Model/Protocol/ItemReplies.h"
#include "Model/Protocol/Mission.h"
#include "Model/Protocol/Sign.h"
#include "Model/Protocol/Store.h"
#include "Model/Protocol/Tips.h"
#include "Network/PacketHandler.h"
#include "View/Widgets/TimeLostView.h"
#include "tests/client/View/ViewTest.h"

namespace {

using RequestWaits = ViewTest;

struct Case {
    const char* name;
    std::vector<MsgKey> replies;  // of the open wait
    std::vector<uint8_t> message;
    bool ends;
};

template <WireMessage T>
std::vector<uint8_t> Body(const T& message) {
    // The bytes are copied because the view points into the message, which is often a temporary
    // that is gone after the call.
    const ByteView bytes = BytesOf(message);
    return {bytes.begin(), bytes.end()};
}

// With none of the screens open that some handlers ask for.
TEST_F(RequestWaits, AMessageEndsOnlyTheWaitThatNamesIt) {
    // Two cases expect false because the key differs. In the others that do, the key matches, but
    // the handler leaves the wait to the time-out or to a screen that is not open here. The last
    // case waits for two keys, and either may end it.
    const std::vector<Case> cases = {
        {"a refused chest",
         {MSG_CG_ITEM_OPEN_CHEST_G2C::kKey},
         Body(MSG_CG_ITEM_OPEN_CHEST_G2C{.result = OpenResult::BagFull}),
         true},
        {"a chest's answer is not a star's",
         {MSG_CG_HERO_STAR_UPGRADE_G2C::kKey},
         Body(MSG_CG_ITEM_OPEN_CHEST_G2C{.result = OpenResult::BagFull}),
         false},
        {"new goods while a shop opens",
         {MSG_CG_STORE_CAN_REFRESH_G2C::kKey},
         Body(MSG_CG_STORE_NEW_COMMODITY_G2C{}),
         false},
        {"a refused make ends by the time-out",
         {MSG_CG_MAKE_MATERIAL_MAKE_G2C::kKey},
         Body(MSG_CG_MAKE_MATERIAL_MAKE_G2C{.result = MakeResult::Refused}),
         false},
        {"a make ends with the screen it was made from",
         {MSG_CG_MAKE_MATERIAL_MAKE_G2C::kKey},
         Body(MSG_CG_MAKE_MATERIAL_MAKE_G2C{}),
         false},
        {"a skill ends with its list",
         {MSG_CG_HERO_SKILLUPGRADE_ERO::kKey},
         Body(MSG_CG_HERO_SKILLUPGRADE_ERO{}),
         false},
        {"a calendar ends with its screen", {MSG_CG_SIGN_REQUEST_G2C::kKey}, Body(MSG_CG_SIGN_REQUEST_G2C{}), false},
        {"a task refused by a tip",
         {MSG_CG_MISSION_COMMIT_G2C::kKey, MSG_CG_TIPSMSG_G2C::kKey},
         Body(MSG_CG_TIPSMSG_G2C{}),
         true},
    };
    for (const Case& example : cases) {
        bool ended = false;
        const TimeLostView::Ticket wait =
            TimeLostView::OpenTimeLostView(example.replies, nullptr, [&] { ended = true; });
        PacketHandler::singleton()->ParsePacket_CG(example.message);
        // The callback and IsWaiting must agree: a wait that ended has called back and is no
        // longer counted.
        EXPECT_EQ(ended, example.ends) << example.name;
        EXPECT_EQ(TimeLostView::IsWaiting(), !example.ends) << example.name;
        // A wait that did not end would still be open in the next round and spoil its IsWaiting
        // check.
        TimeLostView::CloseTimeLostView(wait);
    }
}

}  // namespace
