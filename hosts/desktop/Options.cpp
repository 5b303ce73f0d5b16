/*
 * Declares the command-line options that the game's programs share and works out their defaults.
 * The content is sought beside the executable's folder, and the data folder comes from the
 * environment. A server address is checked and looked up while the command line is being parsed,
 * so a bad one ends the parsing with an error.
 */
#include "hosts/desktop/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <netdb.h>

namespace {

namespace fs = std::filesystem;

/// The programs are built into bin/, beside content/.
fs::path defaultContentDirectory() {
    // /opt/game/bin/app leads to /opt/game/content. If the link can't be read the path is empty,
    // which leaves "content" in the current directory.
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

// A relative XDG_DATA_HOME is ignored. Without HOME the folder lies under the current directory.
fs::path defaultDataDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "melquin";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/melquin";
}

/// The client takes only dotted addresses.
std::optional<std::string> resolve(const std::string& host) {
    // Asks for IPv4 only, and just the first address found is used.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    std::array<char, NI_MAXHOST> dotted{};
    const int error =
        getnameinfo(found->ai_addr, found->ai_addrlen, dotted.data(), dotted.size(), nullptr, 0, NI_NUMERICHOST);
    // Freed before the error is looked at, so that both ways out release the list.
    freeaddrinfo(found);
    if (error != 0) return {};
    return dotted.data();
}

}  // namespace

// Splits at the last colon and needs something before it.
std::optional<melquin::ServerAddress> parseServerAddress(std::string_view text) {
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + colon + 1, end, port);
    // Refuses an empty port, trailing characters as in "80x", and 70000, which doesn't fit 16
    // bits.
    if (parsed.ec != std::errc() || parsed.ptr != end || port == 0) return {};
    // The lookup can block, so it comes after the cheap checks.
    const auto address = resolve(std::string(text.substr(0, colon)));
    if (!address) return {};
    return melquin::ServerAddress{*address, port};
}

// The options keep references to this object, so it must stay in place until `app` has parsed. The
// defaults are set first because capture_default_str() copies them into the help text.
void HostOptions::addTo(CLI::App& app) {
    start.contentDirectory = defaultContentDirectory();
    start.dataDirectory = defaultDataDirectory();
    app.add_option("--content", start.contentDirectory, "The packed content")->type_name("DIR")->capture_default_str();
    app.add_option("--data", start.dataDirectory, "A folder for saves and downloads, and for nothing else")
        ->type_name("DIR")
        ->capture_default_str();
    const auto setServer = [this](const std::string& text) {
        start.server = parseServerAddress(text);
        if (!start.server)
            throw CLI::ValidationError("--server", "expected HOST:PORT, with a known host and a port up to 65535");
    };
    app.add_option_function<std::string>("--server", setServer, "The login server, in place of the content's")
        ->type_name("HOST:PORT");
    app.add_flag("--headless", headless, "Run without a window or sound");
}
