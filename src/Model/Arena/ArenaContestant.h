#pragma once

#include <array>

#include "Model/Protocol/ArenaRecords.h"

// An arena opponent, with its heroes in line-up order.
struct ArenaContestant {
    ArenaContestant() = default;
    // A contestant run by the server takes its heroes' stars, quality and skill levels from "arena_npcdata".
    explicit ArenaContestant(const ArenaContestantPacket& packet);
    explicit ArenaContestant(const ArenaRankingPacket& packet);

    bool IsNpc() const { return roleId == 0; }
    // The record of that hero, or the first record when none is of it.
    const _tagSERVER_HERO_INFO& HeroRecordOf(uint32_t heroId) const;

    uint32_t id = 0;
    uint32_t rank = 0;
    uint32_t bestRank = 0;
    uint32_t roleId = 0;
    uint32_t headCode = 0;
    uint8_t level = 0;
    std::string name;
    TeamHeroIds heroIds;
    WireArray<uint8_t, kTeamSize> heroLevels;
    std::array<_tagSERVER_HERO_INFO, kTeamSize> heroes;  // a ranking entry has none until its team is asked for
};

using ArenaContestantInChallengeList = ArenaContestant;
using ArenaContestantInRanking = ArenaContestant;
using ArenaMirrorContestantList = MirrorRankingPacket;
