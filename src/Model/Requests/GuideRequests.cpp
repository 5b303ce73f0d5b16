/*
 * Reports a finished or skipped guide step, or asks for a guide's reset. The guide type is cast to
 * one byte, so its values must stay below 256.
 */
#include "Model/Protocol/Guide.h"
#include "Model/Requests/Sending.h"

void PackSend::SendGuideStepFinish(eNEWBIE_GUIDE_TYPE guideType, uint8_t step, bool skipped) {
    SendToGame(MSG_CG_NEWBIE_GUIDE_FINISH_STEP_C2G{
        .guideType = static_cast<uint8_t>(guideType), .step = step, .skipped = skipped});
}

void PackSend::SendGuideReset(eNEWBIE_GUIDE_TYPE guideType) {
    SendToGame(MSG_CG_NEWBIE_GUIDE_RESET_C2G{.guideType = static_cast<uint8_t>(guideType)});
}
