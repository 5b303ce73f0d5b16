/*
 * Sends the payment reminder to order pages on the test web server and compares the payment calls
 * that reach the host, for good replies, broken ones and an owner that goes away too early. Each
 * test starts requests, steps the game until no page is awaited, and then takes the recorded
 * calls. The last test leaves payments aside and checks that events raised on another thread are
 * applied in order when the main thread delivers them.
 */
#include "Platform/Payment/PayOrderReminder.h"
#include "tests/threads/WebTest.h"

#include <thread>

using namespace testing;

namespace {

constexpr char kVivoPage[] = "/vq/pay/vivo/vivo_orderinfo.php";
constexpr char kAlipayPage[] = "/vq/pay/alipay/order.php";

class OrderPages : public WebTest {
protected:
    OrderPages() { loadPlugins({.customParam = "22"}); }
    // The reminder is a singleton, so it is dropped here to keep its requests from reaching into
    // the next test.
    ~OrderPages() override { PayOrderReminder::cleanupSingleton(); }

    static PayOrderReminder& reminder() { return *PayOrderReminder::singleton(); }

    // Waits until no order page is outstanding, so an empty result means that the replies were
    // handled and nothing was paid. Taking the calls also clears them for the next round.
    std::vector<std::string> payments() {
        EXPECT_TRUE(stepUntil([] { return !reminder().IsWaitingForOrderPage(); }));
        return m_host.take();
    }
};

TEST_F(OrderPages, OverlappingVivoPaymentsKeepTheirOwnAmounts) {
    reminder().OrderPushForVIVO(6);
    // Started before the first reply is in. Item 6 costs 3000 and item 2 costs 64800, so an amount
    // kept in shared state would turn up in the wrong payment. The replies may come in either
    // order.
    reminder().OrderPushForVIVO(2);
    const std::string extra = "a=1234,o=3000,q=22,c=9,C=300,I=6,S=12,";
    EXPECT_THAT(payments(),
                UnorderedElementsAre("VIVOSDKPay(3000|35|V" + kSerial + "|sandbox-3000|300 Diamonds|300 Diamonds|" +
                                         extra + "|500|VIP0|77|Mei)",
                                     AllOf(StartsWith("VIVOSDKPay(64800|"), HasSubstr("o=64800,"))));
    EXPECT_THAT(m_web.requests(), Contains(std::string("POST ") + kVivoPage + "?cpOrderNumber=" + kSerial +
                                           "&orderAmount=3000&extInfo=" + extra));
    EXPECT_THAT(m_log.lines, Not(Contains(HasSubstr("sandbox-3000"))));
}

TEST_F(OrderPages, AlipayGetsThePagesText) {
    switchTestPaymentOn();
    reminder().getAliPayInfoHttp(1);
    EXPECT_THAT(
        payments(),
        ElementsAre(R"(aliPay(partner="sandbox"&subject="Monthly Card"&body="accountID=1234,goodsId=1,)"
                    R"(goodsCount=250,originalMoney=25,serverSerial=12,chanelID=9,qudaoID=22"&total_fee="0.01"))"));
    // The space is escaped in the request, yet the payment text above has it plain again.
    EXPECT_THAT(m_web.requests(), ElementsAre(HasSubstr("&subject=Monthly%20Card&")));

    Account::singleton()->SetAccountID(0);
    reminder().getAliPayInfoHttp(1);
    EXPECT_THAT(payments(), IsEmpty());
}

TEST_F(OrderPages, ABadReplyPaysNothing) {
    const std::string good = R"({"accessKey":"k","orderNumber":"1"})";
    // Apart from the redirect, each carries the valid reply, so the status, the cut or the size
    // alone must make it fail. The third is still valid JSON, with 2 MB of blanks behind it.
    const std::vector<Fault> failures = {{500, good},
                                         {200, good, Fault::Ending::Cut},
                                         {200, good + std::string(2 << 20, ' ')},
                                         {.status = 302, .location = "file:///etc/hostname"}};
    for (const Fault& fault : failures) {
        m_web.failOnce(kVivoPage, fault);
        m_web.failOnce(kAlipayPage, fault);
        reminder().OrderPushForVIVO(6);
        reminder().getAliPayInfoHttp(6);
        EXPECT_THAT(payments(), IsEmpty()) << fault.status;
    }
    // Broken JSON, a wrong top-level type, a number for a string, a missing key and 500,000 nested
    // arrays, which would exhaust the stack of a parser that recurses without a limit. Alipay is
    // left out because its page is passed on as plain text.
    for (const std::string& body :
         {good.substr(1), std::string("[]"), std::string(R"({"accessKey":1,"orderNumber":"1"})"),
          std::string(R"({"accessKey":"k"})"), std::string(500'000, '[')}) {
        m_web.failOnce(kVivoPage, {200, body});
        reminder().OrderPushForVIVO(6);
        EXPECT_THAT(payments(), IsEmpty()) << body.substr(0, 40);
    }
}

TEST_F(OrderPages, ARequestEndsWithItsOwner) {
    m_web.failOnce(kAlipayPage, {200, "order", Fault::Ending::Stalled});
    reminder().getAliPayInfoHttp(6);
    // The request must have reached the server before its owner goes, or nothing would be in
    // flight.
    ASSERT_TRUE(stepUntil([this] { return !m_web.requests().empty(); }));
    PayOrderReminder::cleanupSingleton();
    step();
    EXPECT_THAT(m_host.calls, IsEmpty());
}

using HostEvents = testing_support::PlatformTest;

TEST_F(HostEvents, TakeEffectInOrderOnTheMainThread) {
    loadPlugins({.user = {{.functions = {"exit"}}}});
    const std::jthread host([] {
        for (int64_t id = 0; id < 200; ++id) {
            host_events::SetSession("early", id);
            EXPECT_TRUE(host_events::IsFunctionSupported("exit") && host_events::IsNoticeOpen());
        }
        // Cut to 32 bits this is 0xFFFFFFFE, which reads as -2 when signed.
        host_events::SetSession("early", int64_t{0x1'FFFF'FFFE});
        host_events::SetToken("last");
    });
    // The token is set last, so once it shows, the sessions before it must have been applied.
    ASSERT_TRUE(testing_support::pumpUntil(host_events::Deliver, [] { return payment().getToken() == "last"; }));
    EXPECT_EQ(payment().getUid(), "-2");
}

}  // namespace
