#pragma once
// The engine systems every game run uses, added in the order they take their turns:
// physics (fixed steps), animation, audio, then the 3D renderer. Call once, right after
// the Engine is built and before any scene loads.
namespace engine {

class Engine;

void installStandardSystems(Engine& engine);

} // namespace engine
