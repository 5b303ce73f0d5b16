#pragma once

#include "View/Framework/GameUILayer.h"

class FactionRankingList;

// The card of a faction of the ranking: badge, name, level, id, master and members. Any touch closes it.
class FactionRankingInfoView : public Screen<FactionRankingInfoView> {
public:
    FactionRankingInfoView() : Screen({.name = "FactionRankingInfoView", .type = eUITYPE::None, .z = kZPopup}) {}

    void InitView(const FactionRankingList* entry);

    void touchEvent(Widget* sender, TouchPhase phase) override;
};
