#pragma once

#include <vector>

#include "Common/Singleton.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/SceneEnter.h"

class FactionExploreInfo;
class FactionMember;
class Friend;
struct _tagRES_FIGHT;

// How a wave ended. The client's own end test fills the first five members; the server can send them all.
struct _tagFIGHT_ENDINFO {
    uint8_t wave = 0;
    uint8_t serverByte = 0;
    eCampType endFlag = eCampType::None;  // who won the wave
    eCampType winCamp = eCampType::None;  // who won the battle, once it is over
    uint8_t starGrade = 0;
    uint32_t money = 0;
    uint32_t exp = 0;
    uint32_t vipMoney = 0;
    uint32_t vipExp = 0;
    uint32_t bonusMoney = 0;
    uint32_t bonusExp = 0;
    std::array<uint32_t, 18> itemIds{};
    std::array<uint8_t, 18> itemCounts{};
    std::array<uint32_t, 6> otherIds{};
};

// A round as the server worked it out. It is kept as sent; the client fights by its own rules.
struct _tagFIGHT_RESULT_INROUND {
    std::vector<uint8_t> units;
};

// The tower's three trials, by which attacks count.
enum class TowerCheckpoint : uint32_t { None = 0, PhysicalOnly = 7, MagicOnly = 8, RangedOnly = 9 };

// Whom the player picked on the way to a battle. The screens set these; they outlast Scene::Init.
struct BattleChoices {
    Ref<Friend> helper;                   // friend copy: the chosen friendly army, kept while the program runs
    Ref<FactionMember> duelist;           // faction member fight
    Ref<FactionExploreInfo> exploration;  // exploration fight
    TowerCheckpoint towerCheckpoint = TowerCheckpoint::None;
};

// Who starts an anger skill. A touch pays for it later, from the unit's head panel.
enum class AngerCast { ByTouch, Automatic };

// The battle: its units, its progress and its rules. Main thread only.
class Scene : public Singleton<Scene> {
public:
    Scene();

    // Forgets the battle. The time scale, auto-fight, the screen and the choices stay.
    void Init();

    // Null while no battle screen is open. The screen sets itself as it enters, and null as it leaves.
    BattleScreen* GetScreen() const { return m_screen.get(); }
    void SetScreen(WeakLink<BattleScreen> screen) { m_screen = std::move(screen); }
    BattleChoices& Choices() { return m_choices; }

    uint32_t getFightID() const { return m_fightId; }
    void setFightID(uint32_t id) { m_fightId = id; }
    uint16_t getSceneID() const { return m_battle.sceneId; }
    void setSceneID(uint16_t id) { m_battle.sceneId = id; }
    eSceneType getSceneType() const { return m_battle.type; }
    void setSceneType(eSceneType type) { m_battle.type = type; }
    // 0 before the first wave.
    uint8_t getWaveNum() const { return m_battle.wave; }
    void setWaveNum(uint8_t wave) { m_battle.wave = wave; }
    // None until the battle is over.
    eCampType getWinCampType() const { return m_battle.winCamp; }
    void setWinCampType(eCampType camp) { m_battle.winCamp = camp; }
    // The win camp of the last end info.
    eCampType getGuankaWinType() const { return m_battle.stageWinner; }
    void setGuankaWinType(eCampType camp) { m_battle.stageWinner = camp; }
    // The wave of the last end info, from 0.
    uint8_t getHuiHeNum() const { return m_battle.endInfoIndex; }
    void setHuiHeNum(uint8_t index) { m_battle.endInfoIndex = index; }
    // Not 0: the friend's army fights the first wave.
    uint8_t getArmyTypeFirstFireInFriendCopy() const { return m_battle.friendFirst; }
    void setArmyTypeFirstFireInFriendCopy(uint8_t flag) { m_battle.friendFirst = flag; }
    bool getNwTimeoutWin() const { return m_timeoutWin; }
    void setNwTimeoutWin(bool win) { m_timeoutWin = win; }
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    bool getAuto2Fight() const { return m_autoFight; }
    void setAuto2Fight(bool on) { m_autoFight = on; }

    // Units. In the friend copy the own camp is the army whose turn it is.
    // Null for an index above 4 or no camp; an empty slot is a unit with id 0.
    MoveObject* GetFightingHeroByIndex(eCampType camp, size_t index) const;
    // The occupied slots, dead or alive.
    uint8_t GetFightingHeroNum(eCampType camp) const;
    // In stand order.
    UnitList GetLivingUnits(eCampType camp) const;
    void SetAllHeroDead(eCampType camp);
    bool IsAllEnemyDead() const { return IsWipedOut(m_enemies); }
    bool IsSelfDead() const { return IsWipedOut(m_own); }
    bool IsFriendArmyDead() const { return IsWipedOut(m_friends); }
    bool IsMeAndFriendArmyDead() const { return IsSelfDead() && IsFriendArmyDead(); }

    // The own side. Each starts a new battle.
    void SetSelfArmyData(const MSG_CG_SCENE_ENTER_G2C& message);
    void SetReplayAttackArmyData();
    void SetNewbieBattleSelfArmy();
    // The line-up that the coming battle is fought with.
    TEAM_TYPE GetTeamType() const;

