/*
 * Ties each scene name to the function that builds it, and hands back the name to start with when
 * the command line gives none.
 */
#include "app/scenes.h"

#include "app/demo3d_scene.h"
#include "app/demo_scene.h"
#include "app/ingame_scene.h"
#include "app/main_menu_scene.h"
#include "platform/app/engine.h"

namespace app {

const char* registerScenes(engine::Engine& engine) {
    engine.world.registerScene("MainMenu", buildMainMenuScene);
    engine.world.registerScene("InGame", buildInGameScene);
    engine.world.registerScene("FunGame", buildFunGameScene);
    engine.world.registerScene("demo", buildDemoScene);
    engine.world.registerScene("demo3d", buildDemo3dScene);
    return "MainMenu";
}

} // namespace app
