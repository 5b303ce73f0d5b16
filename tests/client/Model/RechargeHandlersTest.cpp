/*
 * Sends raw message bodies through the packet handler and checks what reaches the player's order
 * serial and the gift bag manager. Bodies are cut short or filled to the brim to show where
 * reading stops. The manager is a singleton, so the gift bag cases clear it before they deliver
 * anything.
 */
#include "Model/Protocol/Pay.h"
#include "Model/Reward/VipGiftBagManager.h"
#include "Network/PacketHandler.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using RechargeHandlers = ModelTest;

void Deliver(ByteView body) {
    PacketHandler::singleton()->ParsePacket_CG(body);
}

// A text field filled to its end, with no NUL in it.
template <WireMessage T>
std::vector<uint8_t> WithFullText(const T& message, size_t from, size_t length) {
    std::vector<uint8_t> body(BytesOf(message).begin(), BytesOf(message).end());
    std::fill_n(body.begin() + static_cast<std::ptrdiff_t>(from), length, 'A');
    return body;
}

TEST_F(RechargeHandlers, AnOrderSerialEndsAtItsField) {
    AddRow(tables().recharge(), 3, _tagRES_VIP_STORE{.id = 3, .diamonds = 300, .price = 30});
    // The serial starts at byte 3. One byte more than its longest text is filled, so even the
    // place of the closing NUL holds an A, and reading must stop by length.
    const auto body = WithFullText(MSG_CG_PAY_CREATEORDER_G2C{.packageId = 3}, 3, kMaxOrderBytes + 1);
    Deliver(body);
    EXPECT_EQ(player().GetPayOrderSerial(), std::string(kMaxOrderBytes, 'A'));

    player().SetPayOrderSerial("kept");
    Deliver(ByteView(body).first(MSG_CG_PAY_CREATEORDER_G2C::kMinSize - 1));
    EXPECT_EQ(player().GetPayOrderSerial(), "kept") << "a body that ends inside the serial is dropped";
    Deliver(BytesOf(MSG_CG_PAY_SUCCESS_G2C_CMD{.order = "kept"}));
    EXPECT_EQ(player().GetPayOrderSerial(), "") << "a paid order is forgotten";
}

TEST_F(RechargeHandlers, AGiftBagPurchaseCountsOnlyForTheFifteenLevels) {
    struct Case {
        uint8_t level;
        int bag;  // -1: none
    };
    for (const Case example : {Case{0, -1}, Case{1, 0}, Case{3, 2}, Case{15, 14}, Case{16, -1}, Case{255, -1}}) {
        VipGiftBagManager& bags = *VipGiftBagManager::singleton();
        // A purchase from the previous example would otherwise still count.
        bags.ClearTimesAndCDTimes();
        Deliver(BytesOf(MSG_CG_PAY_VIPGIFTBAG_BUG_G2C{.vipLevel = example.level}));
        for (size_t bag = 0; bag < kVipGiftBags; ++bag) {
            // Levels start at 1 and bags at 0, so level 3 marks bag 2. Levels 0, 16 and 255 mark
            // none.
            const bool bought = static_cast<int>(bag) == example.bag;
            EXPECT_EQ(bags.JudgeBuyCDTime(bag), bought ? kVipGiftBagCooldown : 0U) << +example.level << " " << bag;
            EXPECT_EQ(bags.JudgeFirstByVIPLevel(bag), !bought) << +example.level << " " << bag;
        }
    }
}

TEST_F(RechargeHandlers, TheGiftBagsAreReadWholeOrNotAtAll) {
    MSG_CG_PAY_VIPGIFTBAG_INFO_G2C reply;
    reply.timesBought.set(0, 2);
    reply.cooldowns.set(0, 5430);
    reply.cooldowns.set(14, 60);
    VipGiftBagManager& bags = *VipGiftBagManager::singleton();
    bags.ClearTimesAndCDTimes();
    // One byte is missing, so not even the fields that arrived complete are taken.
    Deliver(BytesOf(reply).first(sizeof reply - 1));
    EXPECT_EQ(bags.JudgeBuyCDTime(14), 0U);
    Deliver(BytesOf(reply));
    EXPECT_FALSE(bags.JudgeFirstByVIPLevel(0));
    EXPECT_EQ(bags.JudgeBuyCDTime(0), 5430U);
    EXPECT_EQ(bags.JudgeBuyCDTime(14), 60U);
    // Bag 14 has a cooldown but was bought zero times: the count decides what a first purchase is.
    EXPECT_TRUE(bags.JudgeFirstByVIPLevel(14));
}

}  // namespace
