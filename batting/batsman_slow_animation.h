#pragma once
// The replay of a lofted stroke: a second striker figure ("Batsman_SlowMotion") plays the
// stroke in real time while game time stands still, the struck ball held at the bat, then
// hides and lets the match run on. The ball calls it up after a lofted hit (one in five),
// with the time scale at 0; it plays by hand, on real time, at 1.99 times its clip's pace.
// Whatever ends it (its clip, the object going away), game time is given back.
#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Animation;
class MeshRenderer;
class Transform;
} // namespace engine

class Batsman_Slow_Animation : public engine::Component {
  public:
    static constexpr const char* kClipName = "Batsman_SlowMotion";
    static constexpr float kReplayPace = 1.99f; // clip seconds per real second

    // The replay in the scene, shown or hidden; none outside a match.
    static Batsman_Slow_Animation* batsManSlow();
    // The replay is on screen: the match hides its run and pause controls.
    static bool is_BatsmanSlow_Animation_Playing;

    engine::Animation* animation1 = nullptr;
    engine::AnimationClipPtr animation_Clip; // "AnimationClips/Batsman_SlowMotion"
    int i = 0;                               // replays shown in this match

    // Shows the replay figure where the striker stands and starts it. The caller has
    // stopped game time.
    void play();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Once a rendered frame: the replay's progress in real time, and the ball at the bat.
    void update() override;

  private:
    void begin();
    void finish();
    void holdBallAtBat();
    void showStriker(bool shown);
    float progress_ = 0.0f;
    double lastRealTime_ = 0.0;
    bool playing_ = false;
    // The live striker's renderers the replay hid, with their ids.
    std::vector<std::pair<engine::MeshRenderer*, std::uint64_t>> hidden_;
};
