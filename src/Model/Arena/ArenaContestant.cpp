/*
 * Builds an arena opponent from a challenge packet or a ranking packet. Both constructors copy the
 * line-up, then empty the places of unknown heroes, then complete server-run contestants from
 * their table row. The position in the team ties together the ids, levels, hero records and table
 * values. A challenge packet brings hero records, but a ranking packet has none, so a real
 * player's records stay empty there.
 */
#include "Model/Arena/ArenaContestant.h"

#include "Core/Log.h"
#include "Data/ParserManager.h"
#include "Model/Lookup.h"

namespace {

// A hero that no table knows could neither be drawn nor fight: its place stays empty, and the log says so once.
void LeaveOutUnknownHeroes(ArenaContestant& contestant) {
    bool unknown = false;
    for (size_t position = 0; position < kTeamSize; ++position) {
        const uint32_t heroId = contestant.heroIds[position];
        // Id 0 marks an empty place, which is no reason for a warning.
        if (heroId == 0 || ParserManager::singleton()->Get_RES_HERO_Data(heroId)) continue;
        // Id, level and record are cleared together, so that no later step finds a level or record
        // for an empty place.
        contestant.heroIds.set(position, 0);
        contestant.heroLevels.set(position, 0);
        contestant.heroes[position] = {};
        unknown = true;
    }
    if (unknown)
        engine::logWarning("Arena contestant %u names heroes that no table holds; they are left out", contestant.id);
}

void TakeNpcValues(ArenaContestant& contestant) {
    const auto* row =
        contestant.IsNpc() ? ParserManager::singleton()->Get_RES_ARENANPCDATA_Data(contestant.id) : nullptr;
    // `row` is null for a real player or an id missing from the table, and the loop then does
    // nothing.
    for (size_t position = 0; row && position < kTeamSize; ++position) {
        _tagSERVER_HERO_INFO& hero = contestant.heroes[position];
        hero.id = contestant.heroIds[position];
        if (hero.id == 0) continue;
        // A level sent with the record wins. A record without one, as in a ranking entry, takes
        // the line-up level: 0 and 30 give 30.
        if (hero.level == 0) hero.level = contestant.heroLevels[position];
        const auto& values = row->heroes[position];
        hero.star = static_cast<uint8_t>(values.stars);
        hero.quality = values.quality;
        for (size_t slot = 0; slot < kSkillSlots; ++slot)
            hero.skillLevels.set(slot, static_cast<uint8_t>(values.skillLevels[slot]));
    }
}

}  // namespace

ArenaContestant::ArenaContestant(const ArenaContestantPacket& packet)
    : id(packet.id), rank(packet.rank), bestRank(packet.bestRank), roleId(packet.roleId), headCode(packet.headCode),
      level(static_cast<uint8_t>(packet.level)), name(packet.name.str()), heroIds(packet.heroIds),
      heroLevels(packet.heroLevels) {
    // Records are matched by hero id, not by their order in the packet: with the line-up 7, 3 and
    // the records 3, 7, the second record goes to position 0.
    for (size_t position = 0; position < kTeamSize; ++position) {
        const uint32_t heroId = heroIds[position];
        if (heroId != 0)
            heroes[position] =
                ValueOrZero(FindFirst(packet.heroes, [heroId](const auto& hero) { return hero.id == heroId; }));
    }
    LeaveOutUnknownHeroes(*this);
    TakeNpcValues(*this);
}

ArenaContestant::ArenaContestant(const ArenaRankingPacket& packet)
    : id(packet.id), rank(packet.rank), roleId(packet.roleId), headCode(packet.headCode), level(packet.level),
      name(packet.name.str()), heroIds(packet.heroIds), heroLevels(packet.heroLevels) {
    LeaveOutUnknownHeroes(*this);
    TakeNpcValues(*this);
}

const _tagSERVER_HERO_INFO& ArenaContestant::HeroRecordOf(uint32_t heroId) const {
    for (const _tagSERVER_HERO_INFO& hero : heroes) {
        if (hero.id == heroId) return hero;
    }
    // The result is never null, so a caller that needs the exact hero must compare the record's
    // id.
    return heroes.front();
}
