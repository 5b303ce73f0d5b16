/*
 * Keeps the role's stage results by battle id, together with the highest cleared id of the normal
 * and the elite campaign. Campaign reads both to work out which stage comes next. The highest ids
 * are set separately: adding a record does not raise them.
 */
#pragma once

#include <map>

#include "Model/Lookup.h"
#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/RoleRecords.h"

// The role's results at one campaign stage.
class BattleRecord {
public:
    explicit BattleRecord(const StageRecordPacket& packet = {}) : m_info(packet) {}

    uint32_t GetBattleID() const { return m_info.battleId; }
    // Changes only the record itself. Once it is stored in a BattleRecordManager, its map key
    // stays the old id and lookups still go by that.
    void SetBattleID(uint32_t id) { m_info.battleId = id; }
    uint8_t GetStarLvl() const { return m_info.stars; }
    void SetStarLvl(uint8_t stars) { m_info.stars = stars; }
    uint16_t GetFightDaily() const { return m_info.fightsToday; }
    void SetFightDaily(uint16_t fights) { m_info.fightsToday = fights; }
    uint16_t GetResetTimes() const { return m_info.resets; }
    void SetResetTimes(uint16_t resets) { m_info.resets = resets; }

private:
    StageRecordPacket m_info;
};

class BattleRecordManager {
public:
    // A stage that already has a record keeps it.
    bool AddBattleRecord(const BattleRecord& record) { return m_records.emplace(record.GetBattleID(), record).second; }
    BattleRecord* FindBattleRecord(uint32_t battleId) { return FindByKey(m_records, battleId); }

    uint32_t GetMaxNormalBattleID() const { return m_maxNormalId; }
    void SetMaxNormalBattleID(uint32_t id) { m_maxNormalId = id; }
    uint32_t GetMaxJingYingBattleID() const { return m_maxEliteId; }
    void SetMaxJingYingBattleID(uint32_t id) { m_maxEliteId = id; }

    // The highest ids stay until the next login's stage list replaces them.
    void Release() { m_records.clear(); }

private:
    std::map<uint32_t, BattleRecord> m_records;
    // Starts at the id that stands for no cleared stage, which Campaign also uses as the base of
    // its stage ids.
    uint32_t m_maxNormalId = kNoNormalStageCleared;
    uint32_t m_maxEliteId = kNoEliteStageCleared;
};
