// From the game server's handshake into the world.

#include "Model/Protocol/Login.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr uint32_t kStartingSilver = 10000;
constexpr uint32_t kStartingDiamonds = 100;

_tagCLIENT_CHARACTER_PART_PACKET character(const Role& role) {
    return {role.id, role.name};
}

void sendHandshakeCode(Connection& line, HandshakeCode code) {
    MSG_CG_CONNECT_ENTERSERVER_ERO reply;
    reply.code = code;
    line.send(reply);
}

// A line gets its account only here, from a permit whose code matches. The answer is one of three:
// a refusal, a resumed role, or the list of roles to enter with.
void shakeHands(World& world, Connection& line, const MSG_CG_CONNECT_ENTERSERVER_C2G& request) {
    if (line.role) line.role->detach();
    // Cleared before the permit is checked, so after a refused handshake createRole finds no
    // account on the line and turns it down.
    line.accountId = 0;
    const auto found = world.permits.find(+request.accountId);
    if (found == world.permits.end() || found->second.code != request.permitCode.view()) {
        return sendHandshakeCode(line, HandshakeCode::LogInAgain);
    }
    // The permit names the server: this request's serial is 0 when the player never chose one.
    const World::Permit& permit = found->second;
    line.accountId = request.accountId;
    line.server = permit.server;
    Role* role = world.findRoleOfAccount(line.accountId, line.server);
    // enterWorld sets inWorld, so a line that comes back under the same permit gets its role again
    // without choosing it.
    if (permit.inWorld && role) {
        role->catchUp();
        role->attach(line);
        sendHandshakeCode(line, HandshakeCode::Resumed);
        return role->sendKept();
    }
    // Without a resume, the account's roles on all servers are kicked out, this one included.
    for (Role* other : world.roles()) {
        if (other->accountId == line.accountId) other->kickOut();
    }
    std::vector<_tagCLIENT_CHARACTER_PART_PACKET> roles;
    // The list holds one entry, or none when the account has yet to create a role on this server.
    if (role) roles.push_back(character(*role));
    line.sendList(MSG_CG_CONNECT_ENTERSERVER_G2C(), roles);
}

void createRole(World& world, Connection& line, const MSG_CG_CHAR_CREATE_C2G& request) {
    // One role for each account and server.
    if (!line.accountId || request.name.empty() || world.findRoleOfAccount(line.accountId, line.server)) {
        return line.send(MSG_CG_CHAR_CREATE_ERO());
    }
    // A name that is too long is cut to kMaxNameBytes, not refused.
    const Role& role = world.createRole(line.accountId, line.server, request.name.str().substr(0, Role::kMaxNameBytes));
    line.send(MessageBuilder(MSG_CG_CHAR_CREATE_G2C()).Append(character(role)).Bytes());
}

void enterWorld(World& world, Connection& line, const MSG_CG_CHAR_ENTERSERVER_C2G& request) {
    Role* role = world.findRoleOfAccount(line.accountId, line.server);
    // The role is found by the line's own account and server; the requested id must only agree
    // with it.
    if (!role || role->id != request.roleId) return line.send(MSG_CG_CHAR_ENTERSERVER_ERO());
    // Looked up first because operator[] would add an empty permit for an account that has none.
    if (world.permits.contains(line.accountId)) world.permits[line.accountId].inWorld = true;
    role->enter(line);
}

void giveStartingPurse(Role& role, const RoleCreated&) {
    role.grant(ItemId::kSilver, kStartingSilver);
    role.grant(ItemId::kDiamond, kStartingDiamonds);
}

const Feature feature([](Registry& on) {
    on.lobby(shakeHands);
    on.lobby(createRole);
    on.lobby(enterWorld);
    // Both messages are accepted and change nothing. The plus turns the lambda into a plain
    // function pointer, like the named handlers.
    on.lobby(+[](World&, Connection&, const MSG_CG_CONNECT_BACKGROUND_C2G&) {});
    on.lobby(+[](World&, Connection&, const MSG_CG_CONNECT_FOREGROUND_C2G&) {});
    on.event(giveStartingPurse);
});

}  // namespace
}  // namespace sandbox
