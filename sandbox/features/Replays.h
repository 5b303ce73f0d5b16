#pragma once

#include <cstdint>

namespace sandbox {

class Role;
class World;

// Gives the arena battle that the role has just ended a report id, lists it in both sides' arena reports, and asks
// the client for the record.
uint32_t openReplay(Role& role);

// Whether the whole record of that battle has been uploaded.
bool replayIsComplete(World& world, uint32_t reportId);

}  // namespace sandbox
