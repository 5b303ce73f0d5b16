/*
 * Installs the desktop host and checks its answers through the platform calls that the game uses,
 * starting with reachability, which is false until a host is installed.
 */
#include "hosts/desktop/DesktopServices.h"
#include "Platform/HostEvents.h"
#include "Platform/JNIUtil.h"
#include "Platform/PlatformHelpers.h"
#include "Platform/Video.h"
#include "Services/Settings.h"
#include "tests/support/StageTest.h"

using testing::SizeIs;
using Desktop = testing_support::StageTest;

TEST_F(Desktop, OffersWhatTheLaunchScreenNeeds) {
    EXPECT_FALSE(networkReachabilityForPlatform());
    const DesktopServices::Options options{.dataDirectory = GetFullPath(""), .appVersion = ""};
    DesktopServices desktop(options);
    Host::Install(&desktop);
    VideoPlatform::playVideo();
    host_events::Deliver();

    EXPECT_TRUE(networkReachabilityForPlatform());
    EXPECT_TRUE(host_events::IsFunctionSupported("accountSwitch"));
    EXPECT_TRUE(engine::Settings::instance().getBool("isNoFitstStart"));
    EXPECT_EQ(GNAppVersion(), "1.0.0.0");
    // The family emoji and the heart go, while the space, the four-byte 𠮷 and the lone byte E7
    // stay.
    EXPECT_EQ(filterEmojiChar("é级👨‍👩‍👧 ❤️𠮷\xE7"), "é级 𠮷\xE7");

    const std::string device = getUDIDForPlatform();
    EXPECT_THAT(device, SizeIs(32));
    // A second host with the same data directory has to report the same device.
    DesktopServices restarted(options);
    Host::Install(&restarted);
    EXPECT_EQ(getUDIDForPlatform(), device);
}
