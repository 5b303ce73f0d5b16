/*
 * Holds the current platform and its id in one shared selector, and passes user centre requests on
 * when a platform is present.
 */
#include "Platform/Channel/ChannelPlatformSelector.h"

namespace {
constexpr int kFirstRemovablePlatform = 11;
constexpr int kLastRemovablePlatform = 14;
}  // namespace

ChannelPlatformSelector* ChannelPlatformSelector::singleton() {
    static ChannelPlatformSelector selector;
    return &selector;
}

void ChannelPlatformSelector::CraeteChannelPlatform() {
    ChannelPlatformSelector* selector = singleton();
    // An existing platform is kept, so repeated calls change nothing.
    if (!selector->m_platform) selector->CreateChannelPlatform(selector->GetPlatformID());
}

void ChannelPlatformSelector::ShowPlatformUserCenter() {
    if (_IChannelPlatform* platform = singleton()->m_platform) platform->ShowUserCenter();
}

void ChannelPlatformSelector::CreateChannelPlatform(PLATFORM_ID id) {
    // The id is recorded only beside a platform; without one it stays kNoPlatform.
    if (m_platform) m_platformId = id;
}

void ChannelPlatformSelector::DeletePlatform() {
    // Both ends count: ids 11 to 14 are cleared, while 10 and 15 are kept.
    const bool removable = m_platformId >= kFirstRemovablePlatform && m_platformId <= kLastRemovablePlatform;
    if (m_platformId == kNoPlatform || removable) *this = {};
}
