#pragma once

#include "Model/Protocol/StageActivity.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

#include <array>
#include <span>

class ActivityCheckPointView;
class ActivityOpenTips;

// What the peach garden and the tower share: a panel per checkpoint, grey while the server keeps it closed. An open
// one opens the choice of its four stages; a closed one shows when it opens and what it would drop.
class StageActivityView : public GameUILayer {
public:
    struct Panel {
        int tag;
        eACTIVITY_CHECKPOINT checkpoint;
    };

    ActivityCheckPointView* getActivityCheckPointView() const { return m_stageChoice.Get(); }
    void setActivityCheckPointView(ActivityCheckPointView* view);
    ActivityOpenTips* getActivityOpenTips() const { return m_openTips.Get(); }
    void setActivityOpenTips(ActivityOpenTips* tips);
    eACTIVITY_CHECKPOINT getCheckPointClicked() const { return m_clicked; }
    void setCheckPointClicked(eACTIVITY_CHECKPOINT checkpoint) { m_clicked = checkpoint; }
    eACTIVITY_CHECKPOINT getCheckPointKind() const { return m_kind; }
    void setCheckPointKind(eACTIVITY_CHECKPOINT kind) { m_kind = kind; }
    uint32_t getClickedActivity() const { return m_clickedActivity; }
    void setClickedActivity(uint32_t stageId) { m_clickedActivity = stageId; }
    bool getViewEnable() const { return m_viewEnable; }
    void setViewEnable(bool enabled) { m_viewEnable = enabled; }
    // Today's entries of the clicked checkpoint, as the stored value said when it was last read.
    uint32_t GetEnterNum() const { return m_enterNum; }
    // Kept as the server sent them; nothing shows them.
    void SetCooldowns(std::span<const uint32_t> seconds);
    bool IsTower() const { return m_tower; }

    // After a successful reply: the panels take touches and show which checkpoints are open.
    void InitView();
    // The stage choice of the clicked checkpoint, unless one is open.
    void OpenActivityCheckPointView();
    // Back from a battle: asks the server again.
    void OnPopFromMemory();
    // Reports a won battle of the clicked checkpoint.
    void BattleIsSuccess(bool win);
    // Asks for today's checkpoints and waits for the answer.
    void RequestState();

    void PutAside(UI_MEMORY_OPEN_TAG& memory) override;
    bool BringBack(UI_MEMORY_OPEN_TAG& memory) override;

protected:
    StageActivityView(ScreenTraits traits, bool tower);

    bool init() override;
    void touchEvent(Widget* sender, TouchPhase phase) override;
    void OnTap(int tag) override;
    // Closes an open stage information and opens the stage choice again; false when none was open.
    bool BackToStageChoice();

private:
    std::span<const Panel> Panels() const;
    void SetPanelsTouchable(bool touchable) const;
    void ReadEnterNum();
    void OnCheckpointTouched(eACTIVITY_CHECKPOINT checkpoint);

    bool m_tower;
    eACTIVITY_CHECKPOINT m_clicked = eACTIVITY_CHECKPOINT::None;
    eACTIVITY_CHECKPOINT m_kind = eACTIVITY_CHECKPOINT::None;
    uint32_t m_clickedActivity = 0;
    bool m_viewEnable = true;
    uint32_t m_enterNum = 0;
    std::array<uint32_t, 3> m_cooldowns{};
    ScreenSlot<ActivityCheckPointView> m_stageChoice;
    ScreenSlot<ActivityOpenTips> m_openTips;
};

// The peach garden: the sky and the ground.
class PeachActivityView : public Screen<PeachActivityView, StageActivityView> {
public:
    PeachActivityView()
        : Screen(
              {
                  .name = "PeachActivityView",
                  .type = eUITYPE::PeachActivity,
                  .guideLimit = true,  // the town's guide waits until it closes
                  .stack = Stack::Back,
                  .scene = eSceneType::Peach,
                  .origin = {eSceneType::Peach},
                  .closeSound = true,
              },
              false) {}

    // The back action: first back from a stage's information to its stage choice.
    void CloseScreen() override;
};

// The tower: blows, magic and far battle, each fought with its own line-up.
class TowerActivityView : public Screen<TowerActivityView, StageActivityView> {
public:
    TowerActivityView()
        : Screen(
              {
                  .name = "TowerActivityView",
                  .type = eUITYPE::TowerActivity,
                  .guideLimit = true,  // the town's guide waits until it closes
                  .stack = Stack::Back,
                  .scene = eSceneType::Tower,
                  .origin = {eSceneType::Tower},
                  .closeSound = true,
              },
              true) {}

    void CloseScreen() override;
};

// Both do nothing while their screen is open, and otherwise open it and ask the server.
bool OpenPeachActivityView();
bool OpenTowerActivityView();
// These close at once, whatever is open on them.
void ClosePeachActivityView();
void CloseTowerActivityView();

// The activity screen that a battle of kind 9 or 10 starts from: open, or kept while the battle runs. Null otherwise.
StageActivityView* FindStageActivityView(eSceneType battle);
// The "ta_base" row of the stage last chosen there, or null.
const struct _tagRES_ACTIVITY_BASE* ChosenActivityStage(eSceneType battle);
// The stage information opens over an activity screen: its stage choice closes and it takes no touches until that
// closes again.
void OnActivityStageInfoOpened();
void OnActivityStageInfoClosed();
