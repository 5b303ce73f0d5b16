/*
 * Maps the server's messages onto packed structs in three shapes: bare types whose arrival is the
 * news, fixed answers that hold a result or a few values, and headers followed by records. For a
 * header with WIRE_RECORDS, Received compares the count with the bytes present before a handler
 * takes the records. The CharInfo messages bring what the role owns one kind at a time, while the
 * Status ones concern a single status.
 */
#pragma once

// What the game server sends on the way into the world, and about the role itself.

#include "Model/Protocol/HeroRecords.h"
#include "Model/Protocol/Message.h"
#include "Model/Protocol/SocialRecords.h"

struct [[gnu::packed]] MSG_CG_HEARTBEAT_G2C : Message<MsgCategory::Heartbeat, 1> {
    uint32_t serverTime = 0;
};
static_assert(sizeof(MSG_CG_HEARTBEAT_G2C) == 6);

struct [[gnu::packed]] MSG_CG_CONNECT_ENTERSERVER_G2C : Message<MsgCategory::Connect, 1> {
    // One byte, so a message can announce at most 255 roles. Two of them make 3 + 58 = 61 bytes.
    uint8_t count = 0;  // _tagCLIENT_CHARACTER_PART_PACKET records follow
};
static_assert(sizeof(MSG_CG_CONNECT_ENTERSERVER_G2C) == 3);
WIRE_RECORDS(MSG_CG_CONNECT_ENTERSERVER_G2C, count, _tagCLIENT_CHARACTER_PART_PACKET);

enum class HandshakeCode : uint32_t { Resumed = 12, LogInAgain = 15 };

struct [[gnu::packed]] MSG_CG_CONNECT_ENTERSERVER_ERO : Message<MsgCategory::Connect, 2> {
    // Starts as the code for a new login, so an object built without setting it does not claim a
    // resumed session.
    HandshakeCode code = HandshakeCode::LogInAgain;
};
static_assert(sizeof(MSG_CG_CONNECT_ENTERSERVER_ERO) == 6);

// One _tagCLIENT_CHARACTER_PART_PACKET follows.
struct [[gnu::packed]] MSG_CG_CHAR_CREATE_G2C : Message<MsgCategory::Char, 1> {};
// No fields: the protocol number, 2 against 1, is what tells it from the message above, which
// brings a record.
struct [[gnu::packed]] MSG_CG_CHAR_CREATE_ERO : Message<MsgCategory::Char, 2> {};
struct [[gnu::packed]] MSG_CG_CHAR_ENTERSERVER_G2C : Message<MsgCategory::Char, 7> {};
struct [[gnu::packed]] MSG_CG_CHAR_ENTERSERVER_ERO : Message<MsgCategory::Char, 8> {};

struct [[gnu::packed]] MSG_CG_CHAR_EXPLVL_G2C : Message<MsgCategory::Char, 9> {
    uint8_t level = 0;
    uint32_t exp = 0;
};
static_assert(sizeof(MSG_CG_CHAR_EXPLVL_G2C) == 7);

struct [[gnu::packed]] MSG_CG_CHAR_KICKOUT_G2C_CMD : Message<MsgCategory::Char, 10> {};
struct [[gnu::packed]] MSG_CG_CHAR_BINDACCOUNT_G2C_CMD : Message<MsgCategory::Char, 11> {};
struct [[gnu::packed]] MSG_CG_KICKOUT_CHAR_OFFLINE_G2C : Message<MsgCategory::KickOut, 0> {};

enum class RenameResult : uint8_t { Renamed = 0, NameTaken = 2, NotEnoughTokens = 3 };

struct [[gnu::packed]] MSG_CG_CHAR_CHANGE_NAME_G2C : Message<MsgCategory::Char, 14> {
    // The type and the result, 2 + 1 bytes, are enough, so an answer without a name is accepted
    // and the name then reads as zeros. The result itself cannot be missing, which matters because
    // its default is Renamed.
    static constexpr size_t kMinSize = 3;

