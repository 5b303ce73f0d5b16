/*
 * Carries the game from its logos to the loading of the home screen, and drives it on every frame.
 * Entering starts the logos and a timer; the timer opens the launch screen and asks for the server
 * list. The version reply then leads to a download, a dialog or the launch screen's next step, and
 * entering the main frame hangs GuiMgr under this view. Meanwhile update() passes time on to the
 * player, the screens and the server status, and starts the once-a-minute requests.
 */
#include "View/GameView.h"

#include "Actions/Actions.h"
#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Controller/MessageBus.h"
#include "Core/Clock.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Model/Player/RandomName.h"
#include "Model/Protocol/LoginReplies.h"
#include "Model/Requests/PackSend.h"
#include "Model/Server/ServerStatusManager.h"
#include "Platform/Channel/Channel.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/Update/UpdateManager.h"
#include "Render/Sprite.h"
#include "Services/Settings.h"
#include "View/Framework/GuiMgr.h"
#include "View/Framework/NodeSingleton.h"
#include "View/Framework/Veil.h"
#include "View/Login/GameUpdateView.h"
#include "View/Login/LaunchView1.h"
#include "View/Login/LoadingView.h"
#include "View/Login/Reminders.h"
#include "View/Login/ServerMaintainView.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/TimeLostView.h"

double g_dbGameTime = 0;

namespace {

// The logos' sprites, made in code.
enum LogoTag { kChannelLogo = -2257, kFirstLogo = -2258, kSecondLogo = -2259 };
enum Text : uint32_t { kMustUpdate = 10526, kMayUpdate = 10528 };

constexpr float kLogoFadeSeconds = 0.5F;
constexpr float kGameLogoSeconds = 2.5F;
constexpr float kChannelLogoSeconds = 2;
constexpr float kPlatformLogoSeconds = 3;
// The launch screen cuts the second logo's fade short.
constexpr float kLaunchScreenAfterSeconds = 4.5F;
constexpr float kVeilSeconds = 0.4F;
constexpr float kMinuteSeconds = 60;
constexpr float kQuarterTurnBack = 270;  // degrees clockwise

struct Logo {
    const char* picture;
    LogoTag tag;
    bool turned;  // the picture stands upright, for a screen that does
    float start;
    float seconds;
};

void ShowLogo(Node& parent, const Logo& logo) {
    Sprite* sprite = parent.addChild(Sprite::create(logo.picture), 0, logo.tag);
    if (!sprite) return;
    const Vec2 middle = sprite->getContentSize().center();
    // Puts the picture's lower left corner at the origin. A quarter turn swaps width and height,
    // so a 640 by 960 picture, with its middle at 320, 480, has to be placed at 480, 320.
    sprite->setPosition(logo.turned ? Vec2{middle.y, middle.x} : middle);
    sprite->setRotation(logo.turned ? kQuarterTurnBack : 0);
    sprite->setOpacity(0);
    sprite->setVisible(false);
    // The logo's seconds include both fades: 2.5 gives 0.5 in, 1.5 at full and 0.5 out. A value
    // under 1 would make the middle delay negative.
    sprite->runAction(act::sequence(act::delay(logo.start), act::show(), act::fadeIn(kLogoFadeSeconds),
                                    act::delay(logo.seconds - 2 * kLogoFadeSeconds), act::fadeOut(kLogoFadeSeconds),
                                    act::removeSelf()));
}

// How long a channel's logo keeps the game's own waiting.
float ChannelLogoSeconds() {
    // 0 also tells ShowGameLogo that there is no channel logo to show.
    return GameController::singleton()->getQuDao() == kChannelAnzhi ? kChannelLogoSeconds : 0;
}

PlatformControllerBase* Controller() {
    return ChannelPlatformSelector::singleton()->GetController();
}

}  // namespace

// The date starts from the device's clock; OnMinutePassed puts the server's time in its place.
GameView::GameView() : m_date(GNLocalTime(WallClock::seconds())) {
    GNRegisterConsumerForMsg(
        this,
        [](uint32_t, Object*) {
            GuiMgr::singleton()->onClearMemory();
            return true;
        },
        kBusClearMemory);
    GNRegisterConsumerForMsg(
        this, [](uint32_t, Object*) { return true; }, kBusShowFloatMessage);
    if (Settings::instance().getBool("isNoFitstStart")) Player::singleton()->setFirstStart(false);
}

