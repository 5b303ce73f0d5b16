/*
 * Puts a recording host in the platform's place and fills the account, server and player
 * singletons with fixed values, so that a test can compare exact call texts. The host is a member,
 * so it is installed before the fixture's constructor body touches the singletons, and whatever
 * they call from there is recorded too. Tests of plugins call loadPlugins() with their script
 * before they use payment().
 */
#pragma once

#include "Controller/GameController.h"
#include "Core/Clock.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Platform/Host.h"
#include "Platform/HostEvents.h"
#include "Platform/Payment/PaymentInterface.h"
#include "tests/support/StageTest.h"

#include <ctime>
#include <sstream>

namespace testing_support {

/// Answers nothing, and keeps each call as "method(first|second)".
struct RecordingHost : Host {
    RecordingHost() { Install(this); }

    HostValue Call(const HostCall& call) override {
        std::ostringstream text;
        const char* separator = "";
        for (const HostValue& argument : call.arguments) {
            // The separator is empty for the first argument and a bar from then on: two arguments
            // a and b give "method(a|b)", none give "method()".
            text << std::exchange(separator, "|");
            const auto print = [&text]<class T>(const T& value) {
                if constexpr (std::is_same_v<T, std::monostate>)
                    text << "null";
                else
                    text << std::boolalpha << value;
            };
            std::visit(print, argument);
        }
        calls.push_back(call.method + '(' + text.str() + ')');
        return {};
    }

    // Empties the record as well, so the next take() gives later calls only.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

/// Role 77, "Mei", of account 1234 from channel 9, on server 12, in the last second of 2015.
class PlatformTest : public StageTest {
protected:
    /// Of recharge package 6: 300 diamonds for 30 yuan.
    static inline const std::string kSerial = "151231235959"
                                              "0000001234"
                                              "012"
                                              "009"
                                              "06";

    PlatformTest() {
        // Months count from 0 and years from 1900, so 11 and 115 mean December 2015. mktime reads
        // this as local time, which fits the 151231235959 in kSerial.
        std::tm time{
            .tm_sec = 59, .tm_min = 59, .tm_hour = 23, .tm_mday = 31, .tm_mon = 11, .tm_year = 115, .tm_isdst = -1};
        // The seconds are captured once and handed out in milliseconds, so the wall clock stands
        // still during a test.
        engine::WallClock::setSource([now = std::mktime(&time)] { return int64_t{now} * 1000; });

        Account* account = Account::singleton();
        account->SetAccountID(1234);
        account->SetAccount("mei99");
        account->SetChannelID(9);
        GameController::singleton()->OnSaveServer(12);
        ParserManager::singleton()->Add_RES_SERVER_LIST({.id = 12, .name = "S12"});
        Player* player = Player::singleton();
        player->SetRoleID(77);
        player->SetRoleName("Mei");
        player->SetRoleLevel(35);
        player->SetRoleToken(500);
    }

    static PaymentInterface& payment() { return *PaymentInterface::singleton(); }

    static void loadPlugins(const kits::PluginScript& script) {
        // The old instance goes first, so that the next use of payment() meets the plugins of this
        // script. The final take() drops what was recorded during loading.
        PaymentInterface::cleanupSingleton();
        host_events::ScriptPlugins(script);
        host_events::InitPlugins();
        host_events::Deliver();
        kits::pluginCalls().take();
    }

    /// As an update of the message table would.
    static void switchTestPaymentOn() {
        constexpr uint32_t kTestPayMessage = 11157;
        // The table hands out const records, so the cast changes the shared one in place. The
        // message must exist, as the pointer is not checked.
        const_cast<_tagRES_MESSAGEINFO*>(ParserManager::singleton()->Get_RES_MESSAGEINFO_Data(kTestPayMessage))->text =
            "TRUE";
    }

    RecordingHost m_host;
};

}  // namespace testing_support
