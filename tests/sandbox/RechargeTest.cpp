/*
 * Covers what a role gains by signing in, by paying for diamonds and by buying VIP gift bags, and
 * that none of it can be had twice. Each test sets the role's balance or VIP level, sends requests
 * through its client, and compares both the replies and the role's own values. Where a limit
 * depends on time, the server's clock is moved on instead of waiting.
 */
#include "Model/Protocol/Pay.h"
#include "Model/Protocol/Sign.h"
#include "Model/Protocol/Store.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using RechargeRules = SandboxTest;

constexpr int64_t kDay = 24 * 3600;

class SignInRules : public SandboxTest {
protected:
    static uint32_t SignResult(const Client& client) { return client.last<MSG_CG_SIGN_SIGN_G2C>()->result; }
};

// The sample's second day of every month doubles from VIP 1.
TEST_F(SignInRules, ADayIsSignedOnceAndItsVipShareClaimedOnce) {
    Role& role = prepare();
    // One day counts as signed already, so the next signing is the month's second, the one whose
    // reward doubles.
    role.value(eUSERDWORDVAL_TYPE::SignedDays) = 1;
    Client& client = enter();
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignDate), 2025061012U);
    const _tagRES_SIGN_REWARD* day = role.tables().sign_reward().FindData(6002);
    ASSERT_TRUE(day);
    ASSERT_EQ(day->doubleVipLevel, 1U);
    const uint32_t owned = role.owned(day->itemId);

    EXPECT_THAT(ask(client, MSG_CG_SIGN_SIGN_C2G()), EndsWith("39/3"));
    EXPECT_EQ(SignResult(client), kSignSucceeded);
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignedDays), 2U);
    // The state runs 0 for unsigned, 2 for signed with the VIP share still open, and 3 once both
    // are taken.
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignState), 2U) << "the VIP share waits";
    EXPECT_EQ(role.owned(day->itemId), owned + day->count);
    EXPECT_THAT(ask(client, MSG_CG_SIGN_SIGN_C2G()), EndsWith("39/3"));
    EXPECT_NE(SignResult(client), kSignSucceeded) << "below the day's VIP level";

    // Reaching the level later the same day is enough: signing again now pays the open share,
    // without counting another day.
    role.raiseVipTo(1);
    ask(client, MSG_CG_SIGN_SIGN_C2G());
    EXPECT_EQ(SignResult(client), kSignSucceeded);
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignState), 3U);
    EXPECT_EQ(role.owned(day->itemId), owned + 2 * day->count);
    ask(client, MSG_CG_SIGN_SIGN_C2G());
    EXPECT_NE(SignResult(client), kSignSucceeded) << "nothing is left today";
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignedDays), 2U);

    server->advanceTime(kDay);
    hear(client);
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignState), 0U) << "a new day";
    // A new day reopens signing but leaves the count of signed days, which starts over with the
    // month.
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignedDays), 2U);
    // With the day already passed this makes 22 days from 10 June, which is 2 July.
    server->advanceTime(21 * kDay);  // 2025-07-02
    hear(client);
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignedDays), 0U) << "a new month";
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::SignDate), 2025070212U);
}

