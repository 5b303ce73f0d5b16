#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

class SweepResultView;
struct _tagRES_BATTLE;
struct _tagRES_FIGHT;

// A stage before its battle: the enemies, the drops and the cost. A campaign stage can also be swept from here.
class FightInfoView : public Screen<FightInfoView> {
public:
    FightInfoView()
        : Screen({
              .name = "FightInfoView",
              .type = eUITYPE::FightInfo,
              .guideLimit = true,
              .stack = Stack::Background,
              .closeSound = true,
          }) {}

    void InitView(uint32_t battleId);
    // Today's fights and the sweep numbers.
    void UpdateView();

    uint32_t getBattleID() const { return m_battleId; }

    // Leaving the tree lets the activity screen under it take touches again.
    void onExit() override;

private:
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;

    void InitGuanKaView();
    void InitActivityView();
    void ShowStage(std::string name, std::string description, uint32_t staminaCost, uint32_t fightId);
    void ShowEnemies(const _tagRES_FIGHT& wave);
    void ShowDrops(const _tagRES_FIGHT& wave);

    void OnEvent_Fight();
    void OnEvent_SweepOnce();
    void OnEvent_SweepContinuous();
    void OnEvent_ResetFightNum();
    void ResetFightNum(uint32_t price) const;
    void StartSweep(uint32_t times) const;
    // These three tell the player what is lacking.
    bool CheckTickets();
    bool CheckStamina() const;
    bool CheckDailyLimit() const;
    uint32_t ResetsToday() const;

    uint32_t m_battleId = 0;
    const _tagRES_BATTLE* m_stage = nullptr;  // null for an activity's stage
    uint32_t m_fightsToday = 0;
    uint32_t m_sweepTimes = 0;  // what the second sweep button asks for
};
