#pragma once

#include "View/Framework/GameUILayer.h"

class PlayerHeadView;

// The bar over the town and the full screens: the head panel, the three counters and the fold-out menu.
class TitleUILayer : public Screen<TitleUILayer> {
public:
    // The tags of the menu's entries.
    enum Entry { kHeroList = 30, kTasks = 31, kMaterials = 32, kBackpack = 33, kDailyTasks = 34 };
    static constexpr int kMenuButton = 64;

    TitleUILayer()
        : Screen({.name = "TitleUILayer",
                  .type = eUITYPE::Title,
                  .layout = "TitleUI_1.json",
                  .unique = true,
                  .z = kZTitle,
                  .plainClose = true}) {}

    // The counters and the head panel.
    void UpdateData();
    // The menu's red points.
    void UpdateTips();
    // Marks an entry as open; 0 picks it from the screens that are open.
    void SetFocusVisible(int entry);

    // Without `force`, only the timeline "normal" is played.
    void ShowRightBar(bool show, std::string_view timeline, bool force);
    void FoldRightBar() { ShowRightBar(false, "normal", false); }
    bool IsRightBarVisible() const { return m_unfolded; }
    // Dims what lies under the menu.
    void PanelBlackIsVisible(bool dimmed);
    bool getIsBlack() const { return m_dimmed; }
    // Folds the menu and ends the dimming.
    void OnEventPanelBlackClicked();

    PlayerHeadView* getPlayerHeadView() const { return m_head; }
    void HeadButtonExchange(bool showHead);
    // The counters, and the menu with its button.
    Widget* getTitlePanel() const;
    Widget* getPanelBar() const;
    static void SetTitlePanelVisible(Widget* panel, bool visible) { panel->setVisible(visible); }

    // Puts the bar before a screen that was added after it, and back.
    void AddTouchPriority();
    void DelTouchPriority();

    // Offers stamina, or at the day's limit the VIP screen.
    void OnEventFetchingPower();

    void close() override {}
    void touchEvent(Widget* sender, TouchPhase phase) override;
    void onEnterTransitionDidFinish() override { UpdateTips(); }
    void onExit() override;

    GuideDisplay GetGuideUI(GuideStep step) override;
    bool ExecuteGuideStepOperation(GuideStep step) override;
    void OnGuideStepFinished(GuideStep step) override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;

    void SetTips();
    void ShowRightBarAction();
    void ApplyTouchPriority();
    void FuncBtnClickEffect(int tag, TouchPhase phase);
    void CloseExecutionTips();
    void OnEvent_ExchageRigthBar();
    void OnEntryClicked(int entry);

    Weak<PlayerHeadView> m_head;
    Weak<Node> m_executionTips;
    Weak<Widget> m_pressedFocus;
    bool m_unfolded = false;
    bool m_dimmed = false;
    bool m_raised = false;
    bool m_heroNews = false;
    bool m_taskNews = false;
    bool m_dailyNews = false;
};
