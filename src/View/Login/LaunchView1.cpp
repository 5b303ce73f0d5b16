/*
 * Takes the player from start-up to a log-in request. The buttons stay hidden until the server
 * list arrives; a timeout, a failed connection or a broken line leads to OfferRetry, which can ask
 * again. InitView then loads the saved account and server, and UpdateServerStatus shows the
 * server's state and removes the mask. The enter button works out the account, checks the server
 * and sends the log-in. Two things steer the path: whether the channel's SDK or the game's own
 * accounts are used, and whether this is the first start, when the end of the video asks for the
 * list.
 */
#include "View/Login/LaunchView1.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "Model/Server/ServerStatusManager.h"
#include "Network/NetManager.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Platform/Channel/Channel.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Platform/Payment/PaymentInterface.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/PlatformSettings.h"
#include "Platform/Update/UpdateManager.h"
#include "Platform/Update/UpgradeLayer.h"
#include "Platform/Video.h"
#include "Render/Picture.h"
#include "Scene/Stage.h"
#include "Services/Settings.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Login/AccountDialogs.h"
#include "View/Login/ServerListView.h"
#include "View/Login/ServerMaintainView.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"
#include "Widgets/EditBox.h"

namespace {

enum Tag {
    kAccountButton = 11,
    kServerButton = 12,
    kEnterButton = 13,
    kVersion = 111,
    kServerName = 121,
    kAccountHint = 130,
    kAccountSwitchImage = 192,
    kServerStatus = 323,
    kZone = 423,
    // Its visibility doubles as the waiting state that IsAwaitingServerList reads.
    kInitialStatus = 427,
    kReplayVideoButton = 2679766,
};

enum Text : uint32_t {
    kRetry = 10327,
    kHasAccount = 10338,
    kHasNoAccount = 10339,
    kNoServers = 10730,
    kZoneWord = 10731,
    kAccountNeeded = 11151,
    kGameServerUnreachable = 90004,
    kLoginServerUnreachable = 90010,
    kConnecting = 90012,
    kNotConnected = 90013,
};

constexpr Color3 kOpenColor{22, 94, 21};
constexpr Color3 kTroubleColor{188, 0, 0};
constexpr float kVideoSeconds = 26.5F;
constexpr float kUpgradeDelaySeconds = 0.1F;
constexpr size_t kMaxChannelAccountBytes = 63;
constexpr const char* kListTimer = "server list";
constexpr const char* kViewNameCode = "MELQIN";

// Can be null, so callers check it before use.
PlatformControllerBase* Controller() {
    return ChannelPlatformSelector::singleton()->GetController();
}

bool UsesChannelLogin() {
    return LaunchView1::ChannelSdk().useLogin == 1;
}

// The first that runs smoothly, else the first; 0 without servers.
uint32_t DefaultServer() {
    const ParserManager* tables = ParserManager::singleton();
    for (size_t i = 0; const auto* server = tables->Get_RES_SERVER_LIST_DataByIndex(i); ++i) {
        // An id of 0 is passed over, because InitView and UpdateServerStatus take 0 to mean that
        // no server is saved.
        if (server->statusMessageId == Msg::kServerNormal && server->id != 0) return server->id;
    }
    const auto* first = tables->Get_RES_SERVER_LIST_DataByIndex(0);
    return first ? first->id : 0;
}

void AskForServerList() {
    ServerStatusManager::singleton()->AsynchExplorStatus();
    PackSend::singleton()->SendRequestServerList();
}

// The channel from the game controller picks what is sent, while the request itself carries
// channelId from the SDK row. Some channels send nothing until the SDK has supplied a user ID or
// token, so a call here doesn't guarantee a request.
void SendChannelLogin() {
    const PaymentInterface* sdk = PaymentInterface::singleton();
    const int channel = GameController::singleton()->getQuDao();
    const auto send = [](std::string_view token, std::string_view userId = {}) {
        PackSend::singleton()->SendAccountLoginSDK(static_cast<int>(LaunchView1::ChannelSdk().channelId), token,
                                                   userId);
    };
    switch (channel) {
    case kChannelUC:
        if (!sdk->getUid().empty()) send(sdk->getUid());
        break;
    case kChannelXiaomi:
    case kChannelMeitu:
    case kChannelWandou:
    case kChannelAnzhi:
        if (!sdk->getToken().empty()) send(sdk->getToken(), sdk->getUid());
        break;
    case kChannelQihoo:
    case kChannelVivo:
    case kChannelLenovo:
    case kChannelHuawei:
    case kChannelGfan:
    case kChannelCoolpad: send(sdk->getToken()); break;
    default:
        // Channels from kChannelMeizu to kChannelLastFurther send both values; one that is outside
        // that range and has no case above sends both empty.
        if (channel >= kChannelMeizu && channel <= kChannelLastFurther) {
            send(sdk->getToken(), sdk->getUid());
        } else {
            send({});
        }
    }
}

void ReconnectGameServer() {
    if (!GameController::singleton()->connectLogin()) return;
    // The tourist flag is tested first because it overrides the kind of account in use. The
    // log-ins of the account dialogs and the enter button clear it.
    if (GuiMgr::singleton()->getIsTourister()) {
        PackSend::singleton()->SendTouristLogin();
    } else if (UsesChannelLogin()) {
        SendChannelLogin();
    } else {
        PackSend::singleton()->SendAccountLogin();
    }
}

}  // namespace

