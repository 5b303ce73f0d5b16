#include "Controller/GameController.h"

#include <memory>

#include "Common/Engine.h"
#include "Common/Msg.h"
#include "Common/Version.h"
#include "Controller/MessageBus.h"
#include "Data/ParserManager.h"
#include "Network/NetManager.h"
#include "Network/Wire/CompressionManager.h"
#include "Platform/Payment/PaymentInterface.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/Update/UpdateManager.h"

namespace {

constexpr uint32_t kFirstEliteBattle = 20000;
constexpr uint32_t kFirstOtherBattle = 30000;

std::unique_ptr<GameController> g_controller;

}  // namespace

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
    if (installed.empty() ||
        global::VersionString2VersionID(installed) >= global::VersionString2VersionID(GNAppVersion()))
        return;
    // TODO(wiring): LaunchView1::CleanupLocalUpdatedRes
    updater->deleteVersion();
}

int GameController::getQuDao() const {
    return PaymentInterface::singleton()->getAnySDKQuDao();
}

bool GameController::connectLogin() {
    return false;  // TODO(wiring): the network manager
}

bool GameController::connectGame() {
    return false;  // TODO(wiring): the network manager
}

bool GameController::IsConnectLogin() const {
    return false;  // TODO(wiring): the network manager
}

void GameController::AnalysisPackData() {
    // TODO(wiring): the network manager
}

bool GameController::networkReachability(bool post) const {
    const bool reachable = networkReachabilityForPlatform();
    if (!reachable && post) MyPostMessage(kBusShowFloatMessage, makeRef<BusText>(GetMSG(Msg::kNetworkUnreachable)));
    return reachable;
}

std::string GameController::GetPlayerAccount() const {
    return {};  // TODO(wiring): the account model
}

std::string GameController::GetPlayerPassWord() const {
    return {};  // TODO(wiring): the account model
}

void GameController::SetPlayerAccount(const std::string&) {
    // TODO(wiring): the account model
}

void GameController::SetPlayerPassWord(const std::string&) {
    // TODO(wiring): the account model
}

BattleType GameController::GetBattleType(uint32_t battleId) {
    if (battleId < kFirstEliteBattle) return kBattleNormal;
    return battleId < kFirstOtherBattle ? kBattleElite : kBattleOther;
}

BattleType GameController::GetBattleType(const _tagRES_BATTLE* battle) {
    return battle ? GetBattleType(battle->id) : kBattleNone;
}

void GameController::Observers::Add(GameListener* observer) {
    (m_notifying ? m_toAdd : m_list).push_back(observer);
}

void GameController::Observers::Remove(GameListener* observer) {
    if (m_notifying) {
        m_toRemove.push_back(observer);
    } else {
        std::erase(m_list, observer);
    }
}

void GameController::Observers::Notify(void (GameListener::*event)()) {
    const bool nested = std::exchange(m_notifying, true);
    for (GameListener* observer : m_list) (observer->*event)();
    if (nested) return;
    m_notifying = false;
    for (GameListener* observer : std::exchange(m_toAdd, {})) Add(observer);
    for (GameListener* observer : std::exchange(m_toRemove, {})) Remove(observer);
}
