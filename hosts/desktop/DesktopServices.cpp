/*
 * Answers the game's calls to its host, chosen by method name. The constructor reports the network
 * and the plugins; after that, Call() either returns a value or performs a side effect and returns
 * an empty one. A name that it doesn't know also gets the empty value, so a new service needs its
 * own branch there. The device id is read or made on first request and kept both in memory and in
 * the data directory.
 */
#include "hosts/desktop/DesktopServices.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <random>

#include "Platform/HostEvents.h"
#include "kits/PluginScript.h"

namespace {

// The game spares ".dat" files when it clears its directory, and no update may replace one.
constexpr char kDeviceIdFile[] = "Device.dat";
// Also the test for a usable id: one of another length is replaced.
constexpr size_t kDeviceIdLength = 32;

// Joiners and variation selectors count too, so that removing an emoji sequence leaves no
// invisible remains. Plain signs such as U+2606, a star, fall within the ranges as well.
bool IsEmoji(char32_t code) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x200D, 0x200D},   {0x20E3, 0x20E3},                      // the joiner and the key cap
        {0x2300, 0x23FF},   {0x2600, 0x27BF},   {0x2B00, 0x2BFF},  // symbols and dingbats
        {0xFE00, 0xFE0F},                                          // variation selectors
        {0x1F000, 0x1FAFF}, {0xE0020, 0xE007F},                    // pictographs, and the tags of flags
    };
    return std::any_of(std::begin(kRanges), std::end(kRanges),
                       [code](const auto& range) { return code >= range.first && code <= range.second; });
}

// Walks the UTF-8 text one character at a time and copies the original bytes of those that stay.
std::string WithoutEmoji(std::string_view text) {
    std::string kept;
    while (!text.empty()) {
        // The leading one bits of the first byte tell the length: none for ASCII, 3 for 0xE2. A
        // stray continuation byte has one and is taken alone, so the loop always moves on.
        const int leadingOnes = std::countl_one(static_cast<uint8_t>(text.front()));
        const std::string_view character = text.substr(0, std::clamp(leadingOnes, 1, 4));
        // The mask drops the length bits, and each further byte adds six. F0 9F 98 80 has four
        // leading ones and gives 0x1F600, which is removed.
        char32_t code = static_cast<uint8_t>(character.front()) & (0x7F >> leadingOnes);
        for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
        if (!IsEmoji(code)) kept += character;
        text.remove_prefix(character.size());
    }
    return kept;
}

// Throws if the call has no arguments or the first is not a string.
const std::string& Text(const HostCall& call) {
    return std::get<std::string>(call.arguments.at(0));
}

}  // namespace

DesktopServices::DesktopServices(Options options) : m_options(std::move(options)) {
    host_events::SetNetworkState(1);
    // Without "accountSwitch" the launch screen hides its account button.
    host_events::ScriptPlugins({.customParam = "1", .user = kits::UserPluginScript{.functions = {"accountSwitch"}}});
    host_events::InitPlugins();
}

HostValue DesktopServices::Call(const HostCall& call) {
    if (m_options.recordCalls) m_calls.push_back(call);
    const std::string& method = call.method;

    if (method == "getAppVersionJNI") return m_options.appVersion;
    if (method == "getUDIDJNI") return DeviceId();
    if (method == "networkReachabilityJNI") return true;
    if (method == "filterEmojiCharJNI") return WithoutEmoji(Text(call));

    // No video is shown; the mask is taken away at once.
    if (method == "playVideo") host_events::RemoveVideoMask();
    if (method == "SetCopyTextContents" && m_options.setClipboard) m_options.setClipboard(Text(call));
    if (method == "addLocalNotification" || method == "showNoticeViewJNI") Log(call);
    return {};
}

std::vector<HostCall> DesktopServices::CallsTo(std::string_view method) const {
    std::vector<HostCall> calls;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(calls),
                 [method](const HostCall& call) { return call.method == method; });
    return calls;
}

// Reading with >> stops at the newline that was written after the id. A missing file or a wrong
// length leads to a new random id, which is saved at once. If saving fails, the id lasts only as
// long as this object.
const std::string& DesktopServices::DeviceId() {
    const auto path = std::filesystem::path(m_options.dataDirectory) / kDeviceIdFile;
    if (m_deviceId.empty()) std::ifstream(path) >> m_deviceId;
    if (m_deviceId.size() != kDeviceIdLength) {
        std::random_device random;
        m_deviceId.resize(kDeviceIdLength);
        for (char& digit : m_deviceId) digit = "0123456789abcdef"[random() % 16];
        std::ofstream(path) << m_deviceId << '\n';
    }
    return m_deviceId;
}

// Writes one line, such as: host: addLocalNotification "Hi" 5. Arguments that are neither strings
// nor 32-bit integers are left out.
void DesktopServices::Log(const HostCall& call) const {
    if (!m_options.log) return;
    std::ostream& log = *m_options.log << "host: " << call.method;
    for (const HostValue& argument : call.arguments) {
        if (const auto* text = std::get_if<std::string>(&argument)) log << " \"" << *text << '"';
        if (const auto* number = std::get_if<int32_t>(&argument)) log << ' ' << *number;
    }
    log << std::endl;
}
