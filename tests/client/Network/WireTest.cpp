/*
 * Checks the client's wire layer on raw bytes: reading a received body as a packed message with
 * records or text behind it, building messages, handing bodies to handlers by key, and framing and
 * compressing them. Message bodies are written as hex and begin with the two key bytes, category
 * then number, so 18c8 is message 24/200. The handlers note their calls in g_calls, which the
 * Dispatcher fixture clears before each of its tests.
 */
#include "Model/Protocol/MessageBuilder.h"
#include "Network/PacketHandler.h"
#include "Network/Wire/CompressionManager.h"
#include "Network/Wire/Frame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RawServer.h"

#include <gmock/gmock.h>
#include <random>

using namespace testing_support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Packed to three bytes, so 010200 reads as level 1, id 2. With padding the records would no
// longer line up with the body.
struct [[gnu::packed]] Row {
    uint8_t level;
    uint16_t id;
};

struct [[gnu::packed]] ListMessage : Message<MsgCategory::Mail, 200> {
    uint32_t count = 0;
};

struct [[gnu::packed]] TextMessage : Message<MsgCategory::Explore, 200> {
    // The two key bytes and the result must arrive, while the text may be cut short or missing. A
    // body of 8 bytes still passes and one of 9 is refused.
    static constexpr size_t kMinSize = 3;
    static constexpr size_t kMaxSize = 8;

    uint8_t result = 0;
    FixedText<4> text;
};

TEST(Received, RecordsAreBoundedByTheCountAndByTheBody) {
    // The smaller limit wins: a count of ffffffff with five bytes behind it gives one whole Row,
    // and the two bytes left over are not read as a record.
    const std::pair<const char*, size_t> cases[] = {
        {"18c8 02000000 010200 030400", 2},
        {"18c8 01000000 010200 030400", 1},
        {"18c8 ffffffff 010200 0304", 1},
        {"18c8 05000000", 0},
    };
    for (const auto& [hex, expected] : cases) {
        const Bytes body = fromHex(hex);
        const Received<ListMessage> list(body);
        ASSERT_TRUE(list);
        EXPECT_EQ(list.Records<Row>(list->count).size(), expected) << hex;
        EXPECT_EQ(list.Record<Row>() != nullptr, expected > 0);
    }
    EXPECT_FALSE(Received<ListMessage>(fromHex("18c8 000000")));
}

TEST(Received, ATextEndsAtItsNulItsArrayOrTheBody) {
    EXPECT_EQ(Received<TextMessage>(fromHex("03c8 00 61006263"))->text.str(), "a");
    EXPECT_EQ(Received<TextMessage>(fromHex("03c8 00 61626364 65"))->text.str(), "abcd");
    EXPECT_EQ(Received<TextMessage>(fromHex("03c8 00 6162"))->text.str(), "ab");
    EXPECT_EQ(Received<ListMessage>(fromHex("18c8 00000000 6162")).RestText(), "ab");
    EXPECT_FALSE(Received<TextMessage>(fromHex("03c8")));
    EXPECT_FALSE(Received<TextMessage>(fromHex("03c8 00 61626364 6566")));
}

TEST(MessageBuilder, AppendsRecordsWithoutGaps) {
    MessageBuilder builder(ListMessage{.count = 2});
    builder.AppendAll(std::vector<Row>{{1, 2}, {3, 4}}).Append(uint16_t{5});
    EXPECT_THAT(builder.Bytes(), testing::ElementsAreArray(fromHex("18c8 02000000 010200 030400 0500")));
}

std::vector<std::string> g_calls;

void OnList(const Received<ListMessage>& list) {
    g_calls.push_back("list " + std::to_string(list->count));
}
void OnListAgain(const Received<ListMessage>&) {
    g_calls.emplace_back("second registration");
}
void OnText(const Received<TextMessage>& message) {
    g_calls.push_back("text " + message->text.str());
}

/// The game's own dispatcher, with these handlers beside the game's for as long as the test runs.
class Dispatcher : public testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // Registering the same handler twice for one key must stay silent in ReportConflicts.
        PacketHandler::_ResisterHandler_CG<OnList, OnList>();
        PacketHandler::_ResisterHandler_CL<OnText>();
    }
    void TearDown() override { dispatcher = m_games; }

    PacketHandler& dispatcher = *PacketHandler::singleton();

