/*
 * Checks that item requests the role cannot carry out are answered but leave it as it was, by
 * comparing it at the end with a snapshot taken once its client had entered.
 */
#include "Model/Protocol/Item.h"
#include "Model/Protocol/ItemReplies.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

using ItemRules = SandboxTest;

constexpr uint32_t kCudgel = 1000001;
constexpr uint32_t kAxe = 1000101;  // two cudgels and 300 silver

TEST_F(ItemRules, WhatTheRoleCannotDoChangesNothing) {
    Role& role = prepare();
    role.bag = {{kCudgel, 4}};
    role.silver = 599;
    Client& client = enter();
    const RoleState before = role;

    // One axe would be possible, but two need 600 silver and the role has 599. For 1U << 31 axes,
    // the two cudgels each come to 2^32, which wraps to 0 in 32 bits, so the cost must not be
    // reckoned that narrowly.
    const std::pair<uint32_t, uint32_t> makes[] = {{kAxe, 0}, {kAxe, 2}, {kAxe, 1U << 31}, {kCudgel, 1}, {42, 1}};
    for (const auto& [itemId, count] : makes) {
        EXPECT_EQ(ask(client, MSG_CG_MAKE_MATERIAL_MAKE_C2G{{}, itemId, count}), "35/1");
        EXPECT_TRUE(client.last<MSG_CG_MAKE_MATERIAL_MAKE_G2C>()->result == MakeResult::Refused);
    }
    EXPECT_EQ(ask(client, MSG_CG_ITEM_SALE_C2G{{}, kCudgel, 5}), "16/3");
    EXPECT_EQ(ask(client, MSG_CG_ITEM_SALE_C2G{{}, ItemId::kSilver, 1}), "16/3");
    EXPECT_EQ(ask(client, MSG_CG_ITEM_USE_C2G{{}, kCudgel, 1}), "16/20");
    EXPECT_EQ(ask(client, MSG_CG_ITEM_OPEN_CHEST_C2G{{}, 3040001}), "16/22");
    EXPECT_EQ(ask(client, MSG_CG_ITEM_OPEN_ACTIVITYBOX_C2G{.boxId = kCudgel}), "16/24");
    EXPECT_TRUE(before == role);
}

}  // namespace
}  // namespace sandbox
