#pragma once

#include "Model/Player/TimeLostManager.h"
#include "Model/Protocol/EscortRecords.h"
#include "Model/Protocol/HeroTypes.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

#include <optional>

class ActiveXianYuanView;
class HeroCellViewInTeamInfo;
template <class Row>
class RowList;

// What the screen that opened the line-up has chosen to fight. Each battle kind reads only its own members.
struct LineUpTarget {
    uint32_t climbBattleId = 0;
    std::optional<HUSONG_tag> convoy = {};
    size_t mirror = 0;
    uint32_t explorationCreatorId = 0;
    uint8_t house = 0;  // of the exploration, from 1
};

// Picks the heroes of one line-up, before a fight or for a feature to keep. Every pick changes Team at once; the
// confirm button sends the line-up, and the back button restores it.
class TeamInfoView : public Screen<TeamInfoView> {
public:
    TeamInfoView()
        : Screen({.name = "TeamInfoView", .type = eUITYPE::TeamInfo, .stack = Stack::Background, .closeSound = true}) {}

    // The title bar comes back, when one was open.
    static void AfterClose();
    void CloseScreen() override;

    // Once, before the screen is added.
    void InitView(TEAM_TYPE team);
    void SetTarget(const LineUpTarget& target) { m_target = target; }
    TEAM_TYPE getTeamType() const { return m_team; }
    // In stand order.
    std::vector<uint32_t> GetAllSelectHero() const;
    // The wait that confirming opened, which ends with the screen if nothing has ended it before.
    TimeLostManager::Ticket GetWait() const { return m_wait; }

    GuideDisplay GetGuideUI(GuideStep step) override;
    bool ExecuteGuideStepOperation(GuideStep step) override;

private:
    void OnTap(int tag) override;
    void InitTable();
    void OnEvent_FilterBTClicked(int tab);
    void OnEvent_XianYuanBTClicked();
    void OnEvent_BackClicked();
    void HeadClicked(uint32_t heroId);
    void RemoveHero(uint32_t heroId);
    void SetLineUp(const std::vector<uint32_t>& heroIds) const;
    // Draws the places, the bond marks, the power and the table's marks.
    void InitTeamList();

    void SetNewbieGuidePoints() override;
    void AimAtListedHero(GuideStep step, size_t index);
    void ActiveFourthHeroGuide();

    // Confirming (TeamConfirm.cpp)
    // Whether confirming only stores the line-up, without a fight.
    bool IsSavingOnly() const;
    void OnEvent_OKBTClicked();
    void ConfirmForBattleKind();
    void SaveAndClose() const;
    void ConfirmArena() const;
    void ConfirmMirror() const;
    void ConfirmExploration() const;

    TEAM_TYPE m_team = TEAM_TYPE::Attack;
    LineUpTarget m_target;
    TimeLostManager::Ticket m_wait;
    std::vector<uint32_t> m_listed;
    std::vector<uint32_t> m_opening;
    RowList<HeroCellViewInTeamInfo>* m_table = nullptr;  // a descendant
};
