#pragma once
// The striker's wicket. The match makes a fresh copy of the stumps before every
// delivery; this component on it plays the broken-wicket clip when the ball (bowled) or
// the keeper (a stumping) breaks it.
#include "framework/shared_instance.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

#include <cstdint>
#include <vector>

// The clips by the way the wicket is broken; the values index animationClips.
enum class STUMPS_ANIMATION : std::int32_t {
    FAST_BALL_1 = 0,
    FAST_BALL_2 = 1,
    SPIN_BALL_1 = 2,
    SPIN_BALL_2 = 3,
    STUMPING_LEFT_1 = 4,
    STUMPING_LEFT_2 = 5,
    STUMPING_LEFT_3 = 6,
    STUMPING_RIGHT_1 = 7,
    STUMPING_RIGHT_2 = 8,
    STUMPING_RIGHT_3 = 9,
    NORMAL = 10,
};
inline constexpr int kStumpsAnimationCount = 11;

class Stumps : public engine::Component {
  public:
    static Stumps* SharedInstance() { return SharedInstanceCache<Stumps>::get(); }

    // Indexed by STUMPS_ANIMATION; loaded on wake from "AnimationClips/Stumps_...".
    std::vector<engine::AnimationClipPtr> animationClips;
    bool isStumpHit = false;

    // Cross-fades the stumps to that clip and marks the wicket broken.
    void play(STUMPS_ANIMATION anim);

    // The resource name of each clip ("AnimationClips/Stumps_FastBall_1").
    static const char* clipPath(STUMPS_ANIMATION anim);

    void awake() override;
};
