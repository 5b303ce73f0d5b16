/*
 * Runs the newbie guide: once a frame, update looks for a step that can start, shows it through
 * the screen's NewbieGuideSteps and then waits until that step is finished or cancelled. Each
 * context holds two positions, the one recorded with the server and the one being executed, which
 * differ while a resumed guide skips or replays steps. Finishing a step reports it, queues its tap
 * and moves the context on; the next update sends the tap before it looks for another step. Init
 * must come first, as it builds the contexts and starts the updates.
 */
#include "View/Guide/NewbieGuide.h"

#include "Model/Requests/PackSend.h"
#include "Network/NetManager.h"
#include "Scene/Stage.h"
#include "View/Framework/GuiMgr.h"
#include "View/Guide/GuideHooks.h"
#include "View/Guide/GuideProgress.h"
#include "View/Guide/NewbieGuideSteps.h"
#include "View/Guide/NewbieGuideUI.h"
#include "View/Guide/NewbieGuideView.h"
#include "View/Home/GuiMgrHome.h"

namespace {
constexpr int kBeforeAllUpdates = -2147483647;
constexpr int kDialogueTag = -888;
constexpr int kSimulatedTouchId = 100;
constexpr uint8_t kMarkedFinished = 255;

Ref<NewbieGuide>& Instance() {
    // The holder is allocated and never deleted, so no destructor runs on the guide at program
    // exit; cleanupSingleton is what ends it.
    static auto* instance = new Ref<NewbieGuide>;
    return *instance;
}

void Report(_GUIDE_PROGRESS progress, bool skipped) {
    PackSend::singleton()->SendGuideStepFinish(progress.type, progress.step, skipped);
}
}  // namespace

NewbieGuide* NewbieGuide::singleton() {
    if (!Instance()) Instance() = makeRef<NewbieGuide>();
    return Instance();
}

void NewbieGuide::cleanupSingleton() {
    const Ref<NewbieGuide> old = std::exchange(Instance(), nullptr);
    if (!old) return;
    old->keepForFrame();  // one of its own call-backs may have led here
    old->SetEnable(false);
    old->CloseGuideUI(false);
    Stage::instance().scheduler().cancelAll(old);
}

bool NewbieGuide::_GUIDE_EXE_CONTEXT::IsFinished() const {
    // The main context passes from type to type, so it is finished only when the chain has run
    // out, not when its first type has.
    if (IsMainGuideType(type)) return execute.type == NEWBIE_GUIDE_TYPE_NONE;
    return execute.step >= GuideStepCount(type);
}

bool NewbieGuide::Init(PreActivation preActivation) {
    if (!ENGINE_CHECK(!m_initialised)) return false;
    const auto addContext = [this](eNEWBIE_GUIDE_TYPE type) {
        const _GUIDE_PROGRESS recorded = GetCurrentGuideProgress(type);
        m_contexts.push_back({type, recorded, GetInitExecuteGuideProgress(recorded)});
    };
    // All main types share this one context. It has to be the first, because GetGuideProgress and
    // GetExecuteProgress read the front.
    addContext(NEWBIE_GUIDE_TYPE_EARLIER_STAGE);
    std::ranges::for_each(MinorGuideTypes(), addContext);

    InitNewbieBattelData();
    m_preActivation = preActivation ? std::move(preActivation) : GuidePreActiveProcess;
    m_initialised = true;
    m_enabled = true;
    Stage::instance().scheduler().everyFrame(
        this, [this](float) { update(); }, kBeforeAllUpdates);
    return true;
}

const NewbieGuide::_GUIDE_EXE_CONTEXT* NewbieGuide::FindContext(eNEWBIE_GUIDE_TYPE type) const {
    const auto found = std::ranges::find(m_contexts, IsMainGuideType(type) ? NEWBIE_GUIDE_TYPE_EARLIER_STAGE : type,
                                         &_GUIDE_EXE_CONTEXT::type);
    return found == m_contexts.end() ? nullptr : &*found;
}

NewbieGuideSteps* NewbieGuide::FindNextSteps(GuideStep step) const {
    const auto found = std::ranges::find_if(m_sets, [step](NewbieGuideSteps* steps) { return steps->HasStep(step); });
    return found == m_sets.end() ? nullptr : found->get();
}

bool NewbieGuide::IsAllGuideFinished() const {
    return std::ranges::all_of(m_contexts, &_GUIDE_EXE_CONTEXT::IsFinished);
}

bool NewbieGuide::IsGuideFinished(eNEWBIE_GUIDE_TYPE type) const {
    const uint8_t count = GuideStepCount(type);
    if (!m_initialised || count == 0) return true;
    // Asks the stored byte and not the context, so a step finished here counts only once the
    // player's stored values show it.
    return GetGuideStepNum(type) == count || GetGuideStepNum(type) == kMarkedFinished;
}

