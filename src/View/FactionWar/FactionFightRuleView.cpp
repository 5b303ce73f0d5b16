/*
 * Opens the faction war's rules as a popup on a parent node, and builds the mask that covers a
 * hero, whose label ChangeLabText switches to its second text.
 */
#include "View/FactionWar/FactionFightRuleView.h"

#include "Common/Msg.h"
#include "View/Framework/GuiMgr.h"

namespace {
enum Tag { kClose = 1, kScrollView = 2627645 };
enum MaskTag { kFightLabel = 2627148 };
enum Text : uint32_t { kUsedInMirror = 11077 };
constexpr float kMaskGrowth = 1.1F;
}  // namespace

FactionFightRuleView* FactionFightRuleView::OpenFactionFightRuleView(Node* parent) {
    if (!parent) return nullptr;
    FactionFightRuleView* rules = GuiMgr::OpenOn<FactionFightRuleView>(*parent);
    if (rules) rules->setAnchor({0, 0});
    return rules;
}

void FactionFightRuleView::OnTap(int tag) {
    if (tag == kClose) GuiMgr::Close<FactionFightRuleView>();
}

FactionFightAttackHeroMaskView* FactionFightAttackHeroMaskView::CreateMaskView(Node* parent) {
    if (!parent) return nullptr;
    FactionFightAttackHeroMaskView* mask = CreateGameUILayer();
    if (!mask) return nullptr;
    const Size size = parent->getContentSize();
    // The mask is a tenth larger than its parent each way: 100 by 80 gives 110 by 88, which
    // kOffset then shifts.
    mask->SetSize({size.width * kMaskGrowth, size.height * kMaskGrowth});
    mask->setPosition(kOffset);
    parent->addChild(mask);
    return mask;
}

void FactionFightAttackHeroMaskView::ChangeLabText() {
    SetText(kFightLabel, GetMSG(kUsedInMirror));
}
