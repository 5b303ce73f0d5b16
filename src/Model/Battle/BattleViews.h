// All that the rules ask of, or tell, whatever draws the battle.
#pragma once

#include "Common/Engine.h"
#include "Model/Battle/HitResult.h"

class MoveObject;
struct _tagRES_HERO_SKILL;

// A unit's body on the field. A unit without one neither acts nor is found by the searches that need a place.
class UnitActor {
public:
    virtual Vec2 GetFieldPosition() const = 0;
    // True while the body faces +x.
    virtual bool getLeftDir() const = 0;
    virtual bool getStone() const = 0;
    virtual bool getAttackedJumpUp() const = 0;
    virtual bool getUsingAngerSkill() const = 0;
    virtual uint16_t getKeyFrame() const = 0;

    virtual void UpdateHP(uint32_t hp) = 0;
    virtual void UpdateAnger(uint32_t anger) = 0;
    // Starts to play a normal attack or the anger skill.
    virtual bool DelayPlaySkillResult(bool normal) = 0;
    // The skill found no target.
    virtual void PlayFixRangeBulletEffectWithoutDamage(const _tagRES_HERO_SKILL& skill) = 0;
    virtual void InsertShiledHP(uint32_t attackerId, uint32_t absorbed) = 0;
    virtual void ShowKillEnemyRewardText(uint8_t kills) = 0;

    // The shield is used up before its time, so its effect must go.
    virtual void OnShieldBroken(uint32_t statusId) = 0;
    // The status has run out, or been cleansed.
    virtual void OnStatusEnded(uint32_t statusId) = 0;
    virtual void RemoveAllBuffer() = 0;

protected:
    ~UnitActor() = default;
};

enum class ECLientSceneState { NotFighting = 0, Fighting = 2 };

class BattleScreen {
public:
    virtual ECLientSceneState getSceneState() const = 0;
    virtual float getRestTime() const = 0;
    virtual bool getAutoFight() const = 0;
    virtual uint32_t getSelfDeadNum() const = 0;
    // Whether the camp has nobody left on the field.
    virtual bool Empty(eCampType camp) const = 0;
    virtual bool GetMoveSign() const = 0;

    virtual void AddDamageInfoToScene(eCampType camp, Vec2 at, eAttackObjectState state, uint32_t value,
                                      MoveObject* unit) = 0;
    virtual void DealwithSceneMoveState() = 0;
    virtual void SetExitBattleTime(float delay) = 0;

protected:
    ~BattleScreen() = default;
};

// A weak handle to an engine object, seen through an interface that it implements.
template <class Interface>
class WeakLink {
public:
    WeakLink() = default;
    WeakLink(std::nullptr_t) {}
    template <class T>
    WeakLink(T* object) : m_object(object), m_interface(object) {}

    Interface* get() const { return m_object ? m_interface : nullptr; }

private:
    Weak<Object> m_object;
    Interface* m_interface = nullptr;
};