GameView::~GameView() {
    // The consumers were registered under this object, so they have to go before it does.
    GNRemoveConsumer(this);
}

GameView* GameView::singleton() {
    return NodeSingleton<GameView>::Get();
}

void GameView::cleanupSingleton() {
    NodeSingleton<GameView>::Drop();
}

void GameView::onEnter() {
    Layer::onEnter();
    GameController::singleton()->addLoginGameObserver(this);
    scheduleUpdate();
    setKeysEnabled(true);

    PlatformControllerBase* controller = Controller();
    if (controller) controller->OnGameViewEnter();
    // If the platform shows a logo of its own, the game's logos wait 3 seconds. The launch timer
    // still counts 4.5 from here, which leaves them the last 1.5.
    if (controller && controller->OnShowGameLogo()) {
        scheduleOnce(kPlatformLogoSeconds, [this, controller] {
            controller->OnHideGameLogo();
            ShowGameLogo();
        });
        setDelayEnterGameView(kLaunchScreenAfterSeconds);
    } else {
        ShowGameLogo();
        // Without a channel logo the launch screen comes at 4.5 seconds, just as the second logo,
        // shown from 2.5 to 5, begins to fade. A 2-second channel logo moves all of this to 6.5.
        setDelayEnterGameView(ChannelLogoSeconds() + kLaunchScreenAfterSeconds);
    }
}

void GameView::onExit() {
    GameController::singleton()->removeLoginGameObserver(this);
    Layer::onExit();
}

void GameView::update(float dt) {
    g_dbGameTime += dt;
    Player::singleton()->Update(dt);
    if (LoadingView* loading = GuiMgr::Find<LoadingView>()) loading->update(dt);
    GuiMgr::singleton()->update(dt);
    ServerStatusManager::singleton()->Update();

    m_minuteTimer += dt;
    if (m_minuteTimer < kMinuteSeconds) return;
    // Time beyond the 60 seconds is dropped, not carried over. The timer also runs outside the
    // game world, so the first requests can follow entry by anything up to about a minute.
    m_minuteTimer = 0;
    if (GuiMgr::singleton()->getIsEnterGameWorld()) OnMinutePassed();
}

void GameView::onKey(Key key) {
    if (key == Key::Menu) logInfo("The menu key was pressed");
    if (key == Key::Back && Controller()) Controller()->OnPlatformUserExit();
}

void GameView::OnMinutePassed() {
    m_date = GNLocalTime(GuiMgr::singleton()->getServerTime());
    PackSend::singleton()->SendRequestAddListSize();
    PackSend::singleton()->SendGetPrizeFlag(Player::singleton()->GetRoleID());
}

// Packs the date into decimal digits, two each for year, month, day, hour and minute, so that a
// later time in the same century is a larger number. Year 2015, month 3, day 7, 9:05 gives
// 1503070905. The date is renewed once a minute, so the result can lag by about that much.
uint32_t GameView::GetTimeNowYMDHM() const {
    return getYear() % 100 * 100000000 + getMon() * 1000000 + getDay() * 10000 + getHour() * 100 + getMin();
}

void GameView::ShowGameLogo() {
    const int channel = GameController::singleton()->getQuDao();
    const bool ivra = channel == kChannelIvra || channel == kChannelIvraPartner;
    const float start = ChannelLogoSeconds();
    if (start > 0) ShowLogo(*this, {"anzhi_logo.jpg", kChannelLogo, true, 0, kChannelLogoSeconds});
    ShowLogo(*this, {"bg_logo2.png", kFirstLogo, false, start, kGameLogoSeconds});
    // Starts when the first logo's time is over: 2.5 seconds in, or 4.5 after a channel logo.
    ShowLogo(*this,
             {ivra ? "n_logo_ivra.png" : "n_logo.png", kSecondLogo, true, start + kGameLogoSeconds, kGameLogoSeconds});
    RenewReminders();
}

void GameView::setDelayEnterGameView(float seconds, bool skipVideo) {
    // The first-start flag is cleared when the timer fires, just before the launch screen opens,
    // not when this is called.
    scheduleOnce("enter", seconds, [this, skipVideo] {
        if (skipVideo) Player::singleton()->setFirstStart(false);
        OnEnterGameView();
    });
}

