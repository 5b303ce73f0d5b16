#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Host.h"

// The host's services on a desktop: channel 1 with the game's own accounts, always online, no channel SDK.
class DesktopServices final : public Host {
public:
    struct Options {
        std::string dataDirectory;  // keeps the device id
        std::string appVersion = "1.0.0.0";
        std::ostream* log = nullptr;  // gets the notifications and notice pages
        std::function<void(const std::string&)> setClipboard{};
        bool recordCalls = false;
    };

    // Reports the network and sets the plugins up, so it belongs before the launch.
    explicit DesktopServices(Options options);

    HostValue Call(const HostCall& call) override;

    // Every call so far, including those that no service answers. Empty unless they are recorded.
    const std::vector<HostCall>& Calls() const { return m_calls; }
    std::vector<HostCall> CallsTo(std::string_view method) const;

private:
    const std::string& DeviceId();
    void Log(const HostCall& call) const;

    Options m_options;
    std::string m_deviceId;
    std::vector<HostCall> m_calls;
};
