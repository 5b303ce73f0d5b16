/*
 * Starts purchases through the payment SDKs of the various channels, reports the player's role to
 * some of them and supplies their keys from the settings. A payment route looks up the purchase by
 * store id, gives up silently if there is none, and passes sum, name, serial and extra text in the
 * form and unit that its channel takes. In each Charge the second argument is the package's own
 * value and the first a fixed one, both in the same unit. Nothing is kept between calls.
 */
#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Platform/Channel/Channel.h"
#include "Platform/ChannelCalls.h"
#include "Platform/Payment/PaymentInterface.h"
#include "Platform/Payment/Purchase.h"
#include "Platform/PlatformSettings.h"

using std::to_string;

namespace {

// Numbers of texts for GetMSG. The two URL texts are formats, to be used through NotifyUrl.
enum Message { kGameName = 11155, kQihooNotifyUrl = 11165, kUcNotifyUrl = 11166 };

// Added to the store id to form the channel's ware id: store id 5 becomes 36991.
constexpr int kLenovoWareIdBase = 36986;
constexpr size_t kMaxLenovoKeyLength = 1023;

// The message itself is the format string, so its placeholder must fit the login host, the one
// argument.
std::string NotifyUrl(Message format) {
    return StringWithFormat(GetMSG(format), PlatformSettings::LoginHttpHost());
}

}  // namespace

// Hands the order over field by field; doQihooPayJNI has to come last, when all fields are set.
// The price parameter goes only into the extra text, while the sum to pay comes from the purchase.
void PaymentInterface::getQihooPayInfo(int storeId, int price) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    QihoosetNotifyUriJNI(NotifyUrl(kQihooNotifyUrl));
    QihoosetProductIdJNI(to_string(storeId));
    QihoosetProductNameJNI(purchase->KindName());
    setQihooUserIdJNI(purchase->role.accountName);
    QihoosetAppUserIdJNI(to_string(purchase->role.roleId));
    QihoosetAppUserNameJNI(purchase->role.roleName);
    QihoosetAppNameJNI(GetMSG(kGameName));
    // In fen, the hundredth of a yuan: 6 yuan are sent as "600".
    QihoosetMoneyAmountJNI(to_string(purchase->Charge(100, purchase->Fen())));
    QihoosetAppExtJNI(purchase->NamedExtra(price, purchase->KindName()));
    QihoosetAppOrderIdJNI(purchase->Serial());
    doQihooPayJNI(true);
}

void PaymentInterface::PaymentForUC(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    const RoleFacts& role = purchase->role;
    // The sum is a float because 0.01 yuan has no whole number. The extra text takes whole yuan
    // and so makes its own Charge, with 0 in place of 0.01.
    const float amount = purchase->Charge<float>(0.01f, purchase->Yuan());
    UCpayJNI(false, amount, 0, to_string(role.roleId), role.roleName, to_string(role.level),
             purchase->NamedExtra(purchase->Charge(0, purchase->Yuan()), purchase->row.name), NotifyUrl(kUcNotifyUrl),
             purchase->Serial());
}

void PaymentInterface::PaymentForXiaomi(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    const RoleFacts& role = purchase->role;
    const int amount = purchase->Charge(1, purchase->Yuan());
    // Role facts and order details are set first, and Xiaomipay, which takes no arguments, comes
    // after them.
    setXiaomimBundle(to_string(role.diamonds), "VIP" + to_string(role.vip), to_string(role.level), std::nullopt,
                     role.roleName, to_string(role.roleId), role.serverName);
    // One amount serves both the order and its extra text, so the two agree.
    setXiaomiMiBuyInfo(amount, purchase->Serial(), purchase->LongExtra(amount));
    Xiaomipay();
}

void PaymentInterface::PaymentForMeitu(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    // This channel is paid in the package's diamonds, not in money.
    const int amount = purchase->Charge(10, static_cast<int>(purchase->row.diamonds));
    MeituSDKpay(amount, purchase->Serial(), purchase->NamedExtra(amount, purchase->row.name),
                to_string(purchase->role.server));
}

void PaymentInterface::PaymenyForWandou(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    // This channel counts in fen, and the extra text carries the same number. PaymentForXiaomi and
    // PaymentForAnzhi put yuan there, so whoever reads the extra text must know the channel.
    const int fen = purchase->Charge(100, purchase->Fen());
    WandouSDKpay(fen, purchase->row.name, purchase->LongExtra(fen));
}

void PaymentInterface::PaymentForLenovo(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    const int amount = purchase->Charge(1, purchase->Yuan());
    // Taking substr from position 0 is valid even for an empty key, and a key within the limit
    // stays whole.
    LianxiangSDKStartPay(storeId + kLenovoWareIdBase, amount, purchase->Serial(), purchase->ShortExtra(amount),
                         PlatformSettings::Key("LenovoPayPrivateKey").substr(0, kMaxLenovoKeyLength));
}

void PaymentInterface::PaymentForAnzhi(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    const int amount = purchase->Charge(1, purchase->Yuan());
    // The call wants a float, but the extra text keeps the whole number.
    AnzhiSDKPay(static_cast<float>(amount), purchase->row.name, purchase->LongExtra(amount));
}