void GameView::OnEnterGameView() {
    GuiMgr::OpenOn<LaunchView1>(*this);
    // The logos normally remove themselves at the end of their action, but the second one is still
    // running when the launch screen comes.
    removeChildByTag(kFirstLogo);
    removeChildByTag(kSecondLogo);
    ParserManager::singleton()->Release_RES_SERVER_LIST();
    if (LaunchView1* launch = GuiMgr::Find<LaunchView1>()) launch->RequestServerList();
}

// Acts on the server's verdict about the version. A download opens its own screen, a forced update
// shuts the game down once its notice is accepted, and a reminder goes on to OnUpdateComplete
// after OK. An up-to-date version goes there at once.
void GameView::OnVersionExplore(const MSG_CL_EXPLORE_VERSION_L2C& reply) {
    UpdateManager* updates = UpdateManager::singleton();
    const auto announce = [this](uint32_t text, std::function<void()> onOk) {
        if (LaunchView1* launch = GuiMgr::Find<LaunchView1>()) {
            launch->removeMask();
            GuiMgr::Close<ServerMaintainView>();
        }
        // A first start checks the version twice.
        m_dialog.ClosePlain();
        ComnPopView::Notice(GetMSG(text), std::move(onOk));
    };
    switch (reply.result) {
    case VersionResult::DownloadResources:
        GuiMgr::OpenOn<GameUpdateView>(*this, NoPrepare{}, *updates, reply.text.str());
        return;
    case VersionResult::ForcedUpdate: return announce(kMustUpdate, [] { Player::singleton()->shutDown(); });
    case VersionResult::UpdateReminder: return announce(kMayUpdate, guarded(this, [this] { OnCancelRemindUpdate(); }));
    case VersionResult::UpToDate:
        if (!updates->GetAssetsManager()->getVersion().empty()) updates->SetUncompressPath();
        break;
    }
    // Nothing was downloaded, so the recorded and the new version are the same.
    OnUpdateComplete(updates->GetLastestVersion(), updates->GetLastestVersion());
}

void GameView::OnCancelRemindUpdate() {
    const std::string latest = UpdateManager::singleton()->GetLastestVersion();
    OnUpdateComplete(latest, latest);
    setUpdateDlg(nullptr);
    ServerMaintainView::OpenGeneralNotice();
}

void GameView::OnUpdateComplete(const std::string& recordVersion, const std::string& newVersion) {
    if (LaunchView1* launch = GuiMgr::Find<LaunchView1>()) launch->OnUpdated(recordVersion, newVersion);
}

void GameView::OnSelectRole() {
    // The veil is switched on here and off again at the end of the fade-in in ShowSelectRoleView,
    // so both paths have to end there.
    Veil::singleton()->setEnable(true);
    if (!GuiMgr::Find<LaunchView1>()) return ShowSelectRoleView();
    Veil::singleton()->screenFadeOutWithTime(kVeilSeconds, guarded(this, [this] { ShowSelectRoleView(); }));
}

void GameView::ShowSelectRoleView() {
    GuiMgr::Close<LaunchView1>();
    // No choice of role is offered: a role is requested straight away under a random name, and the
    // account moves on to Entering.
    PackSend::singleton()->sendCreateRoleToGame(GetRandomName());
    Account::singleton()->SetAccountStatus(eACCOUNT_STATUS_TYPE::Entering);
    Veil::singleton()->screenFadeInWithTime(kVeilSeconds, [] { Veil::singleton()->setEnable(false); });
}

void GameView::OnEnterMainFrame() {
    TimeLostView::CloseTimeLostView(true);
    // GuiMgr is added on the first entry only; on a later one it already has its parent.
    if (!GuiMgr::singleton()->getParent()) addChild(GuiMgr::singleton());
    GuiMgr::Close<LaunchView1>();
    OpenLoadingView(eLOADING_GUI_TYPE::IntoHome);
}

void GameView::OpenLoadingView(eLOADING_GUI_TYPE type) {
    GuiMgr::OpenOn<LoadingView>(*this, NoPrepare{}, type);
}

void GameView::setTimeLostView(TimeLostView* overlay) {
    m_wait.Set(overlay);
}

void GameView::setUpdateDlg(ComnPopView* dialog) {
    m_dialog.Set(dialog);
}
