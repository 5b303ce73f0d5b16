#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_ZOREVEVADID_RESET_C2G : Message<MsgCategory::ZorevEvadid, 0> {};
static_assert(sizeof(MSG_CG_ZOREVEVADID_RESET_C2G) == 2);

struct [[gnu::packed]] MSG_CG_ZOREVEVADID_OPENBOX_C2G : Message<MsgCategory::ZorevEvadid, 2> {
    uint8_t box = 0;
};
static_assert(sizeof(MSG_CG_ZOREVEVADID_OPENBOX_C2G) == 3);

struct [[gnu::packed]] MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W : Message<MsgCategory::WorldNoisy, 0> {
    uint32_t roleId = 0;
    FixedText<32> beatenNames[15];
    uint16_t beatenCount = 0;
    uint16_t serial = 0;
    uint8_t level = 0;
    uint8_t floor = 0;
};
static_assert(sizeof(MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W) == 492);
WIRE_OFFSET(MSG_CW_NOISY_WELKIN_GET_ENEMY_TEAM_C2W, beatenCount, 486);
