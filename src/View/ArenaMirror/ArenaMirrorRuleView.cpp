/*
 * Shows the mirror's rules over a given parent and removes them on a touch event from the widgets
 * tagged 319 or 331; events from other widgets leave them open.
 */
#include "View/ArenaMirror/ArenaMirrorRuleView.h"

namespace {
enum Tag { kClose = 319, kBackground = 331 };
}  // namespace

ArenaMirrorRuleView* ArenaMirrorRuleView::OpenArenaMirrorRuleView(Node* parent) {
    if (!parent) return nullptr;
    ArenaMirrorRuleView* rules = CreateGameUILayer();
    if (!rules) return nullptr;
    rules->setPosition({0, 0});
    return parent->addChild(rules, kZPopup);
}

// The first touch of any kind closes it.
void ArenaMirrorRuleView::touchEvent(Widget* sender, TouchPhase /*phase*/) {
    if (sender->getTag() == kClose || sender->getTag() == kBackground) removeFromParent();
}
