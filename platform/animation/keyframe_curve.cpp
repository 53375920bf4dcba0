/*
 * Evaluates keyframed vectors and rotations at a given time. Each constructor derives one tangent
 * per key, index for index, so keys and tangents must stay the same length. Sampling clamps to the
 * end keys, finds the segment around the time, then blends its two keys by the mode stored on the
 * earlier one.
 */
#include "platform/animation/keyframe_curve.h"

#include <algorithm>

namespace engine {
namespace {

// Index i of the segment keys[i] .. keys[i + 1] holding `time`; keys.size() - 1 past the
// end, 0 before the start (the caller clamps).
template <class K> std::size_t segmentAt(const std::vector<K>& keys, float time) {
    // Finds the first key later than the time, so of several equal times the last one starts the
    // segment: times 0, 1, 1, 2 at time 1 give 2.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const K& key) { return t < key.time; });
    if (it == keys.begin()) return 0;
    return static_cast<std::size_t>(it - keys.begin()) - 1;
}

// Catmull-Rom style tangents for uneven key spacing, flat at both ends.
template <class K, class V, class Get>
std::vector<V> smoothTangents(const std::vector<K>& keys, Get value) {
    std::vector<V> tangents(keys.size(), V(0.0f));
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i - 1].time;
        // Slope between the two neighbours, per second: times 0, 1, 3 with values 0, 2, 6 give 6 /
        // 3 = 2 in the middle. Neighbours at the same time keep a zero tangent.
        if (span > 0.0f) tangents[i] = (value(keys[i + 1]) - value(keys[i - 1])) / span;
    }
    return tangents;
}

// Tangents are per second, so dt scales them to the segment's 0 to 1 range. At s = 0.5 the weights
// are 0.5, 0.125 dt, 0.5 and -0.125 dt.
template <class V>
V hermite(const V& p0, const V& m0, const V& p1, const V& m1, float dt, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * p0 + (s3 - 2.0f * s2 + s) * dt * m0 +
           (-2.0f * s3 + 3.0f * s2) * p1 + (s3 - s2) * dt * m1;
}

glm::vec4 asVec4(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

} // namespace

Vec3Curve::Vec3Curve(std::vector<Keyframe<glm::vec3>> keys) : keys_(std::move(keys)) {
    tangents_ = smoothTangents<Keyframe<glm::vec3>, glm::vec3>(
        keys_, [](const Keyframe<glm::vec3>& k) { return k.value; });
}

glm::vec3 Vec3Curve::sample(float time) const {
    if (keys_.empty()) return glm::vec3(0.0f);
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const std::size_t i = segmentAt(keys_, time);
    const auto& a = keys_[i];
    const auto& b = keys_[i + 1];
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    const float s = (time - a.time) / dt;
    if (a.interpolation == Interpolation::Smooth)
        return hermite(a.value, tangents_[i], b.value, tangents_[i + 1], dt, s);
    return glm::mix(a.value, b.value, s);
}

RotationCurve::RotationCurve(std::vector<Keyframe<glm::quat>> keys) : keys_(std::move(keys)) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        keys_[i].value = glm::normalize(keys_[i].value);
        // q and -q are the same rotation, but their components blend differently. The previous key
        // is already settled here, so the sign carries along the curve, and the tangents below
        // depend on it.
        if (i > 0 && glm::dot(keys_[i - 1].value, keys_[i].value) < 0.0f)
            keys_[i].value = -keys_[i].value;
    }
    tangents_ = smoothTangents<Keyframe<glm::quat>, glm::vec4>(
        keys_, [](const Keyframe<glm::quat>& k) { return asVec4(k.value); });
}

glm::quat RotationCurve::sample(float time) const {
    if (keys_.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const std::size_t i = segmentAt(keys_, time);
    const auto& a = keys_[i];
    const auto& b = keys_[i + 1];
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    const float s = (time - a.time) / dt;
    if (a.interpolation == Interpolation::Smooth) {
        const glm::vec4 v =
            hermite(asVec4(a.value), tangents_[i], asVec4(b.value), tangents_[i + 1], dt, s);
        // Blending components leaves unit length, hence the normalise; the constructor takes w
        // first.
        return glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
    }
    return glm::slerp(a.value, b.value, s);
}

} // namespace engine
