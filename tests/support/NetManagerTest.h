/*
 * Points the process-wide file services at a temporary folder, writes the server configuration
 * there, starts the network manager against a loopback port and pumps its updates until a
 * condition holds.
 */
#pragma once

#include "Network/NetManager.h"
#include "Services/Files.h"
#include "Services/PropertyList.h"
#include "tests/support/Paths.h"
#include "tests/support/RawServer.h"

#include <fstream>
#include <gmock/gmock.h>

namespace testing_support {

/// The network manager, in a folder of the test's own that lies in front of the packed content.
class NetManagerTest : public testing::Test {
protected:
    NetManagerTest() {
        auto& files = engine::Files::instance();
        files.setContentDirectory(contentDirectory());
        files.setWritableDirectory(m_files.path());
        files.setSearchPaths({m_files.path()});
    }
    // Runs before m_files is destroyed, so the folder still exists while the manager shuts down.
    ~NetManagerTest() override { net().Release(); }

    static NetManager& net() { return *NetManager::singleton(); }

    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(m_files.path() / name) << text;
    }

    void startNetwork(uint16_t loginPort) const {
        writeFile("ServerConfig.plist", engine::printPropertyList({{"HostIP", std::string("127.0.0.1")},
                                                                   {"Port", std::to_string(loginPort)}}));
        // A failed assertion leaves only this function, so the calling test goes on unless it
        // checks for fatal failures.
        ASSERT_TRUE(net().Init());
    }

    [[nodiscard]] static bool updateUntil(const std::function<bool()>& done) {
        return pumpUntil([] { net().Update(); }, done);
    }

    /// Updates until every connection is open or gone.
    static void settle() {
        // With no links at all this holds at once, since all_of is true of an empty list.
        ASSERT_TRUE(updateUntil([] {
            return std::ranges::all_of(net().GetLinks(),
                                       [](auto& link) { return link.phase == LinkState::Phase::Open; });
        }));
    }

    const TempDirectory m_files;
};

}  // namespace testing_support
