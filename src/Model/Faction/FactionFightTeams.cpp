/*
 * Turns a war team's wire record into the client's form, and holds the team order and two small
 * helpers for war data.
 */
#include "Model/Faction/FactionFightTeams.h"

#include <cmath>

#include "Model/Player/Player.h"
#include "Model/Protocol/StoredValues.h"

_tagFactionTeamInfoClient _tagFactionTeamInfoClient::From(const _tagCLIENT_FACTION_TEAM_INFO_PACKET& record) {
    return {.heroIds = record.heroIds,
            .teamId = record.teamId,
            .attack = record.attack,
            .createTime = record.createTime,
            .deadCoolDown = record.deadCoolDown};
}

bool SortTeamByCreateTime(const _tagFactionTeamInfoClient* a, const _tagFactionTeamInfoClient* b) {
    if (!a || !b) return false;
    if (a->createTime != b->createTime) return a->createTime < b->createTime;
    // The id settles equal times, which keeps the order the same from one sort to the next.
    return a->teamId < b->teamId;
}

bool HasJoinedFactionWar() {
    return Player::singleton()->GetWORDVAL(eUSERWORDVAL_TYPE::FactionWarTeam) != 0;
}

float ClampHpPercent(float percent) {
    // std::clamp would return NaN unchanged, since comparisons with it are false.
    if (std::isnan(percent)) return 0;
    return std::clamp(percent, 0.0F, 100.0F);
}
