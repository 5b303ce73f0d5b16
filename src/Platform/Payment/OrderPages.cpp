/*
 * Serves the two payment ways that must ask a web server for order data before the SDK can start.
 * For one, OrderPushForVIVO posts the order, OnVivoReply takes the access key and order number
 * from the JSON reply, and PaymentForVIVO starts the SDK with them. For the other,
 * getAliPayInfoHttp hands the reply's body to callPayForAli unread. A reply with another status
 * than 200 ends either attempt without a message.
 */
#include "Common/Engine.h"
#include "Common/Format.h"
#include "Core/RapidJson.h"
#include "Data/GetMSG.h"
#include "Platform/ChannelCalls.h"
#include "Platform/Payment/PayOrderReminder.h"
#include "Platform/Payment/Purchase.h"
#include "Platform/PlatformSettings.h"
#include "Platform/ScreenHooks.h"

using std::to_string;

namespace {

enum Message { kAlipayUrl = 11156, kNotLoggedIn = 11159 };

constexpr int kHttpOk = 200;
// Ends in the question mark, so the parameters can follow directly.
constexpr char kVivoPath[] = "/vq/pay/vivo/vivo_orderinfo.php?";

// In fen. Used for both the order request and the later payment, so that the server and the SDK
// get the same sum.
int VivoAmount(const Purchase& purchase) {
    return purchase.Charge(100, purchase.Fen());
}

std::string getVivoPushUrl(const Purchase& purchase) {
    const int amount = VivoAmount(purchase);
    std::string url = "http://" + PlatformSettings::HttpHost("VivoPayHost") + kVivoPath +
                      "cpOrderNumber=" + purchase.Serial() + "&orderAmount=" + to_string(amount) +
                      "&extInfo=" + purchase.ShortExtra(amount);
    logInfo("getVivoPushUrl Url = %s", url.c_str());
    return url;
}

void PaymentForVIVO(const Purchase& purchase, const std::string& order, const std::string& accessKey) {
    const RoleFacts& role = purchase.role;
    const int amount = VivoAmount(purchase);
    // The order number is the one from the server's reply, not the purchase's own serial.
    VIVOSDKPay(amount, role.level, order, accessKey, purchase.row.name, purchase.row.name, purchase.ShortExtra(amount),
               to_string(role.diamonds), "VIP" + to_string(role.vip), to_string(role.roleId), role.roleName);
}

// Null stands alike for a failed parse, a reply that is no object, and a member that is absent or
// not a string. The object check must come first, as FindMember requires an object. The pointer
// belongs to the document and is valid only as long as it lives.
const char* TextMember(const rapidjson::Document& json, const char* name) {
    if (json.HasParseError() || !json.IsObject()) return nullptr;
    const auto member = json.FindMember(name);
    return member != json.MemberEnd() && member->value.IsString() ? member->value.GetString() : nullptr;
}

void OnVivoReply(const Purchase& purchase, const HttpResponse& reply) {
    logInfo("[JNI] getvivoPayPushHttpReturn statusCode: [%d]", reply.status);
    if (reply.status != kHttpOk) return;
    rapidjson::Document json;
    // Iteratively, or a deeply nested reply would overflow the stack.
    json.Parse<rapidjson::kParseIterativeFlag>(reply.body.c_str());
    const char* accessKey = TextMember(json, "accessKey");
    const char* order = TextMember(json, "orderNumber");
    // Payment starts only if the reply has both members.
    if (accessKey && order) PaymentForVIVO(purchase, order, accessKey);
}

// Begins with an ampersand, so the URL before it must already hold a first parameter. The body
// parameter is itself a list of name=value pairs split by commas. The fee is in yuan with two
// decimals: 6 becomes "6.00".
std::string AlipayQuery(const Purchase& purchase) {
    const RoleFacts& role = purchase.role;
    return StringWithFormat("&body=accountID=%u,goodsId=%u,goodsCount=%u,originalMoney=%u,serverSerial=%u,chanelID=%u,"
                            "qudaoID=%d",
                            role.accountId, purchase.row.id, purchase.row.diamonds, purchase.row.price, role.server,
                            role.accountChannel, role.channel) +
           "&subject=" + percentEncode(purchase.KindName()) +
           "&total_fee=" + purchase.Charge<std::string>("0.01", to_string(purchase.Yuan()) + ".00");
}

}  // namespace

void PayOrderReminder::OrderPushForVIVO(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    // The parameters are all in the URL. The closure takes a copy of the purchase, because the
    // local one is gone when the reply comes.
    m_http.send({.url = getVivoPushUrl(*purchase), .method = HttpRequest::Method::Post, .tag = "kHttpPost"},
                [purchase = *purchase](const HttpResponse& reply) { OnVivoReply(purchase, reply); });
}

void PayOrderReminder::getAliPayInfoHttp(int storeId) {
    const auto purchase = Purchase::Of(storeId);
    if (!purchase) return;
    // Account id 0 means that nobody is logged in; the player gets a tip and no request is sent.
    if (purchase->role.accountId == 0) {
        screen_hooks::ShowTip(GetMSG(kNotLoggedIn));
        return;
    }
    const std::string url =
        StringWithFormat(GetMSG(kAlipayUrl), PlatformSettings::LoginHttpHost()) + AlipayQuery(*purchase);
    logInfo("alipay url = %s", url.c_str());
    m_http.send({.url = url, .tag = "HttpGet"}, [](const HttpResponse& reply) {
        if (reply.status == kHttpOk) callPayForAli(reply.body);
    });
}
