/*
 * Tests the socket service over real loopback connections, with a peer that records its callbacks
 * and a raw server that reads and writes exact bytes. Worker threads move bytes between the
 * sockets and two rings per connection, while callbacks reach the peer from Update on the test's
 * thread. Many tests use that split: they wait without updating until the workers have got
 * somewhere, then update once and check the order of events. The cases cover framing, compression,
 * full rings, and connections that end from either side.
 */
#include "Core/Log.h"
#include "Network/Socket/NetWorkService.h"
#include "Network/Socket/NetworkObject.h"
#include "Network/Wire/CompressionManager.h"
#include "Network/Wire/Frame.h"
#include "tests/support/RawServer.h"

#include <filesystem>
#include <gmock/gmock.h>

using namespace testing_support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr size_t kRecvRingSize = 16 * 1024;
constexpr size_t kSendRingSize = 8 * 1024;

// Keeps the callbacks as text in order of arrival, so a test can compare whole sequences and
// notice a second "closed".
struct Peer : NetworkObject {
    void OnDisconnect() override { events.emplace_back("closed"); }
    void OnConnect(bool success, unsigned) override { events.emplace_back(success ? "connected" : "refused"); }
    void OnLogString(const char* text) override { log += text; }
    void OnRecv(std::span<const uint8_t> body) override {
        events.emplace_back("message");
        bodies.emplace_back(body.begin(), body.end());
    }

    std::vector<std::string> events;
    std::vector<Bytes> bodies;
    std::string log;
};

Bytes patterned(size_t size, size_t seed = 0) {
    Bytes bytes(size);
    // The term i * 7 alone repeats every 256 bytes. Adding i / 251 makes bytes 256 apart differ,
    // so data shifted by a whole block is noticed.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + i / 251);
    return bytes;
}

class Socket : public testing::Test {
protected:
    Socket() {
        engine::setLogThreshold(engine::LogLevel::Error);
        // Five slots, then the ring sizes and the frame limit that the tests below count with.
        EXPECT_TRUE(service.Init({5, kSendRingSize, kRecvRingSize, kMaxFrameSize,
                                  [this](NetworkObject*, bool insideAFrame) { endings.push_back(insideAFrame); }}));
    }

    [[nodiscard]] bool updateUntil(const std::function<bool()>& done) {
        return pumpUntil([this] { service.Update(); }, done);
    }
    // Looks at the last event alone, so an older event of the same name must be cleared first. A
    // failed assertion leaves this helper but not the test that called it.
    void awaitEvent(const Peer& who, const std::string& event) {
        ASSERT_TRUE(updateUntil([&] { return !who.events.empty() && who.events.back() == event; })) << event;
    }
    /// Without updating, so that the main thread finds the bytes and the close together.
    void awaitLineDown() {
        ASSERT_TRUE(pumpUntil([] {}, [this] { return service.GetLinks().at(0).phase != LinkState::Phase::Open; }));
    }
    unsigned startConnect(Peer& who) { return service.Connect(&who, "127.0.0.1", server.port()); }
    // Empties the records before connecting and drops the "connected" event after it, so a test
    // sees just what follows. Gives the server's end of the line.
    RawLine connect(Peer& who) {
        who.events.clear();
        who.bodies.clear();
        who.log.clear();
        EXPECT_NE(startConnect(who), 0u);
        awaitEvent(who, "connected");
        who.events.clear();
        return server.accept();
    }

    RawServer server;
    NetWorkService service;
    Peer peer;
    /// For each connection that ended, whether it ended inside a frame.
    std::vector<bool> endings;
};

TEST_F(Socket, WhatIsQueuedWhileConnectingIsFramedAndSentInOrder) {
    EXPECT_FALSE(peer.Send(Bytes{1}, false));
    EXPECT_EQ(peer.GetIP(), "0.0.0.0");
    const unsigned index = startConnect(peer);
    // A second connect for a peer that is still connecting gives the index of the attempt under
    // way and opens nothing new.
    EXPECT_EQ(startConnect(peer), index);
    EXPECT_TRUE(peer.Send(Bytes{7, 3}, false));
    EXPECT_TRUE(peer.Send(Bytes{9}, true));
    awaitEvent(peer, "connected");

    // The flag changes the marker and not the body: 47 becomes c7, with the high bit set, and 09
    // goes out as it was given.
    EXPECT_EQ(server.accept().read(11), fromHex("0200 4a47 0703  0100 4ac7 09"));
    EXPECT_FALSE(server.hasCaller());
    EXPECT_EQ(peer.GetIP(), "127.0.0.1");
}

