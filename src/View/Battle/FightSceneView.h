#pragma once

#include "Model/Battle/BattleViews.h"
#include "Model/Protocol/HeroTypes.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

#include "Render/PictureAtlas.h"

#include <array>
#include <optional>
#include <set>

class AngerSkillView;
class BreakFightView;
class FieldTexts;
class FightLoseView;
class FightWinView;
class LightObjectView;
class MoveObjectView;
enum class DIALOGVIEW_TYPE;
struct _tagRES_STATUS;

// The screen of every battle. Scene has the rules and the unit views act by themselves; this screen builds the waves,
// keeps the clock and the buttons, and ends the battle.
class FightSceneView final : public Screen<FightSceneView>, public BattleScreen {
public:
    // Of the result and pause panels, over the field.
    static constexpr int kPanelZOrder = 100;

    FightSceneView();
    ~FightSceneView() override;

    // Builds the battle that Scene holds, with the own side waiting off screen.
    void EnterScene();
    // Both sides walk in, and then fight. The `first` call brings up the enemy too.
    void PlaySelfCardEnterSceneAnimation(bool first);
    // Starts the fight, after its dialogue if it has one.
    void StartFight2();
    // One sub-step; the view manager calls it.
    void update(float dt) override;
    void ExitScene();
    // 0 unless the battle was started from the stage map.
    static uint32_t ClickedStage();

    eSceneType getSceneType() const { return m_sceneType; }
    ECLientSceneState getSceneState() const override { return m_state; }
    uint8_t getFightWaveNum() const { return m_wave; }
    float getRestTime() const override { return m_restTime; }
    // The same clock in real seconds, whatever the speed.
    float getTrueRestTime() const { return m_trueRestTime; }
    bool getAutoFight() const override { return m_autoFight; }
    uint32_t getSelfDeadNum() const override { return m_ownDead; }
    void setSelfDeadNum(uint32_t dead) { m_ownDead = dead; }
    bool getNetBroken() const { return m_netBroken; }
    void setNetBroken(bool broken) { m_netBroken = broken; }

    // Loot
    uint32_t getDropMoney() const { return m_dropMoney; }
    uint32_t getDropExp() const { return m_dropExp; }
    void AddDropMoney(uint32_t silver);
    void AddDropExp(uint32_t exp) { m_dropExp += exp; }
    void AddDropItemNum();
    // A hero won, and one that turned into souls: they are announced after the battle.
    uint32_t getDropHeroID() const { return m_dropHero; }
    void setDropHeroID(uint32_t heroId) { m_dropHero = heroId; }
    uint32_t getDropHeroSoulID() const { return m_dropHeroSoul; }
    void setDropHeroSoulID(uint32_t heroId) { m_dropHeroSoul = heroId; }

    // Waves
    void SetShowGoButton(bool show);
    bool GetMoveSign() const override { return m_movingOn; }
    void DealwithSceneMoveState() override;
    // From the order to move on until the next wave stands.
    bool IsLeavingWave() const { return m_leavingWave; }

    // The end
    void SetExitBattleTime(float delay) override;
    // Reports the result and opens its panel, once.
    void OpenFightResultView(bool win);
    // Shows that panel, after its dialogue if it has one.
    void OpenFightResultView2();
    void CloseFightResultView();
    void SendFightingOverSynch(bool win);
    void OpenFriendArmyFightingLoseView();
    // After the lose panel: the other army takes the field against the enemies that are left.
    void BringOnSecondArmy();

    // The pause panel
    void CloseBreakFightView();
    // Gives up.
    void BreakFight();

    // Holds every unit and effect.
    void StopAllAni() { HoldAll(true); }
    void ResumeAllAni() { HoldAll(false); }

    // The close-up of an anger skill
    void BeginCloseUp(MoveObjectView& caster, float seconds);
    bool VeilVisible() const { return m_veilShown; }

    // For the unit views
    MoveObjectView* GetMoveObjViewByIndex(eCampType camp, size_t slot) const;
    void ForEachView(const std::function<void(MoveObjectView&)>& visit) const;
    bool Empty(eCampType camp) const override;
    // The living unit that is drawn furthest back.
    MoveObjectView* MinZOrder() const;
    // Where the unit stands when a wave begins.
    Vec2 GetStandPoint(const MoveObjectView& view) const;
    // An effect on the field, which pauses with the battle and goes at the end of the wave. Null is ignored.
    void AddLightObjectView(LightObjectView* light, MoveObjectView& owner);
    void AddDamageInfoToScene(eCampType camp, Vec2 at, eAttackObjectState state, uint32_t value,
                              MoveObject* unit) override;
    void AddBufInfoToScene(eCampType camp, const _tagRES_STATUS& status, Vec2 at);
    void ShowFloatTextView(eCampType camp, const std::string& text, Vec2 at);
    void UpdateProcessBar(const MoveObjectView& view, uint32_t current, uint32_t maximum, bool isHP);
    // Shows or hides the glow of a full head, by whether its unit may cast.
    void RefreshAngerGlow(const MoveObjectView& view);
    void Shake(uint32_t timeline);
    // Runs on the battle's own clock, which only the pause panel and the end stop.
    void After(float seconds, std::function<void()> callback);

