#pragma once

#include "Model/Protocol/Message.h"

struct [[gnu::packed]] MSG_CG_MISSION_COMMIT_C2G : Message<MsgCategory::Mission, 5> {
    uint16_t missionId = 0;
};
static_assert(sizeof(MSG_CG_MISSION_COMMIT_C2G) == 4);
