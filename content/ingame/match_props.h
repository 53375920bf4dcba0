#pragma once
// The match's props: the ground and pitch colliders, the ball with its shadow, timing
// marker and trail, the seven timing markers, the pitching cursor with its marker sheet
// and the five length markers, the striker's stumps (a prefab the match copies before
// every delivery), the stroke-direction arrow, the joystick anchor, the fire-ball's aim
// and the firework effects.
namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::ingame {

// "Prefabs/Stumps_Batsman": the striker's three stumps and two bails, an object named
// "Stumps_Batsman(Clone)" whose collider is tagged "Stumps". The scene registers the
// prefab (with the wicket's behaviour) over buildStrikerStumps before buildMatchProps,
// which places the first copy.
inline constexpr const char* kStumpsPrefab = "Prefabs/Stumps_Batsman";
engine::GameObject& buildStrikerStumps(engine::World& world);

void buildMatchProps(engine::World& world);

} // namespace content::ingame
