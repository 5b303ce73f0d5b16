/*
 * Times screens of the game as they open, and the home page as it runs. A World sets up the
 * player, the view manager and an offscreen window, and its destructor takes them down after the
 * loop. HomeFrame is the one that draws; the opening benchmarks time the update side alone, most
 * often as an open call followed by a stage step, with the closing and the pool's draining off the
 * clock. Data for the lists goes into the singletons before the loop, and is released by the
 * benchmark that added it.
 */
#include "Data/ParserManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/FactionReplies.h"
#include "Platform/Entry.h"
#include "Render/Picture.h"
#include "Render/Renderer.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "View/Faction/FactionApplyListView.h"
#include "View/Faction/FactionMemberView.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/Framework/GuiMgr.h"
#include "View/Friend/SocialView.h"
#include "View/Hero/GuiMgrHero.h"
#include "View/Hero/HeroListView.h"
#include "View/Home/GuiMgrHome.h"
#include "View/Home/HomePageView.h"
#include "View/Item/BackpackView.h"
#include "View/Item/GuiMgrItem.h"
#include "View/ZorevEvadid/GuiMgrZorevEvadid.h"
#include "View/ZorevEvadid/ZorevEvadidView.h"
#include "Widgets/Layouts.h"
#include "Widgets/Panel.h"
#include "hosts/desktop/GlWindow.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

// Used both as an untimed warm-up and, for the hero list, as part of the timed opening.
constexpr int kSetUpFrames = 12;

std::filesystem::path contentDirectory() {
    // The path hangs on where the binary lies, so the benchmarks can be started from any
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../content";
}

/// The view manager on the stage, for a player who has every building open and no guide left.
class World {
public:
    World() {
        using enum eUSERDWORDVAL_TYPE;
        Files::instance().setContentDirectory(contentDirectory());
        Player::singleton()->SetRoleLevel(60);
        Player::singleton()->SetRoleHead(101000);
        // Setting every bit of the four progress words is what marks the guides as done.
        for (const auto value : {GuideProgress0, GuideProgress1, GuideProgress2, GuideProgress3})
            Player::singleton()->SetDWORDVAL(value, UINT32_MAX);
        Stage::instance().root().addChild(GuiMgr::singleton());
    }
    // The members outlive this body, so the window is still there while the stage and its contents
    // are torn down.
    ~World() {
        GuiMgr::singleton()->removeFromParent();
        GuiMgr::cleanupSingleton();
        Stage::shutDown();
    }

    // False when no window could be made. A benchmark that draws has to ask this before its first
    // frame; those that only step the stage do not.
    bool isOpen() const { return m_window != nullptr; }
    int drawCalls() const { return m_renderer.drawCalls(); }
    int quads() const { return m_renderer.quads(); }
    void frame() {
        Stage::instance().step();
        m_renderer.render(Stage::instance());
    }

private:
    // Declared before the renderer, so the window is made first and destroyed last. Swapping the
    // two would have the renderer built without a context.
    std::unique_ptr<GlWindow> m_window =
        GlWindow::open(GlWindow::Kind::Offscreen, melquin::kDesignWidth, melquin::kDesignHeight);
    Renderer m_renderer;
};

/// The main thread's CPU time is update and submission; the driver rasterises on threads of its own.
void HomeFrame(benchmark::State& state) {
    World world;
    if (!world.isOpen()) return state.SkipWithError("there is no GL context");
    GuiMgr::Open<HomePageView>();
    OpenTitleUILayer();
    // The first frames also build what the page needs, so they pass before timing begins.
    for (int i = 0; i < kSetUpFrames; ++i) world.frame();
    for ([[maybe_unused]] auto _ : state) {
        world.frame();
        state.PauseTiming();
        // Waits for the driver to finish the frame off the clock. Without it, work would pile up
        // and a later frame might pay for it.
        glFinish();
        state.ResumeTiming();
    }
    // Both counts are those of the last frame, not an average.
    state.counters["draw_calls"] = world.drawCalls();
    state.counters["quads"] = world.quads();
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond);

/// The town is the largest screen. It drops its backdrops when it closes, so they are cached again between rounds.
void OpenTown(benchmark::State& state) {
    World world;
    GuiMgr& gui = *GuiMgr::singleton();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // Closing comes at the start of a round, so the last town stays open until World goes. In
        // the first round there is none to close.
        GuiMgr::Close<HomePageView>();
        drainPool();
        // The load brings the pictures back, and the purge then drops the layout itself. The timed
        // opening so has to build the page again, but finds its pictures ready.
        Layouts::instance().load("HomePage.json");
        Layouts::instance().purgeCache();
        state.ResumeTiming();
        GuiMgr::Open<HomePageView>();
        gui.ReLoadTitleUI(true);
    }
}
BENCHMARK(OpenTown)->Name("OpenScreen/Town")->Unit(benchmark::kMillisecond)->Iterations(50);

