#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/Widgets/SpecialEffect.h"

class SkeletonView;

// Announces a new hero, or the soul stones that a hero the player already has was turned into.
class GotHeroView : public Screen<GotHeroView> {
public:
    GotHeroView() : Screen({.name = "GotHeroView"}) {}

    static GotHeroView* OpenGotHeroView(Node* parent, uint32_t heroId, bool converted);
    static std::string GetConvertInfo(uint32_t heroId);
    static SpecialEffect GetHeroEffect(uint32_t heroId);

    // Whether a touch on the figure makes it show its next move.
    void EnableClick(bool enabled) { m_clickEnabled = enabled; }
    // Runs when the confirm button has closed the pop-up: how a screen that reveals several rewards goes on.
    // Wrap it in guarded() when its target can close first.
    void OnConfirmed(std::function<void()> listener) { m_onConfirmed = std::move(listener); }

    void onExit() override;

private:
    void InitView(uint32_t heroId, bool converted);
    void OnOpen() override;
    void OnTap(int tag) override;
    void ShowNextMove();

    Weak<SkeletonView> m_figure;
    std::function<void()> m_onConfirmed;
    bool m_clickEnabled = true;
};
