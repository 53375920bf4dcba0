#pragma once
// A clip: keyframed position, rotation and scale for transforms below the animated
// object, a length, a wrap mode and timed events. Clips are shared and never change once
// built; load them from JSON (clip_file.h) or build them in code:
//
//   auto wave = engine::AnimationClip::Builder("Wave")
//                   .wrapMode(engine::WrapMode::Loop)
//                   .rotation("Hips/Spine/Arm_R", 0.0f, {0, 0, -20})
//                   .rotation("Hips/Spine/Arm_R", 0.5f, {0, 0, -150})
//                   .rotation("Hips/Spine/Arm_R", 1.0f, {0, 0, -20})
//                   .event(0.5f, "WaveTop")
//                   .build();
#include "platform/animation/animation_event.h"
#include "platform/animation/keyframe_curve.h"
#include "platform/animation/wrap_mode.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The curves of one transform. `path` is "" for the animated object itself, or
// "Hips/Spine/Arm_L" for a descendant, one child name per segment (Transform::find).
struct TransformCurves {
    std::string path;
    Vec3Curve position;
    RotationCurve rotation; // local rotation
    Vec3Curve scale;
};

class AnimationClip {
  public:
    class Builder;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<TransformCurves>& curves() const { return curves_; }
    const TransformCurves* curvesFor(std::string_view path) const;
    // In time order.
    const std::vector<AnimationEvent>& events() const { return events_; }

  private:
    std::string name_;
    float length_ = 0.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    std::vector<TransformCurves> curves_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

class AnimationClip::Builder {
  public:
    explicit Builder(std::string name);

    // Unset: the time of the last key or event.
    Builder& length(float seconds);
    Builder& wrapMode(WrapMode mode);
    // For the keys added after this call (Linear until changed).
    Builder& interpolation(Interpolation mode);

    // Keys may come in any order; equal times on one channel make a step (the later
    // key wins from that time on). Negative times are clamped to 0.
    Builder& position(std::string_view path, float time, const glm::vec3& value);
    Builder& rotation(std::string_view path, float time, const glm::vec3& eulerDegrees);
    Builder& rotationQuat(std::string_view path, float time, const glm::quat& value);
    Builder& scale(std::string_view path, float time, const glm::vec3& value);

    Builder& event(float time, std::string name);
    Builder& event(AnimationEvent event);

    std::shared_ptr<AnimationClip> build() const;

  private:
    struct PathKeys {
        std::vector<Keyframe<glm::vec3>> position;
        std::vector<Keyframe<glm::quat>> rotation;
        std::vector<Keyframe<glm::vec3>> scale;
    };
    PathKeys& keysFor(std::string_view path);

    std::string name_;
    float length_ = -1.0f;
    WrapMode wrapMode_ = WrapMode::Once;
    Interpolation interpolation_ = Interpolation::Linear;
    std::vector<std::string> pathOrder_; // curves come out in the order paths were first used
    std::map<std::string, PathKeys, std::less<>> keys_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
