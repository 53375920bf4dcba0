#pragma once
namespace engine {
class World;
}

namespace app {

// The 3D demo: the sunny ground (content/stadium) with fielders, a waving stick-figure
// batsman on the batting crease playing "AnimationClips/Demo_Wave", a ball thrown from
// the bowler's hand at 120 units/s that bounces on the pitch and flies through a thin
// trigger on the gate (app/demo3d_ball), the broadcast camera from behind the bowler and
// a top view of the field in the top-right corner. Objects by name: "Ball", "Gate",
// "Figure" (the batsman's root; its Animation plays the clip), "Main Camera",
// "Field Camera".
void buildDemo3dScene(engine::World& world);

} // namespace app
