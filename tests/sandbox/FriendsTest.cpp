// Friends with the world's own roles: they agree to requests, and give their friends stamina.

#include "sandbox/features/Friends.h"
#include "Model/Protocol/Social.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using SandboxFriends = SandboxTest;
using testing::HasSubstr;

// Passes a message field by value, so that the test macros bind to a copy and not to the field
// inside the message. Numbers get the same from a unary plus.
template <class T>
T copyOf(T value) {
    return value;
}

TEST_F(SandboxFriends, TheWorldsRolesAgreeAtTheirNextTickAndGiveStaminaEveryHalfHour) {
    Client& client = enter();
    Role& player = *server->world().findRoleByName(prepare().name);
    player.level = 20;
    // One of the world's own roles, which answers without a client of its own.
    Role& other = *server->world().population().front();

    EXPECT_THAT(ask(client, MSG_CG_SOCIAL_REQUESTADD_C2G{{}, other.name}), HasSubstr("14/5"));
    EXPECT_EQ(copyOf(client.last<MSG_CG_SOCIAL_REQUESTADD_G2C>()->result), FriendRequestResult::Sent);
    EXPECT_THAT(ask(client, MSG_CG_SOCIAL_REQUESTADD_C2G{{}, other.name}), HasSubstr("14/5"));
    // The world's role answers at its next tick, so until time moves on a repeated request finds
    // the first still open.
    EXPECT_EQ(copyOf(client.last<MSG_CG_SOCIAL_REQUESTADD_G2C>()->result), FriendRequestResult::Pending);

    server->advanceTime(1);
    EXPECT_THAT(hear(client), HasSubstr("14/8"));
    const auto agreed = client.last<MSG_CG_SOCIAL_RESPONDADD_G2C>();
    EXPECT_EQ(copyOf(agreed->result), FriendAnswerResult::Friends);
    EXPECT_EQ(+agreed->roleId, other.id);
    EXPECT_EQ(agreed->name.str(), other.name);
    EXPECT_EQ(+agreed->level, other.level);
    // The head travels as two 16-bit halves: 212000 would come as 3 and 15392, as 3 * 65536 +
    // 15392 = 212000. The high half is widened before the shift.
    EXPECT_EQ(uint32_t{agreed->headHigh} << 16 | agreed->headLow, other.head);
    // Friendship is stored with both roles, so each side is checked.
    EXPECT_TRUE(areFriends(player, other.id) && areFriends(other, player.id));

    // Half an hour on, the friend's gift waits; it is taken once, within the day's limit.
    server->advanceTime(1800);
    EXPECT_THAT(hear(client), HasSubstr("14/23"));
    EXPECT_NE(+client.last<MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C>()->info.staminaWaiting, 0u);
    EXPECT_EQ(+client.last<MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C>()->giftWaiting, 1);

    // Ten gifts are the whole day's limit at VIP 4, while VIP 5 allows more.
    player.value(eDAILYSTATE_TYPE::StaminaGiftsTaken) = 10;
    const struct {
        uint32_t vip;
        GiftResult result;
    } limits[] = {{4, GiftResult::DailyLimit}, {5, GiftResult::Done}};
    // The order matters: the refusal at VIP 4 must leave the gift waiting, so that the same gift
    // can be taken at VIP 5.
    for (const auto& [vip, result] : limits) {
        SCOPED_TRACE(vip);
        player.raiseVipTo(vip);
        const uint32_t stamina = player.stamina;
        EXPECT_THAT(ask(client, MSG_CG_SOCIAL_GETEXE_C2G{{}, other.id}), HasSubstr("14/27"));
        EXPECT_EQ(copyOf(client.last<MSG_CG_SOCIAL_GETEXE_G2C>()->result), result);
        EXPECT_EQ(player.stamina, stamina + (result == GiftResult::Done ? kGiftStamina : 0));
    }
    EXPECT_EQ(player.value(eDAILYSTATE_TYPE::StaminaGiftsTaken), 11);
    EXPECT_THAT(ask(client, MSG_CG_SOCIAL_GETEXE_C2G{{}, other.id}), HasSubstr("14/27"));
    // The limit is no longer in the way, so this refusal comes from the gift having been taken.
    EXPECT_EQ(copyOf(client.last<MSG_CG_SOCIAL_GETEXE_G2C>()->result), GiftResult::AlreadyDone);
}

TEST_F(SandboxFriends, ARefusalIsNeverAnAgreementAndAnAnswerNeedsItsRequest) {
    Client& asker = enter("asker");
    Client& asked = enter("asked");
    Role& askerRole = *server->world().findRoleByName(prepare("asker").name);
    EXPECT_EQ(ask(asker, MSG_CG_SOCIAL_REQUESTADD_C2G{{}, prepare("asked").name}), "14/5");
    // The asked client heard it meanwhile.
    ASSERT_TRUE(asked.last<MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C>());
    EXPECT_EQ(+asked.last<MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C>()->requestsWaiting, 1);
    EXPECT_EQ(asked.last<MSG_CG_SOCIAL_REQUESTADD_G2C>()->requesterName.str(), askerRole.name);

    // Declining uses the request up, so the agreement sent after it finds none. In the other order
    // the two would become friends.
    const struct {
        uint8_t answer;
        FriendAnswerResult result;
    } answers[] = {{0, FriendAnswerResult::Declined}, {1, FriendAnswerResult::NoSuchRequest}};
    for (const auto& [answer, result] : answers) {
        // The name and the numbers after the id are made up. The server has to go by the id and
        // reply with the asker's real name.
        EXPECT_THAT(ask(asked, MSG_CG_SOCIAL_RESPONDADD_C2G{{}, askerRole.id, "forged", 99, 7, answer}),
                    HasSubstr("14/8"));
        EXPECT_EQ(copyOf(asked.last<MSG_CG_SOCIAL_RESPONDADD_G2C>()->result), result);
        EXPECT_EQ(asked.last<MSG_CG_SOCIAL_RESPONDADD_G2C>()->name.str(), askerRole.name);
    }
    EXPECT_FALSE(areFriends(askerRole, prepare("asked").id));
}

}  // namespace
}  // namespace sandbox
