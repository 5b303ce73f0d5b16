#pragma once

#include "Model/Pray/PrayInterface.h"
#include "View/Framework/GameUILayer.h"

#include <deque>

// Reveals what a purchase gave: a chest opens, and one reward after the other flies into its slot.
class PrayResultView : public Screen<PrayResultView> {
public:
    PrayResultView(PrayInterface& pray, int draws)
        : Screen({.name = "PrayResultView",
                  .type = eUITYPE::PrayResult,
                  .guideLimit = true,
                  .unique = true,
                  .z = kZPopup}),
          m_pray(pray), m_draws(draws) {}

    static PrayResultView* create(PrayInterface& pray, int draws) { return CreateGameUILayer(pray, draws); }

    // Starts the reveal of the draw's latest rewards, in the slots that follow those already filled.
    void OnShowBoxPopSpecialEnter();
    void OnHeroGotViewClosed();
    bool IsShowingResult() const { return m_showing; }

    void onExit() override;

private:
    bool init() override;
    void SetNewbieGuidePoints() override;
    void OnTap(int tag) override;

    void CreateItemSlot();
    void setPrice();
    void ShowBuyBtnTxt();
    void SetShowing(bool showing);

    void ShowResultItems();
    void FlyNextOrEnd();
    void ShowRewardEffect(uint32_t id);
    void ShowNextRewardItem();
    void PutResultItemIntoSlot(const _tagPrayRewardItem& reward);
    void ClearSlotsIfFull();
    void EndRewardsShowing();
    void OnClose();

    PrayInterface& m_pray;
    int m_draws;
    std::vector<int> m_slots;  // their tags, in the order of filling
    size_t m_nextSlot = 0;
    std::deque<_tagPrayRewardItem> m_pending;
    bool m_showing = false;
};

void ClosePrayResultUI();
