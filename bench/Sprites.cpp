/*
 * Times one frame of 5,000 translucent sprites bouncing about an offscreen window, drawn once
 * through the scene graph and Renderer and once through SDL's own renderer. Both take their
 * sprites from makeMovers and their sheet from makeSheet, so the work to compare is the same. Each
 * benchmark runs a few uncounted frames first, and ends every frame with glFinish so that the
 * drawing itself falls inside the measured time. The scene graph run must also get through its
 * measured frames without allocating memory.
 */
#include "Render/Renderer.h"
#include "Render/Sprite.h"
#include "Scene/Stage.h"
#include "bench/Allocations.h"
#include "hosts/desktop/GlWindow.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>

using namespace engine;

namespace {

constexpr int kSprites = 5000;
constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr int kSide = 16;
constexpr int kFrames = 8;
constexpr int kWarmUpFrames = 5;

/// Both renderers get the same sheet, the same sprites and the same motion.
struct Mover {
    // The corner of the sprite, not its centre, hence the limits in move: x stays within 0 to 1120
    // and y within 0 to 624, give or take one step.
    Vec2 position;
    Vec2 velocity;
    int frame;

    void move() {
        // The turn comes after the step, so a sprite can stand just outside for one frame: from x
        // 1119 with velocity 3 it reaches 1122, turns, and is back at 1119 with the next step.
        position += velocity;
        if (position.x < 0 || position.x > kWidth - kSide) velocity.x = -velocity.x;
        if (position.y < 0 || position.y > kHeight - kSide) velocity.y = -velocity.y;
    }
};

std::vector<Mover> makeMovers() {
    // Default-seeded, so each call gives the same movers and both benchmarks draw the same
    // picture.
    std::minstd_rand random;
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<Mover> movers;
    movers.reserve(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        // Braces evaluate their contents from left to right, which fixes the order of the four
        // random draws. Frames go round 0 to 7.
        movers.push_back(
            {{between(0, kWidth - kSide), between(0, kHeight - kSide)}, {between(-3, 3), between(-3, 3)}, i % kFrames});
    }
    return movers;
}

Image makeSheet() {
    // The alpha of 200 makes every sprite need blending.
    return {kSide * kFrames, kSide, {160, 90, 30, 200}};
}

// The scene graph's counterpart of one turn of the loop in SdlRenderer. The frame picks a square
// of the sheet: frame 3 starts at x 48.
class MovingSprite : public Sprite {
public:
    MovingSprite(Texture* sheet, Mover mover)
        : Sprite(Picture(sheet, Rect(static_cast<float>(mover.frame * kSide), 0, kSide, kSide))), m_mover(mover) {
        // With the anchor at zero the position means the corner, as it does for the SDL target
        // rectangles.
        setAnchor({});
        scheduleUpdate();
    }

    // The elapsed time is ignored: a sprite moves by one velocity a call, so the motion is the
    // same however long the frames take.
    void update(float) override {
        m_mover.move();
        setPosition(m_mover.position);
    }

private:
    Mover m_mover;
};

void Engine(benchmark::State& state) {
    const auto window = GlWindow::open(GlWindow::Kind::Offscreen, kWidth, kHeight);
    if (!window) return state.SkipWithError(SDL_GetError());
    Stage& stage = Stage::instance();
    Renderer renderer;
    Texture* sheet = make<Texture>(makeSheet());
    for (const Mover& mover : makeMovers()) stage.root().addChild(make<MovingSprite>(sheet, mover));

    size_t allocations = 0;
    const auto frame = [&] {
        const size_t before = allocationCount();
        stage.step();
        renderer.render(stage);
        glFinish();
        allocations += allocationCount() - before;
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    // What the warm-up frames allocated does not count; from here on a single allocation fails the
    // run.
    allocations = 0;
    for ([[maybe_unused]] auto _ : state) frame();

    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("a frame that creates nothing allocated memory");
    Stage::shutDown();
}

void SdlRenderer(benchmark::State& state) {
    const auto window = GlWindow::open(GlWindow::Kind::Offscreen, kWidth, kHeight);
    // Hints come first: SDL reads them when it creates the renderer and, for the scale quality,
    // the texture.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without a window the renderer is null too, so one check covers both failures.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window->handle(), -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return state.SkipWithError(SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // The driver hint is only a wish, so the label tells which driver SDL really chose.
    state.SetLabel(info.name);

    const Image image = makeSheet();
    SDL_Texture* sheet =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    // The pitch is in bytes, at four bytes a pixel.
    SDL_UpdateTexture(sheet, nullptr, image.row(0), image.width() * 4);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    std::vector<Mover> movers = makeMovers();

    const auto frame = [&] {
        SDL_RenderClear(renderer);
        for (Mover& mover : movers) {
            mover.move();
            const SDL_Rect source{mover.frame * kSide, 0, kSide, kSide};
            const SDL_FRect target{mover.position.x, mover.position.y, kSide, kSide};
            SDL_RenderCopyF(renderer, sheet, &source, &target);
        }
        // With batching on, SDL only queues the copies. The flush hands them to GL; without it
        // glFinish would not wait for this frame's sprites.
        SDL_RenderFlush(renderer);
        glFinish();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    for ([[maybe_unused]] auto _ : state) frame();
    // This frees the sheet as well. The window was declared first and so outlives the renderer.
    SDL_DestroyRenderer(renderer);
}

// The driver works on threads of its own, so only real time tells.
BENCHMARK(Engine)->Name("Sprites/Engine")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(SdlRenderer)
    ->Name("Sprites/SdlRenderer")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
