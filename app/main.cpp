// Boundary T20: command line, engine start-up, the first scene, the loop.
#include "app/ingame_scene.h"
#include "app/scenes.h"
#include "autoplay/autoplay_driver.h"
#include "platform/app/command_line.h"
#include "platform/app/command_line_paths.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/core/log.h"
#include "platform/input/input_script.h"
#include "platform/input/synthetic_input.h"

#include <cstdio>
#include <string>
#include <vector>

// Returns 2 when a request can't be met, 1 when there is no window, and otherwise what the loop
// returns. Arguments, paths, script and autoplay plan are checked before the engine is made, so a
// mistake in them ends the run before start-up.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = engine::parseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "boundary: %s\n", error.c_str());
        return 2;
    }
    if (cl->help) {
        std::fputs(engine::commandLineHelp(), stdout);
        return 0;
    }
    if (const std::string problem = engine::problemWithPaths(*cl); !problem.empty()) {
        std::fprintf(stderr, "boundary: %s\n", problem.c_str());
        return 2;
    }

    // Loaded ahead of the engine that will use it, so it is held here and handed over once the
    // engine exists; it stays null when no script was asked for.
    std::unique_ptr<engine::InputScript> script;
    if (!cl->script.empty()) {
        auto loaded = engine::InputScript::load(cl->script, error);
        if (!loaded) {
            std::fprintf(stderr, "boundary: %s\n", error.c_str());
            return 2;
        }
        script = std::make_unique<engine::InputScript>(std::move(*loaded));
    }

    std::optional<autoplay::Plan> autoplayPlan;
    if (!cl->autoplay.empty()) {
        autoplayPlan = autoplay::parsePlan(cl->autoplay, error);
        if (!autoplayPlan) {
            std::fprintf(stderr, "boundary: %s\n", error.c_str());
            return 2;
        }
    }

    engine::EngineConfig config;
    config.headless = cl->headless;
    config.fast = cl->fast;
    // Takes effect only in a headless run that did not ask for every frame to be drawn; with a
    // window it is false whatever drawAll says.
    config.drawOnlyPictures = cl->headless && !cl->drawAll;
    config.width = cl->width;
    config.height = cl->height;
    config.assetRoot = cl->assetDir;
    config.dataDir = cl->dataDir;
    // Without a seed on the command line the config keeps its default. The autoplay driver is
    // later given this same value, so both follow one seed.
    if (cl->seed) config.seed = *cl->seed;

    engine::Engine engine(config);
    if (!engine.hasWindow()) return 1; // the reason is already logged
    engine::installStandardSystems(engine);
    // Scenes must be registered before the name is looked up below; registering also supplies the
    // scene used when none was named.
    const std::string defaultScene = app::registerScenes(engine);
    const std::string scene = cl->scene.empty() ? defaultScene : cl->scene;
    if (!engine.world.hasScene(scene)) {
        std::fprintf(stderr, "boundary: no scene named \"%s\"\n", scene.c_str());
        return 2;
    }
    // The ground counts by being given, not by its value, so ground 0 still makes this a viewer
    // run.
    const bool viewer = !cl->view.empty() || cl->ground || !cl->pose.empty();
    if (viewer && scene != "InGame" && scene != "FunGame") {
        std::fprintf(stderr,
                     "boundary: --view, --ground and --pose need --scene InGame or FunGame\n");
        return 2;
    }
    // A reference to the options the scene builders read, so it must be filled before the scene
    // loads. With no ground given, -1 leaves the choice to the match.
    app::SceneOptions& options = app::sceneOptions();
    options.view = cl->view;
    options.ground = cl->ground.value_or(-1);
    options.poseClip = cl->pose;
    options.poseTime = cl->poseAt.value_or(0.0f);
    if (!cl->stateLog.empty() && !engine.setStateLogFile(cl->stateLog))
        return 2; // the reason is already logged
    if (script) engine.setInputScript(std::move(script));
    if (autoplayPlan)
        engine.addInputSource(
            std::make_unique<autoplay::AutoplayDriver>(*autoplayPlan, config.seed));
    if (!cl->screenshot.empty()) engine.setExitScreenshot(cl->screenshot);

    engine.prefs(); // a damaged settings file is moved aside before the first screen
    engine.world.loadSceneNow(scene);
    // The builder leaves its complaint in the shared options while the scene loads, so an unknown
    // view or clip is caught here, before the loop starts.
    if (!options.problem.empty()) {
        std::fprintf(stderr, "boundary: %s\n", options.problem.c_str());
        return 2;
    }
    return engine.run(cl->frames);
}
