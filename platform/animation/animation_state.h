#pragma once
// One clip as an Animation component plays it: its clock, speed, weight and wrap mode.
// Reached through Animation::state(name) or animation["Hook"].
#include "platform/animation/animation_clip.h"

#include <string>
#include <vector>

namespace engine {

class AnimationState {
  public:
    AnimationState(AnimationClipPtr clip, std::string name);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    const AnimationClipPtr& clipPtr() const { return clip_; }
    float length() const { return clip_->length(); }

    // Playing. Enabling starts the state from its current time (an event at that time
    // fires on the next update); disabling pauses it where it is.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Share of the blended pose; Animation::play and crossFade manage it.
    float weight() const { return weight_; }
    void setWeight(float weight);

    // 1 is the clip's own pace, 0 holds the pose, negative runs it backwards.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    // Starts as the clip's mode.
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Seconds since the start; it runs on past the length for Loop, PingPong and
    // ClampForever (normalizedTime 2.5 is half way through the third loop).
    // Setting it jumps. A jump in the direction of play fires the events it passes on
    // the next update (also at speed 0); a jump against it fires none. Set before the
    // first update after a start, it moves the start instead (nothing is skipped).
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);
    float normalizedTime() const;
    void setNormalizedTime(float fraction);

    // The clip time shown now (0..length), after wrapping.
    float clipTime() const { return clipTimeAt(wrapMode_, time_, length()); }

  private:
    friend class Animation;
    void restart(); // back to 0, nothing skipped

    AnimationClipPtr clip_;
    std::string name_;
    double time_ = 0.0; // double: a looping idle runs for a whole innings
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    WrapMode wrapMode_;
    bool enabled_ = false;

    // Events are delivered for the state time from eventFrom_ to time_.
    double eventFrom_ = 0.0;
    bool fromStart_ = false;  // eventFrom_ itself counts (just started)
    bool reachedEnd_ = false; // a Once clip hit its end in the last step
    bool fadingOut_ = false;
    float fadeFromWeight_ = 0.0f;
    std::vector<int> curveBones_; // bone index of each of the clip's curves
};

} // namespace engine
