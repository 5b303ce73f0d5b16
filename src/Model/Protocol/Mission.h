#pragma once

#include "Model/Protocol/Message.h"
#include "Model/Protocol/RoleRecords.h"

struct [[gnu::packed]] MSG_CG_MISSION_COMMIT_C2G : Message<MsgCategory::Mission, 5> {
    uint16_t missionId = 0;
};
static_assert(sizeof(MSG_CG_MISSION_COMMIT_C2G) == 4);

// A task that is new, or whose whole record changes.
struct [[gnu::packed]] MSG_CG_MISSION_ADD_G2C : Message<MsgCategory::Mission, 0> {
    _tagCLIENT_MISSION_INFO_PACKET mission;
};
static_assert(sizeof(MSG_CG_MISSION_ADD_G2C) == 11);

struct [[gnu::packed]] MSG_CG_MISSION_COMPLETED_G2C : Message<MsgCategory::Mission, 1> {
    _tagCLIENT_MISSION_INFO_PACKET mission;
};
static_assert(sizeof(MSG_CG_MISSION_COMPLETED_G2C) == 11);

struct [[gnu::packed]] MSG_CG_MISSION_UPDATE_TARGET_G2C : Message<MsgCategory::Mission, 2> {
    uint16_t missionId = 0;
    uint8_t target = 0;  // which of the task's targets; tasks have one
    uint16_t progress = 0;
};
static_assert(sizeof(MSG_CG_MISSION_UPDATE_TARGET_G2C) == 7);

struct [[gnu::packed]] MSG_CG_MISSION_STATUS_G2C_CMD : Message<MsgCategory::Mission, 3> {
    uint16_t missionId = 0;
    uint8_t status = 0;  // an eMISSION_STATUS_TYPE
};
static_assert(sizeof(MSG_CG_MISSION_STATUS_G2C_CMD) == 5);

struct [[gnu::packed]] MSG_CG_MISSION_DELETE_G2C_CMD : Message<MsgCategory::Mission, 4> {
    uint16_t missionId = 0;
};
static_assert(sizeof(MSG_CG_MISSION_DELETE_G2C_CMD) == 4);

enum class MissionCommitResult : uint8_t { Kept = 0, Removed = 1 };
// For analytics: what kind of task was handed in.
enum class MissionReportKind : uint8_t { Other = 0, Daily = 2 };

// Any result but Removed keeps the task, handed in. The reward has come as pushes.
struct [[gnu::packed]] MSG_CG_MISSION_COMMIT_G2C : Message<MsgCategory::Mission, 6> {
    static constexpr size_t kMinSize = 5;  // without the report kind

    uint16_t missionId = 0;
    MissionCommitResult result = MissionCommitResult::Kept;
    Padding<8> unused;
    MissionReportKind reportKind = MissionReportKind::Other;
};
static_assert(sizeof(MSG_CG_MISSION_COMMIT_G2C) == 14);
WIRE_OFFSET(MSG_CG_MISSION_COMMIT_G2C, reportKind, 13);

struct [[gnu::packed]] MSG_CG_MISSION_ACCEPT_G2C : Message<MsgCategory::Mission, 9> {
    uint16_t missionId = 0;
};
static_assert(sizeof(MSG_CG_MISSION_ACCEPT_G2C) == 4);

struct [[gnu::packed]] MSG_CG_MISSION_ABANDON_G2C : Message<MsgCategory::Mission, 12> {
    uint16_t missionId = 0;
};
static_assert(sizeof(MSG_CG_MISSION_ABANDON_G2C) == 4);

struct [[gnu::packed]] MSG_CG_MISSION_CLASSFILY_DELETE_G2C_CMD : Message<MsgCategory::Mission, 20> {
    uint8_t classify = 0;  // an eMISSION_CLASSIFY_TYPE
};
static_assert(sizeof(MSG_CG_MISSION_CLASSFILY_DELETE_G2C_CMD) == 3);

struct [[gnu::packed]] MSG_CG_MISSION_PRIZE_G2C_CMD : Message<MsgCategory::Mission, 21> {
    uint32_t prizeId = 0;  // a currency, an item or a hero
    uint32_t count = 0;
};
static_assert(sizeof(MSG_CG_MISSION_PRIZE_G2C_CMD) == 10);
