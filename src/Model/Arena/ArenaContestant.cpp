#include "Model/Arena/ArenaContestant.h"

#include "Data/ParserManager.h"
#include "Model/Lookup.h"

namespace {

void TakeNpcValues(ArenaContestant& contestant) {
    const auto* row =
        contestant.IsNpc() ? ParserManager::singleton()->Get_RES_ARENANPCDATA_Data(contestant.id) : nullptr;
    for (size_t position = 0; row && position < kTeamSize; ++position) {
        _tagSERVER_HERO_INFO& hero = contestant.heroes[position];
        hero.id = contestant.heroIds[position];
        if (hero.id == 0) continue;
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
    for (size_t position = 0; position < kTeamSize; ++position) {
        const uint32_t heroId = heroIds[position];
        if (heroId != 0)
            heroes[position] =
                ValueOrZero(FindFirst(packet.heroes, [heroId](const auto& hero) { return hero.id == heroId; }));
    }
    TakeNpcValues(*this);
}

ArenaContestant::ArenaContestant(const ArenaRankingPacket& packet)
    : id(packet.id), rank(packet.rank), roleId(packet.roleId), headCode(packet.headCode), level(packet.level),
      name(packet.name.str()), heroIds(packet.heroIds), heroLevels(packet.heroLevels) {
    TakeNpcValues(*this);
}

const _tagSERVER_HERO_INFO& ArenaContestant::HeroRecordOf(uint32_t heroId) const {
    for (const _tagSERVER_HERO_INFO& hero : heroes) {
        if (hero.id == heroId) return hero;
    }
    return heroes.front();
}
