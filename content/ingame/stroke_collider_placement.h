#pragma once
// The stroke colliders on a batsman rig: one switched-off trigger box per stroke, a child
// of the rig's root so it turns and mirrors with him.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::ingame {

void placeStrokeColliders(engine::World& world, engine::GameObject& batsmanRoot);

} // namespace content::ingame
