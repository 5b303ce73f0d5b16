/*
 * Reads a script from standard input, plays it through a driver and writes to standard output.
 * Options are parsed first, then the data folder is settled, and only then is the driver built and
 * launched. An exception that escapes on the way ends up on standard error with a failing exit
 * code.
 */
#include "Core/Clock.h"
#include "hosts/desktop/Options.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

namespace fs = std::filesystem;

/// Keeps a run that names no data folder away from the player's own saves.
struct ScratchDirectory {
    ScratchDirectory() {
        // mkdtemp writes the real name over the six X's in place, so `path` must already hold the
        // pattern when this body runs; its member initialiser sees to that.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "melquin-drive-XXXXXX";
};

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Plays Melquin by script, without a window and in simulated time. Without --server it starts a "
                 "sandbox of its own.",
                 "melquin-drive");
    app.footer(drive::kScriptHelp);
    HostOptions options;
    options.addTo(app);
    app.get_option("--data")->default_str("a temporary one");
    CLI11_PARSE(app, argc, argv);

    // Declared before the driver and so destroyed after it: the folder outlasts the driver's use
    // of it.
    const ScratchDirectory scratch;
    if (app.count("--data") == 0) options.start.dataDirectory = scratch.path;
    engine::setLogThreshold(engine::LogLevel::Warning);

    drive::Driver::Setup setup{.game = options.start,
                               .sandbox = {.tableDirectory = options.start.contentDirectory,
                                           .seedDirectory = SEED_DIRECTORY,
                                           .underTest = true}};
    if (options.start.server) setup.startTime = engine::WallClock::seconds();
    drive::Driver driver(std::move(setup));
    driver.launch();
    drive::playScript(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "melquin-drive: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
