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

struct [[gnu::packed]] MSG_CG_PEACH_ACTIVITY_G2C : Message<MsgCategory::Peach, 1> {
    uint32_t checkpoint = 0;
    WireArray<uint32_t, 2> cooldown;
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_PEACH_ACTIVITY_G2C) == 18);

struct [[gnu::packed]] MSG_CG_TOWER_ACTIVITY_G2C : Message<MsgCategory::Tower, 1> {
    uint32_t checkpoint = 0;
    WireArray<uint32_t, 2> cooldown;
    Padding<4> unused;
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_TOWER_ACTIVITY_G2C) == 22);
