// The handlers that the game registers, held against the table of every message that it takes.

#include "Network/PacketHandler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/RawServer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gmock/gmock.h>
#include <set>
#include <sstream>

using testing_support::Bytes;
using testing_support::fromHex;

namespace {

// One row of the table: the message, the name of its handler, and whether the handler is marked as
// doing nothing with it.
struct KnownMessage {
    MsgKey key = 0;
    std::string handler;
    bool ignored = false;
};

std::vector<KnownMessage> ReadKnownMessages() {
    // A file that cannot be opened gives an empty list, which the size check in the first test
    // then reports.
    std::ifstream file(testing_support::sourceDirectory() / "tests/client/Network/Handlers.tsv");
    std::vector<KnownMessage> known;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        // Read as unsigned because extraction into a uint8_t would take one character, not a
        // number.
        unsigned category = 0;
        unsigned protocol = 0;
        char slash = 0;
        std::string mark;
        KnownMessage& message = known.emplace_back();
        fields >> category >> slash >> protocol >> message.handler >> mark;
        message.key = MakeMsgKey(static_cast<MsgCategory>(category), static_cast<uint8_t>(protocol));
        // The mark stays empty on a row without a last column, so such a message counts as
        // handled.
        message.ignored = mark == "none";
    }
    return known;
}

class Handlers : public testing::Test {
protected:
    const std::vector<KnownMessage> known = ReadKnownMessages();
    const PacketHandler& dispatcher = *PacketHandler::singleton();
};

TEST_F(Handlers, AreRegisteredForEveryKnownMessageAndForNoOther) {
    ASSERT_EQ(known.size(), 346u);
    std::set<MsgKey> keys;
    for (const KnownMessage& message : known) keys.insert(message.key);
    // A repeated row would keep the count right yet hide an absent message, hence the check
    // through a set.
    ASSERT_EQ(keys.size(), known.size());

    const std::vector<MsgKey> registered = dispatcher.GetKeys();
    // Both directions are needed: this loop finds handlers too many, the next one finds those that
    // are absent.
    for (const MsgKey key : registered)
        EXPECT_TRUE(keys.contains(key)) << DescribeMsgKey(key) << " is no known message";
    for (const KnownMessage& message : known)
        EXPECT_THAT(registered, testing::Contains(message.key)) << message.handler;
}

TEST_F(Handlers, RefuseABodyWhoseCountPromisesMoreRecordsThanItHoldsWithOneLine) {
    const MessageLayout* mail = dispatcher.GetLayout(MakeMsgKey(MsgCategory::Mail, 4));
    ASSERT_NE(mail, nullptr);
    // Two bytes of head and four of count make the six fixed bytes; the records follow them.
    EXPECT_EQ(mail->fixed, 6u);
    EXPECT_EQ(mail->countAt, 2u);
    EXPECT_EQ(mail->countSize, 4u);
    // With a size above 1, one byte less than a record is still a real, incomplete remainder.
    ASSERT_GT(mail->recordSize, 1u);

    const struct {
        uint32_t count;
        size_t records;
        size_t lines;
    } cases[] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {2, 1, 1}, {0xFFFFFFFF, 1, 1}};
    for (const auto& [count, records, lines] : cases) {
        // A body to be refused also gets all but the last byte of one more record, so rounding up
        // would wrongly accept {1, 0}. The count 0xFFFFFFFF catches a 32-bit product that wraps.
        Bytes body(mail->fixed + records * mail->recordSize + (lines > 0 ? mail->recordSize - 1 : 0), 0);
        body[0] = 24;
        body[1] = 4;
        std::memcpy(body.data() + 2, &count, sizeof count);
        // Made anew for each case, so that the lines of one body are not counted for the next.
        const testing_support::LogCapture log;
        dispatcher.ParsePacket_CG(body);
        // A body that is taken goes on to the mail screen, which this program has no layout for.
        const auto refusals = std::ranges::count_if(
            log.lines, [](const std::string& line) { return line.find("ignored") != std::string::npos; });
        EXPECT_EQ(static_cast<size_t>(refusals), lines) << count << " announced, " << records << " held";
    }
}

TEST_F(Handlers, TakeWhatAsksNothingAndWhatTheyDoNotKnowInSilence) {
    const testing_support::LogCapture log;
    size_t ignored = 0;
    for (const KnownMessage& message : known) {
        if (!message.ignored) continue;
        ++ignored;
        for (const size_t size : {2, 3, 64}) {
            // The filler is not zero, so a handler that did read the body would meet odd values at
            // each of the three lengths, the first being the head alone.
            Bytes body(size, 0xa5);
            // The low byte of a key is the category and comes first on the wire.
            body[0] = static_cast<uint8_t>(message.key & 0xFF);
            body[1] = static_cast<uint8_t>(message.key >> 8);
            dispatcher.ParsePacket_CG(body);
        }
    }
    // Without this count the test would pass even if no row were marked.
    EXPECT_EQ(ignored, 74u);
    for (const char* body : {"0600", "0600 01020304", "ff01", "3bff 00"}) dispatcher.ParsePacket_CG(fromHex(body));
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

}  // namespace
