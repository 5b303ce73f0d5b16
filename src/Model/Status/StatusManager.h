#pragma once

#include <map>

#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/RoleRecords.h"

struct _tagRES_STATUS;

// A timed bonus that the server has put on the role.
class Status {
public:
    Status() = default;
    Status(uint32_t statusId, uint32_t remainingMs) { Create(statusId, remainingMs); }
    void Create(uint32_t statusId, uint32_t remainingMs);
    void SerializeInfo(const _tagCLIENT_STATUS_INFO_PACKET& packet) { Create(packet.id, packet.remainingMs); }

    void Update(uint32_t elapsedMs) { m_remainingMs -= std::min(elapsedMs, m_remainingMs); }
    // A time that is negative as a signed number counts as 0.
    void SetRemainingTime(uint32_t ms) { m_remainingMs = ms <= INT32_MAX ? ms : 0; }
    uint32_t GetRemainingTime() const { return m_remainingMs; }
    bool IsExpried() const { return m_remainingMs == 0; }
    // In the largest whole unit: "03h", "59m" or "42s".
    std::string GetRemainingTimeSingle() const;

    // From the status's row; 0 or empty without one.
    uint32_t GetStatusID() const;
    std::string GetStatusName() const;
    uint32_t GetAttachModeType() const;
    eABILITY_TYPE GetAbilityType(size_t entry) const;
    eRES_DATA_TYPE GetAbilityModeType(size_t entry) const;
    float GetAbilityValue(size_t entry) const;
    uint32_t GetCosumeType() const { return 0; }
    uint32_t GetIconID() const { return 0; }
    // The bonus on a base value. A share counts in whole multiples of the base only.
    uint32_t GetAllAbilityValue(uint16_t base) const;

private:
    const _tagRES_STATUS* m_row = nullptr;
    uint32_t m_remainingMs = 0;
};

// The role's statuses, in id order.
class StatusManager {
public:
    static constexpr size_t kMaxPerMessage = 6;

    void Release() { m_statuses.clear(); }

    // Attaches new statuses and refreshes known ones.
    void SerializeInfo(std::span<const _tagCLIENT_STATUS_INFO_PACKET> packets);
    bool AttachStatus(const Status& status) { return m_statuses.emplace(status.GetStatusID(), status).second; }
    bool DetachStatus(uint32_t statusId) { return m_statuses.erase(statusId) != 0; }
    Status* FindStatus(uint32_t statusId);
    // The first whose first entry is of that ability.
    const Status* FindStatus(eABILITY_TYPE ability) const;
    // Counted from 1.
    Status* FindStatusByIndex(size_t number);
    uint8_t GetStatusNum() const { return static_cast<uint8_t>(m_statuses.size()); }
    // Drops those that run out.
    void Update(uint32_t elapsedMs);

    // The bonus that the statuses give to a hero's value.
    uint32_t AffectHP(uint32_t base) const { return Affect(eABILITY_TYPE::HPUp, static_cast<uint16_t>(base)); }
    uint32_t AffectPhyAttackPower(uint16_t base) const { return Affect(eABILITY_TYPE::PhysicalAttackUp, base); }
    uint32_t AffectMagAttackPower(uint16_t base) const { return Affect(eABILITY_TYPE::MagicAttackUp, base); }
    uint32_t AffectPhysicalDefense(uint16_t base) const { return Affect(eABILITY_TYPE::PhysicalDefenseUp, base); }
    uint16_t AffectMagicDefense(uint16_t base) const {
        return static_cast<uint16_t>(Affect(eABILITY_TYPE::MagicDefenseUp, base));
    }
    // No status touches these: the first is a bonus, the second the whole amount.
    uint32_t AffectExp(uint32_t /*exp*/) const { return 0; }
    uint32_t AffectSliverCoin(uint32_t silver) const { return silver; }

private:
    uint32_t Affect(eABILITY_TYPE ability, uint16_t base) const;

    std::map<uint32_t, Status> m_statuses;
};
