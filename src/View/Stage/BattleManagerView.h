#pragma once

#include "Model/Stage/Campaign.h"
#include "View/Framework/GameUILayer.h"

class BattleMapView;

// The stage map: a page for each chapter of the normal or the elite campaign. It is hidden, not closed, from the
// moment a stage is opened until the player comes back from it.
class BattleManagerView : public Screen<BattleManagerView> {
public:
    BattleManagerView()
        : Screen({.name = "BattleManagerView",
                  .type = eUITYPE::BattleManager,
                  .guideLimit = true,
                  .stack = Stack::Background,
                  .scene = eSceneType::Campaign,
                  .origin = {eSceneType::Campaign},
                  .closeSound = true}) {}

    // Opens on the page of `battleId`, or with 0 on the furthest. With `jump` that stage is lit instead of the next.
    void InitView(uint32_t battleId, bool jump);
    // Whether the player was sent here for one stage.
    bool HasJumpTarget() const { return m_jumpTarget != 0; }
    const Campaign& GetCampaign() const { return m_campaign; }

    // The stage that was opened last.
    uint32_t getCurFightIDClicked() const { return m_clickedId; }
    // A task can open the map over a stacked screen. The map lies over it until another screen is stacked.
    void SetOpenedOver(GameUILayer* top) { m_openedOver = top; }
    bool LiesOver(const GameUILayer* top) const { return top && m_openedOver.get() == top; }
    void OpenFightInfoView();

    // After a stage's record has changed. A new one may turn to the next chapter.
    void OnBattleRecord(bool isNew);
    void JudgeButtonShow();
    // The elite button works once the role's level allows an elite stage.
    void ShowJingyingButton();

    void onExit() override;
    GuideDisplay GetGuideUI(GuideStep step) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;
    void ActivateGuides();

    void OnEvent_ChangeBattleType(BATTLE_FILTER_TYPE type);
    void OnStageChosen(const _tagRES_BATTLE& stage);
    void RememberPage() const;

    PageView& Pages() const;
    // Null unless the page's map is loaded: only those of the current page and its neighbours are.
    BattleMapView* MapOf(int page) const;
    void InitPageContents(uint32_t stageId);
    void InsertPagesUpTo(int page);
    void InitMap(int page);
    void DelMap(int page);
    // Says so when it does not.
    bool LevelAllows(int page) const;
    void Move2Page(int page);
    void TurnPage(int step);
    void pageViewEvent();
    void AddFightingGuide();

    Campaign m_campaign;
    uint32_t m_jumpTarget = 0;
    uint32_t m_clickedId = 0;
    Weak<GameUILayer> m_openedOver;
};
