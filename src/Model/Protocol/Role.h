/*
 * Gives the byte layouts of what the client sends to enter the game server, create or rename a
 * role, look at another role and enter an invitation code. The structs have no count and no
 * trailing records, so a request's length is fixed. Those without fields, such as background and
 * foreground, say what they have to by their type alone.
 */
#pragma once

#include "Model/Protocol/Message.h"

/* permitCode starts at 2 + 4 + 2 + 20 = 28; without the unused bytes it would follow serial at 8. */
struct [[gnu::packed]] MSG_CG_CONNECT_ENTERSERVER_C2G : Message<MsgCategory::Connect, 0> {
    uint32_t accountId = 0;
    uint16_t serial = 0;
    Padding<20> unused;
    FixedText<9> permitCode;
};
static_assert(sizeof(MSG_CG_CONNECT_ENTERSERVER_C2G) == 37);
WIRE_OFFSET(MSG_CG_CONNECT_ENTERSERVER_C2G, permitCode, 28);

struct [[gnu::packed]] MSG_CG_CONNECT_BACKGROUND_C2G : Message<MsgCategory::Connect, 3> {};
static_assert(sizeof(MSG_CG_CONNECT_BACKGROUND_C2G) == 2);

struct [[gnu::packed]] MSG_CG_CONNECT_FOREGROUND_C2G : Message<MsgCategory::Connect, 4> {};
static_assert(sizeof(MSG_CG_CONNECT_FOREGROUND_C2G) == 2);

/* The 25 bytes of name match RoleName in the records that the server sends, so a change of length
   touches both directions. */
struct [[gnu::packed]] MSG_CG_CHAR_CREATE_C2G : Message<MsgCategory::Char, 0> {
    uint16_t serial = 0;
    FixedText<25> name;
};
static_assert(sizeof(MSG_CG_CHAR_CREATE_C2G) == 29);

struct [[gnu::packed]] MSG_CG_CHAR_ENTERSERVER_C2G : Message<MsgCategory::Char, 6> {
    uint32_t roleId = 0;
};
static_assert(sizeof(MSG_CG_CHAR_ENTERSERVER_C2G) == 6);

struct [[gnu::packed]] MSG_CG_CHAR_CHANGE_NAME_C2G : Message<MsgCategory::Char, 13> {
    FixedText<25> name;
};
static_assert(sizeof(MSG_CG_CHAR_CHANGE_NAME_C2G) == 27);

struct [[gnu::packed]] MSG_CG_CHAR_CHANGE_HEADCODE_C2G : Message<MsgCategory::Char, 15> {
    uint32_t headCode = 0;
};
static_assert(sizeof(MSG_CG_CHAR_CHANGE_HEADCODE_C2G) == 6);

struct [[gnu::packed]] MSG_CG_CHAR_CURDETAILINFO_C2G : Message<MsgCategory::Char, 17> {
    uint32_t roleId = 0;
    uint32_t targetId = 0;
};
static_assert(sizeof(MSG_CG_CHAR_CURDETAILINFO_C2G) == 10);

struct [[gnu::packed]] MSG_CG_CHAR_INVATIONCODECHECK_C2G : Message<MsgCategory::Char, 19> {};
static_assert(sizeof(MSG_CG_CHAR_INVATIONCODECHECK_C2G) == 2);

struct [[gnu::packed]] MSG_CG_CHAR_INVATIONCODEINPUT_C2G : Message<MsgCategory::Char, 21> {
    FixedText<13> code;
};
static_assert(sizeof(MSG_CG_CHAR_INVATIONCODEINPUT_C2G) == 15);