TEST_F(Socket, FramesSurviveWrapsOfBothRings) {
    const RawLine line = connect(peer);
    for (size_t round = 0; round < 200; ++round) {
        // A body of 6140 and its 4 header bytes make 6144, the largest frame. The other sizes run
        // from 1 to 6000, for example 1333 in round 12 (7332 % 6000 + 1). The 20 largest frames
        // alone come to 122880 bytes, 15 times the send ring and over 7 times the receive ring.
        const Bytes body = patterned(round % 10 == 0 ? 6140 : 1 + round * 611 % 6000, round);
        ASSERT_TRUE(peer.Send(body, false));
        ASSERT_EQ(line.readFrame(), body);
        line.writeFrame(body);
        ASSERT_TRUE(updateUntil([&] { return peer.bodies.size() > round; }));
        ASSERT_EQ(peer.bodies.back(), body);
    }
}

TEST_F(Socket, AnIncompleteFrameWaitsForItsLastByte) {
    const RawLine line = connect(peer);
    const Bytes frame = fromHex("0300 4a47 0a0b0c");
    for (size_t sent = 1; sent <= frame.size(); ++sent) {
        EXPECT_TRUE(peer.bodies.empty());
        line.write({&frame[sent - 1], 1});
        // Waits for the worker to take in this one byte, then updates once, so the parser meets
        // each length from 1 to 7, cuts inside the header included.
        ASSERT_TRUE(pumpUntil([] {}, [&] { return service.GetLinks().at(0).bytesReceived == sent; }));
        service.Update();
    }
    EXPECT_THAT(peer.bodies, ElementsAre(fromHex("0a0b0c")));
}

TEST_F(Socket, CompressedBodiesAreInflatedAndBadOnesArriveEmpty) {
    const RawLine line = connect(peer);
    Bytes stream;
    // The largest body that is still delivered. It is far above the frame limit and gets through
    // because a run of one value packs into a small frame.
    const Bytes largest(65535, 5);
    ASSERT_TRUE(AppendFrame(stream, largest));
    line.write(stream);
    line.write(fromHex("0500 4ac7 ffffffffff"));

    // One byte more than the largest body. The packed data is valid, so it is the unpacked size
    // that makes it arrive empty.
    Bytes room(CompressionManager::GetCompressOutLen(65536));
    const auto tooLarge = CompressionManager::Compress(Bytes(65536, 5), room);
    line.write(Bytes{static_cast<uint8_t>(tooLarge.size()), static_cast<uint8_t>(tooLarge.size() >> 8), 0x4a, 0xc7});
    line.write(tooLarge);
    line.write(fromHex("0700 4ac7 14 616263 110000"));  // three literals and the end marker

    ASSERT_TRUE(updateUntil([&] { return peer.bodies.size() == 4; }));
    EXPECT_THAT(peer.bodies, ElementsAre(largest, Bytes{}, Bytes{}, Bytes{'a', 'b', 'c'}));
    // Unlike a bad header, a body that cannot be unpacked does not cost the connection, and the
    // frame after it is read as usual.
    EXPECT_TRUE(peer.IsActive());
}

TEST_F(Socket, AReplyFollowedByACloseIsDeliveredBeforeOneDisconnect) {
    RawLine line = connect(peer);
    // The third frame announces 9 bytes and brings one, so it can never be complete and must not
    // be delivered.
    line.write(fromHex("0100 4a47 01  0100 4a47 02  0900 4a47 03"));
    line.close();
    awaitLineDown();
    // The link already counts as down, although two messages are still waiting for an update.
    EXPECT_FALSE(peer.IsActive());
    service.Update();
    // The second update would bring out a disconnect that is reported twice.
    service.Update();
    EXPECT_THAT(peer.events, ElementsAre("message", "message", "closed"));
}

