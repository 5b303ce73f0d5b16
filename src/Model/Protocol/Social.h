/*
 * Defines the packed messages and result codes with which client and server handle friends, friend
 * requests, stamina gifts and the friend copy. The reply to a request has the next message id, so
 * 4 is answered by 5; the reply to the sweep request, 44, is declared in Sweep.h. Messages 20, 23
 * and 32 have no request of their own. Larger records come from the included record headers, and
 * the constants and functions at the end hold rules that both sides must apply alike.
 */
#pragma once

#include "Model/Protocol/HeroRecords.h"
#include "Model/Protocol/Message.h"
#include "Model/Protocol/RoleRecords.h"
#include "Model/Protocol/SocialRecords.h"

struct [[gnu::packed]] MSG_CG_SOCIAL_REQUESTADD_C2G : Message<MsgCategory::Social, 4> {
    FixedText<25> name;
};
static_assert(sizeof(MSG_CG_SOCIAL_REQUESTADD_C2G) == 27);

// After the two header bytes this repeats the 34-byte layout of tagFRIENDADDREQUESTION (role id,
// name, level, head code) and adds the answer byte, which makes 37. A change to the one layout
// does not carry over to the other by itself.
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

// The reply carries friendId and purpose too, so the client can tell from it which friend was
// asked about and what for, without keeping that itself.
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

// The 80 spare bytes are part of the message: 2 + 80 = 82. They take as much room as the twenty
// friend ids in the reply, but this side gives them no meaning.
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

// Replies and pushes of the friends and the friend copy.

enum class FRIEND_TEAMINFO_TYPE : uint32_t { Show = 0, Choose = 1 };

// Results of a friend request, to the asker.
enum class FriendRequestResult : uint32_t { Sent = 0, NoSuchRole = 1, AlreadyFriends = 2, Pending = 3 };
// Results of an answer to a request.
enum class FriendAnswerResult : uint32_t {
    Friends = 0,
    AlreadyFriends = 1,
    OwnListFull = 2,
    NotListed = 3,
    // The codes have a gap, since 4 has no name here. They travel as numbers, so keep each value
    // fixed and do not use them as indexes into a table without allowing for the gap.
    AskersListFull = 5,
    NoSuchRequest = 6,
    Declined = 7,
};
// What the answer byte of 14/7 says.
inline constexpr uint8_t kFriendAnswerAgree = 1;
// The answer byte and the result code run opposite ways: here 0 refuses, while a
// FriendAnswerResult of 0 means that the two are friends.
inline constexpr uint8_t kFriendAnswerRefuse = 0;

inline constexpr uint32_t kGiftStamina = 2;
inline constexpr size_t kFriendsInGiftReply = 20;
inline constexpr size_t kFriendTeamSize = 5;

struct [[gnu::packed]] MSG_CG_SOCIAL_REQUESTADD_G2C : Message<MsgCategory::Social, 5> {
    // A reply made with its defaults reports success, here and in the other replies that hold a
    // result, so a refusal must set the code explicitly.
    FriendRequestResult result = FriendRequestResult::Sent;
    uint32_t requesterId = 0;
    uint32_t targetId = 0;
    RoleName requesterName;
};
static_assert(sizeof(MSG_CG_SOCIAL_REQUESTADD_G2C) == 39);
// The name starts after 2 header bytes and three 4-byte fields, at 14; the 25 bytes of RoleName
// then end the message at 39.
WIRE_OFFSET(MSG_CG_SOCIAL_REQUESTADD_G2C, requesterName, 14);

struct [[gnu::packed]] MSG_CG_SOCIAL_RESPONDADD_G2C : Message<MsgCategory::Social, 8> {
    FriendAnswerResult result = FriendAnswerResult::Friends;
    uint32_t roleId = 0;
    RoleName name;
    uint8_t level = 0;
    // The low half goes first. A code of 208000 is 3 x 65536 + 11392, so headLow is 11392 and
    // headHigh is 3; the reader has to join them again as high x 65536 + low. The other messages
    // here send the code as one 32-bit field.
    uint16_t headLow = 0;  // the head picture code, in two halves
    uint16_t headHigh = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_RESPONDADD_G2C) == 40);
WIRE_OFFSET(MSG_CG_SOCIAL_RESPONDADD_G2C, level, 35);

// The value 2 has no name, so code that reads this from the wire must cope with a number outside
// the list.
enum class FriendDelResult : uint32_t { Removed = 0, Refused = 1, RemovedByOther = 3 };

