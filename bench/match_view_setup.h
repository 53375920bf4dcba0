#pragma once
// What the match benchmarks share: the headless 960 x 640 engine they measure with, and
// the match scene loaded in one broadcast view on a ground.
#include "app/ingame_scene.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/scene/world.h"

#include <array>
#include <filesystem>

namespace bench_support {

inline engine::EngineConfig benchConfig(const std::filesystem::path& dataDir = {}) {
    engine::EngineConfig config;
    config.headless = true;
    config.fast = true;
    config.width = 960;
    config.height = 640;
    config.assetRoot = BOUNDARY_BENCH_ASSETS;
    config.dataDir = dataDir;
    return config;
}

inline constexpr std::array<const char*, 3> kViews = {"FrontViewPose", "BowlerViewPose",
                                                      "PitchCameraPose"};

// The standard systems, then the match scene shown from `view` on `ground`.
inline void loadMatchView(engine::Engine& e, const char* view, int ground) {
    engine::installStandardSystems(e);
    app::sceneOptions() = {};
    app::sceneOptions().view = view;
    app::sceneOptions().ground = ground;
    e.world.registerScene("InGame", app::buildInGameScene);
    e.world.loadSceneNow("InGame");
}

} // namespace bench_support
