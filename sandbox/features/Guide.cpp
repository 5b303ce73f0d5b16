// The newbie guide's progress, and the first hero that it hands out.

#include "Model/Protocol/Guide.h"
#include "Model/Protocol/RoleReplies.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Records how far a role is in each guide, as the step after the last one finished, and hands out
// the first hero: at creation if new roles are not guided, otherwise once the opening guide is
// past step 13. Restarting a guide cannot yield a second hero, as giveFirstHero looks for it
// first.
constexpr uint8_t kLastGuideType = 20;
constexpr uint8_t kOpeningGuide = 0;
constexpr uint8_t kFirstHeroStep = 13;
constexpr uint32_t kFirstHero = 212000;

void giveFirstHero(Role& role) {
    if (role.findHero(kFirstHero)) return;
    role.grant(kFirstHero);
    // An attack line-up that already exists is kept.
    role.lineUps.try_emplace(TEAM_TYPE::Attack, LineUp{kFirstHero});
}

void startGuide(Role& role, const RoleCreated&) {
    if (!role.world.settings.guideNewRoles) {
        role.finishGuide();
        giveFirstHero(role);
    }
}

void finishStep(Role& role, const MSG_CG_NEWBIE_GUIDE_FINISH_STEP_C2G& request) {
    if (request.guideType > kLastGuideType) return;
    // Progress only moves forward here: at 8, a report of step 5 changes nothing and step 8 makes
    // it 9. The reply is sent either way.
    if (request.step >= role.guideProgress(request.guideType) && request.step < Role::kGuideFinished) {
        role.setGuideProgress(request.guideType, request.step + 1);
    }
    MSG_CG_NEWBIE_GUIDE_FINISH_STEP_G2C reply;
    reply.guideType = request.guideType;
    reply.step = request.step;
    reply.skipped = request.skipped;
    role.send(reply);
    if (role.guideProgress(kOpeningGuide) > kFirstHeroStep) giveFirstHero(role);
}

void restartGuide(Role& role, const MSG_CG_NEWBIE_GUIDE_RESET_C2G& request) {
    if (request.guideType <= kLastGuideType) role.setGuideProgress(request.guideType, 0);
}

const Feature feature([](Registry& on) {
    on.event(startGuide);
    on.request(finishStep);
    on.request(restartGuide);
});

}  // namespace
}  // namespace sandbox
