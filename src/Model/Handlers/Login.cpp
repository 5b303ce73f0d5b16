// What the login server says, from the server list to the permit for the game server.

#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/LoginReplies.h"
#include "Model/Requests/PackSend.h"
#include "Model/Server/ServerStatusManager.h"
#include "Model/Team/Team.h"
#include "Network/NetManager.h"
#include "Network/PacketHandler.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Platform/Channel/Channel.h"
#include "Platform/Payment/PaymentInterface.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/Update/UpdateManager.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Home/HomePageView.h"
#include "View/Login/LaunchView1.h"
#include "View/Login/ServerMaintainView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromLoginServer {
namespace {

enum Text : uint32_t {
    kNameTaken = 10268,
    kWrongPassword = 10272,
    kNoSuchAccount = 10273,
    kBanned = 10274,
    kRegistered = 10275,
    kServerFull = 11004,
    kChannelRefused = 11167,
    kNotRegistered = 11199,
};

// Counted in bytes, not in characters, as it limits a std::string.
constexpr size_t kServerNameBytes = 15;

LaunchView1* Launch() {
    return GuiMgr::Find<LaunchView1>();
}

void HangUp() {
    NetManager::singleton()->DisconnectLoginServer(false);
}

void CloseOverlay() {
    TimeLostView::CloseTimeLostView(true);
}

// A login that the player begins before the launch's answers are in goes out on their line, and its reply ends the
// line then; an answer that stops the road for an update ends it anyway.
void HangUpAfterLaunchAnswer(bool stopsTheRoad = false) {
    // The low byte of a message key is its category: a key of 0x0305 would give 0x05. If the last
    // request was not of the Explore category, a login has gone out on this line, and hanging up
    // now would lose its reply.
    const MsgKey lastRequest = NetManager::singleton()->GetLastLoginRequest();
    const bool launchQuestion = (lastRequest & 0xFF) == static_cast<uint8_t>(MsgCategory::Explore);
    if (launchQuestion || stopsTheRoad) HangUp();
}

// For refusals that need no more than the end of the connection; the body is not read.
template <class T>
void OnRefusal(const Received<T>&) {
    HangUp();
}

// Used where the refused request was one of the launch's questions, so that a login already under
// way on the same line survives the refusal.
template <class T>
void OnLaunchRefusal(const Received<T>&) {
    HangUpAfterLaunchAnswer();
}

void OnCL_EXPLORE_VERSION_L2C(const Received<MSG_CL_EXPLORE_VERSION_L2C>& reply) {
    // These two results end the line even with a login waiting on it, since the player can't go on
    // before the update. Other results leave the line to a pending login.
    HangUpAfterLaunchAnswer(reply->result == VersionResult::ForcedUpdate ||
                            reply->result == VersionResult::DownloadResources);
    Account::singleton()->SetLoadedServerList(true);
    Player::singleton()->SetChargeRate(reply->chargeRate);
    // The whole reply goes to GameView, which acts on the version result; the charge rate has been
    // stored before that.
    GameView::singleton()->OnVersionExplore(*reply);
    CloseOverlay();
}

// Shared by the asked-for reply and the unasked push. The statuses are stored first, because the
// launch screen is then told to update without being given them.
void TakeStatuses(std::span<const _tagCLIENT_SERVER_STATUS_PACKET> statuses) {
    ServerStatusManager::singleton()->SerializeInfo(statuses);
    CloseOverlay();
    if (LaunchView1* launch = Launch()) launch->UpdateServerStatus();
}

void OnCL_EXPLORE_STATUS_L2C(const Received<MSG_CL_EXPLORE_STATUS_L2C>& reply) {
    TakeStatuses(reply.Records<_tagCLIENT_SERVER_STATUS_PACKET>(reply->count));
    // Only the reply may hang up. The push below answers no question, so it leaves the line alone.
    HangUpAfterLaunchAnswer();
}

void OnCL_EXPLORE_STATUS_L2C_CMD(const Received<MSG_CL_EXPLORE_STATUS_L2C_CMD>& push) {
    // An empty push opens the maintenance notice, and the empty list is still handed on, so the
    // overlay closes and the launch screen updates as usual.
    if (push->count == 0) ServerMaintainView::OpenMaintenanceNotice();
    TakeStatuses(push.Records<_tagCLIENT_SERVER_STATUS_PACKET>(push->count));
}

void OnCL_EXPLORE_SWITCH_L2C(const Received<MSG_CL_EXPLORE_SWITCH_L2C>& reply) {
    GameController::singleton()->setOpenPay(reply->payOpen != 0);
}

void OnCL_EXPLORE_CFGINFO_L2C(const Received<MSG_CL_EXPLORE_CFGINFO_L2C>& reply) {
    // Copies the whole table by index, from 0 to kConstCount - 1, so the server's order of values
    // must match the indexes by which they are read.
    for (uint32_t i = 0; i < kConstCount; ++i) GameController::singleton()->SetGSServerCFGValue(i, reply->values[i]);
}

void OnCL_EXPLORE_SERVERLIST_L2C(const Received<MSG_CL_EXPLORE_SERVERLIST_L2C>& reply) {
    for (const ServerListEntry& entry : reply.Records<ServerListEntry>(reply->count)) {
        // The braces zero the row first, so fields that the message does not carry hold no
        // leftover values.
        _tagRES_SERVER_LIST row{};
        row.id = entry.serial;
        row.zone = entry.zone;
        // Takes at most the first 15 bytes: a name of 20 bytes loses its last 5, and a shorter one
        // is copied whole.
        row.name.assign(entry.name.str(), 0, kServerNameBytes);
        row.noticeValues[0] = entry.noticeNumbers[0];
        row.noticeValues[1] = entry.noticeNumbers[1];
        row.statusMessageId = entry.statusMessageId;
        // Rows are added one by one, and more than one such message may add to the table; the list
        // counts as complete only when SERVERLISTOVER comes.
        ParserManager::singleton()->Add_RES_SERVER_LIST(row);
    }
}

void OnCL_EXPLORE_SERVERLISTOVER_L2C(const Received<MSG_CL_EXPLORE_SERVERLISTOVER_L2C>& reply) {
    Account::singleton()->SetChannelID(reply->channelId);
    // The address is the text that follows the fixed fields, so it has no length limit of its own
    // here.
    Account::singleton()->SetCallbackURL(std::string(reply.RestText()));
    // The login wait is opened in every case but one: the UC channel on a first start.
    if (GameController::singleton()->getQuDao() != kChannelUC || !Player::singleton()->getFirstStart()) {
        TimeLostView::OpenLoginTimeLostView();
    }
    // The end of the list sets off the next question of the launch. Its answer comes to
    // OnCL_EXPLORE_VERSION_L2C, which closes the overlay.
    PackSend::singleton()->sendVersionExplore(reply->channelId, GNAppVersion(),
                                              UpdateManager::singleton()->GetLastestVersion());
    if (LaunchView1* launch = Launch()) launch->OnServerListComplete();
}

void OnCL_ACCOUNT_SERVERMAINTAIN_L2C(const Received<MSG_CL_ACCOUNT_SERVERMAINTAIN_L2C>& reply) {
    CloseOverlay();
    // The short notice needs both an empty text and at least one known server. A text from the
    // server, or an empty server table, opens the full maintenance screen instead, which may then
    // get an empty text.
    if (reply.RestText().empty() && ParserManager::singleton()->Get_RES_SERVER_LIST_Size() > 0) {
        ServerMaintainView::OpenMaintenanceNotice();
    } else {
        ServerMaintainView::OpenServerMaintainView(std::string(reply.RestText()));
    }
    HangUp();
}

void OnCL_ACCOUNT_REGISTER_L2C(const Received<MSG_CL_ACCOUNT_REGISTER_L2C>& reply) {
    CloseOverlay();
    ShowTip(reply->success ? kRegistered : kNotRegistered);
    if (reply->success) DataAnalysis::singleton()->sendRegisterSuccess();

    // Copied into strings because the controller, the launch screen and the saving call below all
    // use them.
    const std::string account = reply->account.str();
    const std::string password = reply->password.str();
    GameController* game = GameController::singleton();
    game->SetPlayerAccount(account);
    game->SetPlayerPassWord(password);
    if (LaunchView1* launch = Launch()) {
        launch->CloseRegisterAccountView();
        launch->setAccount(account);
        launch->setPwd(password);
        launch->ShowHasAccount(true);
    }
    game->OnSaveAccountandPSD(account, password, false, true, "");
    // Registering does not log the player in: the line is closed, and the launch screen is left
    // with the account filled in.
    HangUp();
}

void OnCL_ACCOUNT_REGISTER_ERO(const Received<MSG_CL_ACCOUNT_REGISTER_ERO>& reply) {
    // Other results are passed over here, so they neither show a tip nor close the overlay.
    if (reply->result != RegisterResult::NameUnavailable) return;
    CloseOverlay();
    ShowTip(kNameTaken);
}

// What was kept for the last account must not be taken for the new one's.
void ForgetLastRole() {
    Player::singleton()->setRecreateNWRFileName();
    Player::singleton()->SetReloadNWRFile();
    Team::singleton()->SetRecreateFileNameFlag();
    HomePageView::SetFirstCreateFlag();
    GuiMgr::SetAccountChangeFlag();
}

void OnCL_ACCOUNT_LOGIN_L2C(const Received<MSG_CL_ACCOUNT_LOGIN_L2C>& reply) {
    NetManager* net = NetManager::singleton();
    Account* account = Account::singleton();
    // Comes before the new account's id is stored and the game server is called, so that nothing
    // after this point works with the last account's role.
    ForgetLastRole();
    account->SetAccountID(reply->accountId);
    account->SetPermitCode(reply->permitCode.str());
    // The login server has done its part once it has given the id and the permit, which are stored
    // by now. Its line is closed before the one to the game server is opened.
    HangUp();
    if (LaunchView1* launch = Launch()) {
        launch->CloseAccountView();
        launch->CloseRegisterAccountView();
        // Registered before the connection is tried, so that the launch screen is already an
        // observer when it happens.
        net->RegisterNetObserver(launch);
    }

    // Must come before Connect2GameServer, which takes no address and so depends on what is set
    // here.
    net->SetGameServerInfo(reply->gameServerAddress.str(), reply->gameServerPort);
    if (net->Connect2GameServer()) {
        // The request to enter goes out only over a connection that was made, and the status turns
        // to Entering only then. A failure is logged, and the analytics calls below run all the
        // same.
        PackSend::singleton()->sendEnterGameToGame();
        account->SetAccountStatus(eACCOUNT_STATUS_TYPE::Entering);
    } else {
        logWarning("gameserver connect error");
    }
    DataAnalysis* analytics = DataAnalysis::singleton();
    analytics->dataLogin();
    analytics->sendUserType();
    analytics->sendServerNum();
}

// Empties the launch screen's fields, and then the saved login, so that a refused account is not
// offered again.
void ForgetRefusedAccount() {
    if (LaunchView1* launch = Launch()) {
        launch->setAccount("");
        launch->setPwd("");
        launch->ShowHasAccount(false);
    }
    GameController* game = GameController::singleton();
    const SavedAccount saved = game->OnLoadAccontandPSD();
    // Overwrites the saved login only if both parts are there; a save that lacks the account or
    // the password is left as it is.
    if (!saved.account.empty() && !saved.password.empty()) game->OnSaveAccountandPSD("", "", true, true, "");
}

// Takes the bare body, since even one of the wrong length ends the wait.
void OnCL_ACCOUNT_LOGIN_ERO(ByteView body) {
    CloseOverlay();
    const Received<MSG_CL_ACCOUNT_LOGIN_ERO> reply(body);
    // The check must come before any field is read. A body of the wrong length has closed the
    // overlay by now, but does not hang up or show a tip.
    if (!reply) return;
    HangUp();
    // Declared in the switch so that the case shared by two results can still tell them apart when
    // it picks the tip.
    switch (const LoginResult result = reply->result) {
    case LoginResult::Accepted:
        // An acceptance closes the account form and keeps what was typed, unlike the two refusals
        // below.
        if (LaunchView1* launch = Launch()) {
            launch->CloseAccountView();
            launch->ShowHasAccount(true);
        }
        break;
    case LoginResult::NoSuchAccount:
    case LoginResult::WrongPassword:
        ShowTip(result == LoginResult::NoSuchAccount ? kNoSuchAccount : kWrongPassword);
        ForgetRefusedAccount();
        break;
    // The account itself is right in this case and the next, so the saved login is kept and only a
    // tip is shown.
    case LoginResult::Banned: ShowTip(kBanned); break;
    case LoginResult::ServerFull: ShowTip(kServerFull); break;
    case LoginResult::Failed: break;
    }
}

void OnCL_SDK_ACCOUNT_LOGIN_ERO(const Received<MSG_CL_SDK_ACCOUNT_LOGIN_ERO>& reply) {
    const SdkLoginResult result = reply->result;
    // Lets through just the two results that the channel's SDK must act on; others change nothing,
    // and the overlay stays.
    if (result != SdkLoginResult::LogOut && result != SdkLoginResult::LogInAgain) return;
    CloseOverlay();
    ShowTip(kChannelRefused);
    PaymentInterface* sdk = PaymentInterface::singleton();
    // By now the result is one of two, so whatever is not LogOut means a new login through the
    // SDK.
    result == SdkLoginResult::LogOut ? sdk->Logout() : sdk->Login();
}

void OnCL_SDK_ACCOUNT_LOGIN_QIHU_USERNAME(const Received<MSG_CL_SDK_ACCOUNT_LOGIN_QIHU_USERNAME>& reply) {
    const std::string text(reply.RestText());
    logInfo("CL_SDK_ACCOUNT_LOGIN_QIHU_USERNAME %s", text.c_str());
    // Keeps the part before the first underscore: "abc_12" gives "abc". Without an underscore find
    // returns npos, and substr then keeps the whole text.
    GameController::singleton()->SetPlayerAccount(text.substr(0, text.find('_')));
}

void OnCL_SDK_ACCOUNT_IS_EXIST_DB_L2C(const Received<MSG_CL_SDK_ACCOUNT_IS_EXIST_DB_L2C>& reply) {
    // The answer is only logged; no state depends on it.
    logInfo("CL_SDK_ACCOUNT_LOGIN_QIHU_USERNAME %d", reply->exists);
}

// Has a longer name than in the other handler files because kRegistered is already a text id in
// this namespace. The && runs the second registration only if the first returned true. The login
// refusal is registered by hand, with its key and layout, since it takes a ByteView and not a
// Received.
const bool kHandlersRegistered =
    PacketHandler::_ResisterHandler_CL<
        OnCL_EXPLORE_VERSION_L2C, OnLaunchRefusal<MSG_CL_EXPLORE_VERSION_ERO>,
        OnLaunchRefusal<MSG_CL_EXPLORE_STATUS_ERO>, OnRefusal<MSG_CL_GUEST_LOGIN_ERO>, OnCL_EXPLORE_STATUS_L2C,
        OnCL_EXPLORE_STATUS_L2C_CMD, OnCL_EXPLORE_SWITCH_L2C, OnCL_EXPLORE_CFGINFO_L2C, OnCL_EXPLORE_SERVERLIST_L2C,
        OnCL_EXPLORE_SERVERLISTOVER_L2C, OnCL_ACCOUNT_SERVERMAINTAIN_L2C, OnCL_ACCOUNT_REGISTER_L2C,
        OnCL_ACCOUNT_REGISTER_ERO, OnCL_ACCOUNT_LOGIN_L2C, OnCL_SDK_ACCOUNT_LOGIN_ERO,
        OnCL_SDK_ACCOUNT_LOGIN_QIHU_USERNAME, OnCL_SDK_ACCOUNT_IS_EXIST_DB_L2C>() &&
    PacketHandler::singleton()->_AddHandler_CL(MSG_CL_ACCOUNT_LOGIN_ERO::kKey, OnCL_ACCOUNT_LOGIN_ERO,
                                               Received<MSG_CL_ACCOUNT_LOGIN_ERO>::kLayout);

}  // namespace
}  // namespace HandlerFromLoginServer
