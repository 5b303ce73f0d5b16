#pragma once

#include "Model/Protocol/Received.h"
#include "Model/Protocol/Sweep.h"
#include "View/Framework/GameUILayer.h"

struct SweepRewards {
    ItemCounts items;
    uint32_t silver = 0;
    uint32_t exp = 0;
};

// What one sweep brought. It grows to fit its items.
class SweepResultCellView : public Screen<SweepResultCellView> {
public:
    static constexpr uint32_t kExtraRewards = 0;

    SweepResultCellView() : Screen({.name = "SweepResultCellView"}) {}

    void InitView(uint32_t sweepNumber, const SweepRewards& rewards);
    void close() override {}
};

// Lists the sweeps, one a second, and then the extra rewards. A level that they brought is shown as it closes.
class SweepResultView : public Screen<SweepResultView> {
public:
    SweepResultView()
        : Screen({.name = "SweepResultView",
                  .type = eUITYPE::SweepResult,
                  .guideLimit = true,
                  .unique = true,
                  .z = kZPopup}) {}

    // Nothing is shown once the screen that asked has closed.
    static void ShowSweepResult(const Received<MSG_CG_SCENE_SWEEP_G2C>& reply);
    static void ShowSweepResult(const Received<MSG_CG_SOCIAL_SWEEP_G2C>& reply);

    void close() override {}

private:
    static SweepResultView* Open(std::span<const SweepEntry> entries, uint32_t heroExp, uint32_t firstNumber);
    void ReadEntries(std::span<const SweepEntry> entries);
    void OnTap(int tag) override;
    void Insert(size_t index);
    void EnableClose(bool enabled);
    void HideSweepResult();

    std::vector<SweepRewards> m_rows;  // the last holds the extra rewards
    uint32_t m_firstNumber = 1;
    uint8_t m_levelBefore = 0;
    uint32_t m_staminaBefore = 0;
    bool m_shown = false;
};
