// The arena, the arena mirror and the ranking lists.
#pragma once

#include "Model/Protocol/HeroRecords.h"
#include "Model/Protocol/RoleRecords.h"

// MSG_CW_ARENA_CHALLENGELIST_W2C embeds this many contestants, so another value changes its wire
// size and fails its assert.
inline constexpr size_t kArenaOpponents = 3;
inline constexpr size_t kArenaRankingSize = 100;
inline constexpr size_t kArenaMirrors = 3;
// Equals kArenaMirrors times a team of five.
inline constexpr size_t kMirrorUsedHeroes = 15;

// The hero of line-up position i is the one among `heroes` whose id is heroIds[i].
struct [[gnu::packed]] ArenaContestantPacket {
    uint32_t id = 0;
    uint16_t rank = 0;
    uint32_t headCode = 0;
    uint32_t roleId = 0;  // 0 for a contestant run by the server
    uint32_t bestRank = 0;
    uint32_t level = 0;
    RoleName name;
    TeamHeroIds heroIds;
    WireArray<uint8_t, kTeamSize> heroLevels;
    // Starts at 47 + 20 + 5 = 72 and fills the other 920 bytes. Look a hero up by id, since its
    // position here need not match the line-up.
    TeamHeroRecords heroes;
};
static_assert(sizeof(ArenaContestantPacket) == 992);
WIRE_OFFSET(ArenaContestantPacket, heroIds, 47);

struct [[gnu::packed]] ArenaRankingPacket {
    uint32_t id = 0;
    uint16_t rank = 0;
    uint32_t roleId = 0;
    Padding<4> unused;
    uint32_t headCode = 0;
    // Ids and levels come without hero records, so an entry takes 69 bytes against a contestant's
    // 992.
    TeamHeroIds heroIds;
    WireArray<uint8_t, kTeamSize> heroLevels;
    RoleName name;
    uint8_t level = 0;
};
static_assert(sizeof(ArenaRankingPacket) == 69);
WIRE_OFFSET(ArenaRankingPacket, name, 43);

struct [[gnu::packed]] MirrorRankingPacket {
    uint32_t roleId = 0;
    uint32_t damage = 0;
    uint32_t rank = 0;
    Padding<1> unused;
    uint32_t headCode = 0;
    RoleName name;
    uint8_t level = 0;
};
static_assert(sizeof(MirrorRankingPacket) == 43);

struct [[gnu::packed]] MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C : Message<MsgCategory::Arena, 17> {
    WireArray<uint32_t, kArenaMirrors> mirrorIds;
    // Three ids and three of these bytes put damage at 2 + 12 + 3 = 17.
    WireArray<uint8_t, kArenaMirrors> fought;
    uint32_t damage = 0;
    uint32_t place = 0;
    WireArray<uint32_t, kMirrorUsedHeroes> usedHeroIds;
};
static_assert(sizeof(MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C) == 85);
WIRE_OFFSET(MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C, damage, 17);

// Level is 2 here but 0 in the faction enum, so their raw bytes cannot be exchanged.
enum class RankingList_Type : uint8_t { Arena = 0, FightPower = 1, Level = 2, Vip = 3, All = 4 };
enum class RankingList_Type_Faction : uint8_t { Level = 0, Score = 1 };

// As long as MirrorRankingPacket but ordered differently: level is at byte 8 here and at 42 there,
// which the size assert cannot notice.
struct [[gnu::packed]] RankingListPacket {
    uint32_t id = 0;
    uint32_t roleId = 0;
    uint8_t level = 0;
    RoleName name;
    uint8_t vipLevel = 0;
    uint32_t fightPower = 0;
    uint32_t headCode = 0;
};
static_assert(sizeof(RankingListPacket) == 43);
