#pragma once

#include "Model/Battle/BattleViews.h"
#include "Scene/Node.h"

#include <map>
#include <string>

class FightSceneView;
class LightObjectView;
class SkeletonView;
class UnitHPBar;
struct _tagBUFFER_INFO;
struct _tagRES_CLIENT_SKILL;
struct LightOptions;

// The movements that every body has.
namespace BodyAction {
inline constexpr std::string_view kStand = "stand";
inline constexpr std::string_view kRun = "run";
inline constexpr std::string_view kDead = "dead";
inline constexpr std::string_view kHit = "hit";
inline constexpr std::string_view kVictory = "victory";
inline constexpr std::string_view kAttacks[] = {"attack1", "attack2", "attack2_1", "attack3"};
}  // namespace BodyAction

// A unit's body, and the driver that makes it act. The rules say what an attack does; this decides when the unit walks,
// attacks and casts. Whatever waits is an action of this node, so holding the view holds its blows in mid-air.
class MoveObjectView final : public Node, public UnitActor {
public:
    // Binds the unit, which must have a hero. The screen must outlive the view's time in the tree.
    MoveObjectView(FightSceneView& screen, MoveObject& unit, Vec2 position);
    ~MoveObjectView() override;

    MoveObject& getMoveData() const { return *m_unit; }
    eCampType GetCampType() const { return m_camp; }
    bool IsAlive() const;
    SkeletonView& getSkeletonView() const { return *m_body; }
    uint32_t getMaxHP() const { return m_maxHP; }
    bool getMoveing() const { return m_walking; }
    bool getWalkOutScreen() const { return m_walkedOut; }
    // The status that keeps an own unit from casting, or 0.
    uint32_t getStunSkill() const { return m_stunStatus; }
    bool IsTransformed() const { return m_disguise != nullptr; }

    void update(float dt) override;

    void MakeBoss();
    void WalkIntoFightScene();
    float TimeCostWalkIntoFightScene() const;
    // Off to the right, after `delay`.
    void WalkOutOfFightScene(float delay);
    void StopRunningAction();
    void PlayAnimation(std::string_view action, bool force = false);
    // Shows another hero's body for a while.
    void ChangeMode(uint32_t heroId, float seconds, std::string_view action = BodyAction::kStand);
    // Ends the skills that are playing, and whatever statuses have done to the body.
    void SetExitBattleState();

    // The unit stands still while either hold is on. That of a close-up also dims it.
    void SetHeld(bool held);
    void SetHeldForCloseUp(bool held);

    Vec2 GetFieldPosition() const override { return getPosition(); }
    bool getLeftDir() const override { return m_facesRight; }
    bool getStone() const override { return m_stone; }
    bool getAttackedJumpUp() const override { return m_airborne; }
    bool getUsingAngerSkill() const override { return m_casting; }
    uint16_t getKeyFrame() const override { return m_keyFrame; }
    void UpdateHP(uint32_t hp) override;
    void UpdateAnger(uint32_t anger) override;
    bool DelayPlaySkillResult(bool normal) override;
    void PlayFixRangeBulletEffectWithoutDamage(const _tagRES_HERO_SKILL& skill) override;
    void InsertShiledHP(uint32_t attackerId, uint32_t absorbed) override { m_absorbed.emplace(attackerId, absorbed); }
    void ShowKillEnemyRewardText(uint8_t kills) override;
    void OnShieldBroken(uint32_t statusId) override;
    void OnStatusEnded(uint32_t statusId) override;
    void RemoveAllBuffer() override;

private:
    enum ActionTag { kWalkAction = 1, kNormalEndAction, kAngerEndAction, kDisguiseAction, kHideAction };

    // One number on its way to the target.
    struct DamageInfo {
        Weak<MoveObjectView> attacker;
        eAttackObjectState display;
        uint32_t amount;
        uint32_t skillId;
        bool anger;
    };

    // The driver
    void _update(float dt);
    void TriggerNewbieScript();
    void Act();
    bool KeyFrameAttack();
    bool FightByCDTime();
    bool AutoUseAngerSkill();
    bool UpdateAngerHits(float dt);
    void UpdateKillReward(float dt);
    // Sets the body's pace by haste and slowness, and gives the seconds that they take off the cooldown.
    float ApplyAttackSpeed();
    void StopNormalSkill();
    void StopAngerSkill();
    void CollectKillReward(uint8_t& kills);

