/*
 * Starts the login, game and HTTP servers in one process and keeps them running until a signal
 * stops them. main() turns the command line into options and checks the content directory, then
 * serve() builds the servers, prints their ports and blocks in the run. The signal handler reaches
 * the running servers through a global pointer, which has to be set before the handlers are
 * installed. An exception on the way is printed and ends the program with code 1.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <optional>

#include "sandbox/Sandbox.h"
#include "sandbox/WebServer.h"

namespace {

std::atomic<sandbox::Sandbox*> g_running = nullptr;

// A signal handler receives nothing but the signal's number, hence the global; it does nothing
// while the pointer is null.
void stopServing(int) {
    if (sandbox::Sandbox* running = g_running) running->stop();
}

void serve(const sandbox::Options& options, uint16_t httpPort, const std::string& updateDirectory,
           std::optional<int64_t> clock) {
    sandbox::Sandbox servers(options);
    if (clock) servers.setTime(*clock);
    const sandbox::WebServer web(httpPort, updateDirectory);
    // Has to wait for the web server, which knows the update packages, and is done before the
    // servers run.
    servers.settings().newestPackage = web.newestPackage();
    g_running = &servers;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, stopServing);
    // ./play waits for this line.
    std::cout << "Listening on 127.0.0.1: login " << servers.loginPort() << ", game " << servers.gamePort() << ", HTTP "
              << web.port() << std::endl;
    servers.run();
    // Cleared before `servers` is destroyed at the end of the scope, so a late signal finds null
    // and not a dead object.
    g_running = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The ports are those of content/config/ServerConfig.plist.
        sandbox::Options options{.tableDirectory = "build/release/content",
                                 .seedDirectory = "content/sandbox/accounts",
                                 .databaseFile = "",
                                 .loginPort = 14000};
        options.settings.liveWorld = true;
        uint16_t httpPort = 14080;
        std::string updateDirectory = "build/updates";
        std::optional<int64_t> clock;

        CLI::App app("Melquin's login, game and HTTP servers, on loopback. A port of 0 takes a free one.");
        app.option_defaults()->always_capture_default();
        app.add_option("--content", options.tableDirectory, "The packed content");
        app.add_option("--seeds", options.seedDirectory, "The accounts to create when they are missing");
        app.add_option("--database", options.databaseFile, "Where accounts and roles are kept; without it, in memory");
        app.add_option("--updates", updateDirectory, "The update packages to serve");
        app.add_option("--login-port", options.loginPort);
        app.add_option("--game-port", options.gamePort);
        app.add_option("--http-port", httpPort);
        app.add_option("--clock", clock, "Seconds since 1970 at which the world's clock starts; it runs on from there");
        // Returns from main() by itself after a bad option or a request for help.
        CLI11_PARSE(app, argc, argv);

        // Checked only after parsing, since an option can replace the default directory.
        if (!std::filesystem::is_directory(options.tableDirectory)) {
            throw std::runtime_error("there is no packed content in " + options.tableDirectory);
        }
        serve(options, httpPort, updateDirectory, clock);
    } catch (const std::exception& error) {
        std::cerr << "melquin-sandbox: " << error.what() << '\n';
        return 1;
    }
}
