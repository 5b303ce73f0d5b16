/*
 * Covers the screen while the game waits for the server, and reports a wait that took too long.
 * There are two overlays. The one for the game world is shared by all its waits, which the
 * player's TimeLostManager keeps as tickets; it closes when no wait is left. The login overlay
 * hangs on the GameView and counts down by itself. The update method drives both, telling them
 * apart by m_login.
 */
#include "View/Widgets/TimeLostView.h"

#include "Common/Msg.h"
#include "Model/Player/Player.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/SkeletonView.h"

namespace {
enum Tag { kImagePanel = 2, kTextLabel = 3, kCounter = 11, kCounterPanel = 10 };
enum Text : uint32_t { kTimedOut = 90003 };

// A quick reply shows nothing at all.
constexpr float kSecondsBeforeShowing = 0.2F;

// The view manager's overlay, for the game world.
ScreenSlot<TimeLostView>& GameWait() {
    static auto* slot = new ScreenSlot<TimeLostView>;  // never destroyed: the overlay may outlive it
    return *slot;
}

TimeLostManager& Waits() {
    return *Player::singleton()->GetTimeLostManager();
}

void ShowTimedOut() {
    FloatMsgView::AddTips(GameView::singleton(), GetMSG(kTimedOut));
}
}  // namespace

TimeLostView::Ticket TimeLostView::OpenTimeLostView(Replies replies, Node* target, std::function<void()> completion,
                                                    OnTimeOut timeOut, float seconds) {
    // Later waits reuse an open overlay without restarting it, so its counter runs on from the
    // first of them.
    if (!GameWait().Get()) {
        if (TimeLostView* overlay = CreateGameUILayer()) {
            overlay->setTouchPriority(kTouchWait);
            GameWait().Set(GuiMgr::singleton()->addChild(overlay, kZWait));
            overlay->Start(seconds);
        }
    }
    return Waits().OpenTimeLostView(
        replies,
        [screen = Weak<Node>(target), bound = target != nullptr, completion = std::move(completion)] {
            // A strong reference keeps the target alive while its completion runs. As a weak
            // reference to nothing looks the same as one whose node has gone, `bound` records
            // whether a target was given; without one the completion runs regardless.
            const Ref<Node> open = screen.get();
            if (bound && (!open || open->isDiscarded())) return;
            if (completion) completion();
        },
        seconds, timeOut);
}

void TimeLostView::AwaitReplies(Ticket ticket, Replies replies) {
    Waits().AwaitReplies(ticket, replies);
}

void TimeLostView::CloseTimeLostView(MsgKey reply) {
    Complete(Waits().CloseTimeLostView(reply));
}

void TimeLostView::CloseTimeLostView(Ticket ticket) {
    Complete(Waits().CloseTimeLostView(ticket));
}

// The overlay goes first, so that the completion can open the next one.
void TimeLostView::Complete(std::optional<TimeLostManager::Completion> completion) {
    // An empty optional means there is nothing to complete yet; a filled one may still hold an
    // empty function, hence the second test below.
    if (!completion) return;
    if (!Waits().IsWaiting()) GameWait().ClosePlain();
    if (*completion) (*completion)();
}

TimeLostView* TimeLostView::OpenLoginTimeLostView(float seconds) {
    GameView* root = GameView::singleton();
    TimeLostView* overlay = root->getTimeLostView();
    if (!overlay) {
        overlay = CreateGameUILayer();
        if (!overlay) return nullptr;
        // Set before the overlay is added, so that its update and onDiscard leave the game world's
        // waits alone.
        overlay->m_login = true;
        overlay->setTouchPriority(kTouchWait);
        root->setTimeLostView(root->addChild(overlay, kZWait));
    }
    overlay->Start(seconds);
    return overlay;
}

// Closes the login overlay only; false does nothing. When the countdown runs out, update calls
// this too, and then the tip is shown, while a close before that is silent.
void TimeLostView::CloseTimeLostView(bool login) {
    TimeLostView* overlay = login ? GameView::singleton()->getTimeLostView() : nullptr;
    if (!overlay) return;
    overlay->removeFromParent();
    if (overlay->m_remaining <= 0) ShowTimedOut();
}

bool TimeLostView::IsWaiting() {
    return GameWait().Get() || GameView::singleton()->getTimeLostView();
}

bool TimeLostView::init() {
    SetWidgetVisible(kImagePanel, false);
    SetWidgetVisible(kTextLabel, false);
    if (auto* spinner = SkeletonView::CreateByCCS("now_loading", "Animation1")) {
        // The spinner goes inside the counter's panel, so it hides along with it; the screen's
        // centre is converted to the panel's space for that.
        spinner->setPosition(Get(kCounterPanel).toLocal(getContentSize().center()));
        Get(kCounterPanel).addNode(spinner);
    }
    scheduleUpdate();
    return true;
}

// Taken away with the other screens, the view manager's overlay takes their waits along.
void TimeLostView::onDiscard() {
    Screen::onDiscard();
    if (!m_login) Waits().Forget();
}

void TimeLostView::Start(float seconds) {
    m_remaining = seconds;
    m_elapsed = 0;
    SetWidgetVisible(kCounterPanel, false);
}

void TimeLostView::update(float dt) {
    m_remaining -= dt;
    m_elapsed += dt;
    SetWidgetVisible(kCounterPanel, m_elapsed > kSecondsBeforeShowing);
    SetText(kCounter, StringWithFormat("%.1f", m_elapsed));
    if (m_login) {
        if (m_remaining <= 0) CloseTimeLostView(true);
        return;
    }
    // The manager times the waits one by one, so several may run out in the same frame, and
    // m_remaining plays no part here.
    const std::vector<TimeLostManager::Completion> timedOut = Waits().Advance(dt);
    if (timedOut.empty()) return;
    // Closed before the completions run, as in Complete, since one of them may open a new wait.
    if (!Waits().IsWaiting()) GameWait().ClosePlain();
    for (const TimeLostManager::Completion& completion : timedOut) {
        if (completion) completion();
    }
    // One tip for the whole batch, even when none of its waits had a completion.
    ShowTimedOut();
}
