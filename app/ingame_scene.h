#pragma once
// The match scenes: "InGame" (quick match and tournament) and "FunGame" (hit and score).
// They build every object, name, tag, volume and camera the match looks up; the match's
// components attach to them.
//
// The scene viewer shows a built scene without the match: from a named camera (or a
// broadcast view's pose mark), on a chosen ground, with the player's batsman frozen in a
// clip's pose.
#include <string>

namespace engine {
class World;
}

namespace app {

struct SceneOptions {
    int ground = -1;      // 0-2; -1: the ground of the match being set up
    std::string view;     // a camera's or a pose mark's object name; empty: the match's own
    std::string poseClip; // "AnimationClips/<poseClip>" on the batsman; empty: none
    float poseTime = 0.0f;
    // Set by the builder when the view or pose asked for does not exist.
    std::string problem;
};

// Read by the builders when they run; the command line fills it before the first load.
SceneOptions& sceneOptions();

void buildInGameScene(engine::World& world);
void buildFunGameScene(engine::World& world);

} // namespace app