    // For the head panels
    size_t getnextIdxToSetFullAnger() const { return m_angerFills; }
    bool IsForbidForceSkillGuide() const { return m_forbidSkillGuide; }

    void close() override {}
    void onEnter() override;
    GuideDisplay GetGuideUI(GuideStep step) override;
    bool ExecuteGuideStepOperation(GuideStep step) override;
    void OnGuideStepFinished(GuideStep step) override;

private:
    static constexpr float kWaveSeconds = 90;

    enum class Outcome { NextWave, Win, Loss };
    using Views = std::array<Ref<MoveObjectView>, kTeamSize>;

    struct FieldEffect {
        Weak<LightObjectView> light;
        Weak<MoveObjectView> owner;
        bool heldByVeil = false;
    };

    bool init() override;
    void OnTap(int tag) override;
    void OnEvent_TimeScale();
    void OnEvent_AutoClicked();
    void OnEvent_BreakClicked();
    void OnEvent_MoveClicked();
    void SetAutoFight(bool on);
    void CountDown(float dt);
    void ShowRestTime();
    void MoveOn();
    bool IsAnybodyWalkingOut() const;
    void StartNextWave();

    void LoadNewMap();
    void InitView();
    void InitAutoButton();
    void InitHeadPanels();
    void InitEnemyData();
    void InitWaveLabels();
    void InitHerosInFight(eCampType camp);
    void PreloadEffects(const MoveObject& unit);
    void UpdateNoisyEnterState();
    void StartFight();
    void RemoveViews(eCampType camp);
    void ClearEnemyMoveObj();

    Outcome JudgeOutcome() const;
    void ExitBattleScene(Outcome outcome);
    void NoisyWelkenTimeout();
    void SendFightingOver(bool win);
    void Conclude();
    // Opens the dialogue of that occasion, if the stage has one and has never been cleared.
    bool OpenStory(DIALOGVIEW_TYPE occasion);

    void HoldAll(bool held);
    void HoldForCloseUp(const MoveObjectView& caster);
    void HideVeil();
    void ApplyEffectHolds();
    void RemoveEffects();
    bool FindAngerSkillUser(const MoveObjectView* view) const;
    bool MayGlow(const MoveObjectView& view) const;
    AngerSkillView* HeadOf(const MoveObjectView& view) const;

    const Views& ViewsOf(eCampType camp) const { return camp == eCampType::Own ? m_ownViews : m_enemyViews; }
    Views& ViewsOf(eCampType camp) { return camp == eCampType::Own ? m_ownViews : m_enemyViews; }

    void UpdateFirstNewbieBattle(float dt);
    void LeaveFirstNewbieBattle();

    eSceneType m_sceneType = eSceneType::Campaign;
    ECLientSceneState m_state = ECLientSceneState::NotFighting;
    uint8_t m_wave = 0;
    float m_restTime = kWaveSeconds;
    float m_trueRestTime = kWaveSeconds;
    uint32_t m_ownDead = 0;
    bool m_autoFight = false;
    bool m_leavingWave = false;
    bool m_movingOn = false;
    bool m_concluded = false;
    bool m_won = false;
    bool m_netBroken = false;

    uint32_t m_dropMoney = 0;
    uint32_t m_dropExp = 0;
    uint32_t m_dropItems = 0;
    uint32_t m_dropHero = 0;
    uint32_t m_dropHeroSoul = 0;

    // The battle's pictures (its units, effects, map and buttons) share pages, so that it draws in few calls.
    Ref<PictureAtlas::Gathering> m_atlas = PictureAtlas::begin("battle");
    Ref<Panel> m_field;
    Ref<FieldTexts> m_texts;
    Ref<ImageBox> m_map;
    Ref<Node> m_clock;
    Ref<LightObjectView> m_goMarker;
    Views m_ownViews;
    Views m_enemyViews;
    std::array<Ref<AngerSkillView>, kTeamSize> m_heads;
    std::vector<FieldEffect> m_effects;
    std::set<std::string> m_effectFiles;

    bool m_held = false;
    bool m_dialogueOpen = false;
    bool m_veilShown = false;
    float m_veilTime = 0;
    std::vector<Weak<MoveObjectView>> m_casters;

    bool m_forbidSkillGuide = true;
    size_t m_angerFills = 0;
    std::optional<float> m_nextAngerFill;
    float m_loadingReleaseTime = 0;
};
