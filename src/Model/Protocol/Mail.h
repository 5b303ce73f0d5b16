#pragma once

#include "Model/Protocol/SocialRecords.h"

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

enum class eMAIL_OPERATION : uint32_t { Add = 0, Delete = 1, Read = 2 };

// A change to one mail. Deleting and reading need only the mail's id, so the record may end after it.
struct [[gnu::packed]] MSG_CG_MAIL_G2C : Message<MsgCategory::Mail, 0> {
    static constexpr size_t kMinSize = 14;
    eMAIL_OPERATION operation = eMAIL_OPERATION::Add;
    _tagCLIENT_MAIL_INFO_PACKET mail;
};
static_assert(sizeof(MSG_CG_MAIL_G2C) == 305);
WIRE_OFFSET(MSG_CG_MAIL_G2C, mail, 6);

struct [[gnu::packed]] MSG_CG_MAIL_REFRESH_G2C : Message<MsgCategory::Mail, 4> {
    uint32_t count = 0;  // _tagCLIENT_MAIL_INFO_PACKET records follow
};
static_assert(sizeof(MSG_CG_MAIL_REFRESH_G2C) == 6);
WIRE_RECORDS(MSG_CG_MAIL_REFRESH_G2C, count, _tagCLIENT_MAIL_INFO_PACKET);