/// Owns the sample heroes, and weaker copies of the first to make up the number.
void OwnHeroes(uint32_t count) {
    // The tables are handed out as const, and the cast lets rows be added to the shared ones.
    const ParserManager& tables = *ParserManager::singleton();
    auto& heroes = const_cast<Parser<_tagRES_HERO>&>(tables.hero());
    auto& summons = const_cast<Parser<_tagRES_SUMMON_HERO>&>(tables.summonlist());
    constexpr uint32_t kFirstCopy = 500000;
    // Copies get ids 500000, 501000 and so on until the summon table has `count` rows. From 30
    // rows to 200 that makes 170 copies, the last being 669000. A table that is already long
    // enough gets none, and all its rows are still owned.
    for (uint32_t id = kFirstCopy; summons.Size() < count; id += 1000) {
        _tagRES_HERO copy = *heroes.begin();
        copy.id = id;
        // The copy goes into both tables under one id: the loop below walks the summon rows, and
        // the hero row describes the hero that each names.
        heroes.Add(id, copy);
        summons.Add(id, {.heroId = id, .initialStars = 1});
    }
    for (const auto& row : summons) {
        auto* hero = make<Hero>();
        // An id below the first copy's marks a sample hero, which gets 60 where a copy gets 30.
        hero->Create(row.heroId, row.heroId < kFirstCopy ? 60 : 30);
        hero->SetQuality(4);
        Player::singleton()->AddHero(hero);
    }
}

/// The opening together with the frames that build the panels in view.
void OpenHeroList(benchmark::State& state) {
    const World world;
    // Loaded ahead so that the first round does not carry the cost of the sheets.
    for (const char* sheet : {"Head.plist", "Item.plist"}) SpriteSheets::instance().load(sheet);
    OwnHeroes(200);
    for ([[maybe_unused]] auto _ : state) {
        OpenHeroListView();
        // All twelve steps are on the clock, so the result is the time until the list has settled,
        // not that of a single frame.
        for (int i = 0; i < kSetUpFrames; ++i) Stage::instance().step();
        state.PauseTiming();
        GuiMgr::Close<HeroListView>();
        drainPool();
        state.ResumeTiming();
    }
    // The heroes belong to the player singleton and would otherwise carry over into the next
    // benchmark.
    Player::singleton()->Release();
}
BENCHMARK(OpenHeroList)->Name("OpenScreen/HeroList")->Unit(benchmark::kMillisecond)->Iterations(50);

/// With 1,000 stacks: the sample items over and over.
void OpenBackpack(benchmark::State& state) {
    const World world;
    SpriteSheets::instance().load("Item.plist");
    ItemManager& bag = *Player::singleton()->GetItemManager();
    const auto& items = ParserManager::singleton()->items();
    // The index wraps at the table's size: with 300 items, entry 300 is the first item again. The
    // table must not be empty, as the remainder would then divide by zero.
    for (size_t i = 0; i < 1000; ++i) bag.AddItem(Item({items.FindDataByIndex(i % items.Size())->id, 5, 0}));
    for ([[maybe_unused]] auto _ : state) {
        OpenBackpackView();
        Stage::instance().step();
        state.PauseTiming();
        GuiMgr::Close<BackpackView>();
        drainPool();
        state.ResumeTiming();
    }
    Player::singleton()->Release();
}
BENCHMARK(OpenBackpack)->Name("OpenScreen/Backpack")->Unit(benchmark::kMillisecond)->Iterations(50);

