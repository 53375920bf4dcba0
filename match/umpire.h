#pragma once
// The umpire at the bowler's end. He signals every outcome that is not a plain run
// (four, six, out, not out, no-ball, wide, free hit) and the idle stance that closes a
// delivery. The ball, the keeper and the fielders ask him for a decision; he reports the
// decision's score change to the match, plays its signal, and when it has finished hands the
// match on: to the next decision of a chain (no-ball then four, out then free hit) or
// back to the match controller, which ends the delivery or walks the out batsman off.
#include "framework/shared_instance.h"
#include "platform/animation/animation_clip.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

#include <array>
#include <cstdint>

namespace engine {
class Animation;
class GameObject;
} // namespace engine

// The value also indexes the umpire's clip table.
enum class UMPIRE_DECISION : std::int32_t {
    IDLE = 0,
    SIX = 1,
    OUT = 2,
    NO_BALL = 3,
    WIDE = 4,
    BYE = 5,
    FOUR = 6,
    NODDING = 7,
    LEG_BYE = 8,
    THIRD_UMPIRE = 9,
    POWER_PLAY = 10,
    FREE_HIT = 11,
};
inline constexpr int kUmpireDecisionCount = 12;

// The member's name ("NO_BALL"); "" for a value outside the list. Also what the state
// log shows under "umpire".
const char* umpireDecisionName(UMPIRE_DECISION decision);
// The signal's clip, "Umpire_Idle" .. "Umpire_FreeHit" (loaded from "AnimationClips/").
const char* umpireClipName(UMPIRE_DECISION decision);

class Umpire : public engine::Component {
  public:
    static Umpire* SharedInstance() { return SharedInstanceCache<Umpire>::get(); }

    UMPIRE_DECISION currentDecision = UMPIRE_DECISION::IDLE;
    engine::GameObject* IdlePosition = nullptr; // where he stands; the scene sets none
    std::array<engine::AnimationClipPtr, kUmpireDecisionCount> animationClip{};
    engine::Animation* animaton = nullptr;
    // Playback speed of the current signal: 2 for every decision but the idle stance.
    float animationSpeed = 2.0f;
    float idleAnimationSpeed = 1.0f;  // the idle stance at its own pace
    bool showFreeHitDecision = false; // a free hit is owed after the current decision
    // Set by the ball when a boundary falls on a no-ball: it is signalled after the
    // no-ball.
    bool showFourDecision = false;
    bool showSixDecision = false;
    // Set by the keeper's jump catch: the no-ball is a shoulder-high ball, worth one run
    // and no free hit.
    bool ShoulderNoBall = false;
    engine::MaterialPtr umpireMaterial;
    int cnt = 0;
    // Set by the controller at the innings end: a pending delayed decision is dropped.
    bool stopCoroutine = false;
    // A free hit is being shown after an out on a no-ball; when it ends the batsman
    // walks off.
    bool freeHitAfterOutDecision = false;

    // Signals now: the score change reported, the clip, and the poll for its end.
    void setUmpireDecisionTo(UMPIRE_DECISION decision);
    // The controller enters the decision at once (for an out the batsman is marked out
    // at once too); the signal follows after `sec` seconds of game time unless
    // stopCoroutine is set meanwhile.
    void setUmpireDecisionAfter(UMPIRE_DECISION decision, float sec);
    // The reset at the start of every delivery: dressed, idle, on the ground.
    void UmpireStart();

    // Completion handlers: each acts once the signal's clip has stopped, then stops its
    // own poll.
    void OnIdleDecisionComplete();
    void SixFourDecisionComplete();
    void WideBallDecisionComplete();
    void NoBallDecisionComplete();
    void OutDecisionComplete();
    void onNoddingDecisionComplete();
    void OnFreeHitDecisionComplete();

    void awake() override;

  private:
    engine::Routine setUmpireDecisionAfterDelay(UMPIRE_DECISION decision, float sec);
    // Calls `handler` every 0.1 s of game time, first after 0.1 s, under its own name.
    void poll(const char* name, void (Umpire::*handler)());
    void stopPolls();
    bool signalling() const; // the umpire's clip is still playing
    // The decision's own steps: its reported score change, effect and poll.
    void applyDecision(UMPIRE_DECISION decision);
    // Cross-fades to the current decision's clip at animationSpeed.
    void playSignal();
    // The broken wicket goes; a fresh copy of the striker's stumps stands.
    void replaceBrokenStumps();
    void loadClips();
    void publishDecision();
};
