#pragma once

#include <cstdint>

enum class TEAM_TYPE : uint32_t;

// The line-up of one kind, with the title bar hidden.
bool OpenTeamInfoView(TEAM_TYPE team);
