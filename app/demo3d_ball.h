#pragma once
namespace engine {
class World;
}

namespace app {

// Physics for the 3D demo: the "Ball" becomes a rigid body thrown down the pitch at
// 120 units/s toward the batsman's end; it bounces on the ground and flies through a
// thin trigger on the "Gate". The ball publishes to the state log "gate" ("entered" /
// "exited") and the counts "gate enters", "gate exits" and "bounces". Installs the
// physics world if the engine has none; adds a ground slab ("Ground Collider") when
// nothing tagged "Ground" is solid. Does nothing when the scene has no "Ball" or the
// ball already has a body, so calling it twice is harmless.
void attachDemo3dPhysics(engine::World& world);

} // namespace app
