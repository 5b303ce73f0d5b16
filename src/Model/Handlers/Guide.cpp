/*
 * Passes the server's two replies about the beginner's guide on to NewbieGuide, which holds the
 * state: a finished step matters here only when it was skipped, and the animation of the first
 * hero ends the current step whatever its reply holds.
 */
#include "Model/Protocol/RoleReplies.h"
#include "Network/PacketHandler.h"
#include "View/Guide/NewbieGuide.h"

namespace HandlerFromGameServer {
namespace {

void OnCG_NEWBIE_GUIDE_FINISH_STEP_G2C(const Received<MSG_CG_NEWBIE_GUIDE_FINISH_STEP_G2C>& reply) {
    if (reply->skipped)
        NewbieGuide::singleton()->OnSkippingGuideFinished(static_cast<eNEWBIE_GUIDE_TYPE>(reply->guideType));
}

void OnCG_NEWBIE_OBTAINHEROANI_G2C(const Received<MSG_CG_NEWBIE_OBTAINHEROANI_G2C>&) {
    NewbieGuide::singleton()->FinishCurrentGuideStep(GSN_EARLY_GOT_FIRST_HERO);
}

const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_NEWBIE_GUIDE_FINISH_STEP_G2C, OnCG_NEWBIE_OBTAINHEROANI_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
