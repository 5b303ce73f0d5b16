#include "Platform/Analytics/DataAnalysis.h"

#include "Common/Engine.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Platform/RoleFacts.h"
#include "kits/Analytics.h"

using namespace kits;

namespace {

enum EventName {
    kClickRegister = 373,
    kRegisterSuccess = 10275,
    kClickLogin = 10338,
    kOpeningComic = 11193,
    kFirstBattle = 11194,
    kSecondBattle = 11195,
    kFirstHomePage = 11196,
    kFirstLottery = 11197,
    kSecondLottery = 11198,
};

constexpr char kSilverCoins[] = "101";
constexpr char kDiamonds[] = "102";
constexpr char kFactionPoints[] = "103";
constexpr char kArenaPoints[] = "104";
constexpr char kRedFlowers[] = "105";

RoleFacts Role() {
    return RoleFacts::Current();
}

bool IsReported(const std::string& stageId) {
    if (stageId == "0") logInfo("State id = 0");
    return stageId != "0";
}

void SendBeforeLogin(EventName name) {
    DCEvent::onEventBeforeLogin(GetMSG(name), {{"Null", "Null"}}, 0);
}

}  // namespace

DataAnalysis* DataAnalysis::singleton() {
    static DataAnalysis analysis;
    return &analysis;
}

void DataAnalysis::cleanupSingleton() {
    *singleton() = {};
}

void DataAnalysis::dataLogin() {
    const RoleFacts role = Role();
    DCAccount::login(std::to_string(role.accountId), std::to_string(role.accountChannel));
}

void DataAnalysis::dataLogout() {
    DCAccount::logout();
}

void DataAnalysis::sendUserType() {
    DCAccount::setAccountType(Role().channel);
}

void DataAnalysis::sendServerNum() {
    DCAccount::setGameServer(std::to_string(Role().server));
}

void DataAnalysis::sendUserLv() {
    DCAccount::setLevel(Role().level);
}

void DataAnalysis::sendVIPLv() {
    DCAccount::addTag("VIP", std::to_string(Role().vip));
}

void DataAnalysis::sendCurCoin() {
    DCCoin::setCoinNum(Role().silverCoins, kSilverCoins);
}

void DataAnalysis::sendCurDiamond() {
    DCCoin::setCoinNum(Role().diamonds, kDiamonds);
}

void DataAnalysis::sendGetCoin(const std::string& reason, int64_t amount) {
    DCCoin::gain(reason, kSilverCoins, amount, Role().silverCoins + amount);
}

void DataAnalysis::sendGetDiamond(const std::string& reason, int64_t amount) {
    DCCoin::gain(reason, kDiamonds, amount, Role().diamonds);
}

void DataAnalysis::sendLostCoin(const std::string& reason, int64_t amount) {
    DCCoin::lost(reason, kSilverCoins, amount, Role().silverCoins - amount);
}

void DataAnalysis::sendLostDiamond(const std::string& reason, int64_t amount) {
    DCCoin::lost(reason, kDiamonds, amount, Role().diamonds - amount);
}

void DataAnalysis::sendLostJiFenCard(const std::string& reason, int64_t amount) {
    // TODO(wiring): the balance is FactionManager::GetStoreContribution(1) - amount
    DCCoin::lost(reason, kFactionPoints, amount, -amount);
}

void DataAnalysis::sendLostArena(const std::string& reason, int64_t amount) {
    DCCoin::lost(reason, kArenaPoints, amount, Role().arenaPoints - amount);
}

void DataAnalysis::sendLostRedFlower(const std::string& reason, int64_t amount) {
    DCCoin::lost(reason, kRedFlowers, amount, Role().redFlowers - amount);
}

void DataAnalysis::sendLostOtherPoint(const std::string& reason, const std::string& type, int64_t amount,
                                      int64_t balance) {
    DCCoin::lost(reason, type, amount, balance);
}

void DataAnalysis::sendGetItem(const std::string& id, const std::string& type, int count, const std::string& reason) {
    DCItem::get(id, type, count, reason);
}

void DataAnalysis::sendGetHero(const std::string& id, const std::string& type, int count, const std::string& reason) {
    DCItem::get(id, type, count, reason);
}

void DataAnalysis::sendLostItem(const std::string& id, const std::string& type, int count, const std::string& reason) {
    DCItem::consume(id, type, count, reason);
}

void DataAnalysis::sendBattleStart(const std::string& stageId) {
    if (!IsReported(stageId)) return;
    DCLevels::begin(stageId);
    m_stageId = stageId;
}

void DataAnalysis::sendBattleComplete(const std::string& stageId) {
    if (IsReported(stageId)) DCLevels::complete(EndedStage(stageId));
}

void DataAnalysis::sendBattleFail(const std::string& stageId) {
    if (IsReported(stageId)) DCLevels::fail(EndedStage(stageId), "FAIL");
}

std::string DataAnalysis::EndedStage(const std::string& stageId) {
    return stageId.empty() ? std::exchange(m_stageId, "") : stageId;
}

void DataAnalysis::sendMissionComplete(const std::string& name, int taskType) {
    DCTask::begin(name, taskType);
    DCTask::complete(name);
}

void DataAnalysis::sendOpenComic() {
    DCEvent::onEvent(GetMSG(kOpeningComic));
}

void DataAnalysis::sendOpenNewPlayerFirstBattle() {
    DCEvent::onEvent(GetMSG(kFirstBattle));
}

void DataAnalysis::sendOpenNewPlayerSecondBattle() {
    DCEvent::onEvent(GetMSG(kSecondBattle));
}

void DataAnalysis::sendOpenNewPlayerEnterHomePage() {
    DCEvent::onEvent(GetMSG(kFirstHomePage));
}

void DataAnalysis::sendOpenNewPlayerFirstLottery() {
    DCEvent::onEvent(GetMSG(kFirstLottery));
}

void DataAnalysis::sendOpenNewPlayerSecondLottery() {
    DCEvent::onEvent(GetMSG(kSecondLottery));
}

void DataAnalysis::sendClickLoginBtn() {
    SendBeforeLogin(kClickLogin);
}

void DataAnalysis::sendRegisterSuccess() {
    SendBeforeLogin(kRegisterSuccess);
}

void DataAnalysis::sendClickAccountRegisterBtn() {
    SendBeforeLogin(kClickRegister);
}

void DataAnalysis::sendPayInfo(const std::string& orderId, uint32_t storeId) {
    const _tagRES_VIP_STORE* row = ParserManager::singleton()->Get_RES_VIP_STORE_Data(storeId);
    if (row) DCVirtualCurrency::paymentSuccess(orderId, "", row->price, "CNY", std::to_string(Role().channel));
}