_GUIDE_PROGRESS NewbieGuide::GetGuideProgress() const {
    return m_initialised ? m_contexts.front().recorded : _GUIDE_PROGRESS();
}

_GUIDE_PROGRESS NewbieGuide::GetExecuteProgress() const {
    return m_initialised ? m_contexts.front().execute : _GUIDE_PROGRESS();
}

bool NewbieGuide::IsCurExeStepActive() const {
    const GuideStep step = GetExecuteProgress().Id();
    NewbieGuideSteps* steps = FindNextSteps(step);
    return steps && steps->IsStepActive(step);
}

bool NewbieGuide::HasStepExecuted(GuideStep step) const {
    const _GUIDE_EXE_CONTEXT* context = FindContext(_GUIDE_PROGRESS(step).type);
    return !context || context->IsFinished() || step < context->execute.Id();
}

int NewbieGuide::GetMainGuideTypeOrder(eNEWBIE_GUIDE_TYPE type) {
    return IsMainGuideType(type) ? type : -1;
}

bool NewbieGuide::SetStepActive(GuideStep step, bool active) {
    if (!m_initialised) return false;
    if (HasStepExecuted(step)) return true;
    if (active) {
        // Remembered apart from the step's state, because the screen that owns the step may not be
        // registered yet. In that case the call returns false although the activation is kept.
        m_activated.insert(step);
    } else {
        m_activated.erase(step);
    }
    NewbieGuideSteps* steps = FindNextSteps(step);
    if (steps) steps->GetStepState(step)->active = active;
    return steps != nullptr;
}

void NewbieGuide::ActiveNextStep(GuideStep step) {
    _GUIDE_PROGRESS next = step;
    // After the last step of a main type this is step 0 of the next one. After a minor type there
    // is no next type, its count is 0, and the check below lets nothing through.
    if (++next.step == GuideStepCount(next.type)) next = {NextMainGuideType(next.type), 0};
    if (next.step < GuideStepCount(next.type)) SetStepActive(next.Id(), true);
}

void NewbieGuide::SetGuidePoint(GuideStep step, Vec2 point) {
    if (HasStepExecuted(step)) return;
    if (NewbieGuideSteps* steps = FindNextSteps(step)) steps->GetStepState(step)->point = point;
}

void NewbieGuide::OnSkippingGuideFinished(eNEWBIE_GUIDE_TYPE type) {
    if (const _GUIDE_EXE_CONTEXT* context = FindContext(type)) m_contexts[context - m_contexts.data()].skipping = false;
}

void NewbieGuide::ResetGuide(eNEWBIE_GUIDE_TYPE type) {
    PackSend::singleton()->SendGuideReset(type);
}

void NewbieGuide::AddGuideSteps(NewbieGuideSteps* steps) {
    // Adding a set again moves it to the end instead of listing it twice.
    RemoveGuideSteps(steps);
    steps->CatchUp();
    m_sets.emplace_back(steps);
}

void NewbieGuide::RemoveGuideSteps(const NewbieGuideSteps* steps) {
    std::erase_if(m_sets, [steps](const NewbieGuideSteps* other) { return other == steps; });
}

void NewbieGuide::update() {
    if (!m_enabled || m_guided) return;
    // The tap goes out before the overlay is settled below: SimulateTap opens the overlay to
    // touches, and CloseGuideUI then either removes it or makes it swallow touches again.
    if (m_pendingTap) SimulateTap(*m_pendingTap);
    // The overlay kept for the next step waits for what the last one asked of the server; over a broken line that
    // never comes, and the player must be free to go on.
    if (m_keepOverlay && !NetManager::singleton()->IsActiveGameServer()) m_keepOverlay = false;
    CloseGuideUI(m_keepOverlay);
    // The main guide is asked first, then the minor ones in their order. The first step that
    // starts ends the search, so two steps are never shown together.
    for (size_t context = 0; m_enabled && context < m_contexts.size(); ++context) {
        if (!m_contexts[context].IsFinished() && ExecuteGuide(context)) return;
    }
}

void NewbieGuide::SimulateTap(Vec2 point) {
    // Otherwise the overlay would swallow the simulated touch, and the button below would not get
    // it.
    if (m_overlay) m_overlay->SetRootTouchEnabled(false);
    Stage& stage = Stage::instance();
    const Vec2 pixel = stage.worldToSurface(point);
    stage.touch(TouchPhase::Began, kSimulatedTouchId, pixel);
    stage.touch(TouchPhase::Ended, kSimulatedTouchId, pixel);
    m_pendingTap.reset();
}

