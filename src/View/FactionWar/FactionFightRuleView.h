#pragma once

#include "View/Framework/GameUILayer.h"

// The rules of the faction war, as one scrolled text.
class FactionFightRuleView : public Screen<FactionFightRuleView> {
public:
    FactionFightRuleView() : Screen({.name = "FactionFightRuleView", .unique = true, .z = kZPopup}) {}

    // Opened above the title bar, on the page that asks for it.
    static FactionFightRuleView* OpenFactionFightRuleView(Node* parent);

private:
    void OnTap(int tag) override;
};

// Laid over a hero of the line-up who fights in another war team already (or, with its other text, in the mirror).
class FactionFightAttackHeroMaskView : public Screen<FactionFightAttackHeroMaskView> {
public:
    static constexpr Vec2 kOffset{-7, -4};

    FactionFightAttackHeroMaskView()
        : Screen({.name = "FactionFightAttackHeroMaskView", .type = eUITYPE::FactionFightAttackHeroMask}) {}

    // Null for a null parent.
    static FactionFightAttackHeroMaskView* CreateMaskView(Node* parent);
    void ChangeLabText();
};
