#pragma once

#include "Model/Protocol/FactionFight.h"

// A war team as the client keeps it.
struct _tagFactionTeamInfoClient {
    TeamHeroIds heroIds;
    uint32_t teamId = 0;
    uint8_t attack = 0;  // non-zero for the one team that attacks
    uint64_t createTime = 0;
    uint64_t deadCoolDown = 0;  // seconds until a beaten team may fight again

    static _tagFactionTeamInfoClient From(const _tagCLIENT_FACTION_TEAM_INFO_PACKET& record);
};

// The war teams' order: older first, then the lower id.
bool SortTeamByCreateTime(const _tagFactionTeamInfoClient* a, const _tagFactionTeamInfoClient* b);

// Whether the player has joined the current war.
bool HasJoinedFactionWar();

// The percent of a stronghold's defender as the wire gives it, within 0 to 100; NaN reads as 0.
float ClampHpPercent(float percent);
