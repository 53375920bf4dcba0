#pragma once
namespace engine {
class World;
}

namespace app {

// A small screen that exercises window -> input -> GUI -> screenshot end to end: a
// background, a title, and a button that counts its presses ("presses" in the state log).
void buildDemoScene(engine::World& world);

} // namespace app
