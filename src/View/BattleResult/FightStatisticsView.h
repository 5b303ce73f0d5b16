#pragma once

#include "View/Framework/GameUILayer.h"

struct HeroFightStatistics;

// The damage that each hero dealt: the own side's in the whole battle, the enemy's in the last wave.
class FightStatisticsView : public Screen<FightStatisticsView> {
public:
    FightStatisticsView()
        : Screen({.name = "FightStatisticsView",
                  .type = eUITYPE::FightStatistics,
                  .openStyle = UIStyle::Popup,
                  .unique = true}) {}

    void InitView();

private:
    // Null hides the row.
    void InitRow(int row, const HeroFightStatistics* hero, uint32_t mostDamage);
    void OnTap(int tag) override;
};
