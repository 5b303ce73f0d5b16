#pragma once

#include <cstdint>

namespace sandbox {

class Role;

// Gives the arena battle that the role has just ended a report id, and asks its client for the record.
// TODO(wiring): list the id in the arena's reports
uint32_t openReplay(Role& role);

}  // namespace sandbox
