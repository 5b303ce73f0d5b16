/*
 * Lays out the packets for system messages, their prizes and chat. A client counts messages with
 * 0, loads them with 2 and speaks with 8; the replies are 1, 3 and 9, or 10 when a line could not
 * be delivered. Activity.h uses 11 and 12 of the same category, so a new message must avoid those
 * numbers too.
 */
#pragma once

#include "Model/Protocol/Message.h"
#include "Model/Protocol/SocialRecords.h"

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
    // Takes bytes 10 to 160, which puts targetName at 161 and targetId at 161 + 25 = 186.
    FixedText<151> text;
    FixedText<25> targetName;
    uint32_t targetId = 0;
    uint32_t linkType = 0;
    uint32_t linkId = 0;
};
static_assert(sizeof(MSG_CG_MSG_CHAT_C2G) == 198);
WIRE_OFFSET(MSG_CG_MSG_CHAT_C2G, targetName, 161);
WIRE_OFFSET(MSG_CG_MSG_CHAT_C2G, targetId, 186);

// The server's count of new system messages.
struct [[gnu::packed]] MSG_CG_MSG_NUM_G2C : Message<MsgCategory::Msg, 1> {
    uint8_t count = 0;
};
static_assert(sizeof(MSG_CG_MSG_NUM_G2C) == 3);

struct [[gnu::packed]] MSG_CG_MSG_LOAD_G2C : Message<MsgCategory::Msg, 3> {
    // One byte caps a reply at 255 records.
    uint8_t count = 0;  // _tagMSG_ITEM_PACKET records follow
};
static_assert(sizeof(MSG_CG_MSG_LOAD_G2C) == 3);
WIRE_RECORDS(MSG_CG_MSG_LOAD_G2C, count, _tagMSG_ITEM_PACKET);

// A line said on a channel, or a notice.
struct [[gnu::packed]] MSG_CG_MSG_CHAT_RECEIVE_G2C : Message<MsgCategory::Msg, 9> {
    uint32_t headCode = 0;
    uint32_t senderId = 0;
    FixedText<25> senderName;
    uint32_t chatType = 0;     // eCHATMSG_TYPE
    uint32_t chatSubType = 0;  // eCHATMSG_SUB_TYPE
    FixedText<151> text;
    uint32_t linkType = 0;  // eCHATMSG_LINK_TYPE
    uint32_t linkArg = 0;   // the replay's id
};
static_assert(sizeof(MSG_CG_MSG_CHAT_RECEIVE_G2C) == 202);
WIRE_OFFSET(MSG_CG_MSG_CHAT_RECEIVE_G2C, chatType, 35);
WIRE_OFFSET(MSG_CG_MSG_CHAT_RECEIVE_G2C, text, 43);
WIRE_OFFSET(MSG_CG_MSG_CHAT_RECEIVE_G2C, linkType, 194);

// A private line found no receiver, or a faction line no faction.
struct [[gnu::packed]] MSG_CG_MSG_CHAT_RECEIVEERROR_G2C : Message<MsgCategory::Msg, 10> {};
static_assert(sizeof(MSG_CG_MSG_CHAT_RECEIVEERROR_G2C) == 2);
