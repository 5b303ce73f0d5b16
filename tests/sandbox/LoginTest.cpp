/*
 * Exercises the path from login to play, and what survives when a line or the whole server goes
 * away. A client logs in at the login port, takes the handshake it earns there to the game port,
 * and must have that accepted before it can make or enter a role. The tests compare the keys of
 * the replies in order, then look into the last message of a type for its result. Others cut
 * lines, send malformed bytes or restart the server on one database file to see that sessions and
 * saved state hold.
 */
#include "Core/FileIo.h"
#include "Model/Protocol/Faction.h"
#include "Model/Protocol/Pray.h"
#include "Model/Protocol/Social.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using SandboxLogin = SandboxTest;

TEST_F(SandboxLogin, ListsServersAndSendsTheVersionReplyLast) {
    server->settings().versionReply.result = VersionResult::UpdateReminder;
    Client& client = connect(server->loginPort());
    EXPECT_EQ(ask(client, MSG_CL_EXPLORE_SERVERLIST_C2L()), "3/12 3/13");
    const auto servers = client.last<MSG_CL_EXPLORE_SERVERLIST_L2C>().Records<ServerListEntry>();
    ASSERT_EQ(servers.size(), 5u);
    EXPECT_EQ(+servers[0].statusMessageId, 10019u);
    EXPECT_EQ(+servers[3].statusMessageId, 10018u);

    EXPECT_EQ(ask(client, MSG_CL_EXPLORE_VERSION_C2L()), "3/9 3/10 3/5 3/1");
    EXPECT_EQ(client.last<MSG_CL_EXPLORE_CFGINFO_L2C>()->values[67], 1000u);
    EXPECT_EQ(client.last<MSG_CL_EXPLORE_VERSION_L2C>()->result, VersionResult::UpdateReminder);
    EXPECT_EQ(ask(client, MSG_CL_EXPLORE_STATUS_C2L()), "3/4");
}

TEST_F(SandboxLogin, OffersTheNewestPackageToOlderClients) {
    // A client at 100000006 is behind and gets the package's address; one at 100000007 already has
    // it, so it is up to date and the text stays empty.
    server->settings().newestPackage = {100000007, "http://host/res_1.0.0.7.zip"};
    for (const uint32_t version : {100000006u, 100000007u}) {
        Client& client = connect(server->loginPort());
        ask(client, MSG_CL_EXPLORE_VERSION_C2L{.resourceVersion = version});
        const auto reply = client.last<MSG_CL_EXPLORE_VERSION_L2C>();
        const bool older = version == 100000006;
        EXPECT_EQ(reply->result, older ? VersionResult::DownloadResources : VersionResult::UpToDate);
        EXPECT_EQ(reply->text.view(), older ? "http://host/res_1.0.0.7.zip" : "");
    }
}

TEST_F(SandboxLogin, RefusesWithTheRightCode) {
    Client& client = connect(server->loginPort());
    // The apostrophe is deliberate: it ends a string literal in SQL, so a name pasted unescaped
    // into a statement would break it.
    const MSG_CL_ACCOUNT_REGISTER_C2L registration{{}, "o'brien", kPassword, {}, {}};
    EXPECT_EQ(ask(client, registration), "1/7");
    // The same registration again finds its name taken.
    EXPECT_EQ(ask(client, registration), "1/8");
    EXPECT_EQ(ask(client, loginOf("o'brien", kPassword, 4)), "1/14");
    // Checks that the request is answered by a lone 1/2 and hands back the result inside it, so
    // that each case below needs just one line.
    const auto resultOf = [&](const auto& request) {
        EXPECT_EQ(ask(client, request), "1/2");
        return client.last<MSG_CL_ACCOUNT_LOGIN_ERO>()->result;
    };
    EXPECT_EQ(resultOf(MSG_CL_ACCOUNT_CHECK_C2L{{}, "o'brien", kPassword}), LoginResult::Accepted);
    EXPECT_EQ(resultOf(loginOf("o'brien", "wrong")), LoginResult::WrongPassword);
    EXPECT_EQ(resultOf(loginOf("nobody")), LoginResult::NoSuchAccount);

    const MSG_CL_GUEST_LOGIN_C2L guest{{}, "device", 1, {}};
    // Two logins from one device must lead to the same account, not make a second one.
    EXPECT_EQ(+handshakeAfter(guest).accountId, +handshakeAfter(guest).accountId);
    // The guest's account is known by this name, hence a wrong password and not a missing account;
    // a password login must not open it.
    EXPECT_EQ(resultOf(loginOf("guest:device", "")), LoginResult::WrongPassword);

    MSG_CL_SDK_ACCOUNT_LOGIN_C2L sdk{{}, 1, "abc_7", "123456", 1, {}, {}, {}, {}};
    EXPECT_EQ(+handshakeAfter(sdk).accountId, +handshakeAfter(sdk).accountId);
    sdk.account = "o'brien";
    EXPECT_EQ(ask(client, sdk), "1/17");
}

