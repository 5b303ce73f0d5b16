/*
 * Lays out convoy records and the server's replies about building, checking and robbing convoys.
 * HUSONG_tag is the shared record: the road list and the enemy list are fixed arrays of it, so
 * resizing it resizes both. Later changes come in smaller packets keyed by roleId, which carry the
 * new robbery counts without the whole record.
 */
#pragma once

#include "Model/Protocol/HeroRecords.h"
#include "Model/Protocol/RoleRecords.h"

inline constexpr size_t kRoadEscorts = 5;
// Sizes both the robber ids inside a convoy and the enemy list, so changing it alters three
// packets and the record.
inline constexpr size_t kEscortRobbers = 9;
// Half an hour. It is no array length, so the asserts do not guard it.
inline constexpr uint32_t kEscortSeconds = 1800;

// One convoy.
struct [[gnu::packed]] HUSONG_tag {
    uint32_t roleId = 0;  // 0 = empty entry
    RoleName name;
    uint8_t level = 0;
    Padding<2> gapAfterLevel;
    uint32_t headCode = 0;
    uint8_t kind = 0;  // row of "husong_type"
    uint8_t stage = 0;
    // Packing leaves kind at 36 and stage at 37, and these three bytes bring timesRobbed to 41.
    // One more gap puts startTime at 44, and nine robber ids end the record at 84.
    Padding<3> unused;
    uint8_t timesRobbed = 0;
    uint8_t timesEncountered = 0;
    Padding<1> gapAfterTimes;
    uint32_t startTime = 0;
    WireArray<uint32_t, kEscortRobbers> robberIds;
};
static_assert(sizeof(HUSONG_tag) == 84);
WIRE_OFFSET(HUSONG_tag, timesRobbed, 41);

// The struct is 2 + 5 x 84 = 422 bytes however many convoys it holds, so check roleId entry by
// entry.
struct [[gnu::packed]] MSG_CG_HUSONG_HUSONGLIST_G2C : Message<MsgCategory::HuSong, 1> {
    HUSONG_tag escorts[kRoadEscorts];
};
static_assert(sizeof(MSG_CG_HUSONG_HUSONGLIST_G2C) == 422);

struct [[gnu::packed]] MSG_CG_HUSONG_CHECK_G2C : Message<MsgCategory::HuSong, 7> {
    uint32_t roleId = 0;
    TeamHeroRecords heroes;
};
static_assert(sizeof(MSG_CG_HUSONG_CHECK_G2C) == 926);

struct [[gnu::packed]] MSG_CG_HUSONG_ROBEND_G2C : Message<MsgCategory::HuSong, 10> {
    uint32_t roleId = 0;
    WireArray<uint32_t, kEscortRobbers> robberIds;
    uint8_t timesRobbed = 0;
    uint8_t timesEncountered = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_ROBEND_G2C) == 44);

struct [[gnu::packed]] MSG_CG_HUSONG_ENMYLIST_G2C : Message<MsgCategory::HuSong, 12> {
    HUSONG_tag escorts[kEscortRobbers];
};
static_assert(sizeof(MSG_CG_HUSONG_ENMYLIST_G2C) == 758);

// The results of building, refreshing the grade and robbing; 0 is success.
enum class EscortBuildResult : uint32_t {
    Built = 0,
    NoneLeftToday = 1,
    AlreadyRunning = 2,
    NoSuchGrade = 3,
    NoDefence = 4
};
enum class EscortRefreshResult : uint32_t { Refreshed = 0, TooFewDiamonds = 1, HighestGrade = 2, AlreadyRunning = 3 };
enum class EscortRobResult : uint32_t {
    Started = 0,
    Gone = 1,
    NoRobberiesLeft = 2,
    RobbedEnough = 3,
    Arrived = 4,
    RobbedByYou = 5,
    OwnConvoy = 6,
};

struct [[gnu::packed]] MSG_CG_HUSONG_CREATE_G2C : Message<MsgCategory::HuSong, 3> {
    // The default is success, as in the refresh and rob replies, so a refusal has to be written in
    // explicitly.
    EscortBuildResult result = EscortBuildResult::Built;
};
static_assert(sizeof(MSG_CG_HUSONG_CREATE_G2C) == 6);

struct [[gnu::packed]] MSG_CG_HUSONG_REFRESHTULVID_G2C : Message<MsgCategory::HuSong, 5> {
    EscortRefreshResult result = EscortRefreshResult::Refreshed;
    uint8_t grade = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_REFRESHTULVID_G2C) == 7);

struct [[gnu::packed]] MSG_CG_HUSONG_ROB_G2C : Message<MsgCategory::HuSong, 9> {
    EscortRobResult result = EscortRobResult::Started;
};
static_assert(sizeof(MSG_CG_HUSONG_ROB_G2C) == 6);

// Gives the same two counts as MSG_CG_HUSONG_ROBEND_G2C without the 36 bytes of robber ids: 8
// bytes instead of 44.
struct [[gnu::packed]] MSG_CG_HUSONG_CHECKSTATE_G2C : Message<MsgCategory::HuSong, 14> {
    uint32_t roleId = 0;
    uint8_t timesRobbed = 0;
    uint8_t timesEncountered = 0;
};
static_assert(sizeof(MSG_CG_HUSONG_CHECKSTATE_G2C) == 8);
