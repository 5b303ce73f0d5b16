// Messages from the game server, as the network manager hands them over, to a role in the town: the first byte picks a
// screen to open first, or none; then come bodies, each after its length in two bytes, low byte first.
// MELQUIN_FUZZ_SEEDS=FOLDER writes one input per registered message there, and ends.

#include <cstdlib>
#include <fstream>

#include "Model/Protocol/Store.h"
#include "Model/Team/Team.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Growth/ItemFeteView.h"
#include "View/Shop/CoinFetchingView.h"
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
    {[] { return gui().OpenHeroListView(); }, [] { gui().CloseHeroListView(); }},
    {[] { return gui().OpenBackpackView(); }, [] { gui().CloseBackpackView(); }},
    {[] { return gui().OpenMaterialView(); }, [] { gui().CloseMaterialView(); }},
    {[] { return gui().OpenPrayView(); }, [] { gui().ClosePrayView(); }},
    {[] { return gui().OpenItemFeteView(); },
     [] {
         if (GameUILayer* fete = gui().getItemFeteView()) fete->CloseWithStyle();
     }},
    {[] { return gui().OpenBattleMgrView(10101, false); }, [] { gui().CloseBattleMgrView(); }},
    {[] { return gui().OpenTeamInfoView(TEAM_TYPE::Attack); }, [] { gui().CloseTeamInfoView(); }},
    {[] { return gui().OpenChestRewardView(); }, [] { gui().CloseChestRewardView(); }},
    {[] {
         MSG_CG_STORE_CAN_REFRESH_G2C market;
         market.goods.mallType = static_cast<uint32_t>(eTYPE_MALL_VIEW::TUDIGONG);
         return gui().OpenMallView(market);
     },
     [] { gui().CloseMallView(); }},
    {[] { return gui().OpenCoinFetchingView(); },
     [] {
         if (GameUILayer* exchange = gui().getCoinFetchingView()) exchange->close();
     }},
    {[] { return gui().OpenVipView(); }, [] { gui().CloseVipView(); }},
    {[] { return gui().OpenSignView(); }, [] { gui().CloseSignView(); }},
    {[] { return gui().OpenTaskView(eMISSION_CLASSIFY_TYPE::Daily); }, [] { gui().CloseTaskView(); }},
    {[] { return gui().OpenPlayerInfoView(); }, [] { gui().ClosePlayerInfoView(); }},
};

class World : public testing_support::InWorld {
public:
    World() { enterWorld(); }
    void TestBody() override {}

    void Play(const uint8_t* data, size_t size) {
        const Screen* screen = nullptr;
        if (data[0] % (std::size(kScreens) + 1) != 0) screen = &kScreens[data[0] % (std::size(kScreens) + 1) - 1];
        if (screen && !screen->open()) screen = nullptr;
        step();
        for (size_t at = 1; at + 2 <= size;) {
            const size_t length = std::min<size_t>(data[at] | data[at + 1] << 8, size - at - 2);
            // A copy of its own, so that a read past the body's end is seen.
            const std::vector<uint8_t> body(data + at + 2, data + at + 2 + length);
            PacketHandler::singleton()->ParsePacket_CG(body);
            step();
            at += 2 + length;
        }
        run(0.25F);
        if (screen) screen->close();
        run(0.25F);
    }
};

void WriteSeeds(const char* folder) {
    for (const MsgKey key : PacketHandler::singleton()->GetKeys()) {
        for (const uint8_t screen : {0, 1, 6}) {
            std::vector<uint8_t> input{screen, 64, 0, static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>(key >> 8)};
            input.resize(input.size() + 62);
            std::string name = DescribeMsgKey(key) + "-" + std::to_string(screen);
            std::ranges::replace(name, '/', '-');
            std::ofstream(std::string(folder) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        }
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