const _tagRES_SDK& LaunchView1::ChannelSdk() {
    // A static, so that the returned reference stays valid when the channel has no row.
    static const _tagRES_SDK kOwnAccounts{};
    const auto* row = ParserManager::singleton()->Get_RES_SDK_Data(GameController::singleton()->getQuDao());
    return row ? *row : kOwnAccounts;
}

std::string LaunchView1::ZoneText(const _tagRES_SERVER_LIST& server) {
    return StringWithFormat("%d%s", server.zone, GetMSG(kZoneWord));
}

bool LaunchView1::init() {
    SoundMgr::singleton()->initSoundOpt(true, true);
    if (Settings::instance().getBool(SoundMgr::kMusicOffKey)) SoundMgr::singleton()->stopBGMusic();
    SpriteSheets::instance().load("Head.plist");
    SpriteSheets::instance().load("Item.plist");
    NetManager::singleton()->SetOnLineBroken(guarded(this, [this](ServerType) { OnLineBroken(); }));

    SetText(kVersion, GNAppVersion());
    addMask();
    ShowAccountSwitch(true);
    initLoginSDK();
    SetAwaitingServerList(true);
    // The account flag is read when the timer fires, not now, so a change made within the 0.1
    // seconds still counts.
    scheduleOnce(kUpgradeDelaySeconds, [this] {
        if (!GuiMgr::singleton()->getIsAccount()) addChild(UpgradeLayer::create());
    });
    if (Player::singleton()->getFirstStart()) RePlayVideo();
    return true;
}

void LaunchView1::addMask() {
    // Tagged so that removeMask can find it; SetServerStatus takes it away once the server's state
    // is shown.
    auto* mask = addChild(make<TouchGroup>(), 0, kMaskTag);
    mask->setTouchPriority(kTouchLaunchMask);
    mask->addChild(Layouts::instance().load("MaskView.json"));
}

void LaunchView1::initLoginSDK() {
    if (!UsesChannelLogin()) return;
    // An SDK that logs in by itself is treated as if it had already done so: the button offers to
    // enter, not to log in.
    if (PaymentInterface::singleton()->isLogin() || ChannelSdk().useAutoLogin == 1) return setEntryButton();
    Get<Button>(kEnterButton).setPicture("n_bt_login.png");
    Get<Button>(kEnterButton).setPressedPicture("n_bt_login_p.png");
    ShowAccountSwitch(false);
}

void LaunchView1::setEntryButton() {
    Get<Button>(kEnterButton).setPicture("n_bt_enterGame.png");
    Get<Button>(kEnterButton).setPressedPicture("n_bt_enterGame_selected.png");
    ShowAccountSwitch(true);
    if (UsesChannelLogin()) ShowHasAccount(PaymentInterface::singleton()->isLogin());
}

// The button is the image's child, so it stays hidden when the server list brings the buttons back.
void LaunchView1::ShowAccountSwitch(bool shown) {
    SetWidgetVisible(kAccountSwitchImage, shown && PaymentInterface::singleton()->isFunExist("accountSwitch"));
}

