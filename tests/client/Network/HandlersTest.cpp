// The handlers that the game registers, held against the table of every message that it takes.

#include "Network/PacketHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/RawServer.h"

#include <fstream>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

using testing_support::Bytes;
using testing_support::fromHex;

namespace {

struct KnownMessage {
    MsgKey key = 0;
    std::string handler;
    bool ignored = false;
};

std::vector<KnownMessage> ReadKnownMessages() {
    std::ifstream file(testing_support::sourceDirectory() / "tests/client/Network/Handlers.tsv");
    std::vector<KnownMessage> known;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        unsigned category = 0;
        unsigned protocol = 0;
        char slash = 0;
        std::string mark;
        KnownMessage& message = known.emplace_back();
        fields >> category >> slash >> protocol >> message.handler >> mark;
        message.key = MakeMsgKey(static_cast<MsgCategory>(category), static_cast<uint8_t>(protocol));
        message.ignored = mark == "none";
    }
    return known;
}

class Handlers : public testing::Test {
protected:
    const std::vector<KnownMessage> known = ReadKnownMessages();
    const PacketHandler& dispatcher = *PacketHandler::singleton();
};

TEST_F(Handlers, AreRegisteredForKnownMessagesOnlyAndForEveryOneThatAsksNothing) {
    ASSERT_EQ(known.size(), 346u);
    std::set<MsgKey> keys;
    for (const KnownMessage& message : known) keys.insert(message.key);
    ASSERT_EQ(keys.size(), known.size());

    const std::vector<MsgKey> registered = dispatcher.GetKeys();
    for (const MsgKey key : registered)
        EXPECT_TRUE(keys.contains(key)) << DescribeMsgKey(key) << " is no known message";
    for (const KnownMessage& message : known) {
        if (message.ignored) EXPECT_THAT(registered, testing::Contains(message.key)) << message.handler;
    }
}

TEST_F(Handlers, TakeWhatAsksNothingAndWhatTheyDoNotKnowInSilence) {
    const testing_support::LogCapture log;
    size_t ignored = 0;
    for (const KnownMessage& message : known) {
        if (!message.ignored) continue;
        ++ignored;
        for (const size_t size : {2, 3, 64}) {
            Bytes body(size, 0xa5);
            body[0] = static_cast<uint8_t>(message.key & 0xFF);
            body[1] = static_cast<uint8_t>(message.key >> 8);
            dispatcher.ParsePacket_CG(body);
        }
    }
    EXPECT_EQ(ignored, 74u);
    for (const char* body : {"0600", "0600 01020304", "ff01", "3bff 00"}) dispatcher.ParsePacket_CG(fromHex(body));
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

}  // namespace
