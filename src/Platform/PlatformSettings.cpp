#include "Platform/PlatformSettings.h"

#include <mutex>

#include "Common/Engine.h"
#include "Core/FileIo.h"
#include "Services/Files.h"
#include "Services/PropertyList.h"

namespace {

std::mutex g_keysMutex;
Value g_keys;

Value Parse(const std::optional<std::string>& bytes) {
    return bytes ? parsePropertyList(*bytes).value_or(Value()) : Value();
}

std::string Endpoint(const std::string& name) {
    return Parse(Files::instance().read("ServerConfig.plist"))[name].text();
}

std::string WithHttpPort(const std::string& address) {
    const std::string port = Endpoint("HttpPort");
    return port.empty() ? address : address + ':' + port;
}

}  // namespace

void PlatformSettings::LoadKeys(const std::string& contentDirectory) {
    const std::lock_guard lock(g_keysMutex);
    g_keys = Parse(readWholeFile(contentDirectory + '/' + kKeyFile));
}

std::string PlatformSettings::Key(const std::string& name) {
    const std::lock_guard lock(g_keysMutex);
    return g_keys[name].text();
}

std::string PlatformSettings::LoginHttpHost() {
    // TODO(wiring): take the address from NetManager::GetLoginServerIP
    return WithHttpPort(Endpoint("HostIP"));
}

std::string PlatformSettings::HttpHost(const std::string& setting) {
    // The plugins are set up before the network manager has read its address.
    const std::string host = Endpoint(setting);
    return host.empty() ? WithHttpPort(Endpoint("HostIP")) : host;
}
