#pragma once
namespace engine {
class World;
}

namespace app {

// The main-menu scene ("MainMenu"): the ground "BRIT OVAL" with the circling "Main Camera"
// (its audio source plays the menu music) and the "GameManager" object (its audio source
// plays the button clicks). The game manager keeps its object across scene loads; the
// copy each reload builds destroys itself.
void buildMainMenuScene(engine::World& world);

} // namespace app
