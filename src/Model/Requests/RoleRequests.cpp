/*
 * Carries a role through its session: creating it, entering the world, going to the background and
 * back, and changing its name or head code. The account's status ties this together, since it
 * decides which transitions are sent and whether the network treats the account as being in the
 * world. When the network rebuilds the connection, it calls back into sendEnterGameToGame.
 */
#include "Common/Utf8.h"
#include "Controller/GameController.h"
#include "Core/Log.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Role.h"
#include "Model/Requests/Sending.h"
#include "Network/NetManager.h"

namespace {

// A name field holds this much and its end.
constexpr size_t kNameBytes = 24;

// The two transitions differ in message and statuses, so both share this guard; `name` serves the
// log line alone.
template <class Request>
void AnnounceStatusChange(const char* name, eACCOUNT_STATUS_TYPE from, eACCOUNT_STATUS_TYPE to) {
    Account& account = *Account::singleton();
    if (account.GetAccountStatus() != from) {
        engine::logInfo("PackSend::%s Error Status:%d", name, static_cast<int>(account.GetAccountStatus()));
        return;
    }
    // Called while the account still has its old status, which changes only after the request has
    // been handed over.
    NetManager::singleton()->KeepAliveGameServer();
    SendToGame(Request{});
    // Set without looking at the result of the send, so the status follows the app even when the
    // line is down.
    account.SetAccountStatus(to);
}

// The network keeps the game connection alive while the account is in the world, and enters it again on a new one.
const bool kHandedToTheNetwork = [] {
    // Registered by a static initialiser, so no other code has to call it. The lambdas look up the
    // status and the sender when they are invoked, not now.
    NetManager::singleton()->SetGameWorld(
        [] { return Account::singleton()->GetAccountStatus() == eACCOUNT_STATUS_TYPE::InGame; },
        [] { PackSend::singleton()->sendEnterGameToGame(); });
    return true;
}();

}  // namespace

void PackSend::sendEnterGameToGame() {
    const Account& account = *Account::singleton();
    SendAsRole(
        MSG_CG_CONNECT_ENTERSERVER_C2G{.accountId = account.GetAccountID(), .permitCode = account.GetPermitCode()});
}

void PackSend::sendEnterBackground() {
    AnnounceStatusChange<MSG_CG_CONNECT_BACKGROUND_C2G>(__func__, eACCOUNT_STATUS_TYPE::InGame,
                                                        eACCOUNT_STATUS_TYPE::InBackground);
}

void PackSend::sendEnterForeground() {
    AnnounceStatusChange<MSG_CG_CONNECT_FOREGROUND_C2G>(__func__, eACCOUNT_STATUS_TYPE::InBackground,
                                                        eACCOUNT_STATUS_TYPE::InGame);
}

void PackSend::sendCreateRoleToGame(std::string_view name) {
    SendAsRole(MSG_CG_CHAR_CREATE_C2G{.name = CutUtf8(name, kNameBytes)});
}

void PackSend::sendRoleIDStartGameToGame(uint32_t roleId) {
    // The request leaves first; the saving below is local and does not affect it.
    SendToGame(MSG_CG_CHAR_ENTERSERVER_C2G{.roleId = roleId});

    GameController& game = *GameController::singleton();
    const SavedAccount saved = game.OnLoadAccontandPSD();
    const std::string roleName = Player::singleton()->FindSelectCharacter(roleId);
    // Nothing is rewritten when the name is already saved, and a tourist's record is left as it
    // is.
    if (roleName == saved.roleName || saved.tourist) return;
    const Account& account = *Account::singleton();
    // Name and password come from the current Account, while the save flag is carried over
    // unchanged from the old record.
    game.OnSaveAccountandPSD(account.GetAccount(), account.GetPassword(), saved.tourist, saved.saveFlag, roleName);
}

void PackSend::SendRequestChangeRoleName(std::string_view name) {
    SendToGame(MSG_CG_CHAR_CHANGE_NAME_C2G{.name = CutUtf8(name, kNameBytes)});
}

void PackSend::SendRequestChangeRoleHeadCode(uint32_t headCode) {
    SendToGame(MSG_CG_CHAR_CHANGE_HEADCODE_C2G{.headCode = headCode});
}

void PackSend::SendRequestRoleCurrentDetailInfo(uint32_t targetId) {
    SendAsRole(MSG_CG_CHAR_CURDETAILINFO_C2G{.targetId = targetId});
}

void PackSend::SendRequestMyInvitationCode() {
    SendToGame(MSG_CG_CHAR_INVATIONCODECHECK_C2G{});
}

void PackSend::SendRequestInputInvitationCode(std::string_view code) {
    SendToGame(MSG_CG_CHAR_INVATIONCODEINPUT_C2G{.code = code});
}
