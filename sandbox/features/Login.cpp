// The login server: the server list, the version check and accounts.

#include <sodium/randombytes.h>

#include "Model/Protocol/Login.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Length of the code that newPermitCode builds and that admit hands to the client.
constexpr size_t kPermitLength = 8;
// No name that a client chooses may start so.
constexpr std::string_view kGuestPrefix = "guest:";

// Asked wherever a client's own text can become a new account name: in registerAccount and
// logInThroughSdk. It keeps those names apart from the ones logInAsGuest builds, so "guest:abc" is
// refused here and can only come from a device id of "abc".
bool isAllowedName(std::string_view account) {
    return !account.empty() && !account.starts_with(kGuestPrefix);
}

// Adds one zero byte after the message, which reads as an empty zero-terminated text. It serves
// messages that end in a text for which the sandbox has nothing to say.
template <WireMessage T>
void sendWithEmptyText(Connection& line, const T& message) {
    line.send(MessageBuilder(message).Append('\0').Bytes());
}

void sendConstants(World& world, Connection& line) {
    MSG_CL_EXPLORE_CFGINFO_L2C message;
    message.values.assign(world.settings.constants);
    line.send(message);
}

// One entry for each configured server, in the order of the settings. A server counts as open in
// every status but Maintenance, the same test by which admit turns a login away.
std::vector<_tagCLIENT_SERVER_STATUS_PACKET> statuses(const World& world) {
    std::vector<_tagCLIENT_SERVER_STATUS_PACKET> all;
    all.reserve(world.settings.servers.size());
    for (const GameServer& server : world.settings.servers) {
        all.push_back({server.serial, server.status != ServerStatus::Maintenance});
    }
    return all;
}

void listServers(World& world, Connection& line, const MSG_CL_EXPLORE_SERVERLIST_C2L&) {
    std::vector<ServerListEntry> entries;
    entries.reserve(world.settings.servers.size());
    for (const GameServer& server : world.settings.servers) {
        // Filled by position: the serial goes into the first two fields and the fourth stays
        // empty, so the order here must follow the fields of ServerListEntry.
        entries.push_back({server.serial, server.serial, server.name, {}, static_cast<uint32_t>(server.status)});
    }
    line.sendList(MSG_CL_EXPLORE_SERVERLIST_L2C(), entries);
    MSG_CL_EXPLORE_SERVERLISTOVER_L2C end;
    end.channelId = world.settings.channelId;
    sendWithEmptyText(line, end);  // no payment call-back: the sandbox grants recharges itself
}

// Answers one request with four messages: the switches, the constants, the server statuses and the
// verdict on the version.
void checkVersion(World& world, Connection& line, const MSG_CL_EXPLORE_VERSION_C2L& request) {
    MSG_CL_EXPLORE_SWITCH_L2C switches;
    switches.payOpen = world.settings.payOpen;
    line.send(switches);
    sendConstants(world, line);
    line.sendList(MSG_CL_EXPLORE_STATUS_L2C_CMD(), statuses(world));
    // A copy, so that the download answer for one outdated client does not change the settings for
    // the next.
    MSG_CL_EXPLORE_VERSION_L2C reply = world.settings.versionReply;
    // Only an older client is sent to the package. With a package of version 7, a client at 6 gets
    // DownloadResources and the url, while one at 7 or 8 gets the configured reply unchanged.
    if (const ResourcePackage& package = world.settings.newestPackage; request.resourceVersion < package.version) {
        reply.result = VersionResult::DownloadResources;
        reply.text = package.url;
    }
    // Last, since the client hangs up on it.
    line.send(reply);
}

void reportStatus(World& world, Connection& line, const MSG_CL_EXPLORE_STATUS_C2L&) {
    line.sendList(MSG_CL_EXPLORE_STATUS_L2C(), statuses(world));
}

void registerAccount(World& world, Connection& line, const MSG_CL_ACCOUNT_REGISTER_C2L& request) {
    const std::string name = request.account.str();
    // A forbidden name and a name already taken get the same refusal, and nothing is stored for
    // either.
    if (!isAllowedName(name) || world.database.findAccount(name)) return line.send(MSG_CL_ACCOUNT_REGISTER_ERO());
    world.database.addAccount(name, request.password.str());
    MSG_CL_ACCOUNT_REGISTER_L2C reply;
    reply.success = true;
    reply.account = request.account;
    reply.password = request.password;
    line.send(reply);
}

void sendResult(Connection& line, LoginResult result) {
    MSG_CL_ACCOUNT_LOGIN_ERO reply;
    reply.result = result;
    line.send(reply);
}

