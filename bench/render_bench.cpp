// One 960x640 frame of the 3D demo ground on the software GL: the whole frame (game loop,
// animation, shadow map, both cameras, GL finished) and the renderer's own CPU time, p50
// and p99, with the frame's draw calls and triangles.
// BOUNDARY_BENCH_SCREENSHOT=file.png keeps a picture of the measured scene.
#include "app/demo3d_scene.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(i, values.size() - 1)];
}

void BM_DemoGroundFrame(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    config.fast = true;
    config.width = 960;
    config.height = 640;
    config.assetRoot = BOUNDARY_BENCH_ASSETS;
    engine::Engine e(config);
    if (!e.hasWindow()) {
        state.SkipWithError("no GL window");
        return;
    }
    engine::installStandardSystems(e);
    auto* renderer = e.system<engine::Renderer>();
    if (!renderer || !renderer->ready()) {
        state.SkipWithError("the renderer's shaders did not build");
        return;
    }
    e.world.registerScene("demo3d", app::buildDemo3dScene);
    e.world.loadSceneNow("demo3d");
    if (const char* shot = std::getenv("BOUNDARY_BENCH_SCREENSHOT")) e.requestScreenshot(shot);
    for (int i = 0; i < 5; ++i)
        e.frame(); // uploads, first shader runs
    glFinish();

    std::vector<double> frameMs, renderMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        e.frame();
        glFinish();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        renderMs.push_back(renderer->stats().cpuMs);
    }
    const engine::RenderStats& s = renderer->stats();
    state.counters["frame_ms_p50"] = percentile(frameMs, 0.5);
    state.counters["frame_ms_p99"] = percentile(frameMs, 0.99);
    state.counters["render_cpu_ms_p50"] = percentile(renderMs, 0.5);
    state.counters["render_cpu_ms_p99"] = percentile(renderMs, 0.99);
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["shadow_draw_calls"] = s.shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
}
BENCHMARK(BM_DemoGroundFrame)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
