#include "Controller/SoundMgr.h"
#include "Core/Random.h"
#include "Data/ParserManager.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Platform/Entry.h"
#include "Render/Picture.h"
#include "Render/Renderer.h"
#include "Render/Sprite.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "View/Battle/FightSceneView.h"
#include "hosts/desktop/GlWindow.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

constexpr uint32_t kOwnHeroes[] = {238000, 230000, 205000, 225000, 206000};
constexpr uint32_t kEnemyHeroes[] = {212000, 203000, 202000, 204000, 201000};

Hero* Champion(uint32_t id) {
    auto* hero = make<Hero>();
    hero->Create(id, 40);
    hero->SetQuality(7);  // opens every skill
    return hero;
}

// Five against five on automatic, on the real battle screen. A fight that is decided is replaced by a new one, untimed.
class Duel {
public:
    explicit Duel(float speed) : m_speed(speed) {
        Files::instance().setContentDirectory(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                              "../content");
        ParserManager::singleton()->Init();
        SpriteSheets::instance().load("Head.plist");
        SoundMgr::singleton()->setIsPlayEffect(false);
        Random::shared().seed(1);
        Begin();
    }

    ~Duel() {
        End();
        Stage::shutDown();
    }

    void KeepGoing(benchmark::State& state) {
        if (Scene::singleton()->CalWinCampType() == eCampType::None && m_screen->getRestTime() > 1) return;
        state.PauseTiming();
        End();
        Begin();
        ++state.counters["fights"].value;
        state.ResumeTiming();
    }

    // What the view manager does in a frame.
    void Step() {
        Stage::instance().step();
        for (int i = 0; i < static_cast<int>(m_speed); ++i) m_screen->update(Stage::kFrameSeconds);
    }

private:
    void Begin() {
        Scene& scene = *Scene::singleton();
        scene.Init();
        scene.setSceneType(eSceneType::ArenaMirror);
        scene.setTimeScale(m_speed);
        scene.setAuto2Fight(true);
        ArenaManager::singleton()->ClearHeroList();
        for (uint8_t slot = 0; slot < kTeamSize; ++slot) {
            MoveObject& unit = *scene.GetFightingHeroByIndex(eCampType::Own, slot);
            unit.setMoveObjID(kOwnHeroes[slot]);
            unit.setObjCamp(eCampType::Own);
            unit.setObjIndex(slot);
            unit.Init(Champion(kOwnHeroes[slot]));
            ArenaManager::singleton()->SerializeMirrorDeffenceInfo(slot, Champion(kEnemyHeroes[slot])->GetRecord());
        }
        m_screen = Stage::instance().root().addChild(FightSceneView::CreateGameUILayer());
        m_screen->EnterScene();
        m_screen->PlaySelfCardEnterSceneAnimation(true);
        while (m_screen->getSceneState() != ECLientSceneState::Fighting) Step();
    }

    void End() {
        m_screen->ExitScene();
        std::exchange(m_screen, nullptr)->removeFromParent();
    }

    float m_speed;
    Ref<FightSceneView> m_screen;
};

// One step of 1/40 s with drawing off.
void BattleStep(benchmark::State& state) {
    Duel duel(1);
    for ([[maybe_unused]] auto _ : state) {
        duel.Step();
        duel.KeepGoing(state);
    }
    state.counters["times_real_time"] = {static_cast<double>(state.iterations()) * Stage::kFrameSeconds,
                                         benchmark::Counter::kIsRate};
}
BENCHMARK(BattleStep)->Unit(benchmark::kMicrosecond)->MinTime(2);

// A frame at double speed. Its time includes the rasterising; "submit_us" is the update and the draw calls without it,
// and "update_us" the update alone. With software GL the draw calls also pay for the driver's vertex work.
void BattleFrame(benchmark::State& state) {
    const auto window = GlWindow::open(GlWindow::Kind::Offscreen, melquin::kDesignWidth, melquin::kDesignHeight);
    if (!window) return state.SkipWithError("no GL context");
    Renderer renderer;
    Duel duel(2);
    std::chrono::duration<double, std::micro> submitting{};
    std::chrono::duration<double, std::micro> updating{};
    double draws = 0;
    double quads = 0;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        duel.Step();
        const auto stepped = std::chrono::steady_clock::now();
        renderer.render(Stage::instance());
        updating += stepped - start;
        submitting += std::chrono::steady_clock::now() - start;
        glFinish();
        draws += renderer.drawCalls();
        quads += renderer.quads();
        duel.KeepGoing(state);
    }
    state.counters["submit_us"] = {submitting.count(), benchmark::Counter::kAvgIterations};
    state.counters["update_us"] = {updating.count(), benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = {draws, benchmark::Counter::kAvgIterations};
    state.counters["quads"] = {quads, benchmark::Counter::kAvgIterations};
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);

// Steps and draws the stage once an iteration, as BattleFrame does, timing the submission apart from the
// rasterising, then closes the stage.
void MeasureStageFrames(benchmark::State& state, Renderer& renderer, Stage& stage) {
    std::chrono::duration<double, std::micro> submitting{};
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.step();
        renderer.render(stage);
        submitting += std::chrono::steady_clock::now() - start;
        glFinish();
    }
    state.counters["submit_us"] = {submitting.count(), benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["quads"] = renderer.quads();
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    Stage::shutDown();
}

// The least that a frame costs on this surface: one blended picture over the whole of it, measured as BattleFrame is.
void BlendedLayer(benchmark::State& state) {
    const auto window = GlWindow::open(GlWindow::Kind::Offscreen, melquin::kDesignWidth, melquin::kDesignHeight);
    if (!window) return state.SkipWithError("no GL context");
    Renderer renderer;
    Stage& stage = Stage::instance();
    auto* layer = make<Sprite>(make<Texture>(Image(melquin::kDesignWidth, melquin::kDesignHeight, {90, 60, 30, 160})));
    layer->setAnchor({});
    stage.root().addChild(layer);
    MeasureStageFrames(state, renderer, stage);
}
BENCHMARK(BlendedLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// As many quads as a battle frame hands to GL, each of a picture of 40 x 40 from one texture and in one draw call,
// measured as BlendedLayer is: what the driver's work for each quad costs on the calling thread, without the scene.
void SmallQuads(benchmark::State& state) {
    const auto window = GlWindow::open(GlWindow::Kind::Offscreen, melquin::kDesignWidth, melquin::kDesignHeight);
    if (!window) return state.SkipWithError("no GL context");
    Renderer renderer;
    Stage& stage = Stage::instance();
    auto* picture = make<Texture>(Image(40, 40, {200, 120, 60, 255}));
    Random random(7);
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* sprite = make<Sprite>(picture);
        sprite->setPosition({static_cast<float>(20 + random.below(uint32_t{melquin::kDesignWidth - 40})),
                             static_cast<float>(20 + random.below(uint32_t{melquin::kDesignHeight - 40}))});
        stage.root().addChild(sprite);
    }
    MeasureStageFrames(state, renderer, stage);
}
BENCHMARK(SmallQuads)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
