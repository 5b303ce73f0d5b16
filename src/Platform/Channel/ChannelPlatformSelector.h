#pragma once

#include "Platform/Channel/ChannelPlatform.h"
#include "Platform/Channel/PlatformControllerBase.h"

// Decides which native channel platform exists. This build creates none, so callers get null and skip their call.
class ChannelPlatformSelector {
public:
    using PLATFORM_ID = int;
    static constexpr PLATFORM_ID kNoPlatform = -1;

    static ChannelPlatformSelector* singleton();
    static void cleanupSingleton() { *singleton() = {}; }

    static void CraeteChannelPlatform();
    static void ShowPlatformUserCenter();

    void CreateChannelPlatform(PLATFORM_ID id);
    PLATFORM_ID GetPlatformID() const { return kNoPlatform; }
    _IChannelPlatform* GetPlatform() const { return m_platform; }
    PlatformControllerBase* GetController() const { return m_controller; }
    void DeletePlatform();

private:
    _IChannelPlatform* m_platform = nullptr;
    PlatformControllerBase* m_controller = nullptr;
    PLATFORM_ID m_platformId = kNoPlatform;
};