// The account's id; 0, with the refusal sent, when the name or the password is wrong.
uint32_t authenticate(World& world, Connection& line, const std::string& name, const std::string& password) {
    const auto account = world.database.findAccount(name);
    if (account && Database::passwordMatches(*account, password)) return account->id;
    // Reached only on failure, so a found account means that the password was wrong. Callers read
    // the 0 that follows as "already answered" and must send nothing more; this holds as long as
    // no account has the id 0.
    sendResult(line, account ? LoginResult::WrongPassword : LoginResult::NoSuchAccount);
    return 0;
}

// Draws each character on its own from the 62 letters and digits. randombytes_uniform makes every
// index equally likely, which the plain remainder of a random number would not.
std::string newPermitCode() {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string code;
    while (code.size() < kPermitLength) code += kLetters[randombytes_uniform(kLetters.size())];
    return code;
}

// The common end of the three ways to log in; the caller has already settled which account it is.
// It leaves a permit in the world and tells the client the code and where to connect.
void admit(World& world, Connection& line, uint32_t accountId, uint16_t serial) {
    const auto server = std::ranges::find(world.settings.servers, serial, &GameServer::serial);
    // An unknown serial is answered like a server in maintenance. The test comes before the permit
    // is written, so a refused login leaves an earlier permit as it was.
    if (server == world.settings.servers.end() || server->status == ServerStatus::Maintenance) {
        return sendWithEmptyText(line, MSG_CL_ACCOUNT_SERVERMAINTAIN_L2C());
    }
    // Permits are kept by account id, so a new login replaces the account's earlier code. The
    // reference is to the stored entry, so the reply below carries exactly the code that was kept.
    const World::Permit& permit = world.permits[accountId] = {newPermitCode(), serial};
    MSG_CL_ACCOUNT_LOGIN_L2C reply;
    // The loopback address: the client must run on the same machine as the sandbox. Whichever
    // server was chosen, the port is the same, and only the serial in the permit tells them apart.
    reply.gameServerAddress = "127.0.0.1";
    reply.gameServerPort = world.gamePort;
    reply.accountId = accountId;
    reply.permitCode = permit.code;
    line.send(reply);
}

// Only tests the name and the password; no permit is made. Success travels in the same message as
// a refusal, with Accepted as its result.
void checkAccount(World& world, Connection& line, const MSG_CL_ACCOUNT_CHECK_C2L& request) {
    if (authenticate(world, line, request.account.str(), request.password.str())) {
        sendResult(line, LoginResult::Accepted);
    }
}

void logIn(World& world, Connection& line, const MSG_CL_ACCOUNT_LOGIN_C2L& request) {
    const uint32_t accountId = authenticate(world, line, request.account.str(), request.password.str());
    if (accountId) admit(world, line, accountId, request.serial);
}

// There is no channel here to vouch for the token, so the first login makes the account and later ones must match it.
void logInThroughSdk(World& world, Connection& line, const MSG_CL_SDK_ACCOUNT_LOGIN_C2L& request) {
    const std::string name = request.account.str();
    const std::string password = request.password.str();
    const auto account = world.database.findAccount(name);
    if (!isAllowedName(name) || (account && !Database::passwordMatches(*account, password))) {
        return line.send(MSG_CL_SDK_ACCOUNT_LOGIN_ERO());
    }
    // The account is made before admit looks at the server, so it exists afterwards even when that
    // server turns out to be in maintenance.
    admit(world, line, account ? account->id : world.database.addAccount(name, password), request.serial);
}

void logInAsGuest(World& world, Connection& line, const MSG_CL_GUEST_LOGIN_C2L& request) {
    // The device id is all that identifies a guest. Without this test, every client that sends
    // none would share the one account named "guest:".
    if (request.deviceId.empty()) return line.send(MSG_CL_GUEST_LOGIN_ERO());
    const std::string name = std::string(kGuestPrefix) + request.deviceId.str();
    const auto account = world.database.findAccount(name);
    admit(world, line, account ? account->id : world.database.addAccount(name, std::nullopt), request.serial);
}

const Feature feature([](Registry& on) {
    on.login(listServers);
    on.login(checkVersion);
    on.login(reportStatus);
    on.login(registerAccount);
    on.login(checkAccount);
    on.login(logIn);
    on.login(logInThroughSdk);
    on.login(logInAsGuest);
    // Registered so that the message has a handler, though it needs no answer. The plus turns the
    // lambda into a plain function pointer, the same kind of argument as the named functions
    // above.
    on.login(+[](World&, Connection&, const MSG_CL_ACCOUNT_SWITCH_C2L&) {});
});

}  // namespace
}  // namespace sandbox
