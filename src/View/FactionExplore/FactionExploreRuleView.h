/*
 * Declares the popup that explains explorations; it keeps no state, and its only input is the
 * closing tap.
 */
#pragma once

#include "View/Framework/GameUILayer.h"

// How explorations work, in a few lines.
class FactionExploreRuleView : public Screen<FactionExploreRuleView> {
public:
    FactionExploreRuleView() : Screen({.name = "FactionExploreRuleView", .unique = true, .z = kZPopup}) {}

    static FactionExploreRuleView* OpenFactionExploreRuleView(Node& parent);

private:
    void OnTap(int tag) override;
};