void LaunchView1::ShowHasAccount(bool has) {
    SetText(kAccountHint, GetMSG(has ? kHasAccount : kHasNoAccount));
}

void LaunchView1::RePlayVideo() {
    VideoPlatform::playVideo();
    // Named so that removeVideoMask can cancel it when called before the time is up.
    scheduleOnce("video", kVideoSeconds, [this] { removeVideoMask(); });
}

void LaunchView1::removeVideoMask() {
    unschedule("video");
    SoundMgr::singleton()->resumeBackground();
    // The first-start flag stays set until SetServerStatus clears it, so a replay after that
    // doesn't ask for the list again.
    if (Player::singleton()->getFirstStart()) AskForServerList();
}

bool LaunchView1::IsAwaitingServerList() const {
    return GetWidgetVisible(kInitialStatus);
}

void LaunchView1::SetAwaitingServerList(bool awaiting) {
    SetWidgetVisible(kInitialStatus, awaiting);
    for (const Tag tag : {kAccountButton, kServerButton, kEnterButton, kAccountHint}) {
        EnableWidgt(tag, !awaiting);
        SetWidgetVisible(tag, !awaiting);
    }
}

void LaunchView1::RequestServerList() {
    if (!GameController::singleton()->networkReachability(false)) return OfferRetry(Msg::kNetworkUnreachable);
    SetText(kInitialStatus, GetMSG(kConnecting));
    // Started before the request, so that a quick answer finds a timer to cancel.
    // OnServerListComplete and OfferRetry stop it by the same name.
    scheduleOnce(kListTimer, TimeLostView::kSeconds, [this] { OfferRetry(kLoginServerUnreachable); });
    NetManager::singleton()->RegisterNetObserver(this);
    AskForServerList();
}

void LaunchView1::OnConnectLoginServer(bool success) {
    if (!success) OfferRetry(kLoginServerUnreachable);
}

void LaunchView1::OfferRetry(uint32_t reason) {
    // Stopped even if no pop-up follows, or the timeout would report the same failure a second
    // time.
    unschedule(kListTimer);
    // One dialog at a time: while GameView holds one, a further failure adds no second pop-up.
    if (GameView::singleton()->getUpdateDlg()) return;
    SetText(kInitialStatus, GetMSG(kNotConnected));  // no longer "connecting" under the offer to retry
    ComnPopView::popOk(GetMSG(reason), GetMSG(kRetry), {.ok = guarded(this, [this] {
                                                            // The pop-up closes first, so that another can follow.
                                                            GameView::singleton()->setUpdateDlg(nullptr);
                                                            // The old connection is dropped first, so that the
                                                            // new request doesn't go out on it.
                                                            NetManager::singleton()->DisconnectLoginServer(false);
                                                            RequestServerList();
                                                        })});
}

// On the way in, a message that broke off midway will not come, whichever line it was on; the road starts again from
// the server list.
void LaunchView1::OnLineBroken() {
    TimeLostView::CloseTimeLostView(true);
    OfferRetry(kLoginServerUnreachable);
}

void LaunchView1::OnServerListComplete() {
    unschedule(kListTimer);
    SetAwaitingServerList(false);
    InitView();
}

void LaunchView1::InitView() {
    const SavedAccount saved = GameController::singleton()->OnLoadAccontandPSD();
    m_account = saved.account;
    m_password = saved.password;
    ShowHasAccount(UsesChannelLogin() ? PaymentInterface::singleton()->isLogin() : !m_account.empty());

    const ParserManager* tables = ParserManager::singleton();
    const auto* first = tables->Get_RES_SERVER_LIST_DataByIndex(0);
    if (!first) return;
    m_serial = GameController::singleton()->OnLoadServer();
    // Held only in memory. The saved value stays 0, by which UpdateServerStatus knows that it
    // still has to choose and save a default.
    if (m_serial == 0) m_serial = first->id;
    // A saved server that has left the list is replaced, and the replacement is saved as well.
    if (!tables->Get_RES_SERVER_LIST_Data(m_serial)) ChooseServer(DefaultServer());
    if (const auto* server = tables->Get_RES_SERVER_LIST_Data(m_serial)) ShowServer(*server);
}

