#pragma once

#include "View/Framework/GameUILayer.h"

class Hero;

class HeroAddStarManage {
public:
    // By soul stones alone; silver is not asked about.
    static bool IsCanAddStar(const Hero* hero);
};

// The growth that a new star has brought. It appears once the star's effect has played, and then ends the wait.
class HeroAddStarView : public Screen<HeroAddStarView> {
public:
    HeroAddStarView() : Screen({.name = "HeroAddStarView", .layout = "HeroAddStar.json"}) {}

    static HeroAddStarView* ShowObject(Node& parent, uint32_t heroId, uint32_t oldStar, uint32_t newStar);

private:
    void InitView(uint32_t heroId, uint32_t oldStar, uint32_t newStar);
    void ShowUI();
    void OnTap(int tag) override;
};
