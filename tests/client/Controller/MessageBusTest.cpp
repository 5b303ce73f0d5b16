/*
 * Checks the order in which MessageBus hands queued messages to its consumers, also while handlers
 * change the queue or the consumers. Listen registers handlers that write to one shared string.
 * Frame runs a single handleMsg and returns what was written.
 */
#include <gmock/gmock.h>

#include "Common/Engine.h"
#include "Controller/MessageBus.h"

namespace {

struct MessageBusTest : testing::Test {
    // Writes its name and the payload's text to `heard`, then does `act`.
    void Listen(const char* name, uint32_t id, std::function<bool()> act) {
        const auto handler = [=, this](uint32_t, Object* payload) {
            heard += name + (payload ? static_cast<BusText*>(payload)->text : "") + " ";
            return act();
        };
        bus.registerConsumerForMsg(name, handler, id);
    }

    std::string Frame() {
        bus.handleMsg();
        // Empties the string as well, so each frame shows its own deliveries.
        return std::exchange(heard, "");
    }

    MessageBus bus;
    std::string heard;
};

TEST_F(MessageBusTest, DeliversInOrderUntilHandledAndDefersWhatHandlersPost) {
    Listen("a", 1, [] { return false; });
    Listen("b", 1, [this] {
        bus.pushMsg(2, nullptr);
        return true;
    });
    Listen("c", 1, [] { return true; });
    Listen("d", 2, [] { return true; });
    bus.pushMsg(1, makeRef<BusText>("1"));
    bus.pushMsg(3, nullptr);
    bus.pushMsg(1, makeRef<BusText>("2"));
    EXPECT_EQ(Frame(), "a1 b1 a2 b2 ");
    // The two messages that b posted arrive one frame later; c heard nothing because b returned
    // true.
    EXPECT_EQ(Frame(), "d d ");
    EXPECT_EQ(Frame(), "");
}

TEST_F(MessageBusTest, AHandlerMayRemoveAndAddConsumers) {
    const char* leaver = "a";
    Listen(leaver, 2, [] { return false; });
    Listen(leaver, 1, [=, this] {
        bus.removeConsumer(leaver);
        Listen("c", 1, [] { return false; });
        return false;
    });
    Listen("b", 1, [] { return false; });
    for (const uint32_t id : {1, 2, 1}) bus.pushMsg(id, nullptr);
    // Removing "a" covers both its ids, so message 2 finds nobody, while the new c already hears
    // the first message.
    EXPECT_EQ(Frame(), "a b c b c ");
}

}  // namespace
