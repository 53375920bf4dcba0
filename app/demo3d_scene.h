#pragma once
namespace engine {
class World;
}

namespace app {

// A sunny stadium: striped outfield, a marked pitch with two sets of stumps, a ball in
// flight, a gate over the pitch, stands with a crowd behind the boundary rope, floodlights
// and two cameras (the broadcast view from behind the bowler, a top view in the corner).
// Hooks for the other systems, by object name: "Ball", "Gate", "Figure" (an empty anchor
// on the batting crease), "Main Camera", "Field Camera".
void buildDemo3dScene(engine::World& world);

} // namespace app
