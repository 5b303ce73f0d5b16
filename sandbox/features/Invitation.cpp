// Invitation codes: every role gets a code of its own when it is made, and may once enter the code of the player who
// invited it, for three prizes. A code serves five roles.

#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr size_t kCodeLength = 12;
constexpr uint32_t kUsesPerCode = 5;
constexpr uint32_t kCodeSalt = 0x1A7E5EED;
constexpr std::string_view kCodeCharacters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr std::array<TableReward, 3> kPrizes = {{{ItemId::kDiamond, 100}, {3000002, 5}, {ItemId::kSilver, 20000}}};

struct Invitation {
    static constexpr const char* kName = "invitation";
    std::string code;
    bool entered = false;  // the role has entered another's code
    uint32_t uses = 0;     // roles that have entered its own
    void fields(auto& field) {
        field("code", code);
        field("entered", entered);
        field("uses", uses);
    }
};

Role* ownerOf(World& world, std::string_view code) {
    for (Role* role : world.roles()) {
        if (role->state<Invitation>().code == code) return role;
    }
    return nullptr;
}

// Drawn from a stream of the role's own, so that the world's stays as it was.
void giveCode(Role& role, const RoleCreated&) {
    engine::Random random(role.id ^ kCodeSalt);
    std::string code;
    do {
        code.clear();
        for (size_t i = 0; i < kCodeLength; ++i)
            code += kCodeCharacters[random.below(static_cast<uint32_t>(kCodeCharacters.size()))];
    } while (ownerOf(role.world, code));
    role.state<Invitation>().code = code;
}

void tellCode(Role& role, const MSG_CG_CHAR_INVATIONCODECHECK_C2G&) {
    MSG_CG_CHAR_INVATIONCODECHECK_G2C reply;
    if (!role.world.settings.invitationsOpen) {
        reply.result = InvitationCheckResult::Unavailable;
        return role.send(reply);
    }
    reply.code = role.state<Invitation>().code;
    for (size_t i = 0; i < kPrizes.size(); ++i) {
        reply.itemIds.set(i, kPrizes[i].itemId);
        reply.itemCounts.set(i, kPrizes[i].count);
    }
    role.send(reply);
}

InvitationResult enterCode(Role& role, std::string_view code) {
    Invitation& own = role.state<Invitation>();
    if (code == own.code) return InvitationResult::Own;
    if (own.entered) return InvitationResult::AlreadyEntered;
    Role* owner = code.size() == kCodeLength ? ownerOf(role.world, code) : nullptr;
    if (!owner) return InvitationResult::Unknown;
    Invitation& theirs = owner->state<Invitation>();
    if (theirs.uses >= kUsesPerCode) return InvitationResult::UsedUp;
    ++theirs.uses;
    own.entered = true;
    role.grant(kPrizes);
    return InvitationResult::Accepted;
}

// The prizes are pushed before the reply.
void acceptCode(Role& role, const MSG_CG_CHAR_INVATIONCODEINPUT_C2G& request) {
    MSG_CG_CHAR_INVATIONCODEINPUT_G2C reply;
    reply.result =
        role.world.settings.invitationsOpen ? enterCode(role, request.code.view()) : InvitationResult::Unknown;
    role.send(reply);
}

const Feature feature([](Registry& on) {
    on.event(giveCode);
    on.request(tellCode);
    on.request(acceptCode);
});

}  // namespace
}  // namespace sandbox