// The end counts as inside a frame when some bytes of the next one have arrived, be it part of the
// body or, as in the last case, a single byte of the header.
TEST_F(Socket, AnEndSaysWhetherAFrameWasLeftIncomplete) {
    const std::pair<const char*, bool> cases[] = {
        {"0100 4a47 01", false},
        {"0100 4a47 01  0300 4a47 0a", true},
        {"0100 4a47 01  03", true},
    };
    for (const auto& [stream, inside] : cases) {
        RawLine line = connect(peer);
        endings.clear();
        line.write(fromHex(stream));
        line.close();
        awaitEvent(peer, "closed");
        EXPECT_THAT(peer.events, ElementsAre("message", "closed")) << stream;
        EXPECT_THAT(endings, ElementsAre(inside)) << stream;
    }
    // Ended from this side, what is left of a frame was not lost to a fault.
    RawLine line = connect(peer);
    endings.clear();
    line.write(fromHex("0300 4a47 0a"));
    // Four header bytes and one of the three body bytes.
    ASSERT_TRUE(pumpUntil([] {}, [this] { return service.GetLinks().at(0).bytesReceived == 5; }));
    peer.Disconnect(false);
    awaitEvent(peer, "closed");
    EXPECT_THAT(endings, ElementsAre(false));
}

TEST_F(Socket, ABadHeaderClosesTheConnectionAtOnce) {
    // Category and protocol in the log are the first two body bytes. In the second case fd17 is
    // 0x17fd, or 6141, which with 4 header bytes makes 6145, one over the limit. The last two
    // cases each spoil one marker byte.
    const std::pair<const char*, const char*> cases[] = {
        {"0000 4a47 0102", "size(0) category(1) protocol(2)"},
        {"fd17 4a47 0102", "Cur[6145]/Max[6144] Category[1] Protocol[2]"},
        {"0200 4b47 0102", "error protocol head! size(2) category(1) protocol(2)"},
        {"0200 4a46 0102", "error protocol head!"},
    };
    for (const auto& [frame, logged] : cases) {
        const RawLine line = connect(peer);
        // A good frame stands on either side of the bad one. The first must be delivered and the
        // second must not, since after a bad header there is no telling where the next frame
        // begins.
        line.write(fromHex(std::string("0100 4a47 01") + frame + "0100 4a47 02"));
        endings.clear();
        awaitEvent(peer, "closed");
        EXPECT_THAT(peer.events, ElementsAre("message", "closed")) << frame;
        EXPECT_THAT(endings, ElementsAre(true)) << frame;
        EXPECT_THAT(peer.log, HasSubstr(logged));
        EXPECT_TRUE(line.read(1).empty());
    }
}

TEST_F(Socket, AFullRingClosesTheConnection) {
    RawLine line = connect(peer);
    // Four frames of 6004 bytes make 24016, more than the 16384 of the ring, and no update empties
    // it meanwhile. Two whole frames fit (12008), the third does not, so two messages come before
    // the close.
    for (int i = 0; i < 4; ++i) line.writeFrame(patterned(6000));
    awaitLineDown();
    service.Update();
    EXPECT_THAT(peer.events, ElementsAre("message", "message", "closed"));

    startConnect(peer);
    // Body and header together are exactly 8192 bytes, so the ring is full and the single byte
    // after it has no room.
    EXPECT_TRUE(peer.Send(patterned(kSendRingSize - 4), false));
    EXPECT_FALSE(peer.Send(Bytes{1}, false));
    EXPECT_THAT(peer.log, HasSubstr("Write Fault!"));
    // The last event is still the "closed" of the first connection, which would end the wait at
    // once.
    peer.events.clear();
    awaitEvent(peer, "closed");
}