TEST_F(SandboxLogin, ANewAccountMakesARoleAndEntersInOrder) {
    // Takes the name first, so the creation below has to settle for "Lin2" instead of failing.
    prepare("Lin");
    server->world().database.addAccount("second", kPassword);
    Client& client = connect(server->gamePort());
    EXPECT_EQ(ask(client, handshakeAfter(loginOf("second"))), "7/1");
    EXPECT_EQ(client.last<MSG_CG_CONNECT_ENTERSERVER_G2C>()->count, 0);
    const MSG_CG_CHAR_CREATE_C2G create{{}, 1, "Lin"};
    ASSERT_EQ(ask(client, create), "8/1");
    const auto role = *client.last<MSG_CG_CHAR_CREATE_G2C>().Record<_tagCLIENT_CHARACTER_PART_PACKET>();
    EXPECT_EQ(role.name.view(), "Lin2");
    // The account has its role by now, so repeating the request is refused.
    EXPECT_EQ(ask(client, create), "8/2");

    const std::string entry = ask(client, MSG_CG_CHAR_ENTERSERVER_C2G{{}, role.roleId});
    // The opening of the entry sequence is fixed key by key and 8/7 must close it; what lies
    // between is left open, so more pushes can be added there without breaking this test.
    EXPECT_THAT(entry, StartsWith("9/0 9/1 9/2 9/2 9/2 9/2 9/6 9/8 25/0 25/2 25/3 25/4 25/5 25/6 6/1"));
    EXPECT_THAT(entry, testing::EndsWith("8/7"));
    EXPECT_EQ(ask(client, MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G()), "33/5");
    EXPECT_EQ(ask(client, MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_C2G()), "14/22");
    EXPECT_EQ(ask(client, MSG_CW_FACTION_FIND_FACTION_C2W()), "58/5");
}

TEST_F(SandboxLogin, NobodyEntersWithoutAPermitOrAsAnotherRole) {
    const uint32_t victim = prepare("victim").id;
    prepare();
    auto forged = handshakeAfter(loginOf("victim"));
    const auto own = handshakeAfter(loginOf("player"));
    // The victim's handshake now carries a permit issued to another account. A permit must count
    // only for the account it was issued to.
    forged.permitCode = own.permitCode;

    Client& client = connect(server->gamePort());
    EXPECT_EQ(ask(client, forged), "7/2");
    EXPECT_EQ(ask(client, MSG_CG_CHAR_CREATE_C2G{{}, 1, "Thief"}), "8/2");
    EXPECT_EQ(ask(client, MSG_CG_CHAR_ENTERSERVER_C2G{{}, victim}), "8/8");
    // The same line may still present a good handshake after a refused one. That admits it to its
    // own account, so the victim's role stays out of reach, and without an entered role the last
    // request gets no answer.
    EXPECT_EQ(ask(client, own), "7/1");
    EXPECT_EQ(ask(client, MSG_CG_CHAR_ENTERSERVER_C2G{{}, victim}), "8/8");
    EXPECT_EQ(ask(client, MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G()), "");
}

TEST_F(SandboxLogin, ARebuiltLineResumesOrMustLogInAgain) {
    Client& first = enter();
    const auto handshake = server->requests<MSG_CG_CONNECT_ENTERSERVER_C2G>().back();
    server->cutLines();
    // The silver is granted while no line is up, so its push has to wait; it arrives as the 18/19
    // right behind the handshake's reply.
    prepare().grant(ItemId::kSilver, 5);
    Client& second = connect(server->gamePort());
    EXPECT_EQ(ask(second, handshake), "7/2 18/19");
    EXPECT_TRUE(second.last<MSG_CG_CONNECT_ENTERSERVER_ERO>()->code == HandshakeCode::Resumed);
    EXPECT_TRUE(first.closed);

    // Emptied so that the kick-out found below must have come from the new login.
    second.inbox.clear();
    enter();
    EXPECT_TRUE(second.last<MSG_CG_CHAR_KICKOUT_G2C_CMD>());
    EXPECT_TRUE(second.closed);
    Client& third = connect(server->gamePort());
    // The handshake that resumed the session before is void after the newer login, and the client
    // is told to log in again.
    EXPECT_EQ(ask(third, handshake), "7/2");
    EXPECT_TRUE(third.last<MSG_CG_CONNECT_ENTERSERVER_ERO>()->code == HandshakeCode::LogInAgain);
}

