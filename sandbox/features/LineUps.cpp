#include "Model/Protocol/Hero.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Keeps each of the role's own heroes once, in the order given. The reply only says that the request arrived.
void editLineUp(Role& role, const MSG_CG_TEAM_EDIT_C2G& request) {
    role.send(MSG_CG_TEAM_EDIT_G2C());
    const auto type = static_cast<TEAM_TYPE>(request.teamType);
    if (type > TEAM_TYPE::ArenaMirror) return;
    LineUp lineUp{};
    size_t filled = 0;
    for (const uint32_t heroId : request.heroIds) {
        if (role.findHero(heroId) && std::ranges::count(lineUp, heroId) == 0) lineUp[filled++] = heroId;
    }
    role.lineUps[type] = lineUp;
}

const Feature feature([](Registry& on) { on.request(editLineUp); });

}  // namespace
}  // namespace sandbox
