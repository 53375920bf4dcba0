#include "app/scenes.h"

#include "app/demo_scene.h"
#include "platform/app/engine.h"

namespace app {

const char* registerScenes(engine::Engine& engine) {
    engine.world.registerScene("demo", buildDemoScene);
    return "demo";
}

} // namespace app
