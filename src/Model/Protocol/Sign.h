#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_SIGN_REQUEST_C2G : Message<MsgCategory::Sign, 0> {};
static_assert(sizeof(MSG_CG_SIGN_REQUEST_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SIGN_SIGN_C2G : Message<MsgCategory::Sign, 2> {};
static_assert(sizeof(MSG_CG_SIGN_SIGN_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SIGN_SYNC_STATE_C2G : Message<MsgCategory::Sign, 4> {};
static_assert(sizeof(MSG_CG_SIGN_SYNC_STATE_C2G) == 2);

// The sign-in replies: 0 is success; anything else builds and shows nothing.
inline constexpr uint32_t kSignSucceeded = 0;

struct [[gnu::packed]] MSG_CG_SIGN_REQUEST_G2C : Message<MsgCategory::Sign, 1> {
    uint32_t result = kSignSucceeded;
};
static_assert(sizeof(MSG_CG_SIGN_REQUEST_G2C) == 6);

// The stored values of the day have come as pushes before it.
struct [[gnu::packed]] MSG_CG_SIGN_SIGN_G2C : Message<MsgCategory::Sign, 3> {
    uint32_t result = kSignSucceeded;
};
static_assert(sizeof(MSG_CG_SIGN_SIGN_G2C) == 6);

struct [[gnu::packed]] MSG_CG_SIGN_SYNC_STATE_G2C : Message<MsgCategory::Sign, 5> {};
static_assert(sizeof(MSG_CG_SIGN_SYNC_STATE_G2C) == 2);
