/*
 * Starts the game's subsystems, passes account and network requests on to the singletons that
 * handle them, sorts battle ids into types and notifies listeners. Start-up first compares the
 * downloaded version with the package's and drops an older download, and only then sets up the
 * paths for downloaded files, the network, the message table and compression. Listener lists do
 * not change while they are being walked: additions and removals wait until the outermost notice
 * is over.
 */
#include "Controller/GameController.h"

#include <filesystem>
#include <memory>

#include "Common/Engine.h"
#include "Common/Msg.h"
#include "Controller/MessageBus.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Protocol/Version.h"
#include "Network/NetManager.h"
#include "Network/Wire/CompressionManager.h"
#include "Platform/Payment/PaymentInterface.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/Update/UpdateManager.h"
#include "Services/Files.h"

#include <utility>

namespace {

// Each limit is the first id of the next type: 19999 is normal, 20000 to 29999 are elite, and
// 30000 upwards is other.
constexpr uint32_t kFirstEliteBattle = 20000;
constexpr uint32_t kFirstOtherBattle = 30000;

std::unique_ptr<GameController> g_controller;

}  // namespace

// After cleanupSingleton the next call builds a new controller with default constants and no
// observers, so a pointer must not be kept across the cleanup.
GameController* GameController::singleton() {
    if (!g_controller) g_controller = std::make_unique<GameController>();
    return g_controller.get();
}

void GameController::cleanupSingleton() {
    g_controller.reset();
}

uint32_t GetConstValue(uint32_t index) {
    return GameController::singleton()->GetGSServerCFGValue(index);
}

void GameController::initGame() {
    AdjustVersionAfterForceUpdate();
    // Asked after the adjustment, which may have deleted the version. With an empty version the
    // download paths are not set up.
    if (UpdateManager* updates = UpdateManager::singleton(); !updates->GetAssetsManager()->getVersion().empty()) {
        updates->SetUncompressPath();
        updates->AddSearchPath();
    }
    NetManager::singleton()->InitNetConfig();
    ParserManager::singleton()->Load(TableId::messageinfo);
    CompressionManager::Init();
}

void GameController::AdjustVersionAfterForceUpdate() {
    PackageUpdater* updater = UpdateManager::singleton()->GetAssetsManager();
    const std::string installed = updater->getVersion();
    // A download of the same version as the package is kept; only an older one is removed.
    if (installed.empty() ||
        global::VersionString2VersionID(installed) >= global::VersionString2VersionID(GNAppVersion()))
        return;
    CleanupLocalUpdatedRes();
    updater->deleteVersion();
}

void GameController::CleanupLocalUpdatedRes() {
    const std::string folder = UpdateManager::singleton()->GetStoragePath();
    for (const std::string& name : Files::list(folder)) {
        // Settings and saves share the folder.
        if (name.find(".xml") != name.npos || name.find(".dat") != name.npos) continue;
        // With an error code the removal does not throw, so one file that cannot be deleted is
        // logged and the rest still go.
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(folder) / name, error);
        if (error) logWarning("Cannot delete %s: %s", name.c_str(), error.message().c_str());
    }
}

int GameController::getQuDao() const {
    return PaymentInterface::singleton()->getAnySDKQuDao();
}

bool GameController::connectLogin() {
    return NetManager::singleton()->Connect2LoginServer();
}

bool GameController::connectGame() {
    return NetManager::singleton()->Connect2GameServer();
}

bool GameController::IsConnectLogin() const {
    return NetManager::singleton()->IsActiveLoginServer();
}

void GameController::AnalysisPackData() {
    NetManager::singleton()->Update();
}

bool GameController::networkReachability(bool post) const {
    const bool reachable = networkReachabilityForPlatform();
    // Posting only queues the text; it shows once the bus delivers it.
    if (!reachable && post) MyPostMessage(kBusShowFloatMessage, makeRef<BusText>(GetMSG(Msg::kNetworkUnreachable)));
    return reachable;
}

std::string GameController::GetPlayerAccount() const {
    return Account::singleton()->GetAccount();
}

std::string GameController::GetPlayerPassWord() const {
    return Account::singleton()->GetPassword();
}

void GameController::SetPlayerAccount(const std::string& account) {
    Account::singleton()->SetAccount(account);
}

void GameController::SetPlayerPassWord(const std::string& password) {
    Account::singleton()->SetPassword(password);
}

BattleType GameController::GetBattleType(uint32_t battleId) {
    if (battleId < kFirstEliteBattle) return kBattleNormal;
    return battleId < kFirstOtherBattle ? kBattleElite : kBattleOther;
}

BattleType GameController::GetBattleType(const _tagRES_BATTLE* battle) {
    return battle ? GetBattleType(battle->id) : kBattleNone;
}

// Growing the list during a notice could move its storage under the loop, so a newcomer waits and
// misses the current event.
void GameController::Observers::Add(GameListener* observer) {
    (m_notifying ? m_toAdd : m_list).push_back(observer);
}

// An observer removed during a notice stays in the list until the outermost notice ends and can
// still be called, so it must live until then.
void GameController::Observers::Remove(GameListener* observer) {
    if (m_notifying) {
        m_toRemove.push_back(observer);
    } else {
        std::erase(m_list, observer);
    }
}

void GameController::Observers::Notify(void (GameListener::*event)()) {
    // The old value tells whether a notice was already running. A nested one leaves the flag and
    // the waiting changes to the outermost.
    const bool nested = std::exchange(m_notifying, true);
    for (GameListener* observer : m_list) (observer->*event)();
    if (nested) return;
    m_notifying = false;
    // The flag is already cleared, so these calls reach the list itself. Additions go first, so an
    // observer added and then removed during the notice ends up out.
    for (GameListener* observer : std::exchange(m_toAdd, {})) Add(observer);
    for (GameListener* observer : std::exchange(m_toRemove, {})) Remove(observer);
}
