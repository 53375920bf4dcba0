// What a player waits for in a match, headless on the software GL at 960 x 640:
//  - from the main menu to the first match frame on screen (the scene build, first uses
//    of its textures, meshes and shaders), and the worst frame in the 4 s after it;
//  - a match frame of each broadcast view: the median and the 99th percentile of the
//    frame's wall time with GL finished, its draw calls and triangles; once for the views
//    alone (the scene viewer) and once through the first 40 s of a bowl-only match the
//    player bowls by script (the fly-over, the pitch view, the deliveries, the HUD and the
//    field map over them).
#include "app/ingame_scene.h"
#include "app/scenes.h"
#include "bench/match_view_setup.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/images.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/input/input_script.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "presentation/my_sound.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path scratchDataDir() {
    return fs::temp_directory_path() / ("boundary_match_bench_" + std::to_string(getpid()));
}

engine::EngineConfig benchConfig() {
    return bench_support::benchConfig(scratchDataDir());
}

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// One frame with GL finished, in milliseconds.
double timedFrame(engine::Engine& e) {
    const auto begin = Clock::now();
    e.frame();
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

double percentile(std::vector<double> samples, double p) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(at, samples.size() - 1)];
}

void BM_MainMenuToFirstMatchFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::Engine e(benchConfig());
        if (!e.hasWindow()) {
            state.SkipWithError("no GL window");
            return;
        }
        engine::installStandardSystems(e);
        e.world.loadSceneNow(app::registerScenes(e));
        e.prefs();
        for (int i = 0; i < 30; ++i)
            e.frame(); // the menu is up and settled
        glFinish();
        const auto begin = Clock::now();
        e.world.loadSceneNow("InGame");
        e.frame();
        glFinish();
        const double firstMs =
            std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        double worst = 0.0;
        for (int i = 0; i < 240; ++i)
            worst = std::max(worst, timedFrame(e));
        state.SetIterationTime(firstMs / 1000.0);
        state.counters["first_match_frame_ms"] = firstMs;
        state.counters["worst_later_frame_ms"] = worst;
    }
    fs::remove_all(scratchDataDir());
}
BENCHMARK(BM_MainMenuToFirstMatchFrame)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

using bench_support::kViews;

// Arg: the view (front, bowler, back), on the first ground.
void BM_MatchFramePercentiles(benchmark::State& state) {
    engine::Engine e(benchConfig());
    if (!e.hasWindow()) {
        state.SkipWithError("no GL window");
        return;
    }
    bench_support::loadMatchView(e, kViews[state.range(0)], 0);
    auto* renderer = e.system<engine::Renderer>();
    for (int i = 0; i < 10; ++i)
        e.frame(); // uploads, shadow map, crowd buffers
    glFinish();
    std::vector<double> samples;
    // CPU time beside wall time: on a busy machine wall time waits for other programs,
    // while the game thread's own time (the software GL's vertex work and triangle set-up
    // run on it) and all threads' time (the raster threads too) do not.
    const double mainBegin = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double allBegin = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        const double ms = timedFrame(e);
        samples.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    const double frames = static_cast<double>(std::max<std::size_t>(1, samples.size()));
    state.counters["cpu_game_thread_ms"] = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - mainBegin) / frames;
    state.counters["cpu_all_threads_ms"] = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - allBegin) / frames;
    state.counters["p50_ms"] = percentile(samples, 0.50);
    state.counters["p99_ms"] = percentile(samples, 0.99);
    state.counters["draw_calls"] = renderer->stats().drawCalls;
    state.counters["shadow_calls"] = renderer->stats().shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(renderer->stats().triangles);
    state.SetLabel(kViews[state.range(0)]);
    app::sceneOptions() = {};
    fs::remove_all(scratchDataDir());
}
BENCHMARK(BM_MatchFramePercentiles)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// The input of a bowl-only quick match the player bowls: the set-up, then a tap on next
// alternating with a drag of the pitching cursor (as the flow tests bowl).
std::string bowlingScript(double until) {
    std::string text = "f20 tap 730 217\nf40 tap 588 529\nf60 tap 930 610\n";
    char line[96];
    for (double t = 2.5; t < until; t += 0.8) {
        std::snprintf(line, sizeof line,
                      "%.2f tap 930 610\n%.2f down 480 470\n%.2f move 470 455\n%.2f up 470 455\n",
                      t, t + 0.30, t + 0.38, t + 0.46);
        text += line;
    }
    return text;
}

struct ViewFrames {
    std::vector<double> ms;
    int drawCalls = 0;
    int drawCalls3d = 0, drawCallsGui = 0, shadowCalls = 0; // in that frame
    double drawCallsAt = 0.0;                               // seconds into the run
    std::int64_t triangles = 0;
};

void BM_ScriptedMatchFrames(benchmark::State& state) {
    ViewFrames match;
    for (auto _ : state) {
        engine::Engine e(benchConfig());
        if (!e.hasWindow()) {
            state.SkipWithError("no GL window");
            return;
        }
        engine::installStandardSystems(e);
        auto* renderer = e.system<engine::Renderer>();
        std::string error;
        auto script = engine::InputScript::parse(bowlingScript(40.0), error);
        if (!script) {
            state.SkipWithError(error.c_str());
            return;
        }
        e.setInputScript(std::make_unique<engine::InputScript>(std::move(*script)));
        e.world.loadSceneNow(app::registerScenes(e));
        e.prefs();
        double total = 0.0;
        while (e.time.realtimeSinceStartup < 40.0) {
            const double ms = timedFrame(e);
            total += ms;
            if (e.world.sceneName() != "InGame" || renderer->stats().cameras == 0) continue;
            ViewFrames& v = match;
            v.ms.push_back(ms);
            const int calls = renderer->stats().drawCalls + e.gui().lastDrawCalls();
            if (calls > v.drawCalls) {
                v.drawCalls = calls;
                v.drawCalls3d = renderer->stats().drawCalls;
                v.drawCallsGui = e.gui().lastDrawCalls();
                v.shadowCalls = renderer->stats().shadowDrawCalls;
                v.drawCallsAt = e.time.realtimeSinceStartup;
            }
            v.triangles = std::max(v.triangles, renderer->stats().triangles);
        }
        state.SetIterationTime(total / 1000.0);
    }
    state.counters["frames"] = static_cast<double>(match.ms.size());
    state.counters["p50_ms"] = percentile(match.ms, 0.50);
    state.counters["p99_ms"] = percentile(match.ms, 0.99);
    state.counters["draw_calls"] = match.drawCalls; // the most in a frame, 3D and GUI
    state.counters["draw_calls_3d"] = match.drawCalls3d;
    state.counters["draw_calls_shadow"] = match.shadowCalls;
    state.counters["draw_calls_gui"] = match.drawCallsGui;
    state.counters["draw_calls_at_s"] = match.drawCallsAt;
    state.counters["triangles"] = static_cast<double>(match.triangles);
    fs::remove_all(scratchDataDir());
}
BENCHMARK(BM_ScriptedMatchFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
