/*
 * Keeps the clock of a playing clip together with the point from which its events are still owed,
 * so that starting, jumping and restarting each decide what is delivered next.
 */
#include "platform/animation/animation_state.h"

#include <algorithm>

namespace engine {

// The clip must not be null: its wrap mode is read here, through the member because the parameter
// has been moved from.
AnimationState::AnimationState(AnimationClipPtr clip, std::string name)
    : clip_(std::move(clip)), name_(std::move(name)), wrapMode_(clip_->wrapMode()) {}

void AnimationState::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) {
        eventFrom_ = time_;
        fromStart_ = true;
        reachedEnd_ = false;
    } else {
        fadingOut_ = false;
    }
}

void AnimationState::setWeight(float weight) {
    weight_ = std::max(0.0f, weight);
}

void AnimationState::setTime(float seconds) {
    const double t = seconds;
    // Speed 0 counts as forward. At time 1, setTime(3) leaves eventFrom_ alone so the events
    // between are still owed, while setTime(0.5) moves it to 0.5.
    const bool withPlay = speed_ >= 0.0f ? t > time_ : t < time_;
    time_ = t;
    reachedEnd_ = false;
    // Not yet stepped since the start: this is where it starts.
    if (fromStart_ || !withPlay) eventFrom_ = t;
}

float AnimationState::normalizedTime() const {
    return length() > 0.0f ? static_cast<float>(time_ / length()) : 0.0f;
}

void AnimationState::setNormalizedTime(float fraction) {
    setTime(fraction * length());
}

void AnimationState::restart() {
    time_ = 0.0;
    eventFrom_ = 0.0;
    fromStart_ = true;
    reachedEnd_ = false;
}

} // namespace engine
