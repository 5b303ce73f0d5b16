#pragma once

#include <cstdint>

namespace HandlerFromGS_Faction {
// The floating tip of a faction refusal code.
void FactionErrorFloatMsgTips(uint32_t code);
}  // namespace HandlerFromGS_Faction