    RenameResult result = RenameResult::Renamed;
    FixedText<25> name;
};
static_assert(sizeof(MSG_CG_CHAR_CHANGE_NAME_G2C) == 28);

struct [[gnu::packed]] MSG_CG_CHAR_CHANGE_HEADCODE_G2C : Message<MsgCategory::Char, 16> {
    uint32_t headCode = 0;
};
static_assert(sizeof(MSG_CG_CHAR_CHANGE_HEADCODE_G2C) == 6);

// What follows is for the ranking screen: another role's card.
struct [[gnu::packed]] MSG_CG_CHAR_CURDETAILINFO_G2C : Message<MsgCategory::Char, 18> {
    uint32_t targetId = 0;  // the client does not read it
    uint8_t level = 0;
    uint8_t vipLevel = 0;
    uint32_t fightPower = 0;
    uint32_t bestPlace = 0;  // in the arena; 0 for none
};
static_assert(sizeof(MSG_CG_CHAR_CURDETAILINFO_G2C) == 16);
WIRE_OFFSET(MSG_CG_CHAR_CURDETAILINFO_G2C, level, 6);
// Guards against fightPower and bestPlace changing places, which the size check would let through.
WIRE_OFFSET(MSG_CG_CHAR_CURDETAILINFO_G2C, fightPower, 8);

enum class InvitationCheckResult : uint32_t { Ok = 0, Unavailable = 1 };

// The 13 bytes of text leave result at 15 and the two arrays at 19 and 31, which gives 2 + 13 + 4
// + 12 + 12 = 43.
struct [[gnu::packed]] MSG_CG_CHAR_INVATIONCODECHECK_G2C : Message<MsgCategory::Char, 20> {
    FixedText<13> code;
    InvitationCheckResult result = InvitationCheckResult::Ok;
    WireArray<uint32_t, 3> itemIds;
    WireArray<uint32_t, 3> itemCounts;
};
static_assert(sizeof(MSG_CG_CHAR_INVATIONCODECHECK_G2C) == 43);

// Starts at 2, so an answer of 0 or 1 matches none of the names.
enum class InvitationResult : uint32_t { Accepted = 2, Unknown = 3, AlreadyEntered = 4, Own = 5, UsedUp = 6 };

struct [[gnu::packed]] MSG_CG_CHAR_INVATIONCODEINPUT_G2C : Message<MsgCategory::Char, 22> {
    InvitationResult result = InvitationResult::Unknown;
};
static_assert(sizeof(MSG_CG_CHAR_INVATIONCODEINPUT_G2C) == 6);

struct [[gnu::packed]] MSG_CG_GUEST_BINDNEWACCOUNT_G2C : Message<MsgCategory::Guest, 1> {};
struct [[gnu::packed]] MSG_CG_GUEST_BINDEXISTACCOUNT_G2C : Message<MsgCategory::Guest, 3> {};

// No count announces the player record, so a body of just these 6 bytes passes the check.
// Received::Record then returns null, and the reader has to test for it.
struct [[gnu::packed]] MSG_CG_CHARINFO_PROPERTY_G2C_CMD : Message<MsgCategory::CharInfo, 0> {
    uint32_t roleId = 0;  // one _tagCLIENT_PLAYER_INFO_PACKET follows
};
static_assert(sizeof(MSG_CG_CHARINFO_PROPERTY_G2C_CMD) == 6);

struct [[gnu::packed]] MSG_CG_CHARINFO_HERO_G2C_CMD : Message<MsgCategory::CharInfo, 1> {
    uint8_t count = 0;  // _tagCLIENT_HERO_PACKET records follow
    // Part of the header although it comes after the count: the records begin at the struct's
    // size, 4, and without this byte they would be read from 3.
    Padding<1> unused;
};
static_assert(sizeof(MSG_CG_CHARINFO_HERO_G2C_CMD) == 4);
WIRE_RECORDS(MSG_CG_CHARINFO_HERO_G2C_CMD, count, _tagCLIENT_HERO_PACKET);

