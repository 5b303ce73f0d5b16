#pragma once

#include <vector>

#include "Model/Battle/BattleViews.h"
#include "Model/Battle/Skills.h"
#include "Model/Battle/UnitList.h"
#include "Model/Hero/BattleUnit.h"
#include "Model/Protocol/HeroTypes.h"
#include "Model/Protocol/StoredValues.h"

inline constexpr uint32_t kFullAnger = 1000;
inline constexpr uint32_t kAngerPerKill = 300;

// What a unit's statuses, passive skills and bonds give of one ability.
struct AbilityTotal {
    int32_t flat = 0;
    int32_t perTenThousand = 0;
};

// One fighter. Scene has fifteen, which last as long as the process and are bound to new heroes for each battle.
class MoveObject final : public Object, public BattleUnit {
public:
    // Binds the hero at full HP, with no statuses, passives or bonds; null empties the unit. Set the id, camp and
    // indexes first.
    void Init(Hero* hero);

    // The hero id; 0 for an empty slot.
    uint32_t getMoveObjID() const { return m_id; }
    void setMoveObjID(uint32_t id) { m_id = id; }
    uint8_t getLevel() const { return m_level; }
    void setLevel(uint8_t level) { m_level = level; }
    eCampType getObjCamp() const override { return m_camp; }
    void setObjCamp(eCampType camp) { m_camp = camp; }
    // The stand index, 0 to 4.
    uint8_t getObjIndex() const { return m_index; }
    void setObjIndex(uint8_t index) { m_index = index; }
    // The slot of the "fights" row that an enemy came from.
    uint8_t getConfigIndex() const { return m_configIndex; }
    void setConfigIndex(uint8_t index) { m_configIndex = index; }
    Hero* getHero() const { return m_hero; }
    eSceneType GetSceneType() const override;
    eCampType GetEnmyCampType() const { return m_camp == eCampType::Own ? eCampType::Enemy : eCampType::Own; }
    bool EnmyBoss() const;

    eObjectState getObjState() const { return m_state; }
    void setObjState(eObjectState state) { m_state = state; }
    bool IsDead() const { return m_state == eObjectState::Dead; }
    // Occupied and not dead.
    bool IsAlive() const { return m_id != 0 && !IsDead(); }
    bool JudgeAttack() const { return !IsDead(); }
    bool JudgeBeAttacked() const { return !IsDead(); }
    // Whether it has spent its one revival of a friend.
    bool getisReliveFriend() const { return m_relivedFriend; }
    void setisReliveFriend(bool spent) { m_relivedFriend = spent; }

    // Null once the view is gone. Setting a view clears the attack records.
    UnitActor* getMoveObjectView() const { return m_view.get(); }
    void setMoveObjectView(WeakLink<UnitActor> view);
    // (0, 0) without a view.
    Vec2 GetPosition() const;

    // HP and anger. The setters tell nobody; the Change operations update the view and, with `show`, float a number.
    uint32_t getCurHP() const { return m_hp; }
    void setCurHP(uint32_t hp) { m_hp = hp; }
    uint32_t getCurAnger() const { return m_anger; }
    void setCurAnger(uint32_t anger) { m_anger = anger; }
    uint32_t getMaxAnger() const { return kFullAnger; }
    // Does nothing to the dead. Losing all HP kills.
    void ChangeHP(eOPERATE operation, uint32_t value, bool show = false);
    // Only adding is capped.
    void ChangeAnger(eOPERATE operation, uint32_t value, bool show = false);
    // The anger and the floating text for a kill that was not made by a blow.
    void RewardKill();
    // What it brought into a ZorevEvadid battle.
    uint32_t getCurNoisyHP() const { return m_carriedHP; }
    void setCurNoisyHP(uint32_t hp) { m_carriedHP = hp; }
    uint32_t getCurNoisyAnger() const { return m_carriedAnger; }
    void setCurNoisyAnger(uint32_t anger) { m_carriedAnger = anger; }

    // The hero's values with everything that raises or lowers them in battle.
    uint32_t GetMaxHP() const;
    uint32_t GetAttack(const _tagRES_HERO_SKILL* skill) const;
    uint16_t GetPhysicalDefense() const;
    uint16_t GetMagicDefense() const;
    uint16_t GetCritRatio(uint32_t skillId) const;
    uint16_t GetDodgeRatio() const;
    // Despite its name: the chance that its own normal attacks miss.
    uint16_t GetTargetRatio() const;
    uint8_t GetStarLevel() const;
    // An add value of the hero under the unit's statuses, plus that of its equipment.
    int32_t GetAddValue(eHERO_ADDVAL_TYPE type) const;
    // Over its statuses, its hero's passive skills, the line-ups' passives and its bonds.
    AbilityTotal GetAbilityTotal(eABILITY_TYPE ability) const;

    // Line-up passives and fate bonds; Scene::InitTeamPassive and InitTeamXianYuan fill them.
    void GetTeamPassiveSkillEffectValue(eABILITY_TYPE ability, int32_t& flat, int32_t& perTenThousand) const override;
    void AddPassiveInfo(const std::vector<_tagPASSIVE_INFO>& passives);
    void ClearPassiveInfo() { m_passives.clear(); }
    void AddXianYuanInfo(const _tagRES_XIANYUAN* bond) { m_bonds.push_back(bond); }
    void ClearXianYuanInfo() { m_bonds.clear(); }

