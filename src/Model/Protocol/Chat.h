#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_MSG_NUM_C2G : Message<MsgCategory::Msg, 0> {};
static_assert(sizeof(MSG_CG_MSG_NUM_C2G) == 2);

struct [[gnu::packed]] MSG_CG_MSG_LOAD_C2G : Message<MsgCategory::Msg, 2> {};
static_assert(sizeof(MSG_CG_MSG_LOAD_C2G) == 2);

struct [[gnu::packed]] MSG_CG_MSG_GETPRIZE_C2G : Message<MsgCategory::Msg, 4> {
    uint32_t prizeId = 0;
};
static_assert(sizeof(MSG_CG_MSG_GETPRIZE_C2G) == 6);

struct [[gnu::packed]] MSG_CG_MSG_GETPRIZEFLAG_C2G : Message<MsgCategory::Msg, 6> {
    uint32_t targetId = 0;
};
static_assert(sizeof(MSG_CG_MSG_GETPRIZEFLAG_C2G) == 6);

struct [[gnu::packed]] MSG_CG_MSG_CHAT_C2G : Message<MsgCategory::Msg, 8> {
    uint32_t headCode = 0;
    uint32_t chatType = 0;
    FixedText<151> text;
    FixedText<25> targetName;
    uint32_t targetId = 0;
    uint32_t linkType = 0;
    uint32_t linkId = 0;
};
static_assert(sizeof(MSG_CG_MSG_CHAT_C2G) == 198);
WIRE_OFFSET(MSG_CG_MSG_CHAT_C2G, targetName, 161);
WIRE_OFFSET(MSG_CG_MSG_CHAT_C2G, targetId, 186);
