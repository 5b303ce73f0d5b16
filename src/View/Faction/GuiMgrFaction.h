#pragma once

#include <cstddef>
#include <cstdint>

#include "Model/Protocol/FactionRecords.h"

// The faction's openings that take steps of their own.

// Whether the role's level opens the faction; if not, the tip says at which level it does.
bool FactionLevelReached();
// The town's faction building: the player's faction page, or the list of factions to join.
void EnterFactionBuilding();
// The page of the player's own faction, unless one is open; it then asks for the faction's news.
void OpenFactionHomePageView(FACTION_MEMBER_POWER_LEVEL powerLevel, const _tagCLIENT_FACTION_PART_PACKET& record);
// The card of the faction in that row of the faction ranking, over everything else.
void OpenFactionRankingInfoView(size_t row);