    // The enemy side of the current wave, by the builder of the battle's kind; false for a kind that has none.
    // The friend copy's second wave keeps the enemies that are left.
    bool SetEnemyArmyData();
    void SetEnemyArmyDataInNormalFight(uint8_t wave);
    void SetEnemyArmyDataInArenaFight();
    void SetEnemyArmyDataInNoisyWelken();
    void SetEnemyArmyDataInNewbieBattle();
    void SetEnemyArmyDataInFriendCopy();
    void SetEnemyArmyDataInFactionPKFight();
    void SetEnemyArmyDataInFactionFightFight();
    void SetEnemyArmyDataInHuSongFight();
    void SetEnemyArmyDataInExploreFight();
    void SetEnemyArmyDataInArenaMirrorFight();
    void SetReplayDefArmyData();
    // Empties the enemy side.
    void ClearDataBattleOver();

    // Once a side stands: hands out both sides' line-up passives and fate bonds, then a side's start anger.
    void InitTeamPassive();
    void InitTeamXianYuan();
    void GiveStartAnger(eCampType camp);

    // Rows of "fights"; null when there is none.
    const _tagRES_FIGHT* GetNormalFightData(uint8_t wave) const;
    const _tagRES_FIGHT* GetCurFightData(uint8_t wave) const { return GetNormalFightData(wave); }
    const _tagRES_FIGHT* GetCurFightRes() const;
    // The row that scales the enemy side now.
    const _tagRES_FIGHT* GetEnemyFightRow() const;
    static uint32_t GetZorevEvadidFightID(uint32_t stage);
    static uint32_t GetZorevEvadidFightIdx(uint32_t fightId);

    // Attacks
    // Counts a normal attack turn and gives its skill; 0 for a unit that is not fighting.
    static uint32_t GetAttackSkillID(MoveObject* unit);
    static UnitList FindAimObjArray(MoveObject* attacker, const _tagRES_HERO_SKILL* skill);
    // The target of a skill that finds no other; may be null.
    static MoveObject* GetDefenceObjByAttacker(const MoveObject* attacker);
    // Resolves one use of a skill into the attacker's attack record, and gives the number of targets found: only a
    // result above 0 is a hit. The targets' HP is left for their views to change when the hit lands.
    static int ObjAttactOtherObj(MoveObject* attacker, uint32_t skillId);
    static uint32_t CaculateDamage(const MoveObject* attacker, const MoveObject* target,
                                   const _tagRES_HERO_SKILL* skill);
    static bool IsMustCrit(uint32_t skillId, const MoveObject* attacker, const MoveObject* target);
    uint32_t FixDamageInTowerFightScene(const MoveObject& attacker, const _tagRES_HERO_SKILL& skill,
                                        uint32_t damage) const;
    // Whether an attack record lists the unit with no HP left.
    static bool InAttackedArray(const MoveObject& unit, const _tagATTACK_INFO& record);
    bool BeAttacked(const MoveObject& unit) const;
    // True when the unit's view has started its anger skill.
    bool MoveObjectAttackWithAngerSkill(eCampType camp, size_t index, AngerCast cast);

    // Waves and the end
    uint8_t GetMaxWaveNum() const;
    void NewFightWaveStart() { ++m_battle.wave; }
    // None while both sides stand.
    eCampType CalWinCampType() const;
    // Ends the wave, and with the last wave or a defeat the battle.
    void SetFightEndFlag(eCampType endFlag);
    uint8_t CaculateBattleStarGrade() const;
    void SetBattleEndInfo(uint8_t wave, const _tagFIGHT_ENDINFO& info);
    const _tagFIGHT_ENDINFO& GetCurEndInfo() const { return m_battle.endInfo; }
    // Lets the screen move on to the next wave.
    void DealWithBattleEndInfo();
    // What the own heroes carry out of a decided ZorevEvadid battle; empty for any other.
    std::vector<_NWK_HERO_INFO> GetNwkHeroState() const;

    // From the server
    void SetPreRoundResult(const _tagFIGHT_RESULT_INROUND& result);
    uint8_t getResultNum() const { return static_cast<uint8_t>(m_battle.rounds.size()); }
    void AddDropItem(const _tagDropInfo& drop) { m_battle.drops.push_back(drop); }
    size_t GetDropItemSize() const { return m_battle.drops.size(); }
    // Null past the end.
    _tagDropInfo* FindDropItem(size_t index);

private:
    using Army = std::array<Ref<MoveObject>, kTeamSize>;
    static constexpr uint8_t kMostWaves = 3;

    // Everything here goes back to these values in Init.
    struct Battle {
        uint16_t sceneId = 0;
        eSceneType type = eSceneType::Campaign;
        uint8_t friendFirst = 0;
        uint8_t wave = 0;
        eCampType winCamp = eCampType::None;
        eCampType stageWinner = eCampType::None;
        uint8_t endInfoIndex = 0;
        _tagFIGHT_ENDINFO endInfo;
        std::array<_tagFIGHT_ENDINFO, kMostWaves> waveEnds;
        std::vector<_tagFIGHT_RESULT_INROUND> rounds;
        std::vector<_tagDropInfo> drops;
    };

    static bool IsWipedOut(const Army& army);
    // Null for no camp.
    const Army* ArmyOf(eCampType camp) const;

    Army m_own;
    Army m_friends;
    Army m_enemies;
    Battle m_battle;
    uint32_t m_fightId = 0;
    bool m_timeoutWin = false;
    float m_timeScale = 1.0f;
    bool m_autoFight = false;
    WeakLink<BattleScreen> m_screen;
    BattleChoices m_choices;
};
