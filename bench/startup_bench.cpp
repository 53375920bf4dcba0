// The game's start as a player meets it, headless on the software GL: wall time from
// nothing to the first presented main-menu frame (engine, window, systems, the main-menu
// scene with its ground, the game manager's start-up and the first GUI passes), the peak
// resident memory once the menu is up, and the CPU the menu takes while idling 5 s under
// the 60 fps frame cap (the game thread alone, and every thread of the process).
#include "app/scenes.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/images.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "presentation/my_sound.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path scratchDataDir() {
    return fs::temp_directory_path() / ("boundary_startup_bench_" + std::to_string(getpid()));
}

// `likeAWindow`: keep an unchanged picture on screen as a real window does (headless runs
// redraw every frame by default so tests can read any frame back).
std::unique_ptr<engine::Engine> startGame(bool fast, bool likeAWindow = false) {
    engine::EngineConfig config;
    config.headless = true;
    config.fast = fast;
    config.keepUnchangedFrames = likeAWindow;
    config.assetRoot = BOUNDARY_BENCH_ASSETS;
    config.dataDir = scratchDataDir();
    auto e = std::make_unique<engine::Engine>(config);
    if (!e->hasWindow()) return nullptr;
    engine::installStandardSystems(*e);
    const char* scene = app::registerScenes(*e);
    e->prefs();
    e->world.loadSceneNow(scene);
    return e;
}

double peakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_ColdStartToFirstMainMenuFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto begin = Clock::now();
        auto e = startGame(true);
        if (!e) {
            state.SkipWithError("no GL window");
            return;
        }
        e->frame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        state.SetIterationTime(ms / 1000.0);
        state.counters["first_frame_ms"] = ms;
        state.counters["state_is_main_menu"] = GameStates::currentState == GAME_STATE::MAIN_MENU;
        e.reset();
    }
    state.counters["peak_rss_MB"] = peakResidentMB();
    fs::remove_all(scratchDataDir());
}
BENCHMARK(BM_ColdStartToFirstMainMenuFrame)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_MainMenuIdleFiveSeconds(benchmark::State& state) {
    for (auto _ : state) {
        auto e = startGame(false, true);
        if (!e) {
            state.SkipWithError("no GL window");
            return;
        }
        e->run(30); // settle: the first frames load textures and build the crowd
        const double process0 = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double loop0 = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto wall0 = Clock::now();
        e->run(e->time.frameCount + 300); // 5 s at the frame cap
        const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
        const double process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - process0;
        const double loop = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - loop0;
        state.SetIterationTime(wall);
        // The whole process includes the software GL's rasteriser threads, which a phone's
        // GPU does in hardware; the game loop's own thread is the figure a port keeps.
        state.counters["idle_cpu_percent_all_threads"] = 100.0 * process / wall;
        state.counters["idle_cpu_percent_game_thread"] = 100.0 * loop / wall;
        state.counters["wall_s"] = wall;
        state.counters["peak_rss_MB"] = peakResidentMB();
        e.reset();
    }
    fs::remove_all(scratchDataDir());
}
BENCHMARK(BM_MainMenuIdleFiveSeconds)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
