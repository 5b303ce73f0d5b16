/*
 * Describes what the game server tells the client about reward bags and offline experience. The
 * list and the new-bag message carry the same _tagREWARD_BAG record, while the answers about
 * taking and deleting name a bag by its itemId alone.
 */
#pragma once

#include "Model/Protocol/Message.h"
#include "Model/Protocol/RoleRecords.h"

// The kinds of taking for which the bag is gone afterwards.
enum class RewardTaking : uint32_t { Whole = 2, Part = 3 };

struct [[gnu::packed]] MSG_CG_REWARD_GET_G2C : Message<MsgCategory::Reward, 1> {
    RewardTaking taking = RewardTaking::Whole;
    uint32_t itemId = 0;
    uint32_t result = 0;  // 0 is success
};
static_assert(sizeof(MSG_CG_REWARD_GET_G2C) == 14);

struct [[gnu::packed]] MSG_CG_REWARD_NEW_G2C : Message<MsgCategory::Reward, 2> {
    _tagREWARD_BAG bag;
};
static_assert(sizeof(MSG_CG_REWARD_NEW_G2C) == 34);

struct [[gnu::packed]] MSG_CG_REWARD_DEL_G2C : Message<MsgCategory::Reward, 3> {
    uint32_t itemId = 0;
};
static_assert(sizeof(MSG_CG_REWARD_DEL_G2C) == 6);

struct [[gnu::packed]] MSG_CG_REWARD_LOAD_G2C : Message<MsgCategory::Reward, 5> {
    Padding<2> unused;
    uint16_t count = 0;  // bag records follow
};
static_assert(sizeof(MSG_CG_REWARD_LOAD_G2C) == 6);
// With 32-byte bags, a count of 2 needs 6 + 64 = 70 bytes; a count of 0 passes with the 6 alone.
WIRE_RECORDS(MSG_CG_REWARD_LOAD_G2C, count, _tagREWARD_BAG);

struct [[gnu::packed]] MSG_CG_REWARD_OFFLINE_EXP_IN_VIEW_G2C : Message<MsgCategory::Reward, 7> {
    uint32_t exp = 0;
};
static_assert(sizeof(MSG_CG_REWARD_OFFLINE_EXP_IN_VIEW_G2C) == 6);

// The five padding bytes put result at offset 7, which holds only because the struct is packed.
struct [[gnu::packed]] MSG_CG_REWARD_OFFLINE_EXP_GAIN_G2C : Message<MsgCategory::Reward, 9> {
    Padding<5> unused;
    uint32_t result = 0;  // 0: the experience has been taken
};
static_assert(sizeof(MSG_CG_REWARD_OFFLINE_EXP_GAIN_G2C) == 11);
