/*
 * Opens the exploration rules on a given parent node and closes them on a tap of either the
 * surrounding area or the button.
 */
#include "View/FactionExplore/FactionExploreRuleView.h"

#include "View/Framework/GuiMgr.h"

namespace {
enum Tag { kCloseArea = 110, kCloseButton = 114 };
}  // namespace

FactionExploreRuleView* FactionExploreRuleView::OpenFactionExploreRuleView(Node& parent) {
    return GuiMgr::OpenOn<FactionExploreRuleView>(parent);
}

void FactionExploreRuleView::OnTap(int tag) {
    if (tag == kCloseArea || tag == kCloseButton) GuiMgr::Close<FactionExploreRuleView>();
}
