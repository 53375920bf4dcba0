#include "app/main_menu_scene.h"

#include "content/stadium/stadium.h"
#include "framework/game_states.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

namespace app {
namespace {

// Every menu screen paints an opaque picture over the whole canvas, so the ground behind
// it would be drawn for nothing: on the software GL that costs several cores while the
// menu idles. The camera draws only while no screen is drawn over it.
class MenuBackdrop : public engine::Component {
  public:
    void update() override {
        if (auto* camera = gameObject().getComponent<engine::Camera>())
            camera->setEnabled(!GameStates::_currentState);
    }
};

} // namespace

void buildMainMenuScene(engine::World& world) {
    content::buildStadium(world, content::StadiumLook::britOval());
    engine::Camera& camera = content::addMenuCamera(world);
    camera.gameObject().addComponent<engine::AudioSource>();
    camera.gameObject().addComponent<MenuBackdrop>();

    engine::GameObject& manager = world.createObject("GameManager");
    manager.addComponent<engine::AudioSource>();
    manager.addComponent<GameManager>();
}

} // namespace app
