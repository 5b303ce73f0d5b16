/*
 * Translates game events into calls on the analytics kit, reading account, level, balance and
 * channel from the game's singletons at the moment of the call. Money reports combine the amount
 * with the balance that the player holds just then, so their place relative to the booking
 * matters. Battle reports share one remembered stage, set at the start and used when the end is
 * reported without a stage. Other events are sent under a name looked up in the message table.
 */
#include "Platform/Analytics/DataAnalysis.h"

#include "Common/Engine.h"
#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Player/Player.h"
#include "kits/Analytics.h"

using namespace kits;

namespace {

// The values are message ids: GetMSG turns each into the event name that is sent, so changing a
// number or its table text changes the name under which the event is counted.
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

// Currency types as the kit receives them. Gains, losses and balances of one currency must use the
// same code to be counted together.
constexpr char kSilverCoins[] = "101";
constexpr char kDiamonds[] = "102";
constexpr char kFactionPoints[] = "103";
constexpr char kArenaPoints[] = "104";
constexpr char kRedFlowers[] = "105";

int64_t SilverCoins() {
    return Player::singleton()->GetSilverCoin();
}

int64_t Diamonds() {
    return Player::singleton()->GetRoleToken();
}

// Reads currencies that the player keeps in the indexed value table instead of behind a getter of
// their own.
int64_t Stored(eUSERDWORDVAL_TYPE index) {
    return Player::singleton()->GetDWORDVAL(index);
}

int CurrentChannel() {
    return GameController::singleton()->getQuDao();
}

// An empty id passes this test, which lets the battle end reports fall back to the remembered
// stage afterwards.
bool IsReported(const std::string& stageId) {
    if (stageId == "0") logInfo("State id = 0");
    return stageId != "0";
}

// For events that can happen while no account is logged in to the kit; the ordinary onEvent is
// used for the others. The attribute pair is fixed, as these events carry no details.
void SendBeforeLogin(EventName name) {
    DCEvent::onEventBeforeLogin(GetMSG(name), {{"Null", "Null"}}, 0);
}

}  // namespace

DataAnalysis* DataAnalysis::singleton() {
    static DataAnalysis analysis;
    return &analysis;
}

// Overwrites the object in place, so pointers from singleton() stay valid while the remembered
// stage and the summon hero id are cleared.
void DataAnalysis::cleanupSingleton() {
    *singleton() = {};
}

// Both ids come from the Account singleton, so it must be filled in before this call.
void DataAnalysis::dataLogin() {
    const Account* account = Account::singleton();
    DCAccount::login(std::to_string(account->GetAccountID()), std::to_string(account->GetChannelID()));
}

void DataAnalysis::dataLogout() {
    DCAccount::logout();
}

// The kit's account type carries the channel number, which is how players are told apart by
// market.
void DataAnalysis::sendUserType() {
    DCAccount::setAccountType(CurrentChannel());
}

void DataAnalysis::sendServerNum() {
    DCAccount::setGameServer(std::to_string(GameController::singleton()->OnLoadServer()));
}

void DataAnalysis::sendUserLv() {
    DCAccount::setLevel(Player::singleton()->GetRoleLevel());
}

void DataAnalysis::sendVIPLv() {
    DCAccount::addTag("VIP", std::to_string(Player::singleton()->GetRoleVipType()));
}

void DataAnalysis::sendCurCoin() {
    DCCoin::setCoinNum(SilverCoins(), kSilverCoins);
}

void DataAnalysis::sendCurDiamond() {
    DCCoin::setCoinNum(Diamonds(), kDiamonds);
}

// The amount is added here because the player has not been credited yet: holding 500 and gaining
// 100 reports a balance of 600.
void DataAnalysis::sendGetCoin(const std::string& reason, int64_t amount) {
    DCCoin::gain(reason, kSilverCoins, amount, SilverCoins() + amount);
}

void DataAnalysis::sendGetDiamond(const std::string& reason, int64_t amount) {
    DCCoin::gain(reason, kDiamonds, amount, Diamonds());
}

// The mirror of a gain: holding 500 and spending 100 reports 400. After the booking the same call
// would report 300.
void DataAnalysis::sendLostCoin(const std::string& reason, int64_t amount) {
    DCCoin::lost(reason, kSilverCoins, amount, SilverCoins() - amount);
}

void DataAnalysis::sendLostDiamond(const std::string& reason, int64_t amount) {
    DCCoin::lost(reason, kDiamonds, amount, Diamonds() - amount);
}

// This balance comes from the faction manager, not from the player, but it too must be read before
// the points are deducted.
void DataAnalysis::sendLostJiFenCard(const std::string& reason, int64_t amount) {
    const int64_t points = FactionManager::singleton()->GetStoreContribution(true);
    DCCoin::lost(reason, kFactionPoints, amount, points - amount);
}

void DataAnalysis::sendLostArena(const std::string& reason, int64_t amount) {
    DCCoin::lost(reason, kArenaPoints, amount, Stored(eUSERDWORDVAL_TYPE::ArenaCurrency) - amount);
}

void DataAnalysis::sendLostRedFlower(const std::string& reason, int64_t amount) {
    DCCoin::lost(reason, kRedFlowers, amount, Stored(eUSERDWORDVAL_TYPE::ClimbCurrency) - amount);
}

// For currencies without a code above: the caller names the type and works out the balance after
// the loss, which is passed on unchanged.
void DataAnalysis::sendLostOtherPoint(const std::string& reason, const std::string& type, int64_t amount,
                                      int64_t balance) {
    DCCoin::lost(reason, type, amount, balance);
}

void DataAnalysis::sendGetItem(const std::string& id, const std::string& type, int count, const std::string& reason) {
    DCItem::get(id, type, count, reason);
}

// Heroes go through the same kit call as items, so only `type` can separate the two in the
// reports.
void DataAnalysis::sendGetHero(const std::string& id, const std::string& type, int count, const std::string& reason) {
    DCItem::get(id, type, count, reason);
}

void DataAnalysis::sendLostItem(const std::string& id, const std::string& type, int count, const std::string& reason) {
    DCItem::consume(id, type, count, reason);
}

void DataAnalysis::sendBattleStart(const std::string& stageId) {
    if (!IsReported(stageId)) return;
    DCLevels::begin(stageId);
    // Remembered after the kit has been told, and replaced by the next start; a start of stage "0"
    // leaves the earlier value in place.
    m_stageId = stageId;
}

void DataAnalysis::sendBattleComplete(const std::string& stageId) {
    if (IsReported(stageId)) DCLevels::complete(EndedStage(stageId));
}

void DataAnalysis::sendBattleFail(const std::string& stageId) {
    if (IsReported(stageId)) DCLevels::fail(EndedStage(stageId), "FAIL");
}

// Taking the remembered stage also clears it: after a start of "12", the first end without a stage
// reports "12" and a second one has an empty stage. An end that names its stage leaves the
// remembered one untouched.
std::string DataAnalysis::EndedStage(const std::string& stageId) {
    return stageId.empty() ? std::exchange(m_stageId, "") : stageId;
}

// The task is begun and completed in one go, because the game reports it only when it is done; the
// kit therefore sees no meaningful duration.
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

// The price is taken from the store table, not from the caller, and is reported in yuan. An
// unknown storeId sends nothing.
void DataAnalysis::sendPayInfo(const std::string& orderId, uint32_t storeId) {
    const _tagRES_VIP_STORE* row = ParserManager::singleton()->Get_RES_VIP_STORE_Data(storeId);
    if (row) DCVirtualCurrency::paymentSuccess(orderId, "", row->price, "CNY", std::to_string(CurrentChannel()));
}
