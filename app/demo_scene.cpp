#include "app/demo_scene.h"

#include "platform/app/engine.h"
#include "platform/scene/world.h"

namespace app {
namespace {

class DemoScreen : public engine::Component {
public:
    void start() override { engine().stateLog.publish("presses", presses_); }
    void onGUI() override {}

private:
    int presses_ = 0;
};

} // namespace

void buildDemoScene(engine::World& world) {
    engine::GameObject& screen = world.createObject("DemoScreen");
    screen.addComponent<DemoScreen>();
    world.engine().stateLog.publish("scene", "demo");
}

} // namespace app