void LaunchView1::ChooseServer(uint32_t serial) {
    // Memory and saved value are set together, because the enter button and UpdateServerStatus
    // read the saved one while the display uses m_serial.
    m_serial = serial;
    GameController::singleton()->OnSaveServer(serial);
}

void LaunchView1::ShowServer(const _tagRES_SERVER_LIST& server) {
    SetText(kZone, ZoneText(server));
    SetText(kServerName, server.name);
    if (PlatformControllerBase* controller = Controller()) {
        controller->setServerName(server.name);
        controller->setServerId(server.zone);
    }
}

void LaunchView1::UpdateServerStatus() {
    if (GameController::singleton()->OnLoadServer() == 0) {
        ChooseServer(DefaultServer());
        Refresh();
    }
    // Refresh returns early if m_serial isn't in the list; the status, and with it the removal of
    // the mask, still has to follow then.
    SetServerStatus();
}

void LaunchView1::Refresh() {
    const auto* server = ParserManager::singleton()->Get_RES_SERVER_LIST_Data(m_serial);
    if (!server) return;
    ShowServer(*server);
    SetServerStatus();
    Stage::instance().setViewName(StringWithFormat("%s:%s:%s", kViewNameCode, ZoneText(*server), server->name.c_str()));
}

void LaunchView1::SetServerStatus() {
    Player::singleton()->setFirstStart(false);
    const std::string status = ServerStatusManager::singleton()->FindServerStatus(static_cast<uint16_t>(m_serial));
    SetText(kServerStatus, status);
    // The status is compared as displayed text, so both sides have to come from the same messages.
    Get(kServerStatus).setColor(status == GetMSG(Msg::kServerNormal) ? kOpenColor : kTroubleColor);
    ServerMaintainView::OpenGeneralNotice();
    removeMask();
    if (PlatformControllerBase* controller = Controller()) controller->OnGameServerStatusUpdated();
}

void LaunchView1::OnUpdated(const std::string& recordVersion, const std::string& newVersion) {
    // The search path is extended before the tables are read again, so that they can load from the
    // updated files.
    UpdateManager::singleton()->AddSearchPath();
    ParserManager::singleton()->ReinitAfterLocalUpdate();
    ParserManager::singleton()->Init();
    Account::singleton()->OnLoadRoleBaseConfig();
    NetManager::singleton()->InitNetConfig();
    if (recordVersion != newVersion) {
        Layouts::instance().reset();
        if (GameController::singleton()->connectLogin()) PackSend::singleton()->sendServerStatusExplore(newVersion);
    } else if (PlatformControllerBase* controller = Controller()) {
        controller->OnVersionUpdated();
    }
    UpdateVersionNum();
}

void LaunchView1::UpdateVersionNum() {
    const std::string latest = UpdateManager::singleton()->GetLastestVersion();
    const std::string shown = Get<TextWidget>(kVersion).getText();
    // A bare number is only the last part of a version.
    const bool whole = latest.find('.') != std::string::npos;
    // With 1.2.3 on screen and a latest of 45, rfind gives 3, the first 4 characters "1.2." are
    // kept and the result is 1.2.45. With no dot on screen, npos + 1 is 0 and nothing is kept.
    SetText(kVersion, whole ? latest : shown.substr(0, shown.rfind('.') + 1) + latest);
}

void LaunchView1::OnTap(int tag) {
    // The replay button isn't among those that SetAwaitingServerList disables, so taps are refused
    // here too.
    if (IsAwaitingServerList()) return;
    switch (tag) {
    case kAccountButton: OnAccountClicked(); break;
    case kServerButton: OpenServerListView(); break;
    case kEnterButton: OnQuicklyLoginClicked(); break;
    case kReplayVideoButton: RePlayVideo(); break;
    }
}

void LaunchView1::OnAccountClicked() {
    PaymentInterface* sdk = PaymentInterface::singleton();
    if (UsesChannelLogin()) return sdk->isLogin() ? sdk->accountSwitch() : sdk->Login();
    // Both parts are needed to have an account to change from; with either missing the player logs
    // in first.
    if (m_account.empty() || m_password.empty()) return OpenAccountView();
    OpenChangeAccountView();
}

