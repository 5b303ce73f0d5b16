#pragma once

#include "Model/Protocol/HeroTypes.h"
#include "View/Framework/GameUILayer.h"

// A head in the line-up's table, with the marks that say whether the hero is in the line-up or may not join it.
class HeroCellViewInTeamInfo : public Screen<HeroCellViewInTeamInfo> {
public:
    HeroCellViewInTeamInfo() : Screen({.name = "HeroCellViewInTeamInfo"}) {}

    void InitView(TEAM_TYPE team, uint32_t heroId);
};
