#pragma once
// Keyframed values over a clip's time: position and scale (vec3) and rotation (quat).
// Between two keys the value moves linearly (rotations slerp) or, for a Smooth key, on a
// Hermite curve whose tangents pass smoothly through the neighbouring keys and are flat
// at the first and last key.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace engine {

enum class Interpolation { Linear, Smooth };

template <class V> struct Keyframe {
    float time = 0.0f;
    V value{};
    // How the value moves from this key to the next.
    Interpolation interpolation = Interpolation::Linear;
};

class Vec3Curve {
  public:
    Vec3Curve() = default;
    // Keys in time order; equal times make a step.
    explicit Vec3Curve(std::vector<Keyframe<glm::vec3>> keys);

    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe<glm::vec3>>& keys() const { return keys_; }
    // Before the first key: its value; after the last: the last value.
    glm::vec3 sample(float time) const;

  private:
    std::vector<Keyframe<glm::vec3>> keys_;
    std::vector<glm::vec3> tangents_;
};

class RotationCurve {
  public:
    RotationCurve() = default;
    // Keys in time order. Each key is flipped to the same side as the one before so
    // the rotation always takes the short way; keep neighbouring keys under 180 degrees
    // apart.
    explicit RotationCurve(std::vector<Keyframe<glm::quat>> keys);

    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe<glm::quat>>& keys() const { return keys_; }
    glm::quat sample(float time) const;

  private:
    std::vector<Keyframe<glm::quat>> keys_;
    std::vector<glm::vec4> tangents_; // of (x, y, z, w), for Smooth segments
};

} // namespace engine
