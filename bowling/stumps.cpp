/*
 * Turns a way of breaking the wicket into a clip and fades to it. Waking fills an empty clip table
 * and adds an animation when the object has none; play then registers the chosen clip under its
 * own name the first time it is needed. The enum value indexes both the paths and the loaded
 * clips, so all three must keep the same order.
 */
#include "bowling/stumps.h"

#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"

#include <cstddef>

namespace {

// How quickly the standing wicket gives way to the breaking clip.
constexpr float kBreakFade = 0.05f;

constexpr const char* kClipPaths[kStumpsAnimationCount] = {
    "AnimationClips/Stumps_FastBall_1",      "AnimationClips/Stumps_FastBall_2",
    "AnimationClips/Stumps_SpinBall_1",      "AnimationClips/Stumps_SpinBall_2",
    "AnimationClips/Stumps_StumpingLeft_1",  "AnimationClips/Stumps_StumpingLeft_2",
    "AnimationClips/Stumps_StumpingLeft_3",  "AnimationClips/Stumps_StumpingRight_1",
    "AnimationClips/Stumps_StumpingRight_2", "AnimationClips/Stumps_StumpingRight_3",
    "AnimationClips/Stumps_Normal",
};

} // namespace

const char* Stumps::clipPath(STUMPS_ANIMATION anim) {
    const auto i = static_cast<std::size_t>(anim);
    // The unsigned cast turns a negative value into a huge one, so this single comparison rejects
    // both ends.
    return i < static_cast<std::size_t>(kStumpsAnimationCount) ? kClipPaths[i] : "";
}

void Stumps::awake() {
    if (animationClips.empty()) {
        animationClips.resize(kStumpsAnimationCount);
        for (int i = 0; i < kStumpsAnimationCount; ++i)
            animationClips[static_cast<std::size_t>(i)] = engine::loadAnimationClip(
                engine().resources, clipPath(static_cast<STUMPS_ANIMATION>(i)));
    }
    if (!gameObject().getComponent<engine::Animation>()) {
        auto& animation = gameObject().addComponent<engine::Animation>();
        animation.playAutomatically = false;
    }
}

void Stumps::play(STUMPS_ANIMATION anim) {
    const auto i = static_cast<std::size_t>(anim);
    engine::Animation* animation = gameObject().getComponent<engine::Animation>();
    if (animation && i < animationClips.size() && animationClips[i]) {
        const engine::AnimationClipPtr& clip = animationClips[i];
        if (!animation->state(clip->name())) animation->addClip(clip, clip->name());
        animation->crossFade(clip->name(), kBreakFade);
    }
    // Set even when no clip could be played, so the flag records the break itself and not the
    // animation.
    isStumpHit = true;
}
