/*
 * Keeps the running state of one screen's guide steps and answers the guide's questions about
 * them. Each state starts from its catalogue entry, and CatchUp adds the activations the guide has
 * recorded. The display, the step's operation and the finish notice are passed on to the owning
 * screen; once that is gone, the answers are an empty display and false.
 */
#include "View/Guide/NewbieGuideSteps.h"

#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/GuideHooks.h"
#include "View/Guide/NewbieGuide.h"

NewbieGuideSteps::NewbieGuideSteps(GameUILayer* owner, const std::vector<const _GUIDE_STEP_INFO*>& steps)
    : m_owner(owner) {
    for (const _GUIDE_STEP_INFO* info : steps)
        m_states.push_back({info, info->Has(_GUIDE_STEP_INFO::kActive), info->point});
}

// The pointer leads into m_states, which is filled in the constructor alone, so it holds as long
// as the set does.
_GUIDE_STEP_STATE* NewbieGuideSteps::GetStepState(GuideStep step) {
    const auto found = std::ranges::find(m_states, step, [](const _GUIDE_STEP_STATE& state) { return state.info->id; });
    return found == m_states.end() ? nullptr : &*found;
}

void NewbieGuideSteps::CatchUp() {
    for (_GUIDE_STEP_STATE& state : m_states) {
        // Sets flags but clears none: a step that its catalogue entry starts as active stays so.
        if (NewbieGuide::singleton()->HasStepActived(state.info->id)) state.active = true;
    }
}

bool NewbieGuideSteps::IsStepActive(GuideStep step) {
    const _GUIDE_STEP_STATE* state = GetStepState(step);
    if (!state || !state->active) return false;
    const _GUIDE_STEP_INFO& info = *state->info;
    if (info.Has(_GUIDE_STEP_INFO::kConditional) && !AdditionalStepActiveCondition(step)) return false;
    const GuiMgr* gui = GuiMgr::singleton();
    if (info.Has(_GUIDE_STEP_INFO::kBlockedByAny) && gui->HasLimitUIOpen()) return false;
    return std::ranges::none_of(info.blockedBy, [gui](std::string_view name) { return gui->FindLimitUI(name); });
}

std::optional<Vec2> NewbieGuideSteps::GetGuidePoint(GuideStep step) {
    const _GUIDE_STEP_STATE* state = GetStepState(step);
    // A step without a point of its own gets none, even if a parameter row exists. A row with a
    // negative coordinate, such as (-1, 200), is passed over for the step's own point.
    if (!state || !state->point) return std::nullopt;
    const auto parameter = NewbieGuide::singleton()->GetGuideParam(step);
    if (parameter && parameter->point.x >= 0 && parameter->point.y >= 0) return parameter->point;
    return state->point;
}

GuideDisplay NewbieGuideSteps::GetGuideUI(GuideStep step) {
    return m_owner ? m_owner->GetGuideUI(step) : GuideDisplay{};
}

bool NewbieGuideSteps::ExecuteStepOperation(GuideStep step) {
    return m_owner && m_owner->ExecuteGuideStepOperation(step);
}

void NewbieGuideSteps::OnStepFinished(GuideStep step) {
    if (m_owner) m_owner->OnGuideStepFinished(step);
}
