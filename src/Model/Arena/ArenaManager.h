#pragma once

#include <map>
#include <optional>

#include "Common/Singleton.h"
#include "Model/Arena/ArenaContestant.h"
#include "Model/Hero/HeroSquad.h"
#include "Model/Reward/PrizeList.h"

using ActivityBox = _tagSERVER_BOX_INFO;

enum class ArenaList { Challenge = 0, Ranking = 1 };

// A copy of another player's line-up, fought once, for damage.
struct ArenaMirror {
    struct HeroEntry {
        uint32_t heroId = 0;
        uint8_t level = 0;
        eHERO_QUALITY quality = 0;
        uint8_t star = 0;
    };

    uint32_t id = 0;
    bool fought = false;
    uint32_t roleId = 0;
    uint8_t level = 0;
    std::string name;
    std::array<HeroEntry, kTeamSize> heroes;
};

// The arena, the arena mirror and the activity boxes. An index out of range reads as null or 0 and takes no changes.
class ArenaManager : public Singleton<ArenaManager> {
public:
    // Forgets everything, at logout.
    void Release();

    // 0 while unranked.
    uint32_t getMyPlacePos() const { return m_arena.place; }
    void setMyPlacePos(uint32_t place) { m_arena.place = place; }
    uint32_t getMyLastestPlacePos() const { return m_arena.latestPlace; }
    void setMyLastestPlacePos(uint32_t place) { m_arena.latestPlace = place; }
    uint32_t getOBPlacePos() const { return m_arena.observedPlace; }
    void setOBPlacePos(uint32_t place) { m_arena.observedPlace = place; }
    uint32_t getGetPrizeFlag() const { return m_arena.prizeFlag; }
    void setGetPrizeFlag(uint32_t flag) { m_arena.prizeFlag = flag; }
    const std::string& getCountTime() const { return m_arena.countdown; }
    void setCountTime(std::string text) { m_arena.countdown = std::move(text); }

    // The three opponents on offer, and the slot chosen for the next fight.
    void AddArenaContestantInChallengeList(size_t slot, const ArenaContestant& contestant);
    const ArenaContestant* GetContestantInChallengeList(size_t slot) const;
    void ReleaseContestantInChallengeList() { m_arena.opponents = {}; }
    size_t GetIndex() const { return m_arena.chosenSlot; }
    void SetIndex(size_t slot) { m_arena.chosenSlot = slot; }

    // The ranking is indexed by rank, from 1. Its size counts the ranks up to the first gap.
    void AddArenaContestantInRanking(const ArenaContestant& contestant);
    const ArenaContestant* GetContestantInRanking(size_t rank) const;
    size_t GetContestantInRankingSize() const;
    void ReleaseContestantInRankingList() { m_arena.ranking.clear(); }

    // `index` is a challenge slot or a rank.
    uint32_t GetFightValue(size_t index, ArenaList list) const;
    static uint32_t GetFightValue(const ArenaContestant& ranked);

    void SerializeBaseInfo(const MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C& message);
    void SerializirrorInfoByID(size_t mirror, uint32_t roleId, uint8_t level, std::string_view name);
    void SerializeMirrorTeamInfoByID(size_t mirror, size_t slot, const ArenaMirror::HeroEntry& hero);
    const ArenaMirror* GetMirrorByIndex(size_t mirror) const { return ElementAt(m_mirror.mirrors, mirror); }
    uint32_t GetMirrorIDByIndex(size_t mirror) const;
    bool GetMirrorStateFlagByIndex(size_t mirror) const;
    void SetMirrorStateByIndex(size_t mirror);
    uint32_t GetDamageCount() const { return m_mirror.damage; }
    void SetMirrorDamageCount(uint32_t damage) { m_mirror.damage = damage; }
    uint32_t GetPlace() const { return m_mirror.place; }
    void SetPlace(uint32_t place) { m_mirror.place = place; }

    // Each of the player's heroes may face only one mirror.
    void SetMirrorHeroChallenge(uint32_t heroId) { PutInFreeSlot(m_mirror.usedHeroIds, heroId); }
    bool IsHeroFightInArenaMirror(uint32_t heroId) const {
        return heroId != 0 && Contains(m_mirror.usedHeroIds, heroId);
    }

    // The defenders of the mirror being fought.
    void ClearHeroList() { m_mirror.defenders.Clear(); }
    void SerializeMirrorDeffenceInfo(size_t slot, const _tagSERVER_HERO_INFO& record) {
        m_mirror.defenders.Fill(slot, record);
    }
    Hero* GetHeroByIndex(size_t slot) const { return m_mirror.defenders.At(slot); }

    // The mirror ranking is indexed from 0.
    void AddArenaMirrorContestantInRanking(const ArenaMirrorContestantList& contestant, size_t index);
    const ArenaMirrorContestantList* GetArenaMirrorContestantByIndex(size_t index) const {
        return FindByKey(m_mirror.ranking, index);
    }
    const ArenaMirrorContestantList* GetArenaMirrorContestantByID(uint32_t roleId) const;
    size_t GetArenaMirrorContestantInRankingSize() const;
    void ReleaseArenaMirrorRankingList() { m_mirror.ranking.clear(); }

    void SerializeActivityBoxInfo(const _tagSERVER_BOX_INFO& box) { m_boxes.emplace(+box.id, box); }
    uint8_t GetActivityBoxNum() const { return static_cast<uint8_t>(m_boxes.size()); }
    const ActivityBox* FindActivityBoxByID(uint32_t id) const { return FindByKey(m_boxes, id); }
    // Adds the box's prizes to those waiting to be shown.
    void SetOpenActivityBox(uint32_t boxId);
    uint8_t GetItemNum() const { return m_boxPrizes.Size(); }
    uint32_t GetItemIDByIndex(size_t index) const { return m_boxPrizes.ItemId(index); }
    uint32_t GetItemNumByIndex(size_t index) const { return m_boxPrizes.Count(index); }
    void ClearPrizeItemAndNum() { m_boxPrizes.Clear(); }

private:
    struct ArenaState {
        uint32_t place = 0;
        uint32_t latestPlace = 0;
        uint32_t observedPlace = 0;
        uint32_t prizeFlag = 0;
        std::string countdown;
        std::array<std::optional<ArenaContestant>, kArenaOpponents> opponents;
        size_t chosenSlot = 0;
        std::map<size_t, ArenaContestant> ranking;
    };
    struct MirrorState {
        uint32_t damage = 0;
        uint32_t place = 0;
        std::array<ArenaMirror, kArenaMirrors> mirrors;
        std::array<uint32_t, kMirrorUsedHeroes> usedHeroIds{};
        HeroSquad defenders;
        std::map<size_t, ArenaMirrorContestantList> ranking;
    };

    ArenaState m_arena;
    MirrorState m_mirror;
    std::map<uint32_t, ActivityBox> m_boxes;
    PrizeList m_boxPrizes;
};
