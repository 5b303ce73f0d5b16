/*
 * Reads two property lists in different ways: the keys are parsed once by LoadKeys and kept behind
 * a mutex, while endpoints are read from their file again at each lookup. A server override takes
 * precedence over the file's HostIP and HttpPort.
 */
#include "Platform/PlatformSettings.h"

#include <mutex>

#include "Common/Engine.h"
#include "Core/FileIo.h"
#include "Network/NetManager.h"
#include "Platform/Entry.h"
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

// An override port of 0 counts as unset and falls back on HttpPort. With port 8080, "host" becomes
// "host:8080"; with no port it stays as it is.
std::string WithHttpPort(const std::string& address) {
    const auto& server = melquin::serverOverride();
    const std::string port = server && server->httpPort != 0 ? std::to_string(server->httpPort) : Endpoint("HttpPort");
    return port.empty() ? address : address + ':' + port;
}

}  // namespace

void PlatformSettings::LoadKeys(const std::string& contentDirectory) {
    const std::lock_guard lock(g_keysMutex);
    g_keys = Parse(readWholeFile(contentDirectory + '/' + kKeyFile));
}

std::string PlatformSettings::Key(const std::string& name) {
    // Taken because LoadKeys may replace the whole tree meanwhile; the returned text is a copy
    // made under the lock.
    const std::lock_guard lock(g_keysMutex);
    return g_keys[name].text();
}

std::string PlatformSettings::LoginHttpHost() {
    return WithHttpPort(NetManager::singleton()->GetLoginServerIP());
}

std::string PlatformSettings::HttpHost(const std::string& setting) {
    // A host named by the setting is returned as written, without HttpPort, so it must carry its
    // own port if it needs one.
    if (std::string host = Endpoint(setting); !host.empty()) return host;
    // The plugins are set up before the network manager has read its address.
    const auto& server = melquin::serverOverride();
    return WithHttpPort(server ? server->host : Endpoint("HostIP"));
}
