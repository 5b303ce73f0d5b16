#pragma once

#include "Model/Hero/HeroSquad.h"
#include "Model/Protocol/FactionRecords.h"

enum class ExploreHouseState { UnderOwnChallenge = 0, Cleared = 1, Attempted = 2, Open = 3 };
enum class ExplorePrizeDisplay { Ready = 4, Taken = 5, Locked = 6 };

// A small dungeon of three houses that a member opens for the faction. Houses are counted from 0; an unknown house
// reads as an untouched one and takes no changes.
class FactionExploreInfo : public Object {
public:
    struct House {
        uint32_t enemyId = 0;
        uint32_t cleared = 0;
        ExplorePrizeState prizeState = ExplorePrizeState::None;
        uint32_t prizeIndex = 0;
        WireArray<uint32_t, 5> firstValues;
        WireArray<uint32_t, 5> secondValues;
    };
    struct Info {
        uint32_t creatorId = 0;
        std::string creatorName;
        uint8_t creatorLevel = 0;
        bool challenged = false;
        uint32_t value = 0;
        std::array<uint32_t, kExploreInvites> inviteIds{};
        WireArray<uint8_t, kExploreInvites> inviteFlags;
        std::array<House, kExploreHouses> houses;
    };

    void SerializeBaseInfo(uint32_t creatorId, uint8_t level, std::string_view name);
    void SerializeInfo(const _tagSERVER_FACTIONEXPLORE_INFO& record, size_t house);
    const Info& GetExploreInfo() const { return m_info; }
    uint32_t GetCreateID() const { return m_info.creatorId; }
    const std::string& GetCreaterName() const { return m_info.creatorName; }
    uint8_t GetCreaterLevel() const { return m_info.creatorLevel; }

    // The player's own exploration before the server has created it.
    bool IsPlaceholder() const { return m_placeholder; }
    void SetPlaceholder(bool placeholder) { m_placeholder = placeholder; }
    // Selected in the exploration screen's list.
    bool IsChosen() const { return m_chosen; }
    void SetChosen(bool chosen) { m_chosen = chosen; }

    void SetChallengeFlag() { m_info.challenged = true; }
    void SetInviteID(uint32_t roleId);

    uint32_t GetEnemyIDByHouseNo(size_t house) const { return HouseAt(house).enemyId; }
    uint32_t GetHousePrizeIndex(size_t house) const { return HouseAt(house).prizeIndex; }
    void SetHousePrizeIndex(size_t house, uint32_t index);
    void SetHousePrizeReceive(size_t house);
    void ChangeChallengeFlag(size_t house, uint32_t cleared, ExplorePrizeState prizeState);
    // A query: whether the house shows as no longer open to a fight.
    bool SetHouseEffect(size_t house, uint32_t roleId) const;
    ExploreHouseState GetHouseStateByHouseNo(size_t house, uint32_t roleId) const;
    ExplorePrizeDisplay GetHouseStateByHouseNo(size_t house) const;
    bool JudgeClearanceAllHouse() const;
    bool JudgeReceiveAllPrize() const;

    // The line-up that guards the house about to be fought.
    void SerializeInfo(size_t slot, const _tagSERVER_HERO_INFO& record) { m_enemies.Fill(slot, record); }
    Hero* GetHeroByIndex(size_t slot) const { return m_enemies.At(slot); }
    void ClearHeroList() { m_enemies.Clear(); }

private:
    House HouseAt(size_t house) const;

    Info m_info;
    HeroSquad m_enemies;
    bool m_placeholder = false;
    bool m_chosen = false;
};
