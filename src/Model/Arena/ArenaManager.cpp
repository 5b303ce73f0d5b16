/*
 * Holds what the client knows of the arena, the arena mirrors and the activity boxes, and checks
 * indices before touching the fixed arrays. Rankings are maps filled entry by entry, so they can
 * have gaps while data is still arriving. Fight power is not stored but computed from the hero
 * records at each request. Returned pointers lead into this state and must not be kept across a
 * release or clearing of the list they came from.
 */
#include "Model/Arena/ArenaManager.h"

#include "Model/Hero/Hero.h"

namespace {

uint32_t FightPowerOf(const ArenaContestant& contestant, ArenaList list) {
    uint32_t total = 0;
    for (size_t position = 0; position < kTeamSize; ++position) {
        // A copy, so that the id can be filled in below without changing the contestant.
        _tagSERVER_HERO_INFO record = contestant.heroes[position];
        // A real player's ranking entry has no hero records, only line-up ids. Without this its
        // heroes would be skipped and the total would be 0.
        if (list == ArenaList::Ranking && record.id == 0) record.id = contestant.heroIds[position];
        if (record.id == 0) continue;

        // A temporary hero is built for each occupied place, because the power is worked out by
        // `Hero` and not carried in the record.
        Hero hero;
        hero.SerializeInfo(record);
        if (list == ArenaList::Challenge) hero.SetQuality(record.quality);
        total += hero.GetFightPower();
    }
    return total;
}

template <class Ranking>
size_t CountUnbroken(const Ranking& ranking, size_t firstKey) {
    // For the ranks 1, 2 and 4 with `firstKey` 1 the result is 2. A list can thus show entries 1
    // to the result without meeting a null.
    size_t count = 0;
    while (count < kArenaRankingSize && ranking.contains(firstKey + count)) ++count;
    return count;
}

}  // namespace

void ArenaManager::Release() {
    m_arena = {};
    m_mirror = {};
    m_boxes.clear();
    m_boxPrizes.Clear();
}

void ArenaManager::AddArenaContestantInChallengeList(size_t slot, const ArenaContestant& contestant) {
    if (slot < kArenaOpponents) m_arena.opponents[slot] = contestant;
}

const ArenaContestant* ArenaManager::GetContestantInChallengeList(size_t slot) const {
    if (slot >= kArenaOpponents) return nullptr;
    const std::optional<ArenaContestant>& opponent = m_arena.opponents[slot];
    return opponent ? &*opponent : nullptr;
}

void ArenaManager::AddArenaContestantInRanking(const ArenaContestant& contestant) {
    // A later entry with the same rank replaces the earlier one, so a refreshed ranking can be
    // written over the old.
    if (contestant.rank <= kArenaRankingSize) m_arena.ranking[contestant.rank] = contestant;
}

const ArenaContestant* ArenaManager::GetContestantInRanking(size_t rank) const {
    return FindByKey(m_arena.ranking, rank);
}

size_t ArenaManager::GetContestantInRankingSize() const {
    return CountUnbroken(m_arena.ranking, 1);
}

uint32_t ArenaManager::GetFightValue(size_t index, ArenaList list) const {
    // A challenge index counts slots from 0, a ranking index counts ranks from 1. Both lookups
    // give null for a missing contestant, which becomes a power of 0.
    const ArenaContestant* contestant =
        list == ArenaList::Challenge ? GetContestantInChallengeList(index) : GetContestantInRanking(index);
    return contestant ? FightPowerOf(*contestant, list) : 0;
}

uint32_t ArenaManager::GetFightValue(const ArenaContestant& ranked) {
    return FightPowerOf(ranked, ArenaList::Ranking);
}

void ArenaManager::SerializeBaseInfo(const MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C& message) {
    m_mirror.damage = message.damage;
    m_mirror.place = message.place;
    // Only the id and the fought mark are replaced. Name, level and team come through the two
    // calls below and keep their old values until those run.
    for (size_t i = 0; i < kArenaMirrors; ++i) {
        m_mirror.mirrors[i].id = message.mirrorIds[i];
        m_mirror.mirrors[i].fought = message.fought[i] != 0;
    }
    // Overwrites from the first slot on, including ids noted locally by `SetMirrorHeroChallenge`.
    // The message must not hold more ids than the array has slots.
    std::copy(message.usedHeroIds.begin(), message.usedHeroIds.end(), m_mirror.usedHeroIds.begin());
}

void ArenaManager::SerializirrorInfoByID(size_t mirror, uint32_t roleId, uint8_t level, std::string_view name) {
    ArenaMirror* target = ElementAt(m_mirror.mirrors, mirror);
    if (!target) return;
    target->roleId = roleId;
    target->level = level;
    target->name = RoleName(name).str();
}

void ArenaManager::SerializeMirrorTeamInfoByID(size_t mirror, size_t slot, const ArenaMirror::HeroEntry& hero) {
    // Both indices are checked, since the mirror and its team are fixed arrays.
    if (mirror < kArenaMirrors && slot < kTeamSize) m_mirror.mirrors[mirror].heroes[slot] = hero;
}

uint32_t ArenaManager::GetMirrorIDByIndex(size_t mirror) const {
    return mirror < kArenaMirrors ? m_mirror.mirrors[mirror].id : 0;
}

bool ArenaManager::GetMirrorStateFlagByIndex(size_t mirror) const {
    // A mirror out of range reads as not fought, so check the index before offering a fight on
    // this answer.
    return mirror < kArenaMirrors && m_mirror.mirrors[mirror].fought;
}

void ArenaManager::SetMirrorStateByIndex(size_t mirror) {
    if (mirror < kArenaMirrors) m_mirror.mirrors[mirror].fought = true;
}

void ArenaManager::AddArenaMirrorContestantInRanking(const ArenaMirrorContestantList& contestant, size_t index) {
    if (index < kArenaRankingSize) m_mirror.ranking[index] = contestant;
}

const ArenaMirrorContestantList* ArenaManager::GetArenaMirrorContestantByID(uint32_t roleId) const {
    // The map is keyed by place, so finding a role means looking through the entries.
    const auto* entry = FindFirst(m_mirror.ranking, [roleId](const auto& e) { return e.second.roleId == roleId; });
    return entry ? &entry->second : nullptr;
}

size_t ArenaManager::GetArenaMirrorContestantInRankingSize() const {
    return CountUnbroken(m_mirror.ranking, 0);
}

void ArenaManager::SetOpenActivityBox(uint32_t boxId) {
    const ActivityBox* box = FindActivityBoxByID(boxId);
    if (!box) return;
    // Prizes are added to those already waiting and the box stays known, so opening it twice adds
    // them twice. Call `ClearPrizeItemAndNum` between displays.
    for (size_t i = 0; i < kActivityBoxPrizes; ++i) m_boxPrizes.Add(box->itemIds[i], box->itemCounts[i]);
}
