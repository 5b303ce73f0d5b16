#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_SIGN_REQUEST_C2G : Message<MsgCategory::Sign, 0> {};
static_assert(sizeof(MSG_CG_SIGN_REQUEST_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SIGN_SIGN_C2G : Message<MsgCategory::Sign, 2> {};
static_assert(sizeof(MSG_CG_SIGN_SIGN_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SIGN_SYNC_STATE_C2G : Message<MsgCategory::Sign, 4> {};
static_assert(sizeof(MSG_CG_SIGN_SYNC_STATE_C2G) == 2);
