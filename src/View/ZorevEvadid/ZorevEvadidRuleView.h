/*
 * Declares a popup that prepares its scrolling text in init and leaves its parent when closed.
 */
#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Widgets/TextScrollViewContentArrange.h"

// The climb's rules, from the "noisy_welkin_rule" table.
class ZorevEvadidRuleView : public Screen<ZorevEvadidRuleView> {
public:
    ZorevEvadidRuleView()
        : Screen({.name = "ZorevEvadidRuleView",
                  .type = eUITYPE::ZorevEvadidRule,
                  .layout = "ZorevEvadidRule.json",
                  .guideLimit = true,
                  .unique = true,
                  .z = kZPopup}) {}

    static ZorevEvadidRuleView* Open();

    void close() override { removeFromParent(); }

private:
    bool init() override;
    void OnTap(int tag) override;

    // A member, so that it lives as long as the view whose scroll view it was given.
    TextScrollViewContentArrange m_arrange;
};
