#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Widgets/TextScrollViewContentArrange.h"

// The rules of the escort, from "husong_rule", one paragraph a row.
class EscortRuleView : public Screen<EscortRuleView> {
public:
    EscortRuleView() : Screen({.name = "EscortRuleView", .type = eUITYPE::EscortRule, .unique = true, .z = kZPopup}) {}

private:
    bool init() override;
    void OnTap(int tag) override;

    TextScrollViewContentArrange m_arrange;
};
