#include "platform/app/standard_systems.h"

#include "platform/animation/animation_system.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"

namespace engine {

void installStandardSystems(Engine& engine) {
    engine.addSystem<PhysicsWorld>(engine);
    // Animation before audio and render: a pose sampled this frame is the one drawn.
    engine.addSystem<AnimationSystem>(engine);
    engine.addSystem<AudioSystem>(engine);
    engine.addSystem<Renderer>(engine);
}

} // namespace engine
