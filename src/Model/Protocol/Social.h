#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_SOCIAL_REQUESTADD_C2G : Message<MsgCategory::Social, 4> {
    FixedText<25> name;
};
static_assert(sizeof(MSG_CG_SOCIAL_REQUESTADD_C2G) == 27);

struct [[gnu::packed]] MSG_CG_SOCIAL_RESPONDADD_C2G : Message<MsgCategory::Social, 7> {
    uint32_t requesterId = 0;
    FixedText<25> name;
    uint8_t level = 0;
    uint32_t headCode = 0;
    uint8_t agree = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_RESPONDADD_C2G) == 37);
WIRE_OFFSET(MSG_CG_SOCIAL_RESPONDADD_C2G, level, 31);

struct [[gnu::packed]] MSG_CG_SOCIAL_DEL_C2G : Message<MsgCategory::Social, 11> {
    uint32_t friendId = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_DEL_C2G) == 6);

struct [[gnu::packed]] MSG_CG_SOCIAL_FRIENDTEAM_C2G : Message<MsgCategory::Social, 15> {
    uint32_t friendId = 0;
    uint32_t purpose = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_FRIENDTEAM_C2G) == 10);

struct [[gnu::packed]] MSG_CG_SOCIAL_ADDLIST_C2G : Message<MsgCategory::Social, 17> {};
static_assert(sizeof(MSG_CG_SOCIAL_ADDLIST_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_C2G : Message<MsgCategory::Social, 21> {};
static_assert(sizeof(MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SOCIAL_SENDEXE_C2G : Message<MsgCategory::Social, 24> {
    uint32_t friendId = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_SENDEXE_C2G) == 6);

struct [[gnu::packed]] MSG_CG_SOCIAL_GETEXE_C2G : Message<MsgCategory::Social, 26> {
    uint32_t friendId = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_GETEXE_C2G) == 6);

struct [[gnu::packed]] MSG_CG_SOCIAL_GETALLEXE_C2G : Message<MsgCategory::Social, 28> {
    Padding<80> unused;
};
static_assert(sizeof(MSG_CG_SOCIAL_GETALLEXE_C2G) == 82);

struct [[gnu::packed]] MSG_CG_SOCIAL_SENDALLEXE_C2G : Message<MsgCategory::Social, 30> {};
static_assert(sizeof(MSG_CG_SOCIAL_SENDALLEXE_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SOCIAL_RANDFRIEND_C2G : Message<MsgCategory::Social, 33> {};
static_assert(sizeof(MSG_CG_SOCIAL_RANDFRIEND_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SOCIAL_OPENFRIENDCOPY_C2G : Message<MsgCategory::Social, 35> {
    uint32_t friendId = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_OPENFRIENDCOPY_C2G) == 6);

struct [[gnu::packed]] MSG_CG_SOCIAL_RESETRIENDCOPY_C2G : Message<MsgCategory::Social, 37> {};
static_assert(sizeof(MSG_CG_SOCIAL_RESETRIENDCOPY_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_C2G : Message<MsgCategory::Social, 39> {};
static_assert(sizeof(MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_C2G : Message<MsgCategory::Social, 41> {};
static_assert(sizeof(MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SOCIAL_SWEEP_C2G : Message<MsgCategory::Social, 43> {};
static_assert(sizeof(MSG_CG_SOCIAL_SWEEP_C2G) == 2);

struct [[gnu::packed]] MSG_CG_SOCIAL_CHECKFRIEND_C2G : Message<MsgCategory::Social, 45> {
    FixedText<25> name;
};
static_assert(sizeof(MSG_CG_SOCIAL_CHECKFRIEND_C2G) == 27);