struct [[gnu::packed]] MSG_CG_CHARINFO_TEAM_G2C_CMD : Message<MsgCategory::CharInfo, 2> {
    uint32_t teamType = 0;
    WireArray<uint32_t, 5> heroIds;
};
static_assert(sizeof(MSG_CG_CHARINFO_TEAM_G2C_CMD) == 26);

struct [[gnu::packed]] MSG_CG_CHARINFO_MISSION_G2C_CMD : Message<MsgCategory::CharInfo, 3> {
    uint16_t count = 0;  // task records follow
};
static_assert(sizeof(MSG_CG_CHARINFO_MISSION_G2C_CMD) == 4);
// At nine bytes a task, a count of 3 needs 4 + 27 = 31 bytes; with 30 the body is refused whole
// rather than cut to two tasks.
WIRE_RECORDS(MSG_CG_CHARINFO_MISSION_G2C_CMD, count, _tagCLIENT_MISSION_INFO_PACKET);

struct [[gnu::packed]] MSG_CG_CHARINFO_ACTIVITY_G2C_CMD : Message<MsgCategory::CharInfo, 4> {
    uint16_t count = 0;  // activity records follow
};
static_assert(sizeof(MSG_CG_CHARINFO_ACTIVITY_G2C_CMD) == 4);
WIRE_RECORDS(MSG_CG_CHARINFO_ACTIVITY_G2C_CMD, count, _tagCLIENT_ACTIVITY_INFO_PACKET);

struct [[gnu::packed]] MSG_CG_CHARINFO_FRIENDIDLIST_G2C_CMD : Message<MsgCategory::CharInfo, 5> {
    // Comes before the count here, which puts the count at 4. In the item list the count is at 2
    // and the padding follows it.
    Padding<2> unused;
    uint16_t count = 0;  // friend records follow
};
static_assert(sizeof(MSG_CG_CHARINFO_FRIENDIDLIST_G2C_CMD) == 6);
WIRE_RECORDS(MSG_CG_CHARINFO_FRIENDIDLIST_G2C_CMD, count, _tagCLIENT_FRIENDID_INFO_PACKET);

struct [[gnu::packed]] MSG_CG_CHARINFO_ITEM_G2C_CMD : Message<MsgCategory::CharInfo, 6> {
    uint16_t count = 0;  // _tagCLIENT_ITEM_INFO_PACKET records follow
    Padding<4> unused;
};
static_assert(sizeof(MSG_CG_CHARINFO_ITEM_G2C_CMD) == 8);
WIRE_RECORDS(MSG_CG_CHARINFO_ITEM_G2C_CMD, count, _tagCLIENT_ITEM_INFO_PACKET);

struct [[gnu::packed]] MSG_CG_CHARINFO_STATUS_G2C_CMD : Message<MsgCategory::CharInfo, 7> {
    uint8_t count = 0;  // status records follow
};
static_assert(sizeof(MSG_CG_CHARINFO_STATUS_G2C_CMD) == 3);
WIRE_RECORDS(MSG_CG_CHARINFO_STATUS_G2C_CMD, count, _tagCLIENT_STATUS_INFO_PACKET);

struct [[gnu::packed]] MSG_CG_CHARINFO_BATTLERECORD_G2C_CMD : Message<MsgCategory::CharInfo, 8> {
    uint16_t count = 0;  // StageRecordPacket records follow
};
static_assert(sizeof(MSG_CG_CHARINFO_BATTLERECORD_G2C_CMD) == 4);
WIRE_RECORDS(MSG_CG_CHARINFO_BATTLERECORD_G2C_CMD, count, StageRecordPacket);

struct [[gnu::packed]] MSG_CG_CHARINFO_MAIL_G2C_CMD : Message<MsgCategory::CharInfo, 9> {
    // Four bytes wide, so the announced number can be very large. The check divides the bytes at
    // hand by the record size instead of multiplying the count, which keeps it from overflowing.
    uint32_t count = 0;  // mail records follow
};
static_assert(sizeof(MSG_CG_CHARINFO_MAIL_G2C_CMD) == 6);
WIRE_RECORDS(MSG_CG_CHARINFO_MAIL_G2C_CMD, count, _tagCLIENT_MAIL_INFO_PACKET);

