/*
 * Fixture that serves a temporary update directory over HTTP from inside the process and writes
 * the web server's port into the configuration before the network manager is initialised.
 */
#pragma once

#include "Network/NetManager.h"
#include "Services/PropertyList.h"
#include "sandbox/WebServer.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/RawServer.h"

/// The platform layer, with the sandbox's HTTP side as the login server's host.
class WebTest : public testing_support::PlatformTest {
protected:
    using Fault = sandbox::WebServer::Fault;

    WebTest() {
        writeFile("ServerConfig.plist", engine::printPropertyList({{"HostIP", std::string("127.0.0.1")},
                                                                   {"Port", std::string("1")},
                                                                   {"HttpPort", std::to_string(m_web.port())}}));
        NetManager::singleton()->InitNetConfig();
        m_host.take();
    }

    [[nodiscard]] bool stepUntil(const std::function<bool()>& done) {
        return testing_support::pumpUntil([this] { step(); }, done);
    }

    // Declared before m_web, whose constructor takes this path, and so destroyed after it.
    const testing_support::TempDirectory m_updates;
    sandbox::WebServer m_web{0, m_updates.path()};
};