/// The climb's map, wider than the screen, with its fifteen stages and boxes, and the frame that shows it.
void OpenClimbMap(benchmark::State& state) {
    // Needs no data beyond what World sets up.
    const World world;
    for ([[maybe_unused]] auto _ : state) {
        OpenZorevEvadidView();
        Stage::instance().step();
        state.PauseTiming();
        GuiMgr::Close<ZorevEvadidView>();
        drainPool();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenClimbMap)->Name("OpenScreen/ClimbMap")->Unit(benchmark::kMillisecond)->Iterations(50);

/// A reply of that kind with `count` member records of distinct roles.
template <class Reply>
std::vector<uint8_t> MemberReply(uint32_t count, uint32_t firstId) {
    Reply reply;
    reply.count = count;
    // The body is the reply's fixed part, with the count already set, followed by the member
    // records back to back. The count has to equal the number appended, since a reader has only
    // that to go by.
    std::vector<uint8_t> body(BytesOf(reply).begin(), BytesOf(reply).end());
    for (uint32_t i = 0; i < count; ++i) {
        _tagCLIENT_FACTION_MEMBER_PART_PACKET member;
        member.roleId = firstId + i;
        member.post = FACTION_MEMBER_POWER_LEVEL::Member;
        // Levels run from 17 to 56 and then start over, so member 40 is at 17 again.
        member.level = 17 + i % 40;
        member.headCode = 101000;
        member.name = "Member " + std::to_string(i);
        const auto bytes = BytesOf(member);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return body;
}

/// A guild of 50 members with 20 applicants: the member list and the applicant list over it, in one frame.
void OpenFactionMembers(benchmark::State& state) {
    const World world;
    // The ids are 1000 to 1049 here and 2000 to 2019 for the applicants, so nobody is in both
    // lists. The two buffers live outside the loop and serve every round.
    const auto members = MemberReply<MSG_CW_FACTION_FIND_ALL_MEMBER_W2C>(50, 1000);
    const auto applicants = MemberReply<MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C>(20, 2000);
    for ([[maybe_unused]] auto _ : state) {
        OpenFactionMemberView(Received<MSG_CW_FACTION_FIND_ALL_MEMBER_W2C>(members));
        // Opened second, so that it lies over the member list, and filled while it opens. A single
        // step then covers both screens.
        GuiMgr::Open<FactionApplyListView>([&](FactionApplyListView& view) {
            view.InitData(Received<MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C>(applicants));
        });
        Stage::instance().step();
        state.PauseTiming();
        // Closed in the reverse order, the upper one first.
        GuiMgr::Close<FactionApplyListView>();
        GuiMgr::Close<FactionMemberView>();
        drainPool();
        state.ResumeTiming();
    }
    FactionManager::singleton()->Release();
}
BENCHMARK(OpenFactionMembers)->Name("OpenScreen/FactionMembers")->Unit(benchmark::kMillisecond)->Iterations(50);

/// Thirty friends, with the frame that fills the rows in view.
void OpenFriends(benchmark::State& state) {
    const World world;
    FriendManager& friends = *Player::singleton()->GetFriendManager();
    for (uint32_t id = 1; id <= 30; ++id) {
        friends.AddFriend(make<Friend>(_tagCLIENT_FRIENDID_INFO_PACKET{
            .roleId = id, .name = "Friend " + std::to_string(id), .level = 30, .headCode = 101000}));
    }
    for ([[maybe_unused]] auto _ : state) {
        // A screen that fails to open ends the run with an error, as timing an empty stage would
        // give a flattering number.
        if (!OpenSocialView()) return state.SkipWithError("the friends screen did not open");
        Stage::instance().step();
        state.PauseTiming();
        CloseSocialView();
        drainPool();
        state.ResumeTiming();
    }
    Player::singleton()->Release();
}
BENCHMARK(OpenFriends)->Name("OpenScreen/Friends")->Unit(benchmark::kMillisecond)->Iterations(50);

/// Reads and builds each of the game's layouts, and reports the one that takes longest.
void OpenSlowestLayout(benchmark::State& state) {
    const World world;
    for ([[maybe_unused]] auto _ : state) {
        std::chrono::duration<double> slowest{};
        for (const auto& entry : std::filesystem::directory_iterator(contentDirectory())) {
            const std::string file = entry.path().filename();
            // The name is tested before the load, so other files and the theme are never opened as
            // layouts. The load itself is a rehearsal: it warms the pictures and fonts, and a file
            // that yields nothing is passed over.
            if (!file.ends_with(".json") || file == "theme.json" || !Layouts::instance().load(file)) continue;
            // Without this the timed load would find the layout that the rehearsal left in the
            // cache.
            Layouts::instance().purgeCache();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Layouts::instance().load(file));
            // The label follows the maximum: loads of 3, 9 and 5 ms leave 9 ms and the second
            // file's name. On a tie the earlier file stays.
            if (const auto took = std::chrono::steady_clock::now() - start; took > slowest) {
                slowest = took;
                state.SetLabel(file);
            }
            drainPool();
        }
        // Reports the slowest load alone, not the sum of the pass, which is why the benchmark uses
        // manual time.
        state.SetIterationTime(slowest.count());
    }
}
BENCHMARK(OpenSlowestLayout)
    ->Name("OpenScreen/SlowestLayout")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
