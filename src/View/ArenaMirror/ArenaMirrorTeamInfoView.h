#pragma once

#include "View/Framework/GameUILayer.h"

struct MSG_CG_FACTION_MEMBERTEAMINFO_G2C;

// The line-up of a player in the mirror's ranking. Any touch on it closes it.
class ArenaMirrorTeamInfoView : public Screen<ArenaMirrorTeamInfoView> {
public:
    ArenaMirrorTeamInfoView() : Screen({.name = "ArenaMirrorTeamInfoView", .type = eUITYPE::ArenaMirrorTeamInfo}) {}

    // Empty for a player who is not in the ranking.
    void InitTeamInfo(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& reply);

    void touchEvent(Widget* sender, TouchPhase phase) override;
    void close() override { removeFromParent(); }
};
