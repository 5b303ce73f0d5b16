#include "Platform/Entry.h"

#include "Audio/Audio.h"
#include "Common/Engine.h"
#include "Core/Log.h"
#include "Network/NetManager.h"
#include "Platform/Host.h"
#include "Platform/HostEvents.h"
#include "Platform/Payment/PayOrderReminder.h"
#include "Platform/PlatformSettings.h"
#include "Platform/Update/UpdateManager.h"
#include "Render/Renderer.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Services/Notifications.h"
#include "View/GameApplication.h"

#include <filesystem>

namespace melquin {

namespace {

static_assert(kStepMilliseconds / 1000.0F == Stage::kFrameSeconds);

std::optional<ServerAddress> chosenServer;
/// Made at the launch. It touches GL only when it draws.
std::unique_ptr<Renderer> renderer;

bool IsLaunched() {
    return renderer != nullptr;
}

TouchPhase PhaseOf(TouchAction action) {
    switch (action) {
    case TouchAction::Down: return TouchPhase::Began;
    case TouchAction::Move: return TouchPhase::Moved;
    case TouchAction::Up: return TouchPhase::Ended;
    case TouchAction::Cancel: break;
    }
    return TouchPhase::Cancelled;
}

}  // namespace

bool start(const StartOptions& options) {
    std::error_code error;
    if (!std::filesystem::is_directory(options.contentDirectory, error)) {
        logError("There is no content folder \"%s\"", options.contentDirectory.c_str());
        return false;
    }
    // Resources are looked up under their full paths, which must not be taken for names inside the content.
    Files::instance().setContentDirectory(std::filesystem::absolute(options.contentDirectory, error));
    if (options.dataDirectory.empty() ||
        !Files::instance().setWritableDirectory(std::filesystem::absolute(options.dataDirectory, error))) {
        logError("The data folder \"%s\" cannot be made", options.dataDirectory.c_str());
        return false;
    }
    chosenServer = options.server;
    std::optional<NetManager::Address> login;
    if (options.server) login = NetManager::Address{options.server->host, options.server->port};
    NetManager::singleton()->SetServerOverride(std::move(login));
    PlatformSettings::LoadKeys(options.contentDirectory);
    if (options.host) Host::Install(options.host);
    Audio::instance().setAudible(options.sound);
    return true;
}

void stop() {
    if (IsLaunched()) GameApplication::OnEnd();
    UpdateManager::cleanupSingleton();
    PayOrderReminder::cleanupSingleton();
    Stage::shutDown();
    Audio::instance().end();
    renderer = nullptr;
    Host::Install(nullptr);
}

bool hasEnded() {
    return Stage::instance().isQuitRequested();
}

void surfaceCreated(int width, int height) {
    surfaceResized(width, height);
    if (IsLaunched()) {
        renderer->contextLost();
        Notifications::instance().post("event_come_to_foreground");
        return;
    }
    renderer = std::make_unique<Renderer>();
    host_events::Deliver();
    GameApplication::OnLaunch();
}

void surfaceResized(int width, int height) {
    Stage::instance().setSurfaceSize({static_cast<float>(width), static_cast<float>(height)});
}

void step() {
    if (!IsLaunched()) return;
    host_events::Deliver();
    Stage::instance().step();
}

void draw() {
    if (IsLaunched()) renderer->render(Stage::instance());
}

bool screenshot(const std::string& path) {
    draw();
    return IsLaunched() && renderer->capture().savePng(path);
}

void touch(TouchAction action, int id, float x, float y) {
    Stage::instance().touch(PhaseOf(action), id, {x, y});
}

void key(KeyCode code) {
    Keyboard& keyboard = Stage::instance().keyboard();
    switch (code) {
    case KeyCode::Back: keyboard.press(Key::Back); break;
    case KeyCode::Menu: keyboard.press(Key::Menu); break;
    case KeyCode::Backspace: keyboard.deleteBackward(); break;
    case KeyCode::Return: keyboard.blur(); break;
    }
}

std::optional<TextInputArea> textInputArea() {
    Stage& stage = Stage::instance();
    const auto* field = dynamic_cast<const Node*>(stage.keyboard().focusOwner());
    if (!field) return {};
    const Rect box = field->getWorldBox();
    const Vec2 topLeft = stage.worldToSurface({box.x, box.maxY()});
    const Size size = box.size() * stage.getViewScale();
    return TextInputArea{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size.width),
                         static_cast<int>(size.height)};
}

void insertText(std::string_view utf8) {
    Stage::instance().keyboard().insertText(utf8);
}

void composeText(std::string_view utf8) {
    Stage::instance().keyboard().setComposition(utf8);
}

void enterBackground() {
    if (IsLaunched()) GameApplication::OnEnterBackground();
}

void enterForeground() {
    if (!IsLaunched()) return;
    // The host may have reported a change of network while no frames ran.
    host_events::Deliver();
    GameApplication::OnEnterForeground();
}

const std::optional<ServerAddress>& serverOverride() {
    return chosenServer;
}

}  // namespace melquin