TEST_F(SandboxLogin, NonsenseIsLoggedAndABadFrameClosesOnlyItsLine) {
    Client& bystander = enter("bystander");
    Client& client = enter();
    // The first body is 0x63, 0x00, which is key 99/0, the one looked for in the log. None of
    // these may cost the client its line.
    for (const char* body : {"63 00", "0a 00 01", "0a", "01 0d 00 00 00 00"}) {
        EXPECT_EQ(ask(client, testing_support::fromHex(body)), "") << body;
    }
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("99/0")));
    EXPECT_FALSE(client.closed);
    // Written to the line as it stands, so here the frame itself is wrong, not the message in it.
    // After that the stream cannot be followed, and the line closes.
    write(client, testing_support::fromHex("02 00 58 58 21 04"));
    EXPECT_TRUE(client.closed);
    EXPECT_FALSE(prepare().isOnline());

    // The other client's line still works: its withheld request is silent at first and answered
    // upon release, not lost.
    server->withhold(MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G::kKey);
    EXPECT_EQ(ask(bystander, MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G()), "");
    server->release();
    EXPECT_EQ(hear(bystander), "33/5");
}

TEST_F(SandboxLogin, LargeRolesArriveWholeEvenByteByByte) {
    Role& role = prepare();
    role.heroes.clear();
    role.bag.clear();
    for (uint32_t i = 1; i <= 40; ++i) role.heroes[i * 1000] = {};
    for (uint32_t i = 0; i < 700; ++i) role.bag[ItemId::kFirstItem + i] = 1;
    // One byte per write makes the server resume each message many times, which would show up any
    // loss or reordering of what remains to be sent.
    server->settings().maxBytesPerWrite = 1;
    Client& client = enter();
    // The heroes are split over messages of at most 34, so the last one carries the remaining 6;
    // the 700 items come in a single message.
    EXPECT_EQ(client.last<MSG_CG_CHARINFO_HERO_G2C_CMD>()->count, 40 - 34);
    EXPECT_EQ(client.last<MSG_CG_CHARINFO_ITEM_G2C_CMD>().Records<_tagCLIENT_ITEM_INFO_PACKET>().size(), 700u);
}

// State made up for this test to take awkward values through saving: nested containers, text with
// quotes, empty text, a negative number too large for 32 bits and a packet.
struct Diary {
    static constexpr const char* kName = "diary";

    std::map<uint32_t, std::vector<std::string>> pages;
    std::set<int64_t> marks;
    StageRecordPacket record;

    // Names the members for whatever visitor is passed in. A member left out here would not be
    // seen by it, and so would not be kept.
    void fields(auto& field) {
        field("pages", pages);
        field("marks", marks);
        field("record", record);
    }
};

TEST_F(SandboxLogin, SeedsOnceAndKeepsEverythingButPasswordsOverRestarts) {
    const testing_support::TempDirectory folder;
    options.databaseFile = folder.path() / "sandbox.db";
    options.seedDirectory = testing_support::sourceDirectory() / "content/sandbox/accounts";
    restart();
    Role& veteran = *server->findRole("veteran");
    EXPECT_EQ(veteran.level, 60);
    EXPECT_EQ(veteran.vipLevel(), 12u);
    EXPECT_EQ(veteran.value(eUSERWORDVAL_TYPE::Sweeps), 100);
    // Departs from the seeded values, so that seeding a second time would show as a difference
    // from the snapshot below.
    veteran.silver = 7;
    veteran.bag.clear();
    veteran.state<Diary>() = {{{3, {"a \"b\"", ""}}}, {-5000000000}, {10101, 2, 3, 4}};
    server->world().state<Diary>().marks = {8};
    const RoleState before = veteran;
    prepare();

    // The first restart loads what was saved. The second proves that state nobody has decoded in
    // between is written back and not dropped.
    restart();
    restart();  // with no feature having asked for its state
    Role& again = *server->findRole("veteran");
    EXPECT_TRUE(before == again);
    EXPECT_THAT(again.state<Diary>().pages[3], testing::ElementsAre("a \"b\"", ""));
    EXPECT_THAT(again.state<Diary>().marks, testing::ElementsAre(-5000000000));
    EXPECT_EQ(+again.state<Diary>().record.resets, 4);
    EXPECT_THAT(server->world().state<Diary>().marks, testing::ElementsAre(8));
    handshakeAfter(loginOf("player"));
    // The running server holds the database, so a second one on the same file must fail to start.
    EXPECT_THROW(Sandbox{options}, std::runtime_error);
    // Lets go of the database before its raw bytes are searched for the plain password.
    server.reset();
    EXPECT_THAT(*engine::readWholeFile(options.databaseFile), Not(HasSubstr(kPassword)));
}

}  // namespace
}  // namespace sandbox
