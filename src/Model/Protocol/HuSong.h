/*
 * Lays out the HuSong requests, each a two-byte head with at most a few bytes after it. The two
 * list requests have no body, so the head's category and id say everything; the others add a grade
 * or the owner's id.
 */
#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_HUSONG_HUSONGLIST_C2G : Message<MsgCategory::HuSong, 0> {};
static_assert(sizeof(MSG_CG_HUSONG_HUSONGLIST_C2G) == 2);

struct [[gnu::packed]] MSG_CG_HUSONG_CREATE_C2G : Message<MsgCategory::HuSong, 2> {
    uint8_t grade = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_CREATE_C2G) == 3);

struct [[gnu::packed]] MSG_CG_HUSONG_REFRESHTULVID_C2G : Message<MsgCategory::HuSong, 4> {
    uint8_t grade = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_REFRESHTULVID_C2G) == 3);

struct [[gnu::packed]] MSG_CG_HUSONG_CHECK_C2G : Message<MsgCategory::HuSong, 6> {
    uint32_t ownerId = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_CHECK_C2G) == 6);

/* The only HuSong request here with two fields; packing keeps the stage right after the id, at
   offset 6, for 7 bytes in all. */
struct [[gnu::packed]] MSG_CG_HUSONG_ROB_C2G : Message<MsgCategory::HuSong, 8> {
    uint32_t ownerId = 0;
    uint8_t stage = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_ROB_C2G) == 7);

struct [[gnu::packed]] MSG_CG_HUSONG_ENMYLIST_C2G : Message<MsgCategory::HuSong, 11> {};
static_assert(sizeof(MSG_CG_HUSONG_ENMYLIST_C2G) == 2);

struct [[gnu::packed]] MSG_CG_HUSONG_CHECKSTATE_C2G : Message<MsgCategory::HuSong, 13> {
    uint32_t ownerId = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_CHECKSTATE_C2G) == 6);