TEST_F(RechargeRules, AnOrderIsPaidAtOnceAndTheFirstBonusOnlyOnce) {
    Role& role = prepare();
    role.diamonds = 0;
    Client& client = enter();
    const std::string heard = ask(client, MSG_CG_STORE_BUY_DIAMOND_C2G{.packageId = 7});
    EXPECT_THAT(heard, StartsWith("44/1"));
    EXPECT_THAT(heard, EndsWith("44/9"));
    EXPECT_THAT(heard, HasSubstr("18/18")) << "the balance comes before the payment";
    // Kept as a string of its own, to be compared with the serial of the second order further
    // down.
    const std::string order(client.last<MSG_CG_PAY_CREATEORDER_G2C>()->serial.view());
    EXPECT_EQ(client.last<MSG_CG_PAY_SUCCESS_G2C_CMD>()->order.view(), order);
    EXPECT_EQ(role.diamonds, 120U) << "60 and as many the first time";
    EXPECT_EQ(role.value(eUSERDWORDVAL_TYPE::RechargeTotal), 60U);
    // Product n is marked by bit n - 1, so product 7 sets bit 6.
    EXPECT_EQ(role.value(eOTHERSTATE_TYPE::RechargeProductsBought), 1U << 6);

    ask(client, MSG_CG_STORE_BUY_DIAMOND_C2G{.packageId = 7});
    // The bonus is used up: 120 and a plain 60 make 180.
    EXPECT_EQ(role.diamonds, 180U);
    EXPECT_NE(client.last<MSG_CG_PAY_SUCCESS_G2C_CMD>()->order.view(), order);
    // There is no such package, so the order fails with 44/2 and no payment follows.
    EXPECT_EQ(ask(client, MSG_CG_STORE_BUY_DIAMOND_C2G{.packageId = 42}), "44/2");
    EXPECT_EQ(role.diamonds, 180U);
}

TEST_F(RechargeRules, AChannelsOrderIsPaidUnderItsOwnId) {
    Role& role = prepare();
    role.diamonds = 0;
    Client& client = enter();
    const std::string heard = ask(client, MSG_CG_PAY_CREATEORDER_C2G{.packageId = 7, .channel = 1, .order = "qh-77"});
    EXPECT_THAT(heard, StartsWith("44/1"));
    EXPECT_THAT(heard, EndsWith("44/9"));
    // The payment names the id the client brought along, not a serial made by the server.
    EXPECT_EQ(client.last<MSG_CG_PAY_SUCCESS_G2C_CMD>()->order.view(), "qh-77");
    EXPECT_EQ(role.diamonds, 120U);
    EXPECT_EQ(ask(client, MSG_CG_PAY_CREATEORDER_C2G{.packageId = 42, .channel = 1, .order = "qh-78"}), "44/2");
    EXPECT_EQ(role.diamonds, 120U);
}

TEST_F(RechargeRules, AGiftBagIsSoldOnlyWhenItCanBe) {
    Role& role = prepare();
    role.raiseVipTo(2);
    role.diamonds = 150;
    Client& client = enter();
    // A refusal has no reply.
    const auto sold = [&](uint8_t level) {
        // Other pushes may come before the reply, so just the end is compared.
        return ask(client, MSG_CG_PAY_VIPGIFTBAG_BUG_C2G{.vipLevel = level}).ends_with("44/6");
    };
    // The role is at VIP 2, so the bag of level 3 is still beyond it.
    for (const uint8_t level : {0, 3, 16}) EXPECT_FALSE(sold(level)) << +level;
    role.diamonds = 199;
    EXPECT_FALSE(sold(2)) << "the first purchase of VIP 2's costs 200";
    EXPECT_EQ(role.diamonds, 199U);

    role.diamonds = 600;
    EXPECT_TRUE(sold(2));
    EXPECT_EQ(role.diamonds, 400U);
    // The 400 diamonds left would cover the second purchase, so it is the cooldown alone that
    // refuses it.
    EXPECT_FALSE(sold(2)) << "cooling down";
    ask(client, MSG_CG_PAY_VIPGIFTBAG_INFO_C2G());
    const auto info = client.last<MSG_CG_PAY_VIPGIFTBAG_INFO_G2C>();
    // The arrays start at VIP 1, so VIP 2's bag is at index 1, and index 0 shows that the other
    // bag was not touched.
    EXPECT_EQ(info->timesBought[1], 1U);
    EXPECT_EQ(info->cooldowns[1], kVipGiftBagCooldown);
    EXPECT_EQ(info->timesBought[0], 0U);

    // Waiting exactly the cooldown is enough; no further second is needed.
    server->advanceTime(kVipGiftBagCooldown);
    EXPECT_TRUE(sold(2));
    EXPECT_EQ(role.diamonds, 0U) << "later purchases cost 400";
}

}  // namespace
}  // namespace sandbox