    // Skills
    uint32_t GetSkillID(size_t slot) const;
    bool IsAngerSkill(uint32_t skillId) const;
    // Counts a normal attack turn and gives its skill.
    uint32_t GetAttackSkillID();
    uint16_t getAttackRounds() const { return m_attackRounds; }
    void setAttackRounds(uint16_t rounds) { m_attackRounds = rounds; }
    // Each is the skill being played, and 0 between skills.
    uint32_t getCurSkillID() const { return m_skillId; }
    void setCurSkillID(uint32_t skillId) { m_skillId = skillId; }
    uint32_t getAngerSkillID() const { return m_angerSkillId; }
    void setAngerSkillID(uint32_t skillId) { m_angerSkillId = skillId; }
    // The result of its last normal attack, or of its last anger skill.
    _tagATTACK_INFO& getAttackInfo(bool normal) { return normal ? m_normalAttack : m_angerAttack; }

    // Statuses
    const BufferSlots& GetBuffers() const { return m_buffers; }
    _tagBUFFER_INFO* GetBufferStateByIndex(size_t index);
    _tagBUFFER_INFO* GetBuffByType(eABILITY_TYPE ability);
    const _tagRES_STATUS* GetBuffResByType(eABILITY_TYPE ability) const;
    bool HasStatus(eABILITY_TYPE ability) const { return GetBuffResByType(ability) != nullptr; }
    void CaculateBufferStateValue(eABILITY_TYPE ability, int32_t& flat, int32_t& perTenThousand) const;
    // Rolls one of the skill's statuses onto the target; true when it takes hold. In a replay `recorded` decides for
    // the target status.
    bool AddAimBufferSate(const _tagRES_HERO_SKILL* skill, MoveObject* target, HERO_SKILL_DATA column,
                          bool recorded = false);
    // A status that finds no free slot is lost.
    void AddBufferState(uint32_t statusId, MoveObject* caster, uint32_t skillId);
    // Lets the status act once: heal, damage, anger or cleansing.
    void AnalyseBufferState(const _tagBUFFER_INFO& slot);
    // Counts the statuses down and lets the periodic ones act; the view calls it every sub-step.
    void UpdateBuffer(float dt);
    void SubAllBufferTime(float seconds);
    void RemoveBufferStateByIndex(size_t index);
    void RemoveAllBufferState();
    void BreakupBufferStateByGroup(uint32_t group);
    UnitList GetRangeEnemyArroudMeByBuf(const _tagBUFFER_INFO& slot, bool ownCamp) const;

    // Who is around. A confused unit takes its own camp for the enemy, and its allies take it for one.
    bool IsConfused() const { return HasStatus(eABILITY_TYPE::Confusion); }
    eCampType GetTargetCamp() const { return IsConfused() ? m_camp : GetEnmyCampType(); }
    MoveObject* GetNearestEnmy() const;
    MoveObject* GetFarestEnmy() const;
    // Draws a number unless there is nobody to choose.
    MoveObject* GetEnmyByRand() const;
    UnitList GetMoveObjectsConfuse() const;
    // The living others of the target camp.
    UnitList GetOpponents() const;
    // The confused allies that it takes for enemies: none while it is confused itself.
    UnitList GetTurncoats() const;
    // The units of a camp within `half` of this unit, or of a point, edges included.
    UnitList ObjectsAroundMe(eCampType camp, Size half, const MoveObject* exclude) const;
    UnitList ObjectsAroundPoint(Vec2 point, eCampType camp, Size half, const MoveObject* exclude) const;

private:
    bool IsTurncoat() const;
    uint32_t WithAbilities(uint32_t base, eABILITY_TYPE up, eABILITY_TYPE down) const;
    float StatusChance(const _tagRES_HERO_SKILL& skill, const MoveObject& target, HERO_SKILL_DATA column) const;
    void EndStatus(size_t index);
    void ShowNumber(eAttackObjectState display, uint32_t value);

    uint32_t m_id = 0;
    uint8_t m_level = 0;
    eCampType m_camp = eCampType::None;
    uint8_t m_index = 0;
    uint8_t m_configIndex = 0;
    eObjectState m_state = eObjectState::Dead;
    Ref<Hero> m_hero;
    WeakLink<UnitActor> m_view;

    uint32_t m_hp = 0;
    uint32_t m_anger = 0;
    uint32_t m_carriedHP = 0;
    uint32_t m_carriedAnger = 0;
    bool m_relivedFriend = false;

    uint32_t m_skillId = 0;
    uint32_t m_angerSkillId = 0;
    uint16_t m_attackRounds = 0;
    _tagATTACK_INFO m_normalAttack;
    _tagATTACK_INFO m_angerAttack;

    BufferSlots m_buffers;
    std::vector<_tagPASSIVE_INFO> m_passives;
    std::vector<const _tagRES_XIANYUAN*> m_bonds;
};

inline bool IsOnField(const MoveObject& unit) {
    return unit.getMoveObjectView() != nullptr;
}