void LaunchView1::OnQuicklyLoginClicked() {
    // On the first start the list is requested when the video ends, so the tap plays it again.
    if (Player::singleton()->getFirstStart()) return RePlayVideo();
    DataAnalysis::singleton()->sendClickLoginBtn();
    GameController* game = GameController::singleton();
    const ParserManager* tables = ParserManager::singleton();
    if (tables->Get_RES_SERVER_LIST_Size() == 0) {
        FloatMsgView::AddTips(this, GetMSG(kNoServers));
        return;
    }
    if (UsesChannelLogin()) {
        PaymentInterface* sdk = PaymentInterface::singleton();
        if (!sdk->isLogin()) return sdk->Login();
        // User ID and channel number together, such as abc_7, cut to 63 bytes.
        m_account = StringWithFormat("%s_%d", sdk->getUserID(), game->getQuDao()).substr(0, kMaxChannelAccountBytes);
        m_password = PlatformSettings::Key("SdkAccountPassword");
    }
    PlatformControllerBase* controller = Controller();
    // A controller that returns true takes over, and nothing below runs.
    if (controller && controller->OnEnterGameOnLanchView()) return;
    SoundMgr::singleton()->playEffect("ui_popup_window.mp3");

    const uint32_t serial = game->OnLoadServer();
    if (tables->Get_RES_SERVER_LIST_Data(serial) &&
        ServerStatusManager::singleton()->FindServerStatus(serial) == GetMSG(Msg::kServerMaintenance)) {
        return ServerMaintainView::OpenMaintenanceNotice();
    }
    // A channel account may have an empty password, since its log-in sends the SDK's token
    // instead.
    if (m_account.empty() || (m_password.empty() && !UsesChannelLogin())) {
        FloatMsgView::AddTips(GameView::singleton(), GetMSG(kAccountNeeded));
        return;
    }
    if (!game->connectLogin()) return;
    game->SetPlayerAccount(m_account);
    game->SetPlayerPassWord(m_password);
    // Opened only after connectLogin succeeds, so a failed attempt leaves no waiting view behind.
    TimeLostView::OpenLoginTimeLostView();
    if (UsesChannelLogin()) {
        SendChannelLogin();
    } else {
        PackSend::singleton()->SendAccountLogin();
    }
    GuiMgr::singleton()->setIsTourister(false);
    if (controller) controller->setGameStatusLj(true);
}

void LaunchView1::OnConnectGameServer(bool success) {
    if (success) return;
    TimeLostView::CloseTimeLostView(true);
    // A plain function that uses no member of this screen, so it doesn't depend on the screen
    // still being there.
    ComnPopView::Confirm(GetMSG(kGameServerUnreachable), ReconnectGameServer);
}

// The screen is passed twice: as the parent to open on and as the dialog's constructor argument.
// The template is defined in this source file, so its uses have to stay here too.
template <class T>
void LaunchView1::OpenDialog(int touchPriority) {
    GuiMgr::OpenOn<T>(
        *this, [touchPriority](T& dialog) { dialog.setTouchPriority(touchPriority); }, *this);
}

void LaunchView1::OpenAccountView() {
    // The log-in and registration dialogs have edit boxes and take their default touch priority;
    // the change dialog and the server list open with 0.
    OpenDialog<AccountView>(EditBox::kDefaultPriority);
}

void LaunchView1::OpenRegisterAccountView() {
    OpenDialog<RegisterView>(EditBox::kDefaultPriority);
}

void LaunchView1::OpenChangeAccountView() {
    OpenDialog<ChangeAccountView>();
}

void LaunchView1::OpenServerListView() {
    if (ParserManager::singleton()->Get_RES_SERVER_LIST_Size() > 0) return OpenDialog<ServerListView>();
    FloatMsgView::AddTips(this, GetMSG(kNoServers));
}

void LaunchView1::CloseAccountView() {
    GuiMgr::Close<AccountView>();
}

void LaunchView1::CloseRegisterAccountView() {
    GuiMgr::Close<RegisterView>();
}

void LaunchView1::CloseChangeAccountView() {
    GuiMgr::Close<ChangeAccountView>();
}

void LaunchView1::CloseServerListView() {
    GuiMgr::Close<ServerListView>();
}