struct [[gnu::packed]] MSG_CG_SOCIAL_DEL_G2C : Message<MsgCategory::Social, 12> {
    uint32_t friendId = 0;
    FriendDelResult result = FriendDelResult::Removed;
};
static_assert(sizeof(MSG_CG_SOCIAL_DEL_G2C) == 10);

struct [[gnu::packed]] MSG_CG_SOCIAL_FRIENDTEAM_G2C : Message<MsgCategory::Social, 16> {
    uint32_t friendId = 0;
    // The array has a fixed length, so the message is 930 bytes however many heroes the friend
    // has. Five records fill bytes 6 to 925, 184 bytes each, and a change to the hero record moves
    // purpose and trips the asserts below.
    WireArray<_tagSERVER_HERO_INFO, kFriendTeamSize> heroes;
    uint32_t purpose = 0;  // FRIEND_TEAMINFO_TYPE
};
static_assert(sizeof(MSG_CG_SOCIAL_FRIENDTEAM_G2C) == 930);
WIRE_OFFSET(MSG_CG_SOCIAL_FRIENDTEAM_G2C, purpose, 926);

struct [[gnu::packed]] MSG_CG_SOCIAL_ADDLIST_G2C : Message<MsgCategory::Social, 18> {
    uint8_t total = 0;
    uint8_t count = 0;  // tagFRIENDADDREQUESTION records follow
};
static_assert(sizeof(MSG_CG_SOCIAL_ADDLIST_G2C) == 4);
// Ties count, not total, to the records behind the 4-byte head. Two requests make a message of 4 +
// 2 x 34 = 72 bytes. As count is one byte, a single message can announce at most 255 records.
WIRE_RECORDS(MSG_CG_SOCIAL_ADDLIST_G2C, count, tagFRIENDADDREQUESTION);

struct [[gnu::packed]] MSG_CG_SOCIAL_EXTERNFRIENDLIMIT_G2C : Message<MsgCategory::Social, 20> {
    uint32_t result = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_EXTERNFRIENDLIMIT_G2C) == 6);

struct [[gnu::packed]] MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C : Message<MsgCategory::Social, 22> {
    uint8_t requestsWaiting = 0;
    uint8_t giftWaiting = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C) == 4);

// Carries one whole friend record, so its size is the record's 59 bytes plus the header.
struct [[gnu::packed]] MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C : Message<MsgCategory::Social, 23> {
    _tagCLIENT_FRIENDID_INFO_PACKET info;
};
static_assert(sizeof(MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C) == 61);

// One byte on the wire, unlike the 32-bit results of the friend requests. Widening it would shift
// the amount behind it in both gift replies.
enum class GiftResult : uint8_t { Done = 0, AlreadyDone = 1, NoSuchFriend = 2, DailyLimit = 3 };

struct [[gnu::packed]] MSG_CG_SOCIAL_SENDEXE_G2C : Message<MsgCategory::Social, 25> {
    uint32_t friendId = 0;
    GiftResult result = GiftResult::Done;
    // A float here, but an integer in the reply to taking a gift. Both are 4 bytes wide, so the
    // size asserts cannot catch a mix-up, and reading one as the other gives a wrong number.
    float amount = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_SENDEXE_G2C) == 11);

struct [[gnu::packed]] MSG_CG_SOCIAL_GETEXE_G2C : Message<MsgCategory::Social, 27> {
    uint32_t friendId = 0;
    GiftResult result = GiftResult::Done;
    uint32_t amount = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_GETEXE_G2C) == 11);

// Not interchangeable with GiftResult: the daily limit is 2 here and 3 there.
enum class GiftAllRefusal : uint8_t { None = 0, NothingWaiting = 1, DailyLimit = 2 };

struct [[gnu::packed]] MSG_CG_SOCIAL_GETALLEXE_G2C : Message<MsgCategory::Social, 29> {
    uint32_t count = 0;
    GiftAllRefusal refusal = GiftAllRefusal::None;
    // All twenty places are sent whatever count says, which keeps the size at 2 + 4 + 1 + 80 = 87.
    // A writer must keep count within kFriendsInGiftReply, and a reader must check it before using
    // it as a bound.
    WireArray<uint32_t, kFriendsInGiftReply> friendIds;
};
static_assert(sizeof(MSG_CG_SOCIAL_GETALLEXE_G2C) == 87);

