#pragma once
// The match's invisible geometry: the trigger volumes the ball, batsmen and fielders
// recognise by tag (creases, wide lines, the rope, the dead zones, the keeper's take
// zones and the throw sides), the run positions, the stance points and the walks on and
// off. The fun mode adds its run rings, the net behind the bowler and the zone behind
// the keeper.
namespace engine {
class World;
}

namespace content::ingame {

// `ropeRadius`: where the ground being played has its rope, so the boundary volumes sit
// on the rope the player sees.
void buildMatchField(engine::World& world, float ropeRadius);
void buildFunModeField(engine::World& world);

} // namespace content::ingame
