// The match scene: how long building it takes (the menu -> match load, budget 300 ms), and
// a frame of each broadcast view at 960x640 on the software GL: wall time per frame with
// GL finished, the renderer's own CPU time, draw calls (budget 100) and triangles.
#include "app/ingame_scene.h"
#include "bench/match_view_setup.h"
#include "content/ingame/ingame_values.h"
#include "content/stadium/stadium.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using bench_support::benchConfig;
using bench_support::kViews;

void BM_InGameSceneBuild(benchmark::State& state) {
    engine::Engine e(benchConfig());
    engine::installStandardSystems(e);
    app::sceneOptions() = {};
    app::sceneOptions().ground = static_cast<int>(state.range(0));
    e.world.registerScene("InGame", app::buildInGameScene);
    e.world.loadSceneNow("InGame"); // textures and clips into the cache, as the menu has them
    for (auto _ : state)
        e.world.loadSceneNow("InGame");
    state.counters["objects"] = static_cast<double>(e.world.objectCount());
}
BENCHMARK(BM_InGameSceneBuild)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Arg 0: the view (front, bowler, back); arg 1: the ground.
void BM_InGameViewFrame(benchmark::State& state) {
    engine::Engine e(benchConfig());
    if (!e.hasWindow()) {
        state.SkipWithError("no GL window");
        return;
    }
    bench_support::loadMatchView(e, kViews[state.range(0)], static_cast<int>(state.range(1)));
    auto* renderer = e.system<engine::Renderer>();
    for (int i = 0; i < 5; ++i)
        e.frame(); // uploads, shadow map, crowd buffers
    glFinish();
    double renderCpu = 0.0;
    for (auto _ : state) {
        e.frame();
        glFinish();
        renderCpu += renderer->stats().cpuMs;
    }
    state.counters["draw_calls"] = renderer->stats().drawCalls;
    state.counters["shadow_calls"] = renderer->stats().shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(renderer->stats().triangles);
    state.counters["render_cpu_ms"] = renderCpu / static_cast<double>(state.iterations());
    state.SetLabel(kViews[state.range(0)]);
    app::sceneOptions() = {};
}
BENCHMARK(BM_InGameViewFrame)->ArgsProduct({{0, 1, 2}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// The same front view of the ground alone, no players or match pieces: the share of the
// figures above that the stadium itself takes.
void BM_GroundOnlyFrontView(benchmark::State& state) {
    engine::Engine e(benchConfig());
    if (!e.hasWindow()) {
        state.SkipWithError("no GL window");
        return;
    }
    engine::installStandardSystems(e);
    auto* renderer = e.system<engine::Renderer>();
    e.world.registerScene("ground", [&](engine::World& world) {
        content::StadiumLook look =
            content::StadiumLook::forGround(static_cast<int>(state.range(0)));
        look.stumps = false;
        content::buildStadium(world, look);
        engine::GameObject& eye = world.createObject("Main Camera");
        eye.tag = "MainCamera";
        eye.transform().setLocalPosition(content::ingame::kFrontView.position);
        eye.transform().setLocalEulerAngles(content::ingame::kFrontView.euler);
        auto& camera = eye.addComponent<engine::Camera>();
        camera.fieldOfView = content::ingame::kFrontView.fieldOfView;
        camera.nearClip = 0.5f;
        camera.farClip = 2500.0f;
    });
    e.world.loadSceneNow("ground");
    for (int i = 0; i < 5; ++i)
        e.frame();
    glFinish();
    for (auto _ : state) {
        e.frame();
        glFinish();
    }
    state.counters["draw_calls"] = renderer->stats().drawCalls;
    state.counters["shadow_calls"] = renderer->stats().shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(renderer->stats().triangles);
}
BENCHMARK(BM_GroundOnlyFrontView)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