    // The body
    void After(float seconds, std::function<void()> callback, int tag = kNoTag);
    void ApplyHolds();
    bool IsPlaying(std::string_view action) const;
    bool IsAttacking() const;
    void Face(bool right);
    void FaceTowards(float x);
    void RetoreNormalMode();
    LightObjectView* PlayEffect(Node* parent, std::string_view name, Vec2 position, const LightOptions& options);
    // Effects are mirrored for the enemy camp, so this is the camp whose effects point the way the body faces.
    eCampType FacingCamp() const { return m_facesRight ? eCampType::Own : eCampType::Enemy; }

    // Walking
    bool OutTarget();
    void WalkForwardInFightScene(Vec2 target, bool forceRun);
    void SetStandAction();
    void MakeRoom();
    void ReStoreOldAnimation();
    Vec2 GroundPosition() const { return {getPosition().x, m_airborne ? m_groundY : getPosition().y}; }
    void SortByDepth(Vec2 at);

    // Skills
    void BeginAngerSkill(const _tagRES_CLIENT_SKILL& look);
    bool IsHitBroken(uint32_t skillId);
    void CaculateMoveObjectNormalAttackResult();
    void CaculateMoveObjectAngerSkillAttackResult();
    void AnalyzeSkillEffect(bool normal);
    // Each gives the seconds until the hit lands.
    float PlayDash(const _tagRES_HERO_SKILL& skill, const _tagRES_CLIENT_SKILL& look);
    float PlayArea(const _tagATTACK_INFO& record, const _tagRES_CLIENT_SKILL& look);
    float PlayBullets(const _tagATTACK_INFO& record, const _tagRES_CLIENT_SKILL& look, bool chain);
    void AttackedObjShowDamge(bool normal);
    void AnalyzeBeenAttackEffect(const _tagOBJ_EFFECT& effect, uint32_t skillId, bool anger, MoveObjectView& attacker);
    void ShowDamageInfoToScene(const DamageInfo& info);
    Vec2 GetObjShootPt(const _tagRES_CLIENT_SKILL& look) const;
    Vec2 GetObjLightPtAttacked() const;

    // Statuses
    void AddBeAttackedBuffer();
    void React(eABILITY_TYPE ability, float value, const _tagBUFFER_INFO& slot);
    MoveObjectView* CasterOf(const _tagBUFFER_INFO& slot) const;
    void Interrupt();
    void BlockCasting(uint32_t statusId);
    void TakeOff(Action* flight);
    void Toss(float height, bool brief);
    void TurnToStone(const _tagBUFFER_INFO& slot);
    void ChangeStoneOver();
    void FadeFromSight(float fadeSeconds, float seconds);
    void PullTowards(const MoveObjectView& caster, float distance, float seconds);

    // Death
    void SetDead();
    bool Relive();
    void ReliveToFight(uint32_t hp);
    void DieForGood();
    void Drop();
    void JudgeBattleResult();
    void FriendArmyDeadOut();

    FightSceneView& m_screen;
    Ref<MoveObject> m_unit;
    eCampType m_camp;

    Ref<SkeletonView> m_body;
    Ref<SkeletonView> m_disguise;
    Ref<UnitHPBar> m_hpBar;
    Ref<Node> m_buffs;   // holds the effects of statuses
    Ref<Node> m_wounds;  // times the numbers that it takes, which land on stone too

    uint32_t m_maxHP;
    uint32_t m_hp;
    uint32_t m_anger = 0;
    uint16_t m_keyFrame = 0;

    bool m_facesRight = true;
    bool m_walking = false;
    bool m_walkedOut = false;
    bool m_held = false;
    bool m_dimmed = false;
    bool m_stone = false;
    bool m_airborne = false;
    float m_groundY = 0;
    uint32_t m_stunStatus = 0;

    float m_cooldown = 0;
    float m_restCooldown = 0;
    bool m_speedChanged = false;

    bool m_casting = false;
    float m_sinceAngerHit = 0;
    uint32_t m_angerHits = 0;

    uint8_t m_normalKills = 0;
    uint8_t m_angerKills = 0;
    float m_killRewardTime = 0;
    bool m_killCounted = false;  // somebody has been rewarded for this unit
    // What its shield took of the blows that have yet to land, by attacker.
    std::multimap<uint32_t, uint32_t> m_absorbed;
};
