#pragma once

#include "View/Framework/GameUILayer.h"

struct _tagRES_ACTIVITY;

// A target activity of the centre: what to reach, how far the player is, its five prizes and its claim.
class ActivityObjectCellView : public Screen<ActivityObjectCellView> {
public:
    ActivityObjectCellView() : Screen({.name = "ActivityObjectCellView"}) {}

    void InitViewNew(const _tagRES_ACTIVITY& row);
    // Progress and claim, from the role's activity.
    void updateViewNew();

    // Whole per cent, at most 100; a target of 0 is 0 %.
    static int ProgressPercent(uint32_t progress, uint32_t target);

private:
    void OnTap(int tag) override;

    const _tagRES_ACTIVITY* m_row = nullptr;
};
