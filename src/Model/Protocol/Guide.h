/*
 * Lays out two packed guide requests, a finished step and a reset, each naming its guide type
 * after the two-byte head.
 */
#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_NEWBIE_GUIDE_FINISH_STEP_C2G : Message<MsgCategory::Newbie, 0> {
    uint8_t guideType = 0;
    uint8_t step = 0;
    uint8_t skipped = 0;
};
static_assert(sizeof(MSG_CG_NEWBIE_GUIDE_FINISH_STEP_C2G) == 5);

struct [[gnu::packed]] MSG_CG_NEWBIE_GUIDE_RESET_C2G : Message<MsgCategory::Newbie, 2> {
    uint8_t guideType = 0;
};
static_assert(sizeof(MSG_CG_NEWBIE_GUIDE_RESET_C2G) == 3);