bool NewbieGuide::ExecuteGuide(size_t index) {
    _GUIDE_EXE_CONTEXT& context = m_contexts[index];
    if (context.skipping || SkipGuideSteps(context)) return false;
    const GuideStep step = context.execute.Id();
    // Asked before the steps are looked up, because the hook may open the owning screen or
    // activate the step, as it does for the second draw.
    if (!m_preActivation(step)) return false;
    NewbieGuideSteps* steps = FindNextSteps(step);
    if (!steps || !steps->IsStepActive(step)) return false;
    BeginGuide({step, index, steps});
    return true;
}

bool NewbieGuide::SkipGuideSteps(_GUIDE_EXE_CONTEXT& context) {
    // Nothing to skip when the guide resumes at the recorded step or replays from before it.
    // Otherwise a single report names the last step skipped, and the context rests until
    // OnSkippingGuideFinished clears its flag.
    if (context.recorded.step >= context.execute.step) return false;
    const _GUIDE_PROGRESS lastSkipped(context.execute.type, context.execute.step - 1);
    context.recorded = context.execute = GetNextGuideProgress(lastSkipped);
    context.skipping = true;
    Report(lastSkipped, true);
    return true;
}

void NewbieGuide::BeginGuide(const GuidedStep& guided) {
    ShowGuideUI(guided.steps->GetGuideUI(guided.step));
    const bool finishNow = guided.steps->ExecuteStepOperation(guided.step);
    // Set only after the operation has run, so a call to FinishCurrentGuideStep from inside it has
    // no effect. A screen that wants to finish at once must return true instead.
    m_guided = guided;
    if (finishNow) FinishCurrentGuideStep(guided.step);
}

void NewbieGuide::FinishCurrentGuideStep(GuideStep step) {
    if (!m_guided || m_guided->step != step) return;
    const GuidedStep guided = *m_guided;
    _GUIDE_EXE_CONTEXT& context = m_contexts[guided.context];
    // With step 17 recorded and 15 executed, steps 15 and 16 end without a report and only the
    // executed step moves on; at 17 the two meet and reporting begins again.
    const bool replayed = context.execute != context.recorded;  // the server has this step already
    if (!replayed) Report(context.recorded, false);
    EndGuide(guided);
    if (replayed) {
        ++context.execute.step;
    } else {
        context.recorded = context.execute = GetNextGuideProgress(context.recorded);
    }
}

void NewbieGuide::EndGuide(const GuidedStep& guided) {
    const _GUIDE_STEP_INFO& info = *guided.steps->GetStepState(guided.step)->info;
    if (info.Has(_GUIDE_STEP_INFO::kTap)) m_pendingTap = guided.steps->GetGuidePoint(guided.step);
    m_keepOverlay = info.Has(_GUIDE_STEP_INFO::kKeep);
    if (guided.step == GSN_EARLY_STORY_3) RevealHomePageView();
    m_guided.reset();
    // A pending tap keeps the overlay for one more frame even without kKeep, so the player cannot
    // touch the screen before the simulated tap does.
    CloseGuideUI(m_pendingTap || m_keepOverlay);
    guided.steps->OnStepFinished(guided.step);
}

void NewbieGuide::CancelCurrentGuideStep(GuideStep step) {
    if (!m_guided || m_guided->step != step) return;
    m_keepOverlay = m_guided->steps->GetStepState(step)->info->Has(_GUIDE_STEP_INFO::kKeep);
    // Nothing is reported and the progress stays where it is, so the same step can start again
    // once it is activated.
    SetStepActive(step, false);
    m_guided.reset();
    CloseGuideUI(m_keepOverlay);
}

void NewbieGuide::ShowGuideUI(const GuideDisplay& display) {
    if (!m_overlay) m_overlay = NewbieGuideView::CreateGameUILayer();
    if (!m_overlay) return;
    m_overlay->SetBkOpacity(display.opacity);
    m_overlay->SetRootTouchEnabled(display.touchEnabled);
    m_overlay->addChild(display.dialogue, 0, kDialogueTag);
    // An overlay kept from the step before is still attached and must not be added a second time.
    if (!m_overlay->getParent()) GuiMgr::singleton()->addChild(m_overlay.get(), kZGuide);
}

void NewbieGuide::CloseGuideUI(bool keep) {
    if (!m_overlay) return;
    if (!keep) {
        std::exchange(m_overlay, nullptr)->removeFromParent();
        return;
    }
    // Kept between steps, the overlay loses its dialogue and its shade but goes on holding touches
    // back.
    m_overlay->removeChildByTag(kDialogueTag);
    m_overlay->SetBkOpacity(0);
    m_overlay->SetRootTouchEnabled(true);
}
