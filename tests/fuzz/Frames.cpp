// Messages from the game server to a role in the town: the first byte picks a screen to open first, or none; then come
// bodies, each after its length in two bytes, low byte first. Each body travels as a frame through the receive path
// that a connection's bytes take, and the game runs a frame after each; the sandbox answers only once the bodies are
// in. The game starts once: each input closes what it opened, and enters the world again if it was logged out.
// MELQUIN_FUZZ_SEEDS=FOLDER writes starting inputs there, and ends.

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "Model/Protocol/Store.h"
#include "Model/Team/Team.h"
#include "Network/PacketHandler.h"
#include "Network/Socket/NetworkObject.h"
#include "Network/Socket/Session.h"
#include "Network/Socket/WakeSignal.h"
#include "Platform/Entry.h"
#include "Scene/Stage.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/Faction/FactionPrizeView.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"
#include "View/Growth/ItemFeteView.h"
#include "View/Hero/GuiMgrHero.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/GuiMgrHome.h"
#include "View/Item/BackpackView.h"
#include "View/Item/ChestRewardView.h"
#include "View/Item/GuiMgrItem.h"
#include "View/Item/MaterialView.h"
#include "View/Player/PlayerInfoView.h"
#include "View/Pray/GuiMgrPray.h"
#include "View/Pray/PrayView.h"
#include "View/Shop/CoinFetchingView.h"
#include "View/Shop/GuiMgrShop.h"
#include "View/Shop/MallView.h"
#include "View/Sign/GuiMgrSign.h"
#include "View/Sign/SignView.h"
#include "View/Stage/GuiMgrStage.h"
#include "View/Task/GuiMgrTask.h"
#include "View/Task/TaskView.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Team/TeamInfoView.h"
#include "View/Vip/GuiMgrVip.h"
#include "View/Vip/VipView.h"
#include "tests/support/InWorld.h"

namespace {

// The screens that a message may find open, each with its way out.
struct Screen {
    bool (*open)();
    void (*close)();
};

GuiMgr& gui() {
    return *GuiMgr::singleton();
}

const Screen kScreens[] = {
    {[] { return OpenHeroListView(); }, [] { GuiMgr::Close<HeroListView>(); }},
    {[] { return OpenBackpackView(); }, [] { GuiMgr::Close<BackpackView>(); }},
    {[] { return OpenMaterialView(); }, [] { GuiMgr::Close<MaterialView>(); }},
    {[] { return OpenPrayView(); }, [] { GuiMgr::Close<PrayView>(); }},
    {[] { return GuiMgr::Open<ItemFeteView>() != nullptr; },
     [] {
         if (GameUILayer* fete = GuiMgr::Find<ItemFeteView>()) fete->CloseWithStyle();
     }},
    {[] { return OpenBattleMgrView(10101, false); }, [] { CloseBattleMgrView(); }},
    {[] { return OpenTeamInfoView(TEAM_TYPE::Attack); }, [] { GuiMgr::Close<TeamInfoView>(); }},
    {[] { return GuiMgr::Open<ChestRewardView>() != nullptr; }, [] { GuiMgr::Close<ChestRewardView>(); }},
    {[] {
         MSG_CG_STORE_CAN_REFRESH_G2C market;
         market.goods.mallType = static_cast<uint32_t>(eTYPE_MALL_VIEW::TUDIGONG);
         return OpenMallView(market);
     },
     [] { GuiMgr::Close<MallView>(); }},
    {[] { return OpenCoinFetchingView(); },
     [] {
         if (GameUILayer* exchange = GuiMgr::Find<CoinFetchingView>()) exchange->close();
     }},
    {[] { return OpenVipView(); }, [] { GuiMgr::Close<VipView>(); }},
    {[] { return OpenSignView(); }, [] { GuiMgr::Close<SignView>(); }},
    {[] { return OpenTaskView(eMISSION_CLASSIFY_TYPE::Daily); }, [] { GuiMgr::Close<TaskView>(); }},
    {[] { return GuiMgr::Open<PlayerInfoView>([](PlayerInfoView& view) { view.UpdateData(); }) != nullptr; },
     [] { GuiMgr::Close<PlayerInfoView>(); }},
    {[] { return GuiMgr::Open<FactionPrizeView>([](FactionPrizeView& view) { view.InitView({}); }) != nullptr; },
     [] { GuiMgr::Close<FactionPrizeView>(); }},
};

// The game connection's end of a line, but for one thing: each body is a copy of its own, so that the address sanitizer
// sees a read past its end.
class GamePeer final : public NetworkObject {
public:
    void OnDisconnect() override {}
    void OnRecv(std::span<const uint8_t> body) override {
        const std::vector<uint8_t> copy(body.begin(), body.end());
        PacketHandler::singleton()->ParsePacket_CG(copy);
    }
    void OnConnect(bool /*success*/, unsigned /*sessionIndex*/) override {}
    void OnLogString(const char* /*text*/) override {}
};

const int kFramesPerSecond = static_cast<int>(std::lround(1 / engine::Stage::kFrameSeconds));
// After the last body, for what the messages began.
constexpr int kFollowFrames = 4;
// Full screens that the messages opened, closed by the back action one at a time.
constexpr int kBackPresses = 8;

class World : public testing_support::InWorld {
public:
    World() : m_line(0, kRingSize, kRingSize, kMaxFrameSize, m_wake) {
        enterWorld();
        m_line.BindNetworkObject(&m_peer);
    }
    ~World() override { m_line.UnbindNetworkObject(); }
    void TestBody() override {}

