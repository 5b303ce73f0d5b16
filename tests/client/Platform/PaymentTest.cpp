/*
 * Drives the payment layer against a recording host and fake plugins, and compares the exact calls
 * each channel produces. The fixture writes the server and key files first, then loads them, so
 * that addresses and keys in the expected calls are known. Host calls collect in m_host and plugin
 * calls in kits::pluginCalls(); take() returns and empties them, so a test takes what setup left
 * before it compares. Other tests follow paid orders to a local game server, and unconfirmed ones
 * through the reminder's file.
 */
#include "Data/GetMSG.h"
#include "Data/JsonObject.h"
#include "Model/Protocol/Pay.h"
#include "Model/Protocol/Received.h"
#include "Network/NetManager.h"
#include "Platform/Payment/PayOrderReminder.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/PlatformSettings.h"
#include "Services/Files.h"
#include "Services/PropertyList.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/RawServer.h"

using namespace testing;
using namespace testing_support;
using Calls = std::vector<std::string>;
using UserResult = kits::UserActionResultCode;

namespace {

class Payment : public PlatformTest {
protected:
    Payment() {
        using engine::printPropertyList;
        writeFile("ServerConfig.plist", printPropertyList({{"HostIP", std::string("127.0.0.1")},
                                                           {"Port", std::string("1")},
                                                           {"HttpPort", std::string("81")}}));
        // Longer than the call can carry on purpose: channel 23 is expected to hand over just the
        // first 1023 characters.
        writeFile("ChannelKeys.plist", printPropertyList({{"LenovoPayPrivateKey", std::string(2000, 'k')}}));
        PlatformSettings::LoadKeys(engine::Files::instance().searchPaths().front());
        NetManager::singleton()->InitNetConfig();
    }
    ~Payment() override { NetManager::singleton()->Release(); }

    // Two spellings of the same order data. The long one ends without a comma, so some channels
    // append ",pName=..." to it; the short one ends with a comma. Both must match to the
    // character.
    static std::string longExtra(int amount, int channel) {
        return "accountID=1234,originalMoney=" + std::to_string(amount) + ",qudaoID=" + std::to_string(channel) +
               ",chanelID=9,productCount=300,productID=6,serverID=12";
    }
    static std::string shortExtra(int amount, int channel) {
        return "a=1234,o=" + std::to_string(amount) + ",q=" + std::to_string(channel) + ",c=9,C=300,I=6,S=12,";
    }

    Calls pay(int channel, int storeId = 6) {
        using P = PaymentInterface;
        // Maps a channel number to its payment method. Channel 14 is handled apart because its
        // method takes a second argument; at() throws for a channel that is in neither place.
        const std::map<int, void (P::*)(int)> routes = {{16, &P::PaymentForUC},      {17, &P::PaymentForXiaomi},
                                                        {18, &P::PaymentForMeitu},   {19, &P::PaymenyForWandou},
                                                        {23, &P::PaymentForLenovo},  {24, &P::PaymentForAnzhi},
                                                        {25, &P::PaymentForHuawei},  {27, &P::PaymentForGfan},
                                                        {28, &P::PaymentForCoolpad}, {29, &P::PaymentForMeizu}};
        // The plugins have to be loaded anew for each channel, since customParam is what selects
        // it.
        loadPlugins({.customParam = std::to_string(channel)});
        if (channel == 14)
            payment().getQihooPayInfo(storeId, 31);
        else
            (payment().*routes.at(channel))(storeId);
        return m_host.take();
    }