struct [[gnu::packed]] MSG_CG_CHARINFO_REQUEST_COMPENSATION_G2C : Message<MsgCategory::CharInfo, 11> {};

struct [[gnu::packed]] MSG_CG_CHARINFO_REWARD_NUM_G2C_CMD : Message<MsgCategory::CharInfo, 12> {
    // A plain number that announces no records, so Received does not compare it with the body's
    // length.
    uint16_t count = 0;
};
static_assert(sizeof(MSG_CG_CHARINFO_REWARD_NUM_G2C_CMD) == 4);

struct [[gnu::packed]] MSG_CG_CHARINFO_HERO_PICTORIAL_G2C_CMD : Message<MsgCategory::CharInfo, 13> {
    uint16_t count = 0;  // pictorial records follow
};
static_assert(sizeof(MSG_CG_CHARINFO_HERO_PICTORIAL_G2C_CMD) == 4);
WIRE_RECORDS(MSG_CG_CHARINFO_HERO_PICTORIAL_G2C_CMD, count, _tagCLIENT_PICTORIAL_INFO_PACKET);

// Has the same fields as the update message below, and the protocol numbers 0 and 2 tell them
// apart; detaching needs the id alone.
struct [[gnu::packed]] MSG_CG_STATUS_ATTACH_G2C_CMD : Message<MsgCategory::Status, 0> {
    uint32_t statusId = 0;
    uint32_t remainingTime = 0;
};
static_assert(sizeof(MSG_CG_STATUS_ATTACH_G2C_CMD) == 10);

struct [[gnu::packed]] MSG_CG_STATUS_DETACH_G2C_CMD : Message<MsgCategory::Status, 1> {
    uint32_t statusId = 0;
};
static_assert(sizeof(MSG_CG_STATUS_DETACH_G2C_CMD) == 6);

struct [[gnu::packed]] MSG_CG_STATUS_UPDATE_C2G_CMD : Message<MsgCategory::Status, 2> {
    uint32_t statusId = 0;
    uint32_t remainingTime = 0;
};
static_assert(sizeof(MSG_CG_STATUS_UPDATE_C2G_CMD) == 10);

// One StageRecordPacket follows.
struct [[gnu::packed]] MSG_CG_BATTLERECORD_G2C : Message<MsgCategory::BattleRecord, 0> {};

struct [[gnu::packed]] MSG_CG_DAILYSTATE_FRIENDLYARMYPRIZE_G2C : Message<MsgCategory::DailyState, 1> {
    Padding<4> unused;
    uint32_t silver = 0;
};
static_assert(sizeof(MSG_CG_DAILYSTATE_FRIENDLYARMYPRIZE_G2C) == 10);

struct [[gnu::packed]] MSG_CG_NEWBIE_GUIDE_FINISH_STEP_G2C : Message<MsgCategory::Newbie, 1> {
    uint8_t guideType = 0;
    uint8_t step = 0;
    uint8_t skipped = 0;
};
static_assert(sizeof(MSG_CG_NEWBIE_GUIDE_FINISH_STEP_G2C) == 5);

struct [[gnu::packed]] MSG_CG_NEWBIE_OBTAINHEROANI_G2C : Message<MsgCategory::Newbie, 3> {};

enum class PowerPurchaseResult : uint32_t { Bought = 0, StaminaFull = 1, DailyLimit = 2, NotEnoughMoney = 3 };

struct [[gnu::packed]] MSG_CG_INCPURCHASE_BUY_POWER_G2C : Message<MsgCategory::IncPurchase, 1> {
    // The default is the success value 0. As no kMinSize is declared, a body too short for the
    // result is refused and cannot pass as Bought.
    PowerPurchaseResult result = PowerPurchaseResult::Bought;
};
static_assert(sizeof(MSG_CG_INCPURCHASE_BUY_POWER_G2C) == 6);
