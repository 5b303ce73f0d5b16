/*
 * Fills the player's card from Player and swaps it with the back button, as the two share one
 * corner. UpdateData pushes each value through its own setter, so a single value can also be
 * refreshed alone. Taps arrive through touchEvent, which drops them while the game waits, and
 * OnTap then opens the player's details or goes back.
 */
#include "View/Home/PlayerHeadView.h"

#include "Controller/SoundMgr.h"
#include "Model/Player/Player.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Player/PlayerInfoView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/TimeLostView.h"

#include <ctime>

namespace {
enum Tag {
    kHeadPanel = 5,
    kBackPanel = 6,
    kName = 52,
    kLevel = 53,
    kVip = 54,
    kBack = 61,
    kBackArea = 62,
    kHead = 222,
    kClock = 1758,
};
enum Text : uint32_t { kGuideBackToTown = 10344 };

// Added before gmtime_r, this gives the clock at UTC+8 whatever zone the device is set to. A
// server time of 0 reads "1970-01-01 08:00".
constexpr time_t kServerZoneSeconds = 8 * 3600;

std::string ServerClock() {
    const time_t now = GuiMgr::singleton()->getServerTime() + kServerZoneSeconds;
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts)};
}
}  // namespace

bool PlayerHeadView::init() {
    HeadButtonExchange(true);
    return true;
}

// One of the two panels is visible at a time, so both must be set together.
void PlayerHeadView::HeadButtonExchange(bool showHead) {
    SetWidgetVisible(kHeadPanel, showHead);
    SetWidgetVisible(kBackPanel, !showHead);
}

Widget* PlayerHeadView::getBTBack() const {
    return &Get(kBack);
}

void PlayerHeadView::UpdateData() {
    const Player& player = *Player::singleton();
    UpdateHeroHead(player.GetRoleHead());
    UpdateHeroName(player.GetRoleName());
    UpdateHeroLevel(player.GetRoleLevel());
    UpdateVipLevel(player.GetRoleVipType());
}

void PlayerHeadView::UpdateHeroHead(uint32_t headCode) {
    Place(kHead, PlayerHeadView2::AddPlayerHeadView2(headCode, 1));
}

// The clock has no timer here: it moves on only when the name is set, as UpdateData does.
void PlayerHeadView::UpdateHeroName(const std::string& name) {
    SetText(kName, name);
    SetText(kClock, ServerClock());
}

void PlayerHeadView::UpdateHeroLevel(uint32_t level) {
    SetNumber(kLevel, level);
}

void PlayerHeadView::UpdateVipLevel(uint32_t level) {
    SetNumber(kVip, level);
    // The badge is the number's parent, so hiding it at level 0 takes the number along.
    if (Node* badge = Get(kVip).getParent()) badge->setVisible(level > 0);
}

void PlayerHeadView::touchEvent(Widget* sender, TouchPhase phase) {
    if (!TimeLostView::IsWaiting()) GameUILayer::touchEvent(sender, phase);
}

void PlayerHeadView::OnTap(int tag) {
    if (tag == kBack || tag == kBackArea) OnEvent_BackButtonClicked();
    if (tag == kHead) GuiMgr::Open<PlayerInfoView>([](PlayerInfoView& view) { view.UpdateData(); });
}

void PlayerHeadView::OnEvent_BackButtonClicked() {
    const GuiMgr& gui = *GuiMgr::singleton();
    // During a fight the back button does nothing, not even its sound.
    if (GuiMgr::Find<FightSceneView>()) return;
    // The sound belongs to the screen on top, so that screen is looked up before anything closes.
    if (const GameUILayer* top = gui.GetBackUI(); top && top->Traits().closeSound)
        SoundMgr::singleton()->playEffect("ui_close.mp3");
    // The base class is named because this class overrides close() with an empty body, and a plain
    // call would do nothing.
    GameUILayer::close();
}

void PlayerHeadView::SetNewbieGuidePoints() {
    SetGuidePoint(GSN_EARLY_PRAY_END, CenterOf(kBack));
}

GuideDisplay PlayerHeadView::GetGuideUI(GuideStep step) {
    return PointAt(step, kGuideBackToTown);
}
