#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_PEACH_ACTIVITY_C2G : Message<MsgCategory::Peach, 0> {
    uint32_t checkpoint = 0;
};
static_assert(sizeof(MSG_CG_PEACH_ACTIVITY_C2G) == 6);

struct [[gnu::packed]] MSG_CG_PEACH_WIN_C2G : Message<MsgCategory::Peach, 2> {
    uint32_t checkpoint = 0;
};
static_assert(sizeof(MSG_CG_PEACH_WIN_C2G) == 6);

struct [[gnu::packed]] MSG_CG_TOWER_ACTIVITY_C2G : Message<MsgCategory::Tower, 0> {
    uint32_t checkpoint = 0;
};
static_assert(sizeof(MSG_CG_TOWER_ACTIVITY_C2G) == 6);

struct [[gnu::packed]] MSG_CG_TOWER_WIN_C2G : Message<MsgCategory::Tower, 2> {
    uint32_t checkpoint = 0;
};
static_assert(sizeof(MSG_CG_TOWER_WIN_C2G) == 6);
