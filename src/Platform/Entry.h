#pragma once

#include "Platform/Export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Host;

/// All that a host needs to run the game. Every call belongs on one thread, the game's main thread, and only draw() and
/// screenshot() need a current GL ES 2 context: a host that never calls them runs the game with drawing off.
namespace melquin {

/// The game time that one step() covers.
inline constexpr int kStepMilliseconds = 25;
/// The surface size at which a design unit is a pixel.
inline constexpr int kDesignWidth = 1136;
inline constexpr int kDesignHeight = 640;

struct ServerAddress {
    std::string host;  ///< a dotted IPv4 address
    uint16_t port = 0;
    /// Of the update and order pages; with 0, the content's setting holds.
    uint16_t httpPort = 0;
};

struct StartOptions {
    std::string contentDirectory;
    /// Private to the game, which deletes files in it that it does not know. Made when missing.
    std::string dataDirectory;
    /// The login server to use in place of the one that the content names.
    std::optional<ServerAddress> server;
    /// Not owned; it must last until stop(). Null leaves the installed host as it is.
    Host* host = nullptr;
    bool sound = true;
};

enum class TouchAction { Down, Move, Up, Cancel };
enum class KeyCode { Back, Menu, Backspace, Return };

/// The first call. False, with an error line, when a directory cannot be used.
MELQUIN_EXPORT bool start(const StartOptions& options);
/// Takes the scene down. The game is not started again in the same process.
MELQUIN_EXPORT void stop();
/// Whether the game has asked to be ended.
MELQUIN_EXPORT bool hasEnded();

/// The first surface launches the game. A later one means that the GL context was lost.
MELQUIN_EXPORT void surfaceCreated(int width, int height);
MELQUIN_EXPORT void surfaceResized(int width, int height);

MELQUIN_EXPORT void step();
MELQUIN_EXPORT void draw();
/// Draws, and saves the surface as a PNG file.
MELQUIN_EXPORT bool screenshot(const std::string& path);

/// In surface pixels, y down.
MELQUIN_EXPORT void touch(TouchAction action, int id, float x, float y);
MELQUIN_EXPORT void key(KeyCode code);

/// Where text is being typed, in surface pixels, y down.
struct TextInputArea {
    int x = 0, y = 0, width = 0, height = 0;

    friend bool operator==(const TextInputArea&, const TextInputArea&) = default;
};
/// Something while an edit box has the focus: the host should then offer its keyboard.
MELQUIN_EXPORT std::optional<TextInputArea> textInputArea();
MELQUIN_EXPORT void insertText(std::string_view utf8);
/// Shows what an input method is still composing; an empty text clears it.
MELQUIN_EXPORT void composeText(std::string_view utf8);

MELQUIN_EXPORT void enterBackground();
MELQUIN_EXPORT void enterForeground();

/// For the client: the server that the host asked for, if any.
const std::optional<ServerAddress>& serverOverride();

}  // namespace melquin