struct [[gnu::packed]] MSG_CG_SOCIAL_SENDALLEXE_G2C : Message<MsgCategory::Social, 31> {
    uint8_t allSent = 0;  // 1: every friend had today's gift already
};
static_assert(sizeof(MSG_CG_SOCIAL_SENDALLEXE_G2C) == 3);

struct [[gnu::packed]] MSG_CG_SOCIAL_UPATEVIEW_G2C : Message<MsgCategory::Social, 32> {};
static_assert(sizeof(MSG_CG_SOCIAL_UPATEVIEW_G2C) == 2);

// A player offered as a friend: a random one, or the one looked up by name.
struct [[gnu::packed]] OfferedPlayer {
    RoleName name;
    uint8_t found = 0;
    uint32_t headCode = 0;
    uint8_t level = 0;
};
static_assert(sizeof(OfferedPlayer) == 31);

struct [[gnu::packed]] MSG_CG_SOCIAL_RANDFRIEND_G2C : Message<MsgCategory::Social, 34> {
    OfferedPlayer player;
};
static_assert(sizeof(MSG_CG_SOCIAL_RANDFRIEND_G2C) == 33);

struct [[gnu::packed]] MSG_CG_SOCIAL_CHECKFRIEND_G2C : Message<MsgCategory::Social, 46> {
    OfferedPlayer player;
};
static_assert(sizeof(MSG_CG_SOCIAL_CHECKFRIEND_G2C) == 33);
// The level is the last byte: 2 of header, 25 of name, 1 of found and 4 of head code come before
// it. The random offer shares this layout through OfferedPlayer, so changing that struct changes
// both messages.
WIRE_OFFSET(MSG_CG_SOCIAL_CHECKFRIEND_G2C, player.level, 32);

enum class FriendCopyOpenResult : uint8_t { Open = 0, NoTries = 1, NoSuchFriend = 2 };

struct [[gnu::packed]] MSG_CG_SOCIAL_OPENFRIENDCOPY_G2C : Message<MsgCategory::Social, 36> {
    FriendCopyOpenResult result = FriendCopyOpenResult::Open;
};
static_assert(sizeof(MSG_CG_SOCIAL_OPENFRIENDCOPY_G2C) == 3);

struct [[gnu::packed]] MSG_CG_SOCIAL_RESETRIENDCOPY_G2C : Message<MsgCategory::Social, 38> {
    uint8_t result = 0;  // 1: no run to reset
};
static_assert(sizeof(MSG_CG_SOCIAL_RESETRIENDCOPY_G2C) == 3);

enum class FriendCopyBuyResult : uint8_t { Bought = 0, NoDiamonds = 1, BoughtOut = 2, VipTooLow = 3 };

struct [[gnu::packed]] MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_G2C : Message<MsgCategory::Social, 40> {
    FriendCopyBuyResult result = FriendCopyBuyResult::Bought;
};
static_assert(sizeof(MSG_CG_SOCIAL_BUYFRIENDCOPYTIMES_G2C) == 3);

struct [[gnu::packed]] MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_G2C : Message<MsgCategory::Social, 42> {
    uint32_t diamonds = 0;
    uint32_t silver = 0;
};
static_assert(sizeof(MSG_CG_SOCIAL_FRIENDLYARMYPRIZE_G2C) == 10);

// The friend copy's rules that client and server share.
inline constexpr uint32_t kFriendCopyStageBase = 500000;
inline constexpr uint32_t kFriendCopyStageStep = 1000;
inline constexpr uint32_t kFriendCopyDailyTries = 3;
inline constexpr uint32_t kFriendCopyCostRow = 12;  // of "cost_inc"
inline constexpr uint32_t kFriendCopyMinBuyVip = 2;
inline constexpr uint32_t kFriendCopyFriendFirst = 1;  // the flag of the fight request

// Stage 3 gives 500000 + 3 x 1000 = 503000, and stage 0 gives the base itself. The stage is not
// checked against any range, so the caller has to pass a valid one.
constexpr uint32_t FriendCopyStageId(uint32_t stage) {
    return kFriendCopyStageBase + kFriendCopyStageStep * stage;
}

// Gifts that a role may take a day, by VIP level.
constexpr uint32_t DailyGiftTakeLimit(uint32_t vipLevel) {
    // VIP 4 still gets 10 and VIP 5 gets 20. The higher limit equals kFriendsInGiftReply, so a
    // full day's gifts fit into one reply; raising it further needs a longer array there, which
    // changes the message size.
    return vipLevel < 5 ? 10 : 20;
}
