#pragma once

#include "View/Guide/GuideData.h"
#include "View/Guide/INewbieGuideable.h"

#include <functional>
#include <set>

class NewbieGuideSteps;
class NewbieGuideView;

// Leads a new player step by step. Open screens register the steps they own; first thing every frame, the guide starts
// the next step that is due, if its screen is open and ready for it.
class NewbieGuide : public Object, public GuideData {
public:
    using PreActivation = std::function<bool(GuideStep)>;

    static NewbieGuide* singleton();
    static void cleanupSingleton();

    // Reads the player's progress and starts looking for steps. The default hook is GuidePreActiveProcess.
    bool Init(PreActivation preActivation = {});
    bool IsInit() const { return m_initialised; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnable(bool enabled) { m_enabled = enabled; }

    // A step is showing and has not ended.
    bool IsGuiding() const { return m_guided.has_value(); }
    bool IsGuiding(GuideStep step) const { return m_guided && m_guided->step == step; }
    bool HasTouchToSimulate() const { return m_pendingTap.has_value(); }
    bool IsAllGuideFinished() const;
    // By the server's byte.
    bool IsGuideFinished(eNEWBIE_GUIDE_TYPE type) const;
    // Of the main chain: as far as the server knows, and the step showing or next to show. No type before Init and
    // after the chain's end.
    _GUIDE_PROGRESS GetGuideProgress() const;
    _GUIDE_PROGRESS GetExecuteProgress() const;
    bool IsCurExeStepActive() const;
    bool HasStepActived(GuideStep step) const { return m_activated.contains(step); }
    bool HasStepExecuted(GuideStep step) const;
    // -1 for a type outside the main chain.
    static int GetMainGuideTypeOrder(eNEWBIE_GUIDE_TYPE type);

    // Also remembered for a screen that opens later. False when no open screen owns the step.
    bool SetStepActive(GuideStep step, bool active);
    void ActiveNextStep(GuideStep step);
    void SetGuidePoint(GuideStep step, Vec2 point);
    // Both do nothing unless that step is showing. Finishing tells the server; cancelling leaves the step to be shown
    // again once it is activated anew.
    void FinishCurrentGuideStep(GuideStep step);
    void CancelCurrentGuideStep(GuideStep step);
    // The server has confirmed a jump forward.
    void OnSkippingGuideFinished(eNEWBIE_GUIDE_TYPE type);
    void ResetGuide(eNEWBIE_GUIDE_TYPE type);
    void ResetAllGuide() { ResetGuide(NEWBIE_GUIDE_TYPE_ALL); }

    void AddGuideSteps(NewbieGuideSteps* steps);
    void RemoveGuideSteps(const NewbieGuideSteps* steps);

private:
    // The main chain, or one of the one-step guides.
    struct _GUIDE_EXE_CONTEXT {
        eNEWBIE_GUIDE_TYPE type;
        _GUIDE_PROGRESS recorded;
        _GUIDE_PROGRESS execute;
        bool skipping = false;  // waiting for the server to confirm a jump forward

        bool IsFinished() const;
    };

    // The step that is showing. It keeps its set, whose screen may close meanwhile.
    struct GuidedStep {
        GuideStep step;
        size_t context;
        Ref<NewbieGuideSteps> steps;
    };

    void update();
    bool ExecuteGuide(size_t context);
    bool SkipGuideSteps(_GUIDE_EXE_CONTEXT& context);
    void BeginGuide(const GuidedStep& guided);
    void EndGuide(const GuidedStep& guided);
    void ShowGuideUI(const GuideDisplay& display);
    void CloseGuideUI(bool keep);
    void SimulateTap(Vec2 point);  // and forgets the pending tap
    const _GUIDE_EXE_CONTEXT* FindContext(eNEWBIE_GUIDE_TYPE type) const;
    NewbieGuideSteps* FindNextSteps(GuideStep step) const;

    std::vector<_GUIDE_EXE_CONTEXT> m_contexts;  // the main chain first
    std::vector<Ref<NewbieGuideSteps>> m_sets;
    std::set<GuideStep> m_activated;
    PreActivation m_preActivation;
    std::optional<GuidedStep> m_guided;
    std::optional<Vec2> m_pendingTap;
    Weak<NewbieGuideView> m_overlay;
    bool m_keepOverlay = false;
    bool m_initialised = false;
    bool m_enabled = false;
};
