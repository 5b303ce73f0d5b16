#include "View/Widgets/TimeLostView.h"

#include "Common/Msg.h"
#include "Model/Player/Player.h"
#include "Model/Player/TimeLostManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/SkeletonView.h"

namespace {
enum Tag { kImagePanel = 2, kTextLabel = 3, kCounter = 11, kCounterPanel = 10 };
enum Text : uint32_t { kTimedOut = 90003 };

// A quick reply shows nothing at all.
constexpr float kSecondsBeforeShowing = 0.2F;
}  // namespace

TimeLostView* TimeLostView::OpenTimeLostView(Node* target, std::function<void()> completion, float seconds) {
    GuiMgr* gui = GuiMgr::singleton();
    gui->OpenTimeLostView();
    Player::singleton()->GetTimeLostManager()->OpenTimeLostView(
        [screen = Weak<Node>(target), completion = std::move(completion)] {
            if (const Ref<Node> open = screen.get(); open && !open->isDiscarded() && completion) completion();
        });
    if (gui->getTimeLostView()) gui->getTimeLostView()->Start(seconds);
    return gui->getTimeLostView();
}

TimeLostView* TimeLostView::OpenLoginTimeLostView(float seconds) {
    GameView* root = GameView::singleton();
    TimeLostView* overlay = root->getTimeLostView();
    if (!overlay) {
        overlay = CreateGameUILayer();
        if (!overlay) return nullptr;
        overlay->m_login = true;
        overlay->setTouchPriority(kTouchWait);
        root->setTimeLostView(root->addChild(overlay, kZWait));
    }
    overlay->Start(seconds);
    return overlay;
}

void TimeLostView::CloseTimeLostView(bool login) {
    // The overlay goes first, so that the completion can open the next one.
    TimeLostView* overlay = login ? GameView::singleton()->getTimeLostView() : nullptr;
    if (!overlay) overlay = GuiMgr::singleton()->getTimeLostView();
    if (overlay) overlay->removeFromParent();

    Player::singleton()->SetMallOpening(false);
    Player::singleton()->GetTimeLostManager()->CloseTimeLostView();
    if (overlay && overlay->m_remaining <= 0) FloatMsgView::AddTips(GameView::singleton(), GetMSG(kTimedOut));
}

bool TimeLostView::IsWaiting() {
    return GuiMgr::singleton()->getTimeLostView() || GameView::singleton()->getTimeLostView();
}

bool TimeLostView::init() {
    SetWidgetVisible(kImagePanel, false);
    SetWidgetVisible(kTextLabel, false);
    if (auto* spinner = SkeletonView::CreateByCCS("now_loading", "Animation1")) {
        spinner->setPosition(Get(kCounterPanel).toLocal(getContentSize().center()));
        Get(kCounterPanel).addNode(spinner);
    }
    scheduleUpdate();
    return true;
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
    if (m_remaining <= 0) CloseTimeLostView(m_login);
}
