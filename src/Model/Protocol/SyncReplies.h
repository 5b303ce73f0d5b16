/*
 * Lays out server messages as packed structs, each pairing a category and number with its fields
 * in wire order. The Message base takes two bytes and the fields take the rest, which the
 * static_asserts pin: 18 is 2 + 4 * 4. The hero and item pushes hold only an operation in their
 * fixed part, and the record it applies to comes after it. Swapping two fields of equal width
 * keeps the size and passes the asserts, yet changes the format.
 */
#pragma once

// The pushes with which the game server keeps the client's copy of the role current.

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_CHARINFO_UPGRADE_G2C : Message<MsgCategory::CharInfo, 16> {
    uint32_t oldLevel = 0;
    uint32_t newLevel = 0;
    uint32_t oldStamina = 0;
    uint32_t newStamina = 0;
};
static_assert(sizeof(MSG_CG_CHARINFO_UPGRADE_G2C) == 18);

// Shared by the hero and item pushes. The values travel as they are, and the one-byte base type
// keeps the hero push at 3 bytes.
enum class SyncOperation : uint8_t { Added = 0, Changed = 1, Removed = 2 };

struct [[gnu::packed]] MSG_CG_HERO_SYNCH_G2C_CMD : Message<MsgCategory::Hero, 20> {
    SyncOperation operation = SyncOperation::Added;  // one _tagCLIENT_HERO_PACKET follows
};
static_assert(sizeof(MSG_CG_HERO_SYNCH_G2C_CMD) == 3);

// A hero that the role already has came as soul stones.
struct [[gnu::packed]] MSG_CG_HERO_2SOUL_G2C : Message<MsgCategory::Hero, 25> {
    uint32_t heroId = 0;
};
static_assert(sizeof(MSG_CG_HERO_2SOUL_G2C) == 6);

// Not interchangeable with SyncOperation: there is no removal here.
enum class PictorialOperation : uint8_t { Added = 0, Updated = 1 };

// An entry of the hero collection book.
struct [[gnu::packed]] MSG_CG_HERO_PIC_SYNCH_G2C_CMD : Message<MsgCategory::Hero, 21> {
    PictorialOperation operation = PictorialOperation::Added;
    uint32_t heroId = 0;
    uint8_t state = 0;
};
static_assert(sizeof(MSG_CG_HERO_PIC_SYNCH_G2C_CMD) == 8);

struct [[gnu::packed]] MSG_CG_ITEM_SYNCH_G2C_CMD : Message<MsgCategory::Item, 0> {
    SyncOperation operation = SyncOperation::Added;
    // The padding counts towards the offset of the record: 2 + 1 + 4 puts it at byte 7.
    Padding<4> unused;  // one _tagCLIENT_ITEM_INFO_PACKET follows
};
static_assert(sizeof(MSG_CG_ITEM_SYNCH_G2C_CMD) == 7);

struct [[gnu::packed]] MSG_CG_STORE_SYN_TOKEN_G2C : Message<MsgCategory::Store, 18> {
    uint32_t tokens = 0;
    uint32_t totalRecharged = 0;
    // Without this byte vipSwitch would be read from offset 10 instead of 11.
    Padding<1> unused;
    uint8_t vipSwitch = 0;
};
static_assert(sizeof(MSG_CG_STORE_SYN_TOKEN_G2C) == 12);

struct [[gnu::packed]] MSG_CG_STORE_SYN_SILVERCOIN_G2C : Message<MsgCategory::Store, 19> {
    uint32_t silver = 0;
};
static_assert(sizeof(MSG_CG_STORE_SYN_SILVERCOIN_G2C) == 6);

struct [[gnu::packed]] MSG_CG_SYNCH_EXECUTION_C2G_CMD : Message<MsgCategory::Synch, 0> {
    uint32_t millisecondsToNext = 0;
    uint16_t stamina = 0;
};
static_assert(sizeof(MSG_CG_SYNCH_EXECUTION_C2G_CMD) == 8);

struct [[gnu::packed]] MSG_CG_SYNCH_PLAYER_NAME_C2G_CMD : Message<MsgCategory::Synch, 1> {
    static constexpr size_t kMinSize = 3;

    FixedText<25> name;
};
static_assert(sizeof(MSG_CG_SYNCH_PLAYER_NAME_C2G_CMD) == 27);

struct [[gnu::packed]] MSG_CG_SYNCH_DAILYSTATE_C2G_CMD : Message<MsgCategory::Synch, 2> {
    WireArray<uint8_t, 36> values;
};
static_assert(sizeof(MSG_CG_SYNCH_DAILYSTATE_C2G_CMD) == 38);

struct [[gnu::packed]] MSG_CG_SYNCH_OTHERSTATE_C2G_CMD : Message<MsgCategory::Synch, 3> {
    WireArray<uint8_t, 36> values;
};
static_assert(sizeof(MSG_CG_SYNCH_OTHERSTATE_C2G_CMD) == 38);

struct [[gnu::packed]] MSG_CG_SYNCH_DWORDVAL_C2G_CMD : Message<MsgCategory::Synch, 4> {
    // 72 values of four bytes after the two of the base give 290, so another value changes the
    // asserted size.
    WireArray<uint32_t, 72> values;
};
static_assert(sizeof(MSG_CG_SYNCH_DWORDVAL_C2G_CMD) == 290);

struct [[gnu::packed]] MSG_CG_SYNCH_WORDVAL_C2G_CMD : Message<MsgCategory::Synch, 5> {
    // Two bytes under the full 146, which leaves room for a last value that carries only its low
    // half.
    static constexpr size_t kMinSize = 144;

    WireArray<uint32_t, 36> values;  // only the low 16 bits of each count
};
static_assert(sizeof(MSG_CG_SYNCH_WORDVAL_C2G_CMD) == 146);

struct [[gnu::packed]] MSG_CG_SYNCH_SKILL_C2G_CMD : Message<MsgCategory::Synch, 6> {
    uint32_t millisecondsToNext = 0;
};
static_assert(sizeof(MSG_CG_SYNCH_SKILL_C2G_CMD) == 6);
