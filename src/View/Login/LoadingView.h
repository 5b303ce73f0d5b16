#pragma once

#include "View/Framework/GameUILayer.h"
#include "View/GameView.h"

// Covers the change into the town, into a battle and out of one, and makes that change behind itself.
// The root view opens and ticks it.
class LoadingView : public Screen<LoadingView> {
public:
    explicit LoadingView(eLOADING_GUI_TYPE type)
        : Screen({.name = "LoadingView", .type = eUITYPE::Loading, .unique = true, .z = kZLoading, .plainClose = true}),
          m_type(type) {}

    eLOADING_GUI_TYPE getOpenGuiType() const { return m_type; }
    // A new player's first login keeps the screen up until the opening battle is ready.
    void DisableCloseDelay() { m_closeDelayed = false; }

    void update(float dt) override;
    void close() override {}

private:
    enum class Step { Covering, Clearing, Cleared, Loading, Settling, Hiding };

    bool init() override;
    void SetLoadStep(Step step);
    void AnimateDots(float dt);
    void ClearGui();
    void LoadGui();
    void HideLoadingView();

    eLOADING_GUI_TYPE m_type;
    Step m_step = Step::Covering;
    float m_stepSeconds = 0;
    float m_dotSeconds = 0;
    size_t m_dots = 0;
    bool m_closeDelayed = false;
};
