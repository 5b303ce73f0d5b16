#pragma once

// What the login server sends.

#include "Model/Protocol/Message.h"
#include "Model/Protocol/RoleRecords.h"
#include "Model/Protocol/ServerConstants.h"

struct [[gnu::packed]] MSG_CL_ACCOUNT_LOGIN_L2C : Message<MsgCategory::Account, 1> {
    static constexpr size_t kMinSize = 24;

    FixedText<16> gameServerAddress;
    uint16_t gameServerPort = 0;
    uint32_t accountId = 0;
    FixedText<9> permitCode;
};
static_assert(sizeof(MSG_CL_ACCOUNT_LOGIN_L2C) == 33);
WIRE_OFFSET(MSG_CL_ACCOUNT_LOGIN_L2C, accountId, 20);

enum class LoginResult : uint32_t {
    Accepted = 0,  // the answer to an account check
    Failed = 1,
    NoSuchAccount = 2,
    WrongPassword = 3,
    Banned = 4,
    ServerFull = 5,
};

struct [[gnu::packed]] MSG_CL_ACCOUNT_LOGIN_ERO : Message<MsgCategory::Account, 2> {
    static constexpr size_t kMaxSize = 775;

    LoginResult result = LoginResult::Accepted;
    Padding<769> unused;
};
static_assert(sizeof(MSG_CL_ACCOUNT_LOGIN_ERO) == 775);

struct [[gnu::packed]] MSG_CL_ACCOUNT_REGISTER_L2C : Message<MsgCategory::Account, 7> {
    Padding<4> unused;
    uint8_t success = 0;
    FixedText<65> account;
    FixedText<65> password;
};
static_assert(sizeof(MSG_CL_ACCOUNT_REGISTER_L2C) == 137);
WIRE_OFFSET(MSG_CL_ACCOUNT_REGISTER_L2C, account, 7);

enum class RegisterResult : uint32_t { NameUnavailable = 1 };

struct [[gnu::packed]] MSG_CL_ACCOUNT_REGISTER_ERO : Message<MsgCategory::Account, 8> {
    RegisterResult result = RegisterResult::NameUnavailable;
};
static_assert(sizeof(MSG_CL_ACCOUNT_REGISTER_ERO) == 6);

// The notice text follows; it may be empty.
struct [[gnu::packed]] MSG_CL_ACCOUNT_SERVERMAINTAIN_L2C : Message<MsgCategory::Account, 14> {};

enum class SdkLoginResult : uint32_t { LogOut = 0, LogInAgain = 1 };

struct [[gnu::packed]] MSG_CL_SDK_ACCOUNT_LOGIN_ERO : Message<MsgCategory::Account, 17> {
    SdkLoginResult result = SdkLoginResult::LogOut;
};
static_assert(sizeof(MSG_CL_SDK_ACCOUNT_LOGIN_ERO) == 6);

// A text follows: the account, an underscore and more.
struct [[gnu::packed]] MSG_CL_SDK_ACCOUNT_LOGIN_QIHU_USERNAME : Message<MsgCategory::Account, 18> {};

struct [[gnu::packed]] MSG_CL_SDK_ACCOUNT_IS_EXIST_DB_L2C : Message<MsgCategory::Account, 19> {
    uint8_t exists = 0;
};
static_assert(sizeof(MSG_CL_SDK_ACCOUNT_IS_EXIST_DB_L2C) == 3);

struct [[gnu::packed]] MSG_CL_GUEST_LOGIN_ERO : Message<MsgCategory::GuestLogin, 3> {};

enum class VersionResult : uint8_t { UpToDate = 0, ForcedUpdate = 1, UpdateReminder = 2, DownloadResources = 3 };

struct [[gnu::packed]] MSG_CL_EXPLORE_VERSION_L2C : Message<MsgCategory::Explore, 1> {
    static constexpr size_t kMinSize = 4;

    VersionResult result = VersionResult::UpToDate;
    uint8_t chargeRate = 100;
    FixedText<180> text;
};
static_assert(sizeof(MSG_CL_EXPLORE_VERSION_L2C) == 184);

struct [[gnu::packed]] MSG_CL_EXPLORE_VERSION_ERO : Message<MsgCategory::Explore, 2> {};

struct [[gnu::packed]] MSG_CL_EXPLORE_STATUS_L2C : Message<MsgCategory::Explore, 4> {
    uint8_t count = 0;  // _tagCLIENT_SERVER_STATUS_PACKET records follow
};
static_assert(sizeof(MSG_CL_EXPLORE_STATUS_L2C) == 3);
WIRE_RECORDS(MSG_CL_EXPLORE_STATUS_L2C, count, _tagCLIENT_SERVER_STATUS_PACKET);

struct [[gnu::packed]] MSG_CL_EXPLORE_STATUS_L2C_CMD : Message<MsgCategory::Explore, 5> {
    uint8_t count = 0;  // _tagCLIENT_SERVER_STATUS_PACKET records follow
};
static_assert(sizeof(MSG_CL_EXPLORE_STATUS_L2C_CMD) == 3);
WIRE_RECORDS(MSG_CL_EXPLORE_STATUS_L2C_CMD, count, _tagCLIENT_SERVER_STATUS_PACKET);

struct [[gnu::packed]] MSG_CL_EXPLORE_STATUS_ERO : Message<MsgCategory::Explore, 6> {};

struct [[gnu::packed]] MSG_CL_EXPLORE_SWITCH_L2C : Message<MsgCategory::Explore, 9> {
    uint32_t payOpen = 0;
};
static_assert(sizeof(MSG_CL_EXPLORE_SWITCH_L2C) == 6);

struct [[gnu::packed]] MSG_CL_EXPLORE_CFGINFO_L2C : Message<MsgCategory::Explore, 10> {
    WireArray<uint32_t, kConstCount> values;
};
static_assert(sizeof(MSG_CL_EXPLORE_CFGINFO_L2C) == 402);

struct [[gnu::packed]] ServerListEntry {
    uint32_t serial = 0;
    uint32_t zone = 0;
    FixedText<16> name;
    WireArray<uint32_t, 2> noticeNumbers;
    uint32_t statusMessageId = 0;
};
static_assert(sizeof(ServerListEntry) == 36);

struct [[gnu::packed]] MSG_CL_EXPLORE_SERVERLIST_L2C : Message<MsgCategory::Explore, 12> {
    uint32_t count = 0;  // ServerListEntry records follow
};
static_assert(sizeof(MSG_CL_EXPLORE_SERVERLIST_L2C) == 6);
WIRE_RECORDS(MSG_CL_EXPLORE_SERVERLIST_L2C, count, ServerListEntry);

struct [[gnu::packed]] MSG_CL_EXPLORE_SERVERLISTOVER_L2C : Message<MsgCategory::Explore, 13> {
    uint16_t channelId = 0;  // the payment callback address follows, as text
};
static_assert(sizeof(MSG_CL_EXPLORE_SERVERLISTOVER_L2C) == 4);
