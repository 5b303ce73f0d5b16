#pragma once

#include "Platform/Entry.h"

namespace CLI {
class App;
}

/// The options of every program that runs the game.
struct HostOptions {
    melquin::StartOptions start;
    bool headless = false;

    /// Sets the defaults and has `app` parse into this object.
    void addTo(CLI::App& app);
};

/// "HOST:PORT" with a port from 1 to 65535. A host name is looked up.
std::optional<melquin::ServerAddress> parseServerAddress(std::string_view text);
