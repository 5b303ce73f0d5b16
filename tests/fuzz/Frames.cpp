// Messages from the game server to a role in the town: the first byte picks a screen to open first, or none; then come
// bodies, each after its length in two bytes, low byte first. Each body travels as a frame through the receive path
// that a connection's bytes take, and the game runs a frame after each; the sandbox answers only once the bodies are
// in. The game starts once: each input closes what it opened, and enters the world again if it was logged out.
// MELQUIN_FUZZ_SEEDS=FOLDER writes starting inputs there, and ends. With MELQUIN_FUZZ_REACH=1, a replay of inputs
// fails unless every handler ran and found open each screen that it looked up.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "Controller/GameController.h"
#include "Network/NetManager.h"
#include "Network/PacketHandler.h"
#include "Network/Socket/NetworkObject.h"
#include "Network/Socket/Session.h"
#include "Network/Socket/WakeSignal.h"
#include "Platform/Entry.h"
#include "Platform/ScreenHooks.h"
#include "Scene/Stage.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/GuiMgrHome.h"
#include "View/Login/LaunchView1.h"
#include "View/Login/LoadingView.h"
#include "tests/fuzz/Reach.h"
#include "tests/fuzz/Screens.h"
#include "tests/support/InWorld.h"

namespace {

using fuzzing::Reach;
using fuzzing::ScreenRow;

GuiMgr& gui() {
    return *GuiMgr::singleton();
}

// The game connection's end of a line, but for one thing: each body is a copy of its own, so that the address sanitizer
// sees a read past its end.
class GamePeer final : public NetworkObject {
public:
    void OnDisconnect() override {}
    void OnRecv(std::span<const uint8_t> body) override {
        const std::vector<uint8_t> copy(body.begin(), body.end());
        Reach::Begin(copy);
        PacketHandler::singleton()->ParsePacket_CG(copy);
        Reach::End();
    }
    void OnConnect(bool /*success*/, unsigned /*sessionIndex*/) override {}
    void OnLogString(const char* /*text*/) override {}
};

const int kFramesPerSecond = static_cast<int>(std::lround(1 / engine::Stage::kFrameSeconds));
// After the last body, for what the messages began.
constexpr int kFollowFrames = 4;
// The loading screen's way into a battle.
constexpr int kLoadingFrames = 120;
// Notices can come over the launch screen while the role enters the world again.
constexpr int kEntryAttempts = 3;
// A restart shows the logos first.
constexpr float kEntrySeconds = 20;
// Full screens that the messages opened, closed by the back action one at a time.
constexpr int kBackPresses = 8;

class World : public testing_support::InWorld {
public:
    World() : m_line(0, kRingSize, kRingSize, kMaxFrameSize, m_wake) {
        fuzzing::PrepareWorld(*this);
        for (const ScreenRow& screen : fuzzing::Screens()) Reach::Watch(screen.key);
        enterWorld();
        m_line.BindNetworkObject(&m_peer);
    }
    ~World() override { m_line.UnbindNetworkObject(); }
    void TestBody() override {}

    void Play(const uint8_t* data, size_t size) {
        // An earlier input logged the role out, or left it in the town without a line to the server.
        if (inWorld() && !NetManager::singleton()->IsActiveGameServer()) screen_hooks::BackToLaunchScreen();
        if (!inWorld()) reenter();
        const std::multiset<std::string> before = openScreens();
        const bool inBattle = GuiMgr::Find<FightSceneView>() != nullptr;
        const std::span<const ScreenRow> screens = fuzzing::Screens();
        const ScreenRow* screen = nullptr;
        if (data[0] % (screens.size() + 1) != 0) screen = &screens[data[0] % (screens.size() + 1) - 1];
        if (screen) fuzzing::RestoreState();
        if (screen && !screen->open()) screen = nullptr;
        if (screen) nameScreen(*screen);
        frame();
        for (size_t at = 1; at + 2 <= size;) {
            const size_t length = std::min<size_t>(data[at] | data[at + 1] << 8, size - at - 2);
            deliver({data + at + 2, length});
            frame();
            at += 2 + length;
        }
        for (int i = 0; i < kFollowFrames; ++i) frame();
        answer();
        if (inWorld()) {
            if (screen) screen->close();
            closeWhatTheMessagesOpened(before, inBattle);
        }
        takeErrors();
    }

