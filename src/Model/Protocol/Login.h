#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CL_EXPLORE_VERSION_C2L : Message<MsgCategory::Explore, 0> {
    uint16_t channel = 0;
    uint32_t appVersion = 0;
    uint32_t resourceVersion = 0;
};
static_assert(sizeof(MSG_CL_EXPLORE_VERSION_C2L) == 12);

struct [[gnu::packed]] MSG_CL_EXPLORE_STATUS_C2L : Message<MsgCategory::Explore, 3> {
    FixedText<20> version;
};
static_assert(sizeof(MSG_CL_EXPLORE_STATUS_C2L) == 22);

struct [[gnu::packed]] MSG_CL_EXPLORE_SERVERLIST_C2L : Message<MsgCategory::Explore, 11> {
    FixedText<32> listName;
};
static_assert(sizeof(MSG_CL_EXPLORE_SERVERLIST_C2L) == 34);

struct [[gnu::packed]] MSG_CL_ACCOUNT_LOGIN_C2L : Message<MsgCategory::Account, 0> {
    FixedText<65> account;
    FixedText<65> password;
    uint16_t serial = 0;
    FixedText<20> resourceVersion;
};
static_assert(sizeof(MSG_CL_ACCOUNT_LOGIN_C2L) == 154);
WIRE_OFFSET(MSG_CL_ACCOUNT_LOGIN_C2L, password, 67);
WIRE_OFFSET(MSG_CL_ACCOUNT_LOGIN_C2L, serial, 132);

struct [[gnu::packed]] MSG_CL_ACCOUNT_CHECK_C2L : Message<MsgCategory::Account, 4> {
    FixedText<65> account;
    FixedText<65> password;
};
static_assert(sizeof(MSG_CL_ACCOUNT_CHECK_C2L) == 132);
WIRE_OFFSET(MSG_CL_ACCOUNT_CHECK_C2L, password, 67);

struct [[gnu::packed]] MSG_CL_ACCOUNT_REGISTER_C2L : Message<MsgCategory::Account, 6> {
    FixedText<65> account;
    FixedText<65> password;
    FixedText<41> deviceId;
    FixedText<65> note;
    uint32_t channel = 0;
};
static_assert(sizeof(MSG_CL_ACCOUNT_REGISTER_C2L) == 242);
WIRE_OFFSET(MSG_CL_ACCOUNT_REGISTER_C2L, password, 67);
WIRE_OFFSET(MSG_CL_ACCOUNT_REGISTER_C2L, deviceId, 132);
WIRE_OFFSET(MSG_CL_ACCOUNT_REGISTER_C2L, note, 173);
WIRE_OFFSET(MSG_CL_ACCOUNT_REGISTER_C2L, channel, 238);

struct [[gnu::packed]] MSG_CL_ACCOUNT_SWITCH_C2L : Message<MsgCategory::Account, 13> {
    uint32_t roleId = 0;
};
static_assert(sizeof(MSG_CL_ACCOUNT_SWITCH_C2L) == 6);

struct [[gnu::packed]] MSG_CL_SDK_ACCOUNT_LOGIN_C2L : Message<MsgCategory::Account, 15> {
    uint32_t kind = 0;
    FixedText<65> account;
    FixedText<65> password;
    uint16_t serial = 0;
    FixedText<20> resourceVersion;
    FixedText<41> deviceId;
    Padding<65> unused;
    FixedText<300> token;
};
static_assert(sizeof(MSG_CL_SDK_ACCOUNT_LOGIN_C2L) == 564);
WIRE_OFFSET(MSG_CL_SDK_ACCOUNT_LOGIN_C2L, password, 71);
WIRE_OFFSET(MSG_CL_SDK_ACCOUNT_LOGIN_C2L, serial, 136);
WIRE_OFFSET(MSG_CL_SDK_ACCOUNT_LOGIN_C2L, deviceId, 158);
WIRE_OFFSET(MSG_CL_SDK_ACCOUNT_LOGIN_C2L, unused, 199);
WIRE_OFFSET(MSG_CL_SDK_ACCOUNT_LOGIN_C2L, token, 264);

struct [[gnu::packed]] MSG_CL_GUEST_LOGIN_C2L : Message<MsgCategory::GuestLogin, 0> {
    FixedText<41> deviceId;
    uint16_t serial = 0;
    FixedText<20> resourceVersion;
};
static_assert(sizeof(MSG_CL_GUEST_LOGIN_C2L) == 65);
WIRE_OFFSET(MSG_CL_GUEST_LOGIN_C2L, serial, 43);