    /// What each channel is handed for package 6.
    static std::map<int, Calls> expectedPayments(bool test) {
        const auto pick = [test](std::string token, std::string real) { return test ? token : real; };
        const int yuan = test ? 1 : 30;
        // The amount in the order data is a whole number, so a test price of 0.01 or 0.1 is
        // written there as 0, while the real price stays 30.
        const int truncated = test ? 0 : 30;
        const std::string amount = std::to_string(yuan);
        const std::string diamonds = GetMSG(10031);
        return {
            {14,
             {"QihoosetNotifyUriJNI(http://127.0.0.1:81/vq/pay/qihoo/paid.php)", "QihoosetProductIdJNI(6)",
              "QihoosetProductNameJNI(" + diamonds + ")", "setQihooUserIdJNI(mei99)", "QihoosetAppUserIdJNI(77)",
              "QihoosetAppUserNameJNI(Mei)", "QihoosetAppNameJNI(Melquin)",
              "QihoosetMoneyAmountJNI(" + pick("100", "3000") + ")",
              "QihoosetAppExtJNI(" + longExtra(31, 14) + ",pName=" + diamonds + ")",
              "QihoosetAppOrderIdJNI(" + kSerial + ")", "doQihooPayJNI(true)"}},
            {16,
             {"UCpay(false|" + pick("0.01", "30") + "|0|77|Mei|35|" + longExtra(truncated, 16) +
              ",pName=300 Diamonds|http://127.0.0.1:81/vq/pay/uc/paid.php|" + kSerial + ")"}},
            {17,
             {"setXiaomimBundle(500|VIP0|35|null|Mei|77|S12)",
              "setXiaomiMiBuyInfo(" + amount + "|" + kSerial + "|" + longExtra(yuan, 17) + ")", "Xiaomipay()"}},
            {18,
             {"MeituSDKpay(" + pick("10", "300") + "|" + kSerial + "|" + longExtra(test ? 10 : 300, 18) +
              ",pName=300 Diamonds|12)"}},
            {19, {"WandouSDKpay(" + amount + "00|300 Diamonds|" + longExtra(yuan * 100, 19) + ")"}},
            {23,
             {"LianxiangSDKStartPay(36992|" + amount + "|" + kSerial + "|" + shortExtra(yuan, 23) + "|" +
              std::string(1023, 'k') + ")"}},
            {24, {"AnzhiSDKPay(" + amount + "|300 Diamonds|" + longExtra(yuan, 24) + ")"}},
            {25,
             {"HuaweiSDKPay(" + pick("0.01", "30.00") + "|300 Diamonds|" + kSerial + "|" + shortExtra(truncated, 25) +
              ")"}},
            {27, {"GfanSKpay(" + amount + "|300 Diamonds|" + kSerial + ",1234,6,12)"}},
            {28,
             {"CoolpadSDKPay(6|" + pick("0.1", "30") + "|" + shortExtra(truncated, 28) + "|" + kSerial + "|mei99)"}},
            {29, {"GetMeizuSDKOrderInfo(" + kSerial + "|" + shortExtra(30, 29) + "|" + amount + ".0|6|300 Diamonds)"}},
        };
    }
};

TEST_F(Payment, EachChannelGetsItsOwnArguments) {
    m_host.take();
    for (const auto& [channel, calls] : expectedPayments(false)) {
        EXPECT_EQ(pay(channel), calls) << channel;
        // Package 99 is unknown, so nothing at all may reach the host.
        EXPECT_THAT(pay(channel, 99), IsEmpty()) << channel;
    }
    switchTestPaymentOn();
    for (const auto& [channel, calls] : expectedPayments(true)) EXPECT_EQ(pay(channel), calls) << channel;
}

TEST_F(Payment, RoleReportAndLogoutFollowTheChannel) {
    // Expected calls of ReportRole followed by Logout, in that order. Channels with an empty list
    // tell the host nothing, and most others have only a logout to announce.
    const std::map<int, Calls> cases = {
        {1, {}},
        {6, {}},
        {30, {}},
        {14, {"doQihooQuitJNI()"}},
        {16, {"UCSubmitData(12|S12|1234|Mei|35)", "ucLogout()"}},
        {17, {"XiaomiOnExit()"}},
        {18, {"MeituSDKOnexit()"}},
        {19, {"WandouLogout()"}},
        {22, {"vivoAccountreportRoleInfo(77|35|12|Mei|S12)", "VIVOSDKLogout()"}},
        {23, {"LianxiangSDKLogout()"}},
        {24, {"AnzhiSDKLogout()"}},
        {25, {"saveRoleInfo(35级|Mei|12区S12|)", "Logout()"}},
        {27, {"Logout()"}},
        {28, {"Logout()"}},
        {29, {"Logout()"}},
    };
    m_host.take();
    for (const auto& [channel, calls] : cases) {
        loadPlugins({.customParam = std::to_string(channel)});
        payment().ReportRole();
        payment().Logout();
        EXPECT_EQ(m_host.take(), calls) << channel;
    }
}

// Account 1234 is padded with zeros to ten digits, while 1001, 65535 and 255 appear in full.
// Cutting a digit could give two orders the same serial.
TEST_F(Payment, SerialWidensInsteadOfBeingCut) {
    GameController::singleton()->OnSaveServer(1001);
    EXPECT_EQ(PaymentInterface::GeneratePayOrderSerial(65535, {.id = 255}), "151231235959"
                                                                            "0000001234"
                                                                            "1001"
                                                                            "65535"
                                                                            "255");
}

TEST_F(Payment, OnlyASinglePluginIsPaid) {
    loadPlugins({.customParam = "6", .payments = {{.name = "a"}}});
    // Test mode lowers Product_Price to 1, but the order data still names the original 30.
    switchTestPaymentOn();
    payment().PayStart(6);
    payment().PayStart(99);
    EXPECT_THAT(kits::pluginCalls().take(),
                ElementsAre("payForProduct({EXT=" + longExtra(30, 6) +
                            "; Product_Count=1; Product_Id=6; Product_Name=" + GetMSG(10031) +
                            "; Product_Price=1; Role_Balance=500; Role_Grade=35; Role_Id=77; "
                            "Role_Name=Mei; Server_Id=12})"));

    // With two payment plugins there is no single one to choose, so PayStart makes no call.
    loadPlugins({.customParam = "6", .payments = {{.name = "a"}, {.name = "b"}}});
    payment().PayStart(6);
    EXPECT_THAT(kits::pluginCalls().take(), IsEmpty());
}

TEST_F(Payment, OnlyASuccessReachesTheGameServer) {
    NetManager& net = *NetManager::singleton();
    const RawServer server;
    ASSERT_TRUE(net.Init());
    net.SetGameServerInfo("127.0.0.1", server.port());
    ASSERT_TRUE(net.Connect2GameServer());
    const RawLine line = server.accept();
    // The connection becomes active only while Update is pumped, so the payments have to wait for
    // it.
    ASSERT_TRUE(pumpUntil([&] { net.Update(); }, [&] { return net.IsActiveGameServer(); }));

    // The cancelled payment goes first: had it been sent, it would take one of the two places read
    // below and the comparison would fail.
    loadPlugins({.payments = {{"a", "cancelled", kits::PayResultCode::kPayCancel}}});
    payment().PayStart(6);
    loadPlugins({.payments = {{"a", "paid", kits::PayResultCode::kPaySuccess}}});
    payment().PayStart(6);
    host_events::SendOrder(3, "from the host");
    host_events::Deliver();

    std::vector<std::string> orders;
    while (orders.size() < 2) {
        const Bytes body = line.readFrame();
        // An empty body ends the test here, as the loop would otherwise go on waiting for orders
        // that do not come.
        ASSERT_THAT(body, Not(IsEmpty()));
        // Other messages may share the line and are passed over.
        if (KeyOf(body) != MSG_CG_PAY_CREATEORDER_C2G::kKey) continue;
        const Received<MSG_CG_PAY_CREATEORDER_C2G> request(body);
        orders.push_back(std::to_string(request->packageId) + ' ' + std::string(request->order.view()));
    }
    // A plugin's success is sent with package 0, although PayStart was given 6; an order from the
    // host keeps its own number.
    EXPECT_THAT(orders, ElementsAre("0 paid", "3 from the host"));
}

TEST_F(Payment, UserPluginLogsInAndExits) {
    EXPECT_EQ(payment().getAnySDKQuDao(), 1);
    loadPlugins({.customParam = "5",
                 .user = {{.userId = "secret-token",
                           .functions = {"enterPlatform", "showToolBar", "destroy"},
                           .loginResult = UserResult::kLoginSuccess}}});
    payment().Login();
    payment().accountSwitch();
    payment().callAnySDKExit();
    EXPECT_TRUE(payment().isLogin());
    EXPECT_FALSE(host_events::IsFunctionSupported("destroy")) << "channel 5 hides them from the host";
    EXPECT_THAT(kits::pluginCalls().take(),
                ElementsAre("login(12, )", "enterPlatform()", "showToolBar(1)", "enterPlatform()"));
    // The user id that the plugin returns must not appear in the log.
    EXPECT_THAT(m_log.lines, Not(Contains(HasSubstr("secret-token"))));

    // Leaving through the plugin's exit page destroys and unloads the plugins, asks the stage to
    // quit and ends the login.
    payment().GetUserPlugin()->report(UserResult::kExitPage);
    EXPECT_THAT(kits::pluginCalls().take(), ElementsAre("destroy()", "unloadAllPlugins()"));
    EXPECT_TRUE(stage().isQuitRequested());
    EXPECT_FALSE(payment().isLogin());
}

TEST_F(Payment, ReminderDropsOneStoredOrderEveryThreeSeconds) {
    // Reads the file afresh on each call, so it shows what was really stored and not what the
    // reminder holds in memory.
    const auto storedIds = [] {
        JsonObject json;
        json.loadFromFile(GetArchiveFullPath("order77_1234_12.dat"));
        std::string ids;
        for (const auto& [key, order] : json.values().dictionary()) ids += order["id"].text();
        return ids;
    };
    const auto now = static_cast<uint32_t>(engine::WallClock::seconds());
    PayOrderReminder* reminder = PayOrderReminder::singleton();
    // A confirmation can arrive before its order. It is remembered, and the order that follows is
    // refused.
    EXPECT_TRUE(reminder->AddOrder2Del({.id = "x"}));
    EXPECT_FALSE(reminder->AddOrder({.id = "x"})) << "it was confirmed first";
    for (const _PAY_ORDER_INFO& order : {_PAY_ORDER_INFO{"c", "", 6, now}, {"b", "", 6, now}, {"a", "", 6, now + 1}})
        EXPECT_TRUE(reminder->AddOrder(order));
    ASSERT_TRUE(reminder->SaveToFile());

    // Discards the orders in memory, so that what follows can only come from the file. The pointer
    // has to be fetched again afterwards.
    PayOrderReminder::cleanupSingleton();
    reminder = PayOrderReminder::singleton();
    ASSERT_TRUE(reminder->LoadFromFile());
    reminder->EnableRemind(true);
    // The first order is dropped without a full wait and the next after three seconds: b is gone
    // by 2.9, c by 3.1. Order a is stamped one second ahead of now and outlasts the run.
    run(2.9f);
    EXPECT_EQ(storedIds(), "ac");
    run(0.2f);
    EXPECT_EQ(storedIds(), "a");
    run(4);
    EXPECT_EQ(storedIds(), "a") << "its time has not come";

    JsonObject incomplete;
    incomplete.addDictInterger("ver", 1);
    // Announces one order but holds none, so loading fails. Order a can still be deleted
    // afterwards, which shows that a failed load keeps what was in memory.
    incomplete.addDictInterger("size", 1);
    incomplete.saveToFile(GetArchiveFullPath(reminder->GetOrderFileName()));
    EXPECT_FALSE(reminder->LoadFromFile());
    EXPECT_TRUE(reminder->DelOrder("a"));
}

}  // namespace