TEST_F(Socket, AFailedConnectIsReportedOnceAndDropsWhatWasQueued) {
    RawServer closed;
    closed.refuse();
    // A numeric address, a name that must be looked up, and an empty one must all end in the same
    // single report.
    for (const char* address : {"127.0.0.1", "localhost", ""}) {
        peer.events.clear();
        EXPECT_NE(service.Connect(&peer, address, closed.port()), 0u);
        peer.Send(Bytes{1}, false);
        awaitEvent(peer, "refused");
        service.Update();
        EXPECT_THAT(peer.events, ElementsAre("refused"));
        EXPECT_FALSE(peer.Disconnect(false));
    }
    // As many rounds as there are slots. A 01 left over from a failed attempt would show up in
    // front of the 02.
    for (size_t slot = 0; slot < 5; ++slot) {
        const RawLine line = connect(peer);
        peer.Send(Bytes{2}, false);
        // A graceful disconnect sends what is queued before it closes, so the frame still arrives.
        peer.Disconnect(true);
        awaitEvent(peer, "closed");
        EXPECT_EQ(line.read(100), fromHex("0100 4a47 02"));
    }
}

TEST_F(Socket, FiveConnectionsShareTheThreadsAndASixthGetsNoSlot) {
    Peer others[5];
    std::vector<RawLine> lines;
    for (Peer& other : others) lines.push_back(connect(other));
    EXPECT_EQ(startConnect(peer), 0u);

    // The last connection must be served while the other four stay open and silent.
    lines.back().writeFrame(Bytes{1});
    awaitEvent(others[4], "message");
}

TEST_F(Socket, DisconnectConnectAndSendInOneFrameReachesTheNewConnection) {
    for (const bool graceful : {false, true}) {
        const RawLine first = connect(peer);
        peer.Disconnect(graceful);
        // Between the disconnect and the new connect the peer has no link that takes data, so 01
        // is refused and must not turn up on either line.
        EXPECT_FALSE(peer.Send(Bytes{1}, false));
        startConnect(peer);
        EXPECT_TRUE(peer.Send(Bytes{2}, false));
        ASSERT_TRUE(updateUntil([&] { return peer.events.size() == 2; }));

        // The old link and the new one are handled independently, so either event may come first.
        EXPECT_THAT(peer.events, testing::UnorderedElementsAre("closed", "connected"));
        EXPECT_TRUE(first.read(1).empty());
        const RawLine second = server.accept();
        EXPECT_EQ(second.readFrame(), Bytes{2});
        EXPECT_TRUE(peer.IsActive());
        peer.Disconnect(false);
        service.Update();
    }
}

TEST_F(Socket, ShutdownTellsOpenPeersAndLetsGoOfConnectingOnes) {
    const RawLine line = connect(peer);
    Peer late;
    startConnect(late);
    service.Shutdown();
    EXPECT_THAT(peer.events, ElementsAre("closed"));
    // False because no link belongs to this peer any more, though its connect had not been
    // reported.
    EXPECT_FALSE(late.Disconnect(false));
}

TEST_F(Socket, AThousandConnectionsEndedFromEitherSideLeakNothing) {
    // The iterator has the directory itself open, which adds the same to both counts.
    const auto openDescriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openDescriptors();
    for (size_t round = 0; round < 1000; ++round) {
        RawLine line = connect(peer);
        const Bytes body = patterned(1 + round, round);
        ASSERT_TRUE(peer.Send(body, false));
        ASSERT_EQ(line.readFrame(), body);
        line.writeFrame(body);
        // Each ending races with a worker that is still reading or writing.
        peer.Send(body, false);
        switch (round % 4) {
        case 0: peer.Disconnect(false); break;
        case 1: peer.Disconnect(true); break;
        case 2: line.close(); break;
        case 3:
            line.reset();
            // The link may be down already, so the result of this send is left open.
            peer.Send(body, false);
            break;
        }
        awaitEvent(peer, "closed");
        ASSERT_EQ(std::ranges::count(peer.events, "closed"), 1);
        // Just here does the server close in an orderly way after its frame, so the body has to
        // arrive. The other endings may overtake it.
        if (round % 4 == 2) {
            ASSERT_THAT(peer.bodies, ElementsAre(body));
        }
    }
    EXPECT_LE(openDescriptors(), before);
}

}  // namespace
