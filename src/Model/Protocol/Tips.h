#pragma once

#include "Model/Protocol/Message.h"

// A tip for the player; the text follows, up to its NUL or the end of the body. "close" only ends a wait.
struct [[gnu::packed]] MSG_CG_TIPSMSG_G2C : Message<MsgCategory::SystemMsg, 1> {};
static_assert(sizeof(MSG_CG_TIPSMSG_G2C) == 2);

// A prize message has been taken; what it gave follows as text.
struct [[gnu::packed]] MSG_CG_MSG_GETPRIZE_G2C : Message<MsgCategory::Msg, 5> {};
static_assert(sizeof(MSG_CG_MSG_GETPRIZE_G2C) == 2);

struct [[gnu::packed]] MSG_CG_MSG_GETPRIZEFLAG_G2C : Message<MsgCategory::Msg, 7> {
    uint8_t waiting = 0;  // non-zero while a prize message waits
};
static_assert(sizeof(MSG_CG_MSG_GETPRIZEFLAG_G2C) == 3);

// A server notice for the marquee; the text follows, as with a tip.
struct [[gnu::packed]] MSG_CG_SYSTEMMSG_G2C : Message<MsgCategory::SystemMsg, 0> {};
static_assert(sizeof(MSG_CG_SYSTEMMSG_G2C) == 2);
