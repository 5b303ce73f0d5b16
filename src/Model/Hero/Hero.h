#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Model/Hero/BattleUnit.h"
#include "Model/Protocol/HeroRecords.h"

struct _tagRES_HERO;
struct _tagRES_HERO_SKILL;
struct _tagRES_SUMMON_HERO;

enum class eHERO_BELONGS_CATEGORY { Owned = 0, ExactSouls = 1, Other = 2 };

enum class HeroVoice { Run = 1, Ready = 2, Skill = 3 };

// What stands between a hero and the item that belongs in one of its slots.
enum class eEQUIP_STATUS {
    UnobtainableLevelLow = 0,
    Unobtainable = 1,
    LacksMaterialsLevelLow = 2,
    LacksMaterials = 3,
    OwnedLevelLow = 4,
    MakeableLevelLow = 5,
    Worn = 6,  // this and Preview are the screens' own
    Wearable = 7,
    Makeable = 8,
    Preview = 9,
};

using PropertyChanges = std::vector<std::pair<eHERO_ADDVAL_TYPE, int32_t>>;

// One of the player's heroes, or one built from another player's data. Its numbers are computed, never stored.
// A slot out of range reads as empty and takes no changes.
class Hero : public Object {
public:
    bool Init();
    void SerializeInfo(const _tagCLIENT_HERO_PACKET& packet);
    void SerializeInfo(const _tagSERVER_HERO_INFO& record);
    // A copy that stores the other's computed HP, maturity and add values.
    void SerializeInfo(const Hero* other);
    // Null, with nothing else set, for an id without a row.
    const _tagRES_HERO* Create(uint32_t heroId, uint8_t level);

    const _tagSERVER_HERO_INFO& GetRecord() const { return m_info; }
    // The row of "hero"; null when the id has none.
    const _tagRES_HERO* GetResHero() const { return m_row; }

    uint32_t GetID() const { return m_info.id; }
    // Links the row as well.
    void SetID(uint32_t heroId);
    uint8_t GetLevel() const { return m_info.level; }
    void SetLevel(uint8_t level) { m_info.level = level; }
    uint32_t GetExp() const { return m_info.exp; }
    void SetExp(uint32_t exp) { m_info.exp = exp; }
    // The experience needed to leave a level; all bits set without a row.
    static uint32_t GetMaxExp(uint32_t level);
    uint32_t GetMaxExp() const { return GetMaxExp(GetLevel()); }
    eHERO_QUALITY GetQuality() const { return m_info.quality; }
    void SetQuality(eHERO_QUALITY quality) { m_info.quality = quality; }
    uint8_t GetStarLevel() const { return m_info.star != 0 ? m_info.star : 1; }
    void SetStarLevel(uint8_t star) { m_info.star = star; }
    bool IsInTeam(TEAM_TYPE team) const;

    // Carried between ZorevEvadid stages.
    int32_t GetNwkHP() const { return m_info.nwkHP; }
    void SetNwkHP(int32_t hp) { m_info.nwkHP = hp; }
    int32_t GetNwkAnger() const { return m_info.nwkAnger; }
    void SetNwkAnger(int32_t anger) { m_info.nwkAnger = anger; }
    bool IsValidNwkHP() const { return m_info.nwkHP >= 0 && m_info.nwkHP != INT32_MAX; }
    static uint32_t GetRestoreHP(uint32_t heroId, uint32_t hp);
    static uint32_t GetRestoreMP(uint32_t heroId, uint32_t anger);

    // Names and pictures
    static std::string GetHeroName(uint32_t heroId);
    std::string GetHeroName() const { return GetHeroName(GetID()); }
    static std::string GetHeroHeadName(uint32_t heroId);
    static std::string GetQualityFrameName(eHERO_QUALITY quality);
    static std::string GetHeroMainPropertyTypeIcon(uint32_t heroId);
    static std::string GetHeroVoiceName(uint32_t heroId, HeroVoice voice);
    eHERO_BASE_PROPERTY GetMainPropertyType() const;
    // Any for an id without a row.
    static eHeroPostion GetStandPostionType(uint32_t heroId);
    eHeroPostion GetStandPostionType() const { return GetStandPostionType(GetID()); }
    float GetAttackDistance() const;

    // Skills
    static uint32_t GetSkillTypeCode(uint32_t heroId, size_t slot);
    uint32_t GetSkillTypeCode(size_t slot) const;
    uint32_t GetAngerSkillTypeCode() const { return GetSkillTypeCode(kAngerSkillSlot); }
    // -1 for a skill that the hero lacks.
    int GetSkillIndex(uint32_t skillId) const;
    bool HasSkill(uint32_t skillId) const { return GetSkillIndex(skillId) >= 0; }
    uint8_t GetSkillLevel(size_t slot) const { return slot < kSkillSlots ? m_info.skillLevels[slot] : 1; }
    void SetSkillLevel(size_t slot, uint8_t level) { m_info.skillLevels.set(slot, level); }
    // A stored 0 is derived from the hero's level.
    uint8_t GetSkillLevelByID(uint32_t skillId) const;
    bool GetSkillOpenState(size_t slot) const;
    // The quality that the player is told opens the slot.
    static eHERO_QUALITY GetSkillOpenCondition(size_t slot);

    // Stars and soul stones
    uint16_t GetSoulNum() const;
    static uint32_t GetSoulNumToAddStar(uint32_t star);
    bool CanAddStar() const;
    static const _tagRES_SUMMON_HERO* GetSummonRes(uint32_t heroId);
    static uint8_t GetInitStarLevel(uint32_t heroId);
    static eHERO_BELONGS_CATEGORY GetBelongsCategory(uint32_t heroId);

