#pragma once

#include <array>

#include "Common/Singleton.h"
#include "Model/Protocol/EscortRecords.h"

// The convoys on the road, those of the player's enemies, and the defenders of the one about to be robbed.
// The lookups answer null for an empty or unknown entry.
class HuSongMgr : public Singleton<HuSongMgr> {
public:
    void Release();

    void SerializeInfo(const MSG_CG_HUSONG_HUSONGLIST_G2C& message);
    void SerializeInfo(const MSG_CG_HUSONG_ENMYLIST_G2C& message);
    void SerializeInfo(const MSG_CG_HUSONG_ROBEND_G2C& message);
    void SerializeInfo(const MSG_CG_HUSONG_CHECK_G2C& message);

    HUSONG_tag* GetHuSongObjByIndex(size_t index);
    HUSONG_tag* GetHuSongObjByID(uint32_t roleId);
    HUSONG_tag* GetEnmyObjByIndex(size_t index);
    HUSONG_tag* GetEnmyObjByID(uint32_t roleId);
    size_t GetEnmyObjNum() const;
    // The enemy list's row: the row-th of the entries that are not empty, in their order.
    HUSONG_tag* GetEnmyObjByRow(size_t row);

    uint32_t getRoleID2Rob() const { return m_roleIdToRob; }
    void setRoleID2Rob(uint32_t roleId) { m_roleIdToRob = roleId; }
    // An empty position gives a record with id 0.
    const _tagSERVER_HERO_INFO* GetHeroInfo2Rob(size_t position) const;
    void ClearHeroData();

private:
    std::array<HUSONG_tag, kRoadEscorts> m_road;
    std::array<HUSONG_tag, kEscortRobbers> m_enemies;
    std::array<_tagSERVER_HERO_INFO, kTeamSize> m_defenders;
    uint32_t m_roleIdToRob = 0;
};
