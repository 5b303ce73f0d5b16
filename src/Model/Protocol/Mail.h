#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_MAIL_OBTAIN_REWARD_C2G : Message<MsgCategory::Mail, 1> {
    uint32_t mailId = 0;
};
static_assert(sizeof(MSG_CG_MAIL_OBTAIN_REWARD_C2G) == 6);

struct [[gnu::packed]] MSG_CG_MAIL_CHANGE_STATUS_C2G : Message<MsgCategory::Mail, 2> {
    uint32_t mailId = 0;
};
static_assert(sizeof(MSG_CG_MAIL_CHANGE_STATUS_C2G) == 6);

struct [[gnu::packed]] MSG_CG_MAIL_REFRESH_C2G : Message<MsgCategory::Mail, 3> {};
static_assert(sizeof(MSG_CG_MAIL_REFRESH_C2G) == 2);