private:
    // Copied while the fixture is constructed, before SetUp adds the test handlers, so TearDown
    // can put the shared singleton back. It must stay declared after dispatcher, which it is
    // initialised from.
    const PacketHandler m_games = dispatcher;
};

TEST_F(Dispatcher, CallsTheFirstHandlerOfAKeyWithWholeMessagesOnly) {
    const LogCapture log;
    dispatcher.ReportConflicts();
    // Only the last two bodies reach a handler: a trailing ff is tolerated, and a text may end
    // early. The two logged lines belong to "18" and "18c8 070000".
    for (const char* body : {"", "18", "18c8 070000", "18c9 07000000", "18c8 07000000 ff", "03c8 00 61"}) {
        dispatcher.ParsePacket_CG(fromHex(body));
    }
    EXPECT_THAT(g_calls, ElementsAre("list 7", "text a"));
    // A body too short for its head or its message says why; an empty one, or one of a key without a handler, not.
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.errors.empty()) << "the same handler twice is no conflict";
    EXPECT_THAT(dispatcher.GetKeys(), testing::IsSupersetOf({0xc818, 0xc803}));
}

TEST_F(Dispatcher, NamesEachKeyThatWasGivenASecondDifferentHandler) {
    PacketHandler::_ResisterHandler_CG<OnListAgain>();
    PacketHandler::_ResisterHandler_CL<OnText>();
    const LogCapture log;
    dispatcher.ReportConflicts();
    // The second report adds nothing, since a conflict is named once.
    dispatcher.ReportConflicts();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Message 24/200 has a second, different handler")));
    dispatcher.ParsePacket_CG(fromHex("18c8 07000000"));
    EXPECT_THAT(g_calls, ElementsAre("list 7"));
}

TEST(Frame, IsCompressedOnlyWhenItWouldNotFit) {
    Bytes stream;
    // 6140 bytes plus the 4-byte head make 6144, the largest frame sent as it is. One byte more is
    // compressed, which shows as the top bit of the fourth head byte: 47 becomes c7.
    ASSERT_TRUE(AppendFrame(stream, Bytes(6140, 1)));
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + 4), fromHex("fc17 4a47"));
    ASSERT_TRUE(AppendFrame(stream, Bytes(6141, 2)));
    EXPECT_EQ(stream[6144 + 3], 0xc7);

    Bytes noise(7000);
    std::ranges::generate(noise, [random = std::mt19937()]() mutable { return static_cast<uint8_t>(random()); });
    // Random bytes do not shrink enough to fit. The 65536 equal bytes below would, yet that length
    // is refused too. Neither leaves anything in the stream, as the reader then finds just two
    // bodies.
    EXPECT_FALSE(AppendFrame(stream, noise));
    EXPECT_FALSE(AppendFrame(stream, Bytes(65536)));

    FrameReader reader;
    std::vector<Bytes> bodies;
    const auto keep = [&](ByteView body) { bodies.emplace_back(body.begin(), body.end()); };
    // Feeding single bytes proves that a frame may be split anywhere, even inside its head.
    for (const uint8_t byte : stream) ASSERT_TRUE(reader.Feed({&byte, 1}, keep));
    EXPECT_THAT(bodies, ElementsAre(Bytes(6140, 1), Bytes(6141, 2)));
    // An uncompressed length of 6141 is refused from the head alone, before a body arrives.
    EXPECT_FALSE(reader.Feed(fromHex("fd17 4a47"), keep));
}

TEST(CompressionManager, NeverWritesPastTheRoomItIsGiven) {
    EXPECT_EQ(CompressionManager::GetCompressOutLen(1000), 1129u);
    const Bytes source(1000, 9);
    Bytes room(1129);
    Bytes small(999);
    // Refused although 1000 equal bytes would pack into far less than 999.
    EXPECT_EQ(CompressionManager::Compress(source, small).data(), nullptr);
    const auto packed = CompressionManager::Compress(source, room);
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(CompressionManager::Decompress(packed, small).data(), nullptr);
}

}  // namespace
