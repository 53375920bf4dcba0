#pragma once
namespace engine {
class World;
}

namespace app {

// The 3D demo: the sunny ground (content/stadium) with fielders, a waving stick-figure
// batsman on the batting crease playing "AnimationClips/Demo_Wave", a ball leaving the
// bowler's hand, a gate over the pitch, the broadcast camera from behind the bowler and
// a top view of the field in the corner. Objects other systems hook onto, by name:
// "Ball", "Gate", "Figure" (the batsman's root; its Animation plays the clip),
// "Main Camera", "Field Camera".
void buildDemo3dScene(engine::World& world);

} // namespace app