    void Play(const uint8_t* data, size_t size) {
        if (!inWorld()) enterWorld();  // an earlier input logged the role out
        const std::multiset<std::string> before = openScreens();
        const bool inBattle = GuiMgr::Find<FightSceneView>() != nullptr;
        const Screen* screen = nullptr;
        if (data[0] % (std::size(kScreens) + 1) != 0) screen = &kScreens[data[0] % (std::size(kScreens) + 1) - 1];
        if (screen && !screen->open()) screen = nullptr;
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

    // Logging out puts a new view manager in place of the one in the scene.
    static bool inWorld() { return gui().isRunning(); }

    // A battle, the full screens by the back action, then each other screen at once, as its own button would.
    void closeWhatTheMessagesOpened(std::multiset<std::string> before, bool inBattle) {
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

// A body of 64 bytes, zero after the key, with its length in front.
void AppendSeedBody(std::vector<uint8_t>& input, MsgKey key) {
    const uint8_t start[] = {64, 0, static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>(key >> 8)};
    input.insert(input.end(), std::begin(start), std::end(start));
    input.resize(input.size() + 62);
}

void WriteSeed(const char* folder, std::string name, const std::vector<uint8_t>& input) {
    std::ranges::replace(name, '/', '-');
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

// One input per message, alone or over a screen; and, for each screen or none, one that carries every message.
void WriteSeeds(const char* folder) {
    const std::vector<MsgKey> keys = PacketHandler::singleton()->GetKeys();
    for (const MsgKey key : keys) {
        for (const uint8_t screen : {0, 1, 6}) {
            std::vector<uint8_t> input{screen};
            AppendSeedBody(input, key);
            WriteSeed(folder, DescribeMsgKey(key) + "-" + std::to_string(screen), input);
        }
    }
    for (size_t screen = 0; screen <= std::size(kScreens); ++screen) {
        std::vector<uint8_t> input{static_cast<uint8_t>(screen)};
        for (const MsgKey key : keys) AppendSeedBody(input, key);
        WriteSeed(folder, "every-message-" + std::to_string(screen), input);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = [] {
        auto* entered = new World;  // lives as long as the process: the game starts once in it
        if (const char* folder = std::getenv("MELQUIN_FUZZ_SEEDS")) {
            WriteSeeds(folder);
            std::exit(0);
        }
        return entered;
    }();
    if (size > 0) world->Play(data, size);
    return 0;
}