    // Equipment
    uint32_t GetItemEquiped(eEQUIP_POS_INDEX slot) const { return m_info.equipIds[slot]; }
    void SetItemEquiped(eEQUIP_POS_INDEX slot, uint32_t itemId) { m_info.equipIds.set(slot, itemId); }
    uint32_t GetItemExp(eEQUIP_POS_INDEX slot) const { return m_info.equipExp[slot]; }
    void SetItemExp(eEQUIP_POS_INDEX slot, uint32_t exp) { m_info.equipExp.set(slot, exp); }
    uint8_t GetItemLvl(eEQUIP_POS_INDEX slot) const { return m_info.equipLevels[slot]; }
    void SetItemLvl(eEQUIP_POS_INDEX slot, uint8_t level) { m_info.equipLevels.set(slot, level); }
    // The item that belongs in the slot at the hero's quality.
    uint32_t GetItemCanEquip(eEQUIP_POS_INDEX slot) const;
    eEQUIP_STATUS GetItemPosStatus(eEQUIP_POS_INDEX slot) const;
    bool HasItemToEquip() const;
    // Whether the bag holds what it takes to make that many of the item, making its parts too where needed.
    static bool SynthesisEnable(uint32_t itemId, uint32_t count);

    uint32_t GetFightPower() const;
    uint32_t GetBaseFightPower() const;
    uint32_t GetFightPowerAddByLevel() const;
    uint32_t GetFightPowerAddByHeroAdvance() const;
    uint32_t GetFightPowerAddByEquip() const;
    uint32_t GetFightPowerAddBySkills() const;
    uint32_t GetFightPowerAddByQuality() const;

    // The terms of the formulas. `buffers` and `unit` are given in battle only.
    // Growth per level, from the hero's row and stars; the stored maturity is not part of it.
    float GetMature(eHERO_BASE_PROPERTY property) const;
    void SetMature(eHERO_BASE_PROPERTY property, uint32_t value) {
        m_info.maturity.set(static_cast<size_t>(property), value);
    }
    int32_t GetPropertyVal(eHERO_BASE_PROPERTY property, const BufferSlots* buffers = nullptr,
                           const BattleUnit* unit = nullptr) const;
    int32_t GetHeroAddVal(eHERO_ADDVAL_TYPE type, const BufferSlots* buffers = nullptr,
                          const BattleUnit* unit = nullptr) const;
    void SetHeroAddVal(eHERO_ADDVAL_TYPE type, uint32_t value) {
        m_info.addValues.set(static_cast<size_t>(type), value);
    }
    void AddHeroAddVal(eHERO_ADDVAL_TYPE type, uint32_t value) { SetHeroAddVal(type, StoredAddVal(type) + value); }
    int32_t GetItemAddVal(eHERO_ADDVAL_TYPE type) const;
    // Adds the hero's own open passive skills.
    void GetPassiveSkillEffectValue(eABILITY_TYPE ability, int32_t& flat, int32_t& perTenThousand) const;
    std::vector<_tagPASSIVE_INFO> GetSelfTeamPassiveSkillList(BattleUnit* unit);
    std::vector<_tagPASSIVE_INFO> GetEnemyTeamPassiveSkillList(BattleUnit* unit);

    // Combat values
    uint32_t GetHP(const BufferSlots* buffers = nullptr, const BattleUnit* unit = nullptr) const;
    uint16_t GetPhyAttack(const BufferSlots* buffers = nullptr, const BattleUnit* unit = nullptr) const;
    uint16_t GetMagAttack(const BufferSlots* buffers = nullptr, const BattleUnit* unit = nullptr) const;
    uint16_t GetPhysicalDefense(const BufferSlots* buffers = nullptr, const BattleUnit* unit = nullptr) const;
    uint16_t GetMagicDefense(const BufferSlots* buffers = nullptr, const BattleUnit* unit = nullptr) const;
    uint16_t GetPhyCritRatio(const BufferSlots* buffers = nullptr, const BattleUnit* unit = nullptr) const;
    uint16_t GetMagCritRatio() const;
    uint16_t GetDodgeRatio(const BufferSlots* buffers = nullptr) const;
    uint16_t GetTargetRatio(const BufferSlots* buffers = nullptr) const;
    uint16_t GetCounterattackRatio() const { return 0; }
    // What the healing skill restores.
    uint16_t GetHPRestore(const _tagRES_HERO_SKILL& skill) const;

    // Values for the hero screens. They leave equipment out.
    float GetAttributeValue(eHERO_PROPERTY_TYPE type) const;
    // What that much force, magic and skill add to a property.
    float GetAttributeChange(eHERO_PROPERTY_TYPE type, float force, float magic, float skill) const;
    // What the item gives at the slot's level: force, magic and skill first. False for an item without a row.
    bool GetPropChangeByItem(PropertyChanges& changes, eEQUIP_POS_INDEX slot, uint32_t itemId) const;

private:
    uint32_t StoredAddVal(eHERO_ADDVAL_TYPE type) const { return m_info.addValues[static_cast<size_t>(type)]; }
    // The stored and the equipment's add value together.
    int32_t Bonus(eHERO_ADDVAL_TYPE type) const;
    // A base property with its add values, as the combat values use it.
    int32_t CombatTotal(eHERO_BASE_PROPERTY property, const BufferSlots* buffers, const BattleUnit* unit) const;
    float StarFactor() const;
    // Null unless the slot is open and holds a skill of one of the two kinds.
    const _tagRES_STATUS* PassiveStatus(size_t slot, uint32_t kind, uint32_t otherKind) const;
    std::vector<_tagPASSIVE_INFO> GetTeamPassiveSkillList(uint32_t skillKind, BattleUnit* unit);

    _tagSERVER_HERO_INFO m_info;
    const _tagRES_HERO* m_row = nullptr;
};
