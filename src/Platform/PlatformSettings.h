#pragma once

#include <string>

// The settings of a build: secrets in a file shipped with the app, endpoints in "ServerConfig.plist".
class PlatformSettings {
public:
    static constexpr const char* kKeyFile = "ChannelKeys.plist";

    // Reads the key file of the shipped content, never a downloaded one. Both are safe on any thread.
    static void LoadKeys(const std::string& contentDirectory);
    // "" for a key that is not set.
    static std::string Key(const std::string& name);

    // The login server's address, with ":" and "HttpPort" when that is set.
    static std::string LoginHttpHost();
    // The host that a setting names, else the login server's.
    static std::string HttpHost(const std::string& setting);
};
