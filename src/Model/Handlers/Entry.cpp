// The way into the world, and out of it: handshake, role creation, entering, kick-outs.

#include "Controller/GameController.h"
#include "Core/Clock.h"
#include "Data/GetMSG.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleRecords.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Requests/PackSend.h"
#include "Network/NetManager.h"
#include "Network/PacketHandler.h"
#include "Render/Picture.h"
#include "Services/Settings.h"
#include "View/Battle/FightSceneView.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Login/LaunchView1.h"
#include "View/Widgets/ComnPopView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace HandlerFromGameServer {
namespace {

using enum eACCOUNT_STATUS_TYPE;

// Reasons shown to the player: the first two on a kick-out, the last by TellOfRefusal.
enum Text : uint32_t { kLoggedInElsewhere = 10449, kTakenOffline = 90005, kEntryRefused = 90011 };

// Without this the player would wait in front of an empty screen.
void TellOfRefusal() {
    TimeLostView::CloseTimeLostView(true);
    GameView* root = GameView::singleton();
    // Outside the world, the entry view is brought up unless the launch screen is already there.
    // Inside the world the current screen stays.
    if (!GuiMgr::singleton()->getIsEnterGameWorld() && !GuiMgr::Find<LaunchView1>()) root->OnEnterGameView();
    ShowTip(kEntryRefused);
}

void OnCG_HEARTBEAT_G2C(const Received<MSG_CG_HEARTBEAT_G2C>& push) {
    // Each heartbeat sets the server time anew, so the client's idea of it is corrected again and
    // again.
    GuiMgr::singleton()->setServerTime(static_cast<int32_t>(push->serverTime));
}

// Answer to the handshake, with the roles of the account. If there is one, the game is started
// with it at once; otherwise the player is sent to create one.
void OnCG_CONNECT_ENTERSERVER_G2C(const Received<MSG_CG_CONNECT_ENTERSERVER_G2C>& reply) {
    Player* player = Player::singleton();
    const auto roles = reply.Records<_tagCLIENT_CHARACTER_PART_PACKET>(reply->count);
    // A role id that came before the first handshake, such as in a role message on the login line, names no role of
    // this account; kept, it would be entered in place of the handshake's role, and refused every time.
    if (player->SelectCharacter() == 0) player->SetRoleID(0);
    for (const auto& role : roles) player->SerializeCharacterPart(role);
    // The id is read back from Player, so the records must have been taken in before.
    if (!roles.empty()) return PackSend::singleton()->sendRoleIDStartGameToGame(player->GetRoleID());
    // First, since the root view may ask for the role at once, and then moves the status on.
    Account::singleton()->SetAccountStatus(CreatingRole);
    GameController::singleton()->NoticeSelectRole();
}

// The game server has forgotten the permit, so a new one is fetched behind the player's back.
void LogInAgain() {
    // The old connection goes first, since the server at its other end no longer accepts this
    // session.
    NetManager::singleton()->DisconnectGameServer(false);
    GameController* game = GameController::singleton();
    const SavedAccount saved = game->OnLoadAccontandPSD();
    // This mode is what later makes OnCG_CHAR_ENTERSERVER_G2C resume the running game instead of
    // entering the world afresh.
    Account::singleton()->SetLoginModeType(eLOGIN_MODE_TYPE::Reconnect);
    const bool hasAccount = !saved.account.empty() && !saved.password.empty();
    // A saved account needs both name and password. If one is missing, a tourist login is used
    // where the save allows it; with neither, no login is sent and only the status changes.
    if (hasAccount || saved.tourist) {
        // On failure the status stays InGame or InBackground, so another LogInAgain code is still
        // acted on.
        if (!game->connectLogin()) return;
        if (hasAccount) {
            game->SetPlayerAccount(saved.account);
            game->SetPlayerPassWord(saved.password);
            PackSend::singleton()->SendAccountLogin();
        } else {
            PackSend::singleton()->SendTouristLogin();
        }
        GuiMgr::singleton()->setIsTourister(!hasAccount);
    }
    // Set last. In this status a further LogInAgain code is ignored, which keeps a second login
    // from starting beside the first.
    Account::singleton()->SetAccountStatus(Reconnecting);
}

// Decides by the code and by how far the login has come: resume, give up or log in again. Codes
// that are neither Resumed nor LogInAgain end in a refusal.
void OnCG_CONNECT_ENTERSERVER_ERO(const Received<MSG_CG_CONNECT_ENTERSERVER_ERO>& reply) {
    const eACCOUNT_STATUS_TYPE status = Account::singleton()->GetAccountStatus();
    if (reply->code == HandshakeCode::Resumed) {
        Account::singleton()->SetAccountStatus(InGame);
        // The session still exists, so the messages recorded for it are sent once the status is
        // back to InGame.
        PackSend::singleton()->SendRecordedMsgs();
    } else if (reply->code != HandshakeCode::LogInAgain || status == Entering) {
        // A LogInAgain during Entering is refused as well: the login has only just been made, and
        // repeating it could go on without end.
        Player::singleton()->KickOut();
        TellOfRefusal();
    } else if (status == InGame || status == InBackground) {
        // Only a running game is logged in again; in other statuses, such as Reconnecting, the
        // code is passed over.
        LogInAgain();
    }
}

void OnCG_CHAR_CREATE_G2C(const Received<MSG_CG_CHAR_CREATE_G2C>& reply) {
    const auto* role = reply.Record<_tagCLIENT_CHARACTER_PART_PACKET>();
    if (!role) return;
    Player::singleton()->SerializeCharacterPart(*role);
    // A role with an id is entered directly, without going back to the launch screen.
    if (role->roleId != 0) return PackSend::singleton()->sendRoleIDStartGameToGame(role->roleId);
    // Id 0 gives nothing to enter with. If the launch screen is open, the account is saved with
    // the role's name and the screen is set up again.
    if (LaunchView1* launch = GuiMgr::Find<LaunchView1>()) {
        GameController* game = GameController::singleton();
        game->OnSaveAccountandPSD(game->GetPlayerAccount(), game->GetPlayerPassWord(), false, true, role->name.str());
        launch->InitView();
    }
}

void OnCG_CHAR_CREATE_ERO(const Received<MSG_CG_CHAR_CREATE_ERO>&) {
    // Back to role creation, so that the player can try another time after reading the tip.
    Account::singleton()->SetAccountStatus(CreatingRole);
    TellOfRefusal();
}

// Runs on a first login and not on a reconnect. It brings up the main frame, then requests what
// the world needs and loads the shared pictures.
void EnterWorld() {
    GameController::singleton()->NoticeEnterMainFrame();
    // TellOfRefusal reads this mark: from here on a refusal no longer leads back to the entry
    // view.
    GuiMgr::singleton()->setIsEnterGameWorld(true);
    PackSend* send = PackSend::singleton();
    send->SendRequestAddListSize();
    send->SendDeviceToken();
    send->SendGetFactionSkill(false);
    send->SendGetContribution();
    send->SendFindFaction(RC::eFACTION_FIND_TYPE_SEND::Login);
    // Online time is counted from this moment by the local clock.
    Player::singleton()->setCurOnLineTime(WallClock::seconds());
    Settings& settings = Settings::instance();
    // Copies the chosen server to a second key, which therefore holds the server last entered even
    // if another one is chosen later.
    settings.setInt("server_serial_number_login", settings.getInt("server_serial_number"));
    SpriteSheets::instance().load("Item.plist");
    SpriteSheets::instance().load("Head.plist");
}

void OnCG_CHAR_ENTERSERVER_G2C(const Received<MSG_CG_CHAR_ENTERSERVER_G2C>&) {
    Account* account = Account::singleton();
    // A second message of this kind finds the status InGame, set at the end, and so cannot enter
    // the world twice.
    if (account->GetAccountStatus() != Entering) return;
    if (account->GetLoginModeType() == eLOGIN_MODE_TYPE::First) {
        EnterWorld();
    } else {
        // Before a battle is ended below: its report is kept too, and would otherwise go out twice.
        PackSend::singleton()->SendRecordedMsgs();
        // A battle that the break interrupted is marked as such and ended without a win. Newbie
        // scenes are left to run on.
        if (auto* battle = GuiMgr::Find<FightSceneView>(); battle && !IsNewbieScene(battle->getSceneType())) {
            battle->setNetBroken(true);
            battle->OpenFightResultView(false);
        }
    }
    account->SetAccountStatus(InGame);
}

void OnCG_CHAR_ENTERSERVER_ERO(const Received<MSG_CG_CHAR_ENTERSERVER_ERO>&) {
    // The connection is dropped before the refusal is shown, since it has no role to serve.
    NetManager::singleton()->DisconnectGameServer(false);
    TellOfRefusal();
}

// Goes further than Player's own KickOut: both server connections are closed too.
void KickOut() {
    Player::singleton()->KickOut();
    NetManager::singleton()->DisconnectLoginServer(false);
    NetManager::singleton()->DisconnectGameServer(false);
}

void KickOutBecause(uint32_t reason) {
    // The shutdown waits in the notice's callback. Run directly, it would leave the player no
    // chance to read the reason.
    ComnPopView::Notice(GetMSG(reason), [] { Player::singleton()->shutDown(); });
    KickOut();
}

void OnCG_CHAR_KICKOUT_G2C_CMD(const Received<MSG_CG_CHAR_KICKOUT_G2C_CMD>&) {
    KickOutBecause(kLoggedInElsewhere);
}

void OnCG_KICKOUT_CHAR_OFFLINE_G2C(const Received<MSG_CG_KICKOUT_CHAR_OFFLINE_G2C>&) {
    KickOutBecause(kTakenOffline);
}

void OnCG_CHAR_BINDACCOUNT_G2C_CMD(const Received<MSG_CG_CHAR_BINDACCOUNT_G2C_CMD>&) {
    // No notice here, unlike the two kick-outs above.
    KickOut();
}

// Both guest replies are accepted without any action.
void OnCG_GUEST_BINDNEWACCOUNT_G2C(const Received<MSG_CG_GUEST_BINDNEWACCOUNT_G2C>&) {}
void OnCG_GUEST_BINDEXISTACCOUNT_G2C(const Received<MSG_CG_GUEST_BINDEXISTACCOUNT_G2C>&) {}

// Lists just the message handlers; helpers such as LogInAgain and EnterWorld are called from them
// and must stay out.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_HEARTBEAT_G2C, OnCG_CONNECT_ENTERSERVER_G2C, OnCG_CONNECT_ENTERSERVER_ERO,
                                       OnCG_CHAR_CREATE_G2C, OnCG_CHAR_CREATE_ERO, OnCG_CHAR_ENTERSERVER_G2C,
                                       OnCG_CHAR_ENTERSERVER_ERO, OnCG_CHAR_KICKOUT_G2C_CMD,
                                       OnCG_KICKOUT_CHAR_OFFLINE_G2C, OnCG_CHAR_BINDACCOUNT_G2C_CMD,
                                       OnCG_GUEST_BINDNEWACCOUNT_G2C, OnCG_GUEST_BINDEXISTACCOUNT_G2C>();

}  // namespace
}  // namespace HandlerFromGameServer
