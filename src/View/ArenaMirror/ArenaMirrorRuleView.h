#pragma once

#include "View/Framework/GameUILayer.h"

// The mirror's rules; the text is the layout's.
class ArenaMirrorRuleView : public Screen<ArenaMirrorRuleView> {
public:
    ArenaMirrorRuleView() : Screen({.name = "ArenaMirrorRuleView", .z = kZPopup}) {}

    static ArenaMirrorRuleView* OpenArenaMirrorRuleView(Node* parent);

    void touchEvent(Widget* sender, TouchPhase phase) override;
    void close() override { removeFromParent(); }
};
