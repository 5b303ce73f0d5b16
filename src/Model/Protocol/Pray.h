#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_PRAY_BUY_C2G : Message<MsgCategory::Pray, 0> {
    uint32_t drawCount = 0;
    uint8_t prayType = 0;
    uint8_t guideDraw = 0;
};
static_assert(sizeof(MSG_CG_PRAY_BUY_C2G) == 8);

struct [[gnu::packed]] MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G : Message<MsgCategory::Pray, 2> {};
static_assert(sizeof(MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G) == 2);

struct [[gnu::packed]] MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G : Message<MsgCategory::Pray, 4> {};
static_assert(sizeof(MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G) == 2);