    // Whether a body of that size reaches the handler of its key, which then runs.
    bool Accepts(MsgKey key, size_t size) {
        std::vector<uint8_t> body(size);
        body[0] = key & 0xFF;
        body[1] = key >> 8;
        Reach::Begin(body);
        PacketHandler::singleton()->ParsePacket_CG(body);
        const bool ran = Reach::End();
        frame();
        if (inWorld()) {
            closeWhatTheMessagesOpened({}, false);
        } else {
            reenter();
        }
        takeErrors();
        return ran;
    }

private:
    static constexpr size_t kRingSize = 64 * 1024;

    // The classes of the view manager's screens that are not on their way out.
    static std::multiset<std::string> openScreens() {
        std::multiset<std::string> names;
        for (const Ref<Node>& child : gui().getChildren()) {
            const auto* layer = dynamic_cast<const GameUILayer*>(child.get());
            if (layer && !layer->IsClosing()) names.insert(layer->GetClsName());
        }
        return names;
    }

    static void nameScreen(const ScreenRow& screen) {
        if (const GameUILayer* layer = RememberedScreen(screen.key)) Reach::Name(screen.key, layer->GetClsName());
    }

    // After an input that logged the role out: past what its messages left over the launch screen, and into the world.
    // An entry that the messages left half done may end in the town by itself; one that is stuck starts over.
    void reenter() {
        for (int attempt = 1;; ++attempt) {
            try {
                waitUntil(
                    "the town or the launch screen", [] { return inWorld() || GuiMgr::Find<LaunchView1>(); },
                    kEntrySeconds);
                if (inWorld()) return;
                clearLaunchScreen();
                enterWorld();
                return;
            } catch (const drive::Failure&) {
                if (attempt == kEntryAttempts) throw;
                screen_hooks::BackToLaunchScreen();
            }
        }
    }

    // Notices and the maintenance screen go, the account is given again, and the server list that the messages
    // changed is asked anew.
    void clearLaunchScreen() {
        LaunchView1* launch = GuiMgr::Find<LaunchView1>();
        for (Node* holder : {launch->getParent(), static_cast<Node*>(launch)}) {
            const std::vector<Ref<Node>> children = holder->getChildren();
            for (const Ref<Node>& child : children)
                if (child != launch && dynamic_cast<GameUILayer*>(child.get())) child->removeFromParent();
        }
        GameController::singleton()->OnSaveAccountandPSD(fuzzing::kAccount, fuzzing::kPassword, false, true, "");
        launch->RequestServerList();
        answer();
    }

    // Logging out puts a new view manager in place of the one in the scene.
    static bool inWorld() { return gui().isRunning(); }

    // A battle, the full screens by the back action, then each other screen at once, as its own button would.
    void closeWhatTheMessagesOpened(std::multiset<std::string> before, bool inBattle) {
        // A way into a battle or out of it is played to its end, so that the next input finds the town.
        for (int i = 0; i < kLoadingFrames && GuiMgr::Find<LoadingView>(); ++i) frame();
        if (!inBattle && GuiMgr::Find<FightSceneView>()) {
            CloseFightSceneView();
            RevealHomePageView();
        }
        for (int press = 0; press < kBackPresses && !gui().UIOpendListEmpty(); ++press) {
            gui().OnBackClicked();
            frame();
        }
        // A screen that was rebuilt in place of one of its class stays.
        std::vector<Ref<GameUILayer>> opened;
        for (const Ref<Node>& child : gui().getChildren()) {
            auto* layer = dynamic_cast<GameUILayer*>(child.get());
            if (!layer || layer->IsClosing()) continue;
            if (const auto kept = before.find(layer->GetClsName()); kept != before.end()) {
                before.erase(kept);
            } else {
                opened.emplace_back(layer);
            }
        }
        for (const Ref<GameUILayer>& layer : opened) {
            layer->setCloseStyle(UIStyle::None);
            layer->CloseWithStyle();
        }
        frame();
    }

    // As the bytes of one frame that has just arrived, without a socket.
    void deliver(std::span<const uint8_t> body) {
        std::vector<uint8_t> stream;
        if (!AppendFrame(stream, body)) return;
        m_line.GetRecvBuffer().Enqueue(stream.data(), stream.size());
        m_line.ProcessRecvdPacket(kMaxFrameSize);
    }

