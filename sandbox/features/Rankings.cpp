// The ranking lists: the arena's top places, and every role by the power of its defence, by level and by VIP level.

#include "Model/Protocol/Arena.h"
#include "Model/Protocol/Ranking.h"
#include "sandbox/World.h"
#include "sandbox/features/Arena.h"
#include "sandbox/features/Faction.h"

namespace sandbox {
namespace {

// Limits the lists that ranked makes; the guilds in sendFactions are not cut.
constexpr size_t kListed = 50;

uint32_t power(Role& role) {
    return role.lineUpPower(TEAM_TYPE::Defence);
}

// The id is the row's place in the list, not the role's id. A caller that does not know the place
// yet passes 0 and fills it in later.
RankingListPacket entryOf(Role& role, uint32_t id) {
    RankingListPacket entry;
    entry.id = id;
    entry.roleId = role.id;
    entry.level = role.level;
    entry.name = role.name;
    entry.vipLevel = static_cast<uint8_t>(role.vipLevel());
    entry.fightPower = power(role);
    entry.headCode = role.head;
    return entry;
}

// Highest first; a tie goes to the older role.
std::vector<RankingListPacket> ranked(World& world, RankingList_Type type) {
    std::vector<RankingListPacket> list;
    if (type == RankingList_Type::Arena) {
        // Places count from 1 and are already in order, so this list needs no sorting.
        for (uint32_t place = 1; place <= arenaLadderSize(world) && list.size() < kListed; ++place) {
            const ArenaContestantPacket contestant = arenaContestant(world, place);
            Role* role = world.findRole(contestant.roleId);
            if (role) {
                list.push_back(entryOf(*role, place));
                continue;
            }
            // A contestant that is no role of this world still takes up its place, with the name,
            // level and head that the arena gives. Fields not set here keep their defaults.
            RankingListPacket& filler = list.emplace_back();
            filler.id = place;
            filler.level = static_cast<uint8_t>(contestant.level);
            filler.name = contestant.name;
            filler.headCode = contestant.headCode;
        }
        return list;
    }
    for (Role* role : world.roles()) list.push_back(entryOf(*role, 0));
    // The number to sort by. The default case stands for the VIP level, since the arena returned
    // above and sendList lets no type from All upwards through.
    const auto value = [type](const RankingListPacket& entry) -> uint32_t {
        switch (type) {
        case RankingList_Type::FightPower: return entry.fightPower;
        case RankingList_Type::Level: return entry.level;
        default: return entry.vipLevel;
        }
    };
    // Stable, so equal roles stay in the order in which world.roles() gave them; the rule for ties
    // rests on that order.
    std::ranges::stable_sort(list, std::greater(), value);
    if (list.size() > kListed) list.resize(kListed);
    // Numbered only after sorting and cutting: of 80 roles, the best 50 stay and get the places 1
    // to 50.
    for (size_t i = 0; i < list.size(); ++i) list[i].id = static_cast<uint32_t>(i + 1);
    return list;
}

void sendList(Role& role, const MSG_CW_RANKINGLIST_C2W& request) {
    const auto type = static_cast<RankingList_Type>(request.listType);
    if (type >= RankingList_Type::All) return;
    if (type == RankingList_Type::Arena) {
        // Comes before both lists are made, so that they already reflect the role's entry.
        enterArena(role);
        sendArenaRanking(role);  // the arena's list is the one that the first ranking shows
    }
    MSG_CW_RANKINGLIST_W2C reply;
    reply.listType = type;
    role.sendList(reply, ranked(role.world, type));
}

void sendEntry(Role& role, const MSG_CW_RANKINGLIST_INFO_C2W& request) {
    MSG_CW_RANKINGLIST_INFO_W2C reply;
    // The client counts rows from 0 and places from 1, so row 4 becomes place 5. The place is
    // taken from the request and not worked out again. An unknown role leaves the entry at its
    // defaults, and the reply still goes out.
    if (Role* target = role.world.findRole(request.targetId)) reply.entry = entryOf(*target, request.row + 1U);
    role.send(reply);
}

void sendTeam(Role& role, const MSG_CW_RANKINGLIST_TEAMINFO_C2W& request) {
    MSG_CW_RANKINGLIST_TEAMINFO_W2C reply;
    reply.roleId = request.targetId;
    const uint32_t place = arenaPlace(role.world, request.targetId);
    // Place 0 means that the target is not on the ladder, so no contestant is looked up and the
    // reply goes out without one.
    if (place != 0) {
        reply.found = 1;
        reply.contestant = arenaContestant(role.world, place);
    }
    role.send(reply);
}

// The world's guilds, the highest level first, then the most built.
void sendFactions(Role& role, const MSG_CW_RANKINGLIST_FACTION_C2W&) {
    std::vector<_tagCLIENT_FACTION_RANKINFO_PART_PACKET> ranked;
    for (const auto& [id, faction] : factions(role.world).byId) {
        const _tagCLIENT_FACTION_PART_PACKET part = factionPart(role.world, faction);
        _tagCLIENT_FACTION_RANKINFO_PART_PACKET entry;
        entry.id = part.id;
        entry.buildProgress = part.buildProgress;
        entry.headCode = part.headCode;
        entry.level = part.level;
        entry.memberLimit = part.memberLimit;
        entry.name = part.name.view();
        entry.memberCount = part.memberCount;
        entry.masterName = part.masterName.view();
        // Repeats the level, which is also the first thing the list is sorted by.
        entry.score = part.level;
        ranked.push_back(entry);
    }
    // Build progress counts only between equal levels: level 5 with 10 comes before level 4 with
    // 900. Guilds equal in both keep the order of byId.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) {
        return a.level != b.level ? a.level > b.level : a.buildProgress > b.buildProgress;
    });
    role.sendList(MSG_CW_RANKINGLIST_FACTION_W2C{}, ranked);
}

const Feature feature([](Registry& on) {
    on.request(sendList);
    on.request(sendEntry);
    on.request(sendTeam);
    on.request(sendFactions);
});

}  // namespace
}  // namespace sandbox
