// Mail, system messages, chat and friends.
#pragma once

#include "Model/Protocol/RoleRecords.h"

enum class MailFlag : uint32_t { New = 0, Pinned = 1, Read = 2 };

inline constexpr size_t kMailAttachments = 6;

struct [[gnu::packed]] _tagCLIENT_MAIL_INFO_PACKET {
    MailFlag flag = MailFlag::New;
    uint32_t id = 0;
    uint32_t titleId = 0;
    uint32_t messageId = 0;
    FixedText<46> title;
    FixedText<181> message;
    // Ids and counts are two arrays of the same length, so an index that is valid in one is valid
    // in the other.
    WireArray<uint32_t, kMailAttachments> itemIds;
    WireArray<uint32_t, kMailAttachments> itemCounts;
    // Twelve decimal digits do not fit into 32 bits, whose largest value is 4294967295, hence the
    // 64-bit field. With the year first, comparing two values as numbers also orders them by time.
    uint64_t time = 0;  // decimal yyyymmddHHMM
};
static_assert(sizeof(_tagCLIENT_MAIL_INFO_PACKET) == 299);
WIRE_OFFSET(_tagCLIENT_MAIL_INFO_PACKET, itemIds, 243);

struct [[gnu::packed]] _tagMSG_ITEM_PACKET {
    uint32_t id = 0;
    uint32_t time = 0;
    uint32_t itemTypeCode = 0;
    FixedText<257> text;
};
static_assert(sizeof(_tagMSG_ITEM_PACKET) == 269);

enum class eCHATMSG_TYPE : uint32_t { World = 0, Faction = 1, Private = 2, All = 3 };
enum class eCHATMSG_SUB_TYPE : uint32_t { System = 0, Notice = 1, Player = 2 };
enum class eCHATMSG_LINK_TYPE : uint32_t { None = 0, Replay = 1 };

// Its first 34 bytes have the same layout as tagFRIENDADDREQUESTION.
struct [[gnu::packed]] _tagCLIENT_FRIENDID_INFO_PACKET {
    uint32_t roleId = 0;
    RoleName name;
    uint8_t level = 0;
    uint32_t headCode = 0;
    uint32_t staminaSent = 0;     // non-zero: today's gift has gone to this friend
    uint32_t staminaWaiting = 0;  // non-zero: this friend's gift can be taken
    uint8_t friendlyArmyTimes = 0;
    uint32_t friendlyArmySilver = 0;
    uint32_t friendlyArmyTokens = 0;
    Padding<8> unused;
};
static_assert(sizeof(_tagCLIENT_FRIENDID_INFO_PACKET) == 59);
// Offsets count from the start of the record: 4 + 25 + 1 + 4 + 4 + 4 = 42. Inside the update
// message the header moves this field to 44.
WIRE_OFFSET(_tagCLIENT_FRIENDID_INFO_PACKET, friendlyArmyTimes, 42);

struct [[gnu::packed]] tagFRIENDADDREQUESTION {
    uint32_t roleId = 0;
    RoleName name;
    uint8_t level = 0;
    uint32_t headCode = 0;
};
static_assert(sizeof(tagFRIENDADDREQUESTION) == 34);