    // A frame of game time in which the sandbox does nothing: what the game sends waits for answer().
    void frame() {
        melquin::step();
        if (++m_frames % kFramesPerSecond == 0) skipTime(1);
    }

    // The sandbox answers what the game has sent, and the game takes in the answers.
    void answer() {
        step();
        step();
    }

    WakeSignal m_wake;
    Session m_line;
    GamePeer m_peer;
    int m_frames = 0;
};

World* world = nullptr;

constexpr int kSeedRounds = 3;
constexpr size_t kLargestSeed = 16 * 1024;

// The size of a body that the handler of that key takes: 64 bytes where it can, zero after the key.
size_t SeedSize(MsgKey key) {
    if (world->Accepts(key, 64)) return 64;
    for (size_t size = 2; size < kLargestSeed; ++size)
        if (size != 64 && world->Accepts(key, size)) return size;
    return 64;
}

void AppendSeedBody(std::vector<uint8_t>& input, MsgKey key, size_t size) {
    const size_t at = input.size();
    input.resize(at + 2 + size);
    input[at] = size & 0xFF;
    input[at + 1] = size >> 8;
    input[at + 2] = key & 0xFF;
    input[at + 3] = key >> 8;
}

void WriteSeed(const char* folder, std::string name, const std::vector<uint8_t>& input) {
    std::ranges::replace(name, '/', '-');
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

// One input per message alone; for each screen or none, one that carries every message; and for each handler that
// looked up a screen while those ran, one that carries its message twice over that screen (over none for a screen
// without a row: the first of the two may open it).
void WriteSeeds(const char* folder) {
    const std::vector<MsgKey> keys = PacketHandler::singleton()->GetKeys();
    std::map<MsgKey, size_t> sizes;
    for (const MsgKey key : keys) sizes[key] = SeedSize(key);
    for (const MsgKey key : keys) {
        std::vector<uint8_t> input{0};
        AppendSeedBody(input, key, sizes[key]);
        WriteSeed(folder, DescribeMsgKey(key), input);
    }
    const std::span<const ScreenRow> screens = fuzzing::Screens();
    for (size_t screen = 0; screen <= screens.size(); ++screen) {
        std::vector<uint8_t> input{static_cast<uint8_t>(screen)};
        for (const MsgKey key : keys) AppendSeedBody(input, key, sizes[key]);
        WriteSeed(folder, "every-message-" + std::to_string(screen), input);
        world->Play(input.data(), input.size());
    }
    // What a handler looks up can depend on what came before, so the inputs of one round are played to find more.
    std::set<std::pair<const void*, MsgKey>> written;
    for (int round = 0; round < kSeedRounds; ++round) {
        std::vector<std::vector<uint8_t>> inputs;
        for (const auto& [screen, handlers] : Reach::Lookups()) {
            const auto row = std::ranges::find(screens, screen, &ScreenRow::key);
            const size_t first = row == screens.end() ? 0 : row - screens.begin() + 1;
            for (const MsgKey key : handlers) {
                if (!written.emplace(screen, key).second) continue;
                std::vector<uint8_t> input{static_cast<uint8_t>(first)};
                AppendSeedBody(input, key, sizes[key]);
                AppendSeedBody(input, key, sizes[key]);
                WriteSeed(folder, DescribeMsgKey(key) + "-over-" + std::to_string(first), input);
                inputs.push_back(std::move(input));
            }
        }
        for (const std::vector<uint8_t>& input : inputs) world->Play(input.data(), input.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!world) {
        world = new World;  // lives as long as the process: the game starts once in it
        if (const char* folder = std::getenv("MELQUIN_FUZZ_SEEDS")) {
            WriteSeeds(folder);
            std::exit(0);
        }
    }
    if (size > 0) world->Play(data, size);
    return 0;
}

// After a replay: with MELQUIN_FUZZ_REACH set, names each handler that never ran or never found its screen open.
extern "C" int FuzzReplayFinished() {
    if (!std::getenv("MELQUIN_FUZZ_REACH")) return 0;
    const std::vector<std::string> misses = Reach::Misses(PacketHandler::singleton()->GetKeys());
    for (const std::string& miss : misses) std::fprintf(stderr, "Handler of %s\n", miss.c_str());
    if (!misses.empty()) std::fprintf(stderr, "%zu handlers were not reached with their screens open\n", misses.size());
    return misses.empty() ? 0 : 1;
}
