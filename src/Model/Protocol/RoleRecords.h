// The role and the things it owns, as the character data and later pushes carry them.
#pragma once

#include "Model/Protocol/Message.h"

using RoleName = FixedText<25>;

struct [[gnu::packed]] _tagCLIENT_SERVER_STATUS_PACKET {
    uint16_t serverId = 0;
    uint8_t status = 0;
};
static_assert(sizeof(_tagCLIENT_SERVER_STATUS_PACKET) == 3);

// Sent in a row with nothing between, so its 29 bytes are also the step from one role to the next.
struct [[gnu::packed]] _tagCLIENT_CHARACTER_PART_PACKET {
    uint32_t roleId = 0;
    RoleName name;
};
static_assert(sizeof(_tagCLIENT_CHARACTER_PART_PACKET) == 29);

struct [[gnu::packed]] _tagCLIENT_PLAYER_INFO_PACKET {
    uint8_t level = 0;
    uint32_t headCode = 0;
    uint32_t exp = 0;
    uint16_t stamina = 0;
    uint32_t silver = 0;
    uint32_t tokens = 0;
    uint8_t heroLimit = 0;
    uint8_t vipLevel = 0;
    uint8_t extraFriendLimit = 0;
    uint32_t tokenRecord = 0;
    // tokenRecord ends at 26; these twelve bytes fill the record up to the 38 that it takes on the
    // wire.
    Padding<12> unused;
};
static_assert(sizeof(_tagCLIENT_PLAYER_INFO_PACKET) == 38);
WIRE_OFFSET(_tagCLIENT_PLAYER_INFO_PACKET, tokenRecord, 22);

// Packing matters here: with natural alignment exp would move from 6 to 8 and the record would
// grow from 10 bytes to 12, so a list would be misread from the first item on.
struct [[gnu::packed]] _tagCLIENT_ITEM_INFO_PACKET {
    uint32_t id = 0;
    uint16_t count = 0;
    uint32_t exp = 0;
};
static_assert(sizeof(_tagCLIENT_ITEM_INFO_PACKET) == 10);

// The numbers are wire values, and the four-byte width belongs to the layout. A received status
// can hold a number without a name, such as 3, so code that branches on it has to allow for that.
enum class eMISSION_STATUS_TYPE : uint32_t { NotTaken = 0, Taken = 1, Done = 6, HandedIn = 10 };
enum class eMISSION_CLASSIFY_TYPE : uint32_t { None = 0, Main = 1, Daily = 2 };

struct [[gnu::packed]] _tagCLIENT_MISSION_INFO_PACKET {
    uint16_t id = 0;
    eMISSION_STATUS_TYPE status = eMISSION_STATUS_TYPE::NotTaken;
    uint8_t doneCount = 0;
    uint16_t progress = 0;
};
static_assert(sizeof(_tagCLIENT_MISSION_INFO_PACKET) == 9);

enum class eACTIVITY_STATUS_TYPE : uint32_t { None = 0, New = 1, Completed = 2, PrizeTaken = 4 };

struct [[gnu::packed]] _tagCLIENT_ACTIVITY_INFO_PACKET {
    uint32_t id = 0;
    eACTIVITY_STATUS_TYPE status = eACTIVITY_STATUS_TYPE::None;
    uint32_t progress = 0;
};
static_assert(sizeof(_tagCLIENT_ACTIVITY_INFO_PACKET) == 12);

struct [[gnu::packed]] _tagCLIENT_STATUS_INFO_PACKET {
    uint32_t id = 0;
    uint32_t remainingMs = 0;
};
static_assert(sizeof(_tagCLIENT_STATUS_INFO_PACKET) == 8);

struct [[gnu::packed]] StageRecordPacket {
    uint32_t battleId = 0;
    uint8_t stars = 0;
    uint16_t fightsToday = 0;
    uint16_t resets = 0;
};
static_assert(sizeof(StageRecordPacket) == 9);

struct [[gnu::packed]] _tagREWARD_BAG {
    uint32_t itemId = 0;
    uint32_t bagType = 0;
    uint32_t smallType = 0;
    uint32_t itemTypeCode = 0;
    uint32_t count = 0;
    uint32_t level = 0;
    uint32_t remark = 0;
    uint32_t time = 0;
};
static_assert(sizeof(_tagREWARD_BAG) == 32);

inline constexpr size_t kActivityBoxPrizes = 5;

struct [[gnu::packed]] _tagSERVER_BOX_INFO {
    uint32_t id = 0;
    FixedText<64> name;
    FixedText<100> description;
    // Year first, so that later times compare as larger numbers. As 32 bits reach 4294967295, year
    // 42 still fits but 43, which would begin at 4301010000, does not.
    uint32_t startTime = 0;  // decimal YYMMDDhhmm
    uint32_t endTime = 0;
    // Shares its length constant with itemCounts, so one more prize makes the record eight bytes
    // longer.
    WireArray<uint32_t, kActivityBoxPrizes> itemIds;
    WireArray<uint32_t, kActivityBoxPrizes> itemCounts;
};
static_assert(sizeof(_tagSERVER_BOX_INFO) == 216);
WIRE_OFFSET(_tagSERVER_BOX_INFO, itemIds, 176);

enum class ePRAY_TYPE : uint32_t { Coin = 1, Diamond = 2, Hero = 3 };

inline constexpr size_t kVipGiftBags = 15;
