#pragma once
// Plays named clips on an object and the transforms below it, as the actors use it: each
// actor adds its clips once, then plays or cross-fades them by name as its state changes.
//
//   auto& anim = go.addComponent<engine::Animation>();
//   anim.addClip(engine::loadAnimationClip(engine.resources, "AnimationClips/HOOK"), "Hook");
//   anim.crossFade("Hook", 0.2f);
//
// The AnimationSystem advances every enabled Animation on an active object once a frame
// (after the routines, before lateUpdate). Several states with weight blend: positions
// and scales by weighted average, rotations by weighted, normalised quaternion sum. A
// channel no weighted state animates is left as it is.
#include "platform/animation/animation_state.h"
#include "platform/animation/bone_bindings.h"
#include "platform/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationSystem;

class Animation : public Component {
  public:
    Animation();
    ~Animation() override;

    // A clip under a name (a clip already under that name is replaced). The state
    // starts stopped, at weight 0.
    AnimationState& addClip(AnimationClipPtr clip, const std::string& name);
    AnimationState& addClip(AnimationClipPtr clip); // under the clip's own name
    bool removeClip(std::string_view name);
    std::size_t clipCount() const { return states_.size(); }

    // None when there is no such clip.
    AnimationState* state(std::string_view name);
    const AnimationState* state(std::string_view name) const;
    // Throws std::out_of_range for a name that was never added.
    AnimationState& operator[](std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // Plays `name` at full weight and stops every other state. A state already playing
    // carries on from where it is (rewind() restarts it). False when there is no such
    // clip. play(), crossFade() and stop() drop whatever was queued.
    bool play(std::string_view name);
    // The default clip.
    bool play();

    // Blends to `name` over `fadeLength` seconds of this component's time: its weight
    // rises linearly from where it is to 1 while every other playing state falls to 0
    // (weights sum to 1 all along), then the others stop. Started from nothing playing,
    // the pose the transforms hold now stands in for the others.
    bool crossFade(std::string_view name, float fadeLength = 0.3f);
    // Cross-fades when the clip playing now (the heaviest, or the one being faded to)
    // ends: a Once or ClampForever clip at its length, a Loop or PingPong one at the end
    // of its current pass (the next multiple of its length). A Once clip fading out holds
    // its last pose. Queued calls run one after another; with nothing playing the first
    // starts at once.
    bool crossFadeQueued(std::string_view name, float fadeLength = 0.3f);
    bool playQueued(std::string_view name);

    // Stops and rewinds; the transforms keep the pose they have.
    void stop();
    bool stop(std::string_view name);
    void rewind();
    bool rewind(std::string_view name);

    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    bool isFading() const { return fade_.target != nullptr; }
    // The share of the held pose while a cross-fade started from nothing playing.
    float heldPoseWeight() const { return holdWeight_; }

    // Applies the pose of the playing states now, without moving time on.
    void sample();
    // Moves every playing state on by `dt` seconds (scaled or unscaled, as
    // useUnscaledTime says: the system chooses), applies the pose and delivers the
    // events crossed. The AnimationSystem calls this once a frame.
    void advance(float dt);
    // Looks every bone up again (after renaming objects below this one).
    void rebind() { bones_.invalidate(); }

    // Runs on unscaled time: plays on while the time scale is 0 (the slow-motion replay).
    bool useUnscaledTime = false;
    // On start, plays defaultClip if it is set and nothing plays yet.
    bool playAutomatically = true;
    std::string defaultClip;
    // Called for each event before the AnimationEventReceiver components on the object.
    std::function<void(const AnimationEvent&)> onEvent;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class AnimationSystem;

    struct Fade {
        AnimationState* target = nullptr;
        float length = 0.0f;
        float elapsed = 0.0f;
        float targetFrom = 0.0f;
        float holdFrom = 0.0f;
    };
    struct Queued {
        AnimationState* target = nullptr;
        float fadeLength = 0.0f;
        bool armed = false;
        AnimationState* waitOn = nullptr; // the clip whose end starts it
        double waitUntil = 0.0;           // in waitOn's time
    };
    struct PendingEvent {
        double at = 0.0; // state time of the crossing, to order them
        std::size_t order = 0;
        bool backwards = false;
        AnimationClipPtr clip; // keeps the event alive if a handler removes the clip
        const AnimationEvent* event = nullptr;
    };
    struct BonePose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        bool valid = false;
    };
    struct BoneSum {
        glm::vec3 position{0.0f};
        glm::vec4 rotation{0.0f}; // (x, y, z, w)
        glm::vec3 scale{0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        float scaleWeight = 0.0f;
    };

    AnimationState* find(std::string_view name) const;
    AnimationState* current() const; // the fade's target, else the heaviest playing state
    void startState(AnimationState& s);
    void stopState(AnimationState& s);
    void cancelFade();
    void playNow(AnimationState& target);
    void startCrossFade(AnimationState& target, float fadeLength);
    void captureHeldPose();
    void step(AnimationState& s, float dt);
    void collectEvents(AnimationState& s, double from, double to, bool includeFrom);
    void runQueue();
    bool arm(Queued& q);
    void advanceFade(float dt);
    void applyPose();
    void finishEnded();
    void deliverEvents();
    void noteMissingSystem();

    std::vector<std::unique_ptr<AnimationState>> states_;
    BoneBindings bones_;
    std::vector<BoneSum> sums_;
    std::vector<BonePose> held_;
    float holdWeight_ = 0.0f;
    Fade fade_;
    std::vector<Queued> queue_;
    std::vector<PendingEvent> pending_;
    AnimationSystem* system_ = nullptr;
    bool warnedNoSystem_ = false;
};

} // namespace engine
