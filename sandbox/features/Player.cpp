// The role's name and head, and what others see of it.

#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr uint32_t kRenamePrices[] = {0, 100, 500};
constexpr uint32_t kLaterRenamePrice = 2500;
constexpr uint8_t kAlwaysOffered = 1;
constexpr uint8_t kUnlockedByHero = 0;
constexpr uint32_t kUnlockingQuality = 7;

void rename(Role& role, const MSG_CG_CHAR_CHANGE_NAME_C2G& request) {
    MSG_CG_CHAR_CHANGE_NAME_G2C reply;
    const std::string name = request.name.str();
    const Role* holder = role.world.findRoleByName(name);
    uint8_t& renames = role.value(eOTHERSTATE_TYPE::Renames);
    const uint32_t price = renames < std::size(kRenamePrices) ? kRenamePrices[renames] : kLaterRenamePrice;
    if (name.empty() || (holder && holder != &role)) {
        reply.result = RenameResult::NameTaken;
    } else if (!role.spend(ItemId::kDiamond, price)) {
        reply.result = RenameResult::NotEnoughTokens;
    } else {
        role.name = name;
        if (renames < UINT8_MAX) ++renames;
        reply.name = name;
    }
    role.send(reply);
}

bool offersHead(Role& role, uint32_t headCode) {
    for (const _tagRES_ROLEHEAD& row : role.tables().player_heads()) {
        if (row.headCode != headCode) continue;
        if (row.kind == kAlwaysOffered) return true;
        const HeroState* hero = row.kind == kUnlockedByHero ? role.findHero(headCode) : nullptr;
        if (hero && hero->quality >= kUnlockingQuality) return true;
    }
    return false;
}

// A head that is not offered leaves the old one, which the reply then repeats.
void changeHead(Role& role, const MSG_CG_CHAR_CHANGE_HEADCODE_C2G& request) {
    if (offersHead(role, request.headCode)) role.head = request.headCode;
    MSG_CG_CHAR_CHANGE_HEADCODE_G2C reply;
    reply.headCode = role.head;
    role.send(reply);
}

// What another player's card shows: the level, the VIP level and the power of the line-up that others meet. A role
// that does not exist reads as zeros.
void describe(Role& role, const MSG_CG_CHAR_CURDETAILINFO_C2G& request) {
    MSG_CG_CHAR_CURDETAILINFO_G2C reply;
    reply.targetId = request.targetId;
    if (Role* target = role.world.findRole(request.targetId)) {
        reply.level = target->level;
        reply.vipLevel = static_cast<uint8_t>(target->vipLevel());
        reply.fightPower = target->lineUpPower(TEAM_TYPE::Defence);
        reply.bestPlace = target->value(eUSERWORDVAL_TYPE::BestArenaPlace);
    }
    role.send(reply);
}

const Feature feature([](Registry& on) {
    on.request(rename);
    on.request(changeHead);
    on.request(describe);
});

}  // namespace
}  // namespace sandbox
