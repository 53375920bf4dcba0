/*
 * Gathers keys and events in whatever order the caller adds them and turns them into a clip whose
 * curves and events are sorted by time. Keys are grouped by transform path in a map, and a
 * separate list remembers the order in which paths were first used, since the map itself sorts
 * them by name. Building works on copies, so one builder can produce several independent clips and
 * still take more keys in between.
 */
#include "platform/animation/animation_clip.h"

#include "platform/scene/transform.h"

#include <algorithm>

namespace engine {

// Linear search for an exact path match, giving null when the clip has no curves for it. The
// result points into the clip, so it must not outlive the clip.
const TransformCurves* AnimationClip::curvesFor(std::string_view path) const {
    for (const TransformCurves& c : curves_)
        if (c.path == path) return &c;
    return nullptr;
}

AnimationClip::Builder::Builder(std::string name) : name_(std::move(name)) {}

AnimationClip::Builder& AnimationClip::Builder::length(float seconds) {
    // A negative argument becomes 0 and still counts as set, because build() treats only a value
    // below 0 as unset.
    length_ = std::max(0.0f, seconds);
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::wrapMode(WrapMode mode) {
    wrapMode_ = mode;
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::interpolation(Interpolation mode) {
    interpolation_ = mode;
    return *this;
}

AnimationClip::Builder::PathKeys& AnimationClip::Builder::keysFor(std::string_view path) {
    auto it = keys_.find(path);
    if (it != keys_.end()) return it->second;
    // Recorded on first use only, so a path yields one curve set and build() can rely on finding
    // every listed path in the map.
    pathOrder_.emplace_back(path);
    return keys_[std::string(path)];
}

AnimationClip::Builder& AnimationClip::Builder::position(std::string_view path, float time,
                                                         const glm::vec3& value) {
    keysFor(path).position.push_back({std::max(0.0f, time), value, interpolation_});
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::rotation(std::string_view path, float time,
                                                         const glm::vec3& eulerDegrees) {
    return rotationQuat(path, time, quatFromEuler(eulerDegrees));
}

AnimationClip::Builder& AnimationClip::Builder::rotationQuat(std::string_view path, float time,
                                                             const glm::quat& value) {
    keysFor(path).rotation.push_back({std::max(0.0f, time), value, interpolation_});
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::scale(std::string_view path, float time,
                                                      const glm::vec3& value) {
    keysFor(path).scale.push_back({std::max(0.0f, time), value, interpolation_});
    return *this;
}

AnimationClip::Builder& AnimationClip::Builder::event(float time, std::string name) {
    AnimationEvent e;
    e.time = time;
    e.name = std::move(name);
    return event(std::move(e));
}

AnimationClip::Builder& AnimationClip::Builder::event(AnimationEvent event) {
    event.time = std::max(0.0f, event.time);
    events_.push_back(std::move(event));
    return *this;
}

namespace {
template <class K> void sortByTime(std::vector<K>& keys) {
    // Stable, so keys with equal times stay in the order they were added. Added at 1, 0, 1, they
    // become 0, first 1, second 1, which is what makes the later one win.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const K& a, const K& b) { return a.time < b.time; });
}
template <class K> float lastTime(const std::vector<K>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}
} // namespace

std::shared_ptr<AnimationClip> AnimationClip::Builder::build() const {
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = name_;
    clip->wrapMode_ = wrapMode_;
    float last = 0.0f;
    for (const std::string& path : pathOrder_) {
        // A copy, because the sorted keys are moved into the curves below and the builder must
        // keep its own.
        PathKeys keys = keys_.find(path)->second;
        sortByTime(keys.position);
        sortByTime(keys.rotation);
        sortByTime(keys.scale);
        last = std::max(
            {last, lastTime(keys.position), lastTime(keys.rotation), lastTime(keys.scale)});
        TransformCurves curves;
        curves.path = path;
        curves.position = Vec3Curve(std::move(keys.position));
        curves.rotation = RotationCurve(std::move(keys.rotation));
        curves.scale = Vec3Curve(std::move(keys.scale));
        clip->curves_.push_back(std::move(curves));
    }
    clip->events_ = events_;
    std::stable_sort(
        clip->events_.begin(), clip->events_.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!clip->events_.empty()) last = std::max(last, clip->events_.back().time);
    // An explicit length wins even when keys run past it. Otherwise keys up to 1.0 and an event at
    // 1.2 give 1.2, and a clip with neither gives 0.
    clip->length_ = length_ >= 0.0f ? length_ : last;
    return clip;
}

} // namespace engine