void PaymentInterface::PaymentForHuawei(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    const float amount = purchase->Charge<float>(0.01f, purchase->Yuan());
    // Two decimals as text: 6 yuan become "6.00", and the fixed sum "0.01".
    HuaweiSDKPay(StringWithFormat("%.2f", amount), purchase->row.name, purchase->Serial(),
                 purchase->ShortExtra(purchase->Charge(0, purchase->Yuan())));
}

void PaymentInterface::PaymentForGfan(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    const RoleFacts& role = purchase->role;
    // Builds its own extra text instead of using one of the Purchase forms: serial, account, store
    // id and server, split by commas. Account 42 buying store id 5 on server 3 gives the serial
    // followed by ",42,5,3".
    GfanSKpay(purchase->Charge(1, purchase->Yuan()), purchase->row.name,
              StringWithFormat("%s,%d,%d,%d", purchase->Serial(), role.accountId, storeId, role.server));
}

void PaymentInterface::PaymentForCoolpad(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    // Here the fixed sum is 0.1 yuan, not the 0.01 of the other float routes.
    const float amount = purchase->Charge<float>(0.1f, purchase->Yuan());
    CoolpadSDKPay(storeId, amount, purchase->ShortExtra(purchase->Charge(0, purchase->Yuan())), purchase->Serial(),
                  purchase->role.accountName);
}

void PaymentInterface::PaymentForMeizu(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    // The extra text states the plain price in yuan; Charge applies to the sum alone, which is
    // sent with one decimal, such as "6.0".
    GetMeizuSDKOrderInfo(purchase->Serial(), purchase->ShortExtra(purchase->Yuan()),
                         StringWithFormat("%.1f", purchase->Charge<double>(1, purchase->Yuan())), to_string(storeId),
                         purchase->row.name);
}

// Channels without a case here report nothing.
void PaymentInterface::ReportRole() {
    switch (getAnySDKQuDao()) {
    case kChannelUC: UCReportRoleInfo(); break;
    case kChannelVivo: VivoReportRoleInfo(); break;
    case kChannelHuawei: saveRoleInfoForHuawei(); break;
    }
}

void PaymentInterface::UCReportRoleInfo() {
    const RoleFacts role = RoleFacts::Current();
    // The player is named by account id here, whereas PaymentForUC sends the role id.
    UCSubmitDataJNI(to_string(role.server), role.serverName, to_string(role.accountId), role.roleName,
                    to_string(role.level));
}

void PaymentInterface::VivoReportRoleInfo() {
    const RoleFacts role = RoleFacts::Current();
    // Role id and level lead here and the server follows, so the argument order of
    // UCReportRoleInfo can't be carried over.
    vivoAccountreportRoleInfo(to_string(role.roleId), to_string(role.level), to_string(role.server), role.roleName,
                              role.serverName);
}

void PaymentInterface::saveRoleInfoForHuawei() {
    const RoleFacts role = RoleFacts::Current();
    // Level and server go as display texts: level 30 becomes "30级", and server 3 its number, "区"
    // and the server's name.
    HuaweiSaveRoleInfo(to_string(role.level) + "级", role.roleName, to_string(role.server) + "区" + role.serverName,
                       "");
}

// Like the getters below, this reads a setting and changes nothing, despite the name. KEY_NATIVE
// refers to these functions by name, so renaming one means changing it there too.
std::string PaymentInterface::setAnzhiSDKAPPkey() {
    return PlatformSettings::Key("AnzhiAppKey");
}

std::string PaymentInterface::setAnzhiSDKAppSecret() {
    return PlatformSettings::Key("AnzhiAppSecret");
}

std::string PaymentInterface::SetHuaweiSDKAppID() {
    return PlatformSettings::Key("HuaweiAppId");
}

std::string PaymentInterface::SetHuaweiSDKcpID() {
    return PlatformSettings::Key("HuaweiDeveloperId");
}

// The pay id and the cp id are the same setting, so a change to HuaweiDeveloperId affects both.
std::string PaymentInterface::SetHuaweiSDKPayID() {
    return PlatformSettings::Key("HuaweiDeveloperId");
}

std::string PaymentInterface::SetHuaweiSDKPublicKey() {
    return PlatformSettings::Key("HuaweiPublicKey");
}

std::string PaymentInterface::SetHuaweiSDKPrivateKey() {
    return PlatformSettings::Key("HuaweiPrivateKey");
}

std::string PaymentInterface::SetHuaweiSDKPayPrivateKey() {
    return PlatformSettings::Key("HuaweiPayPrivateKey");
}

std::string PaymentInterface::SetCoolPadSDKPrivateKey() {
    return PlatformSettings::Key("CoolpadPayPrivateKey");
}

std::string PaymentInterface::SetMeizuSDKAppkey() {
    return PlatformSettings::Key("MeizuAppKey");
}

std::string PaymentInterface::SetMeizuSDKSecretKey() {
    return PlatformSettings::Key("MeizuSecretKey");
}
