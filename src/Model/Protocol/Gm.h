#pragma once

#include "Model/Protocol/Message.h"

// One broadcast of the game masters' list. The message is up to ten of these back to back, the first of them over the
// message's own head, so a record's first two bytes are unused.
struct [[gnu::packed]] GmBroadcastRecord {
    Padding<2> head;
    uint32_t id = 0;
    uint32_t serial = 0;  // with the id, 0 ends the list
    uint16_t repeats = 0;
    uint32_t pauseMs = 0;  // after each showing
    FixedText<254> text;

    bool Ends() const { return id == 0 && serial == 0; }
};
static_assert(sizeof(GmBroadcastRecord) == 270);
WIRE_OFFSET(GmBroadcastRecord, text, 16);

inline constexpr size_t kGmBroadcastsPerMessage = 10;

// Its fields are those of the first record; the others follow as GmBroadcastRecord.
struct [[gnu::packed]] MSG_CG_GM_DEFINE_SYSMSG_G2C : Message<MsgCategory::Gm, 0> {
    static constexpr size_t kMinSize = 2;
    uint32_t id = 0;
    uint32_t serial = 0;
    uint16_t repeats = 0;
    uint32_t pauseMs = 0;
    FixedText<254> text;
};
static_assert(sizeof(MSG_CG_GM_DEFINE_SYSMSG_G2C) == sizeof(GmBroadcastRecord));
