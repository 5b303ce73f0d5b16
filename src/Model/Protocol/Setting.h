/*
 * Lays out the settings messages between client and server as exact byte images. Each struct takes
 * its category and message id from its Message base, which fills the first two bytes, and packing
 * puts the fields right behind it without gaps. Size asserts on the requests stop the build if a
 * field changes width.
 */
#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_SETTING_NOTICE_C2G : Message<MsgCategory::Setting, 0> {
    uint32_t roleId = 0;
    uint8_t enabled = 0;
};
static_assert(sizeof(MSG_CG_SETTING_NOTICE_C2G) == 7);

struct [[gnu::packed]] MSG_CG_SETTING_DEVICE_TOKEN_C2G : Message<MsgCategory::Setting, 8> {
    uint32_t roleId = 0;
    FixedText<81> token;
};
static_assert(sizeof(MSG_CG_SETTING_DEVICE_TOKEN_C2G) == 87);

struct [[gnu::packed]] MSG_CG_SETTING_FEEDBACK_ADD_C2G : Message<MsgCategory::Setting, 9> {
    uint8_t kind = 0;
    FixedText<601> text;
    FixedText<51> phone;
    FixedText<21> qq;
    FixedText<101> email;
};
static_assert(sizeof(MSG_CG_SETTING_FEEDBACK_ADD_C2G) == 777);
// The 2 header bytes, 1 of kind and 601 of text put phone at 604. The size assert alone would not
// notice text fields that traded places.
WIRE_OFFSET(MSG_CG_SETTING_FEEDBACK_ADD_C2G, phone, 604);
WIRE_OFFSET(MSG_CG_SETTING_FEEDBACK_ADD_C2G, qq, 655);
WIRE_OFFSET(MSG_CG_SETTING_FEEDBACK_ADD_C2G, email, 676);

// Replies that the client takes no action on.
struct [[gnu::packed]] MSG_CG_SETTING_CHG_PWD_ERO : Message<MsgCategory::Setting, 3> {};
struct [[gnu::packed]] MSG_CG_SETTING_BIND_PHONE_ERO : Message<MsgCategory::Setting, 6> {};
struct [[gnu::packed]] MSG_CG_SETTING_INFO_SYN_G2C : Message<MsgCategory::Setting, 7> {};
struct [[gnu::packed]] MSG_CG_SETTING_FEEDBACK_ADD_G2C : Message<MsgCategory::Setting, 10> {};
struct [[gnu::packed]] MSG_CG_SETTING_FEEDBACK_ANSWER_G2C : Message<MsgCategory::Setting, 12> {};
