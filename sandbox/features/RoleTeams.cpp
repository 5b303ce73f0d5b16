// Any role's defence line-up, for whoever asks: a faction's member list, the mirror's ranking.

#include "Model/Protocol/Faction.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Answers a request for a role's Defence line-up with one hero record per slot. An unknown member
// id gets an error result, while a role without such a line-up gets a reply whose heroes are left
// at their defaults.
constexpr uint32_t kNoSuchRole = 1;

void sendLineUp(Role& role, const MSG_CG_FACTION_MEMBERTEAMINFO_C2G& request) {
    MSG_CG_FACTION_MEMBERTEAMINFO_G2C reply{.memberId = request.memberId};
    Role* other = role.world.findRole(request.memberId);
    if (!other) {
        reply.result = kNoSuchRole;
        return role.send(reply);
    }
    const auto found = other->lineUps.find(TEAM_TYPE::Defence);
    if (found != other->lineUps.end()) {
        for (size_t slot = 0; slot < kTeamSize; ++slot) {
            const uint32_t heroId = found->second[slot];
            // A slot without a known hero is skipped, not closed up, so later heroes keep their
            // slot numbers.
            if (const HeroState* hero = other->findHero(heroId)) {
                reply.heroes[slot] = ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero->record(heroId));
                reply.heroes[slot].nwkHP = HeroState::kNoClimbHp;
                reply.heroes[slot].nwkAnger = 0;
            }
        }
    }
    role.send(reply);
}

const Feature feature([](Registry& on) { on.request(sendLineUp); });

}  // namespace
}  // namespace sandbox
