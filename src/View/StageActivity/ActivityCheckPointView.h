#pragma once

#include "Model/Protocol/StageActivity.h"
#include "View/Framework/GameUILayer.h"

#include <vector>

struct _tagRES_ACTIVITY_BASE;

// The "ta_base" rows of a checkpoint's stage group, in id order.
std::vector<const _tagRES_ACTIVITY_BASE*> ActivityStagesOf(eACTIVITY_CHECKPOINT checkpoint);

// The four stages of one checkpoint, each with its cost or its lock, and today's entries left.
class ActivityCheckPointView : public Screen<ActivityCheckPointView> {
public:
    ActivityCheckPointView() : Screen({.name = "ActivityCheckPointView", .openStyle = UIStyle::Popup, .z = kZPopup}) {}

    // Opens on `parent` for the checkpoint and fills it.
    static ActivityCheckPointView* OpenActivityCheckPointView(Node& parent, eACTIVITY_CHECKPOINT checkpoint);

    eACTIVITY_CHECKPOINT getActivityType() const { return m_type; }
    void setActivityType(eACTIVITY_CHECKPOINT checkpoint) { m_type = checkpoint; }
    uint8_t getEnterNum() const { return m_enterNum; }

    void InitView();
    // Reads the entries used from the activity screen again, after the game was away.
    void LoadEnterInfo();

private:
    void OnTap(int tag) override;
    uint8_t DailyEntries() const;
    void ShowEntries();
    void OnStageChosen(size_t index);
    void OnEventCloseView();

    eACTIVITY_CHECKPOINT m_type = eACTIVITY_CHECKPOINT::None;
    bool m_tower = false;
    uint8_t m_enterNum = 0;
    std::vector<const _tagRES_ACTIVITY_BASE*> m_stages;
};

// Reloads the entries of an open stage choice of either activity.
void ReloadActivityEntries();
