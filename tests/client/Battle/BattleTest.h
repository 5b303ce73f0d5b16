#pragma once

#include "Model/Battle/Scene.h"
#include "tests/client/Model/ModelTest.h"

// A body that stands where it is put and notes what it is told.
struct Dummy : Object, UnitActor {
    Vec2 GetFieldPosition() const override { return position; }
    bool getLeftDir() const override { return facesRight; }
    bool getStone() const override { return stone; }
    bool getAttackedJumpUp() const override { return false; }
    bool getUsingAngerSkill() const override { return casting; }
    uint16_t getKeyFrame() const override { return frame; }
    void UpdateHP(uint32_t) override {}
    void UpdateAnger(uint32_t) override {}
    bool DelayPlaySkillResult(bool) override { return casting = true; }
    void PlayFixRangeBulletEffectWithoutDamage(const _tagRES_HERO_SKILL&) override { told += "whiff "; }
    void InsertShiledHP(uint32_t, uint32_t absorbed) override { told += "absorb" + std::to_string(absorbed) + " "; }
    void ShowKillEnemyRewardText(uint8_t) override { told += "kill "; }
    void OnShieldBroken(uint32_t) override { told += "broken "; }
    void OnStatusEnded(uint32_t) override { told += "ended "; }
    void RemoveAllBuffer() override {}

    Vec2 position;
    bool facesRight = true;
    bool stone = false;
    bool casting = false;
    uint16_t frame = 0;
    std::string told;
};

struct BlankScreen : Object, BattleScreen {
    ECLientSceneState getSceneState() const override { return ECLientSceneState::Fighting; }
    float getRestTime() const override { return 88.7f; }
    bool getAutoFight() const override { return false; }
    uint32_t getSelfDeadNum() const override { return ownDead; }
    bool Empty(eCampType camp) const override { return Scene::singleton()->GetLivingUnits(camp).empty(); }
    bool GetMoveSign() const override { return false; }
    void AddDamageInfoToScene(eCampType, Vec2, eAttackObjectState, uint32_t, MoveObject*) override {}
    void DealwithSceneMoveState() override {}
    void SetExitBattleTime(float delay) override { exitDelay = delay; }

    uint32_t ownDead = 0;
    float exitDelay = 0;
};

// Five against five, all alike: 1000 HP, attack 200 physical and 100 magic, defence 20 and 5, no crit, and a reach of
// 100 for the first to 500 for the last. A plain hit is 200² / (200 + 10 x 20) = 100.
// Own unit i stands at (500 - 100 i, 300 + 20 i), enemy i at (600 + 100 i, 300 + 20 i).
// The stream's first rolls are 484, 5093, 6325, 4505, 9247; taken modulo 5 its first draws are 4, 3, 0, 0, 2.
class BattleTest : public ModelTest {
protected:
    using Ability = eABILITY_TYPE;
    using Effect = _tagRES_STATUS::Effect;

    // A hero's skills are its id x 100 + slot.
    enum : uint32_t { kFirstOwn = 301000, kFirstEnemy = 401000, kStage = 10101, kFirstFight = 101011 };
    static constexpr uint32_t kBlow = kFirstOwn * 100;  // own unit 0's normal attack
    static constexpr uint32_t kAngerSkill = kBlow + 1;

    BattleTest();
    ~BattleTest() override;

    static Scene& scene() { return *Scene::singleton(); }
    static constexpr uint32_t OwnId(uint32_t index) { return kFirstOwn + 1000 * index; }
    static constexpr uint32_t EnemyId(uint32_t index) { return kFirstEnemy + 1000 * index; }
    static MoveObject& own(size_t index) { return *scene().GetFightingHeroByIndex(eCampType::Own, index); }
    static MoveObject& enemy(size_t index) { return *scene().GetFightingHeroByIndex(eCampType::Enemy, index); }
    static Dummy& body(const MoveObject& unit) { return static_cast<Dummy&>(*unit.getMoveObjectView()); }

    template <class Record>
    static Record& Edit(const Parser<Record>& table, uint32_t key) {
        return const_cast<Record&>(*table.FindData(key));
    }
    static _tagRES_HERO_SKILL& skill(uint32_t id) { return Edit(tables().skill_base(), id); }
    static _tagRES_FIGHT& fight(uint32_t wave = 1) { return Edit(tables().fights(), kFirstFight + wave - 1); }

    static Effect Flat(Ability ability, float value, float perLevel = 0) {
        return {static_cast<float>(ability), 1, value, perLevel};
    }
    static Effect Share(Ability ability, float value, float perLevel = 0) {
        return {static_cast<float>(ability), 2, value, perLevel};
    }
    // A new row that lasts ten seconds.
    _tagRES_STATUS& NewStatus(std::initializer_list<Effect> effects);
    // Own unit 0 is the caster, by its normal attack.
    void Afflict(MoveObject& unit, std::initializer_list<Effect> effects);

    // A fresh battle at its first wave, with the tables' skills and waves as at the start.
    void Reset(eSceneType type = eSceneType::Campaign);
    // The same, with the tables as they are.
    void Start(eSceneType type = eSceneType::Campaign);
    // Builds the next wave and puts both sides on the field.
    void NextWave();

    // As in "o0 e3".
    static std::string Names(const UnitList& units);

    const Ref<BlankScreen> m_screen = makeRef<BlankScreen>();

private:
    static void ResetRows();

    std::vector<Ref<Dummy>> m_bodies;
    uint32_t m_nextStatus = 9000;
};
