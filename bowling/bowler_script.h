#pragma once
// The bowler: who bowls the current over (his record and his runs at the start of it), his
// style and arm, where his run-up starts, and the delivery itself: idle at the mark, the
// run-up along its path clip, the stride (entered from the path clip's DeliveryStride
// event), the release that launches the ball and books the delivery, the follow-through,
// and the hand-over to the bowler-fielder when the path ends.
//
// The object carries two animations: its own plays the run-up path (it moves the bowler
// along the pitch), its first child's plays the limb clips on the figure below it.
#include "framework/current_state.h"
#include "framework/shared_instance.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_event.h"
#include "platform/scene/component.h"
#include "shell/player_details.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Animation;
class GameObject;
class MeshRenderer;
} // namespace engine

// The values double as indices into the bowler's clip table; the gaps have no member.
enum class BOWLER_STATES : std::int32_t {
    IDLE = 0,
    IDLE_TO_RUN_POSE = 1,
    RUNCYCLE = 2,
    THROWBALL = 3,
    BODY_SETTLEMENT_1 = 4,
    WALKCYCLE = 5,
    FIELDER = 6,
    BOWLER_FAST_RUN = 11,
    BOWLER_SPIN_RUN = 12,
    BOWLER_RETURN_BACK = 15,
};

// The kind of each delivery of the over, in the match's BallsTypeList.
enum class BALL_TYPE : std::int32_t { GOOD_BALL = 0, NO_BALL = 1, WIDE_BALL = 2 };

// The clip table: 0-4 the pace states, state + 5 the spin ones, 11-14 the run-up paths
// (left pace, left spin, right pace, right spin) and 15 the walk back.
inline constexpr int kBowlerClipCount = 16;
// The scene's clips, in table order, under "AnimationClips/".
inline constexpr std::array<const char*, kBowlerClipCount> kBowlerClipNames = {
    "Bowler_Pace_Idle",          "Bowler_Pace_IdleToRun",
    "Bowler_Pace_RunCycle",      "Bowler_Pace_Delivery",
    "Bowler_Pace_FollowThrough", "Bowler_Spin_Idle",
    "Bowler_Spin_IdleToRun",     "Bowler_Spin_RunCycle",
    "Bowler_Spin_Delivery",      "Bowler_Spin_FollowThrough",
    "Bowler_Spin_Walk",          "Bowler_RunUp_Left_Pace",
    "Bowler_RunUp_Left_Spin",    "Bowler_RunUp_Right_Pace",
    "Bowler_RunUp_Right_Spin",   "Bowler_WalkBack"};

class BowlerScript : public engine::Component, public engine::AnimationEventReceiver {
  public:
    static BowlerScript* SharedInstance() { return SharedInstanceCache<BowlerScript>::get(); }

    BOWLER_STATES currentState = BOWLER_STATES::IDLE;
    CurrentState _currentState;
    BOWLER_TYPE bowlerType = BOWLER_TYPE::FAST_BOWLER;
    BOWLER_HAND_TYPE bowlerHandType = BOWLER_HAND_TYPE::RH_BOWLER;

    // The clips, in table order; the scene's clips are loaded by name at start when none
    // are set.
    std::array<engine::AnimationClipPtr, kBowlerClipCount> animationClip{};
    engine::Animation* animation_Child = nullptr;  // the figure's limbs (the first child)
    engine::Animation* animation_Parent = nullptr; // the run-up path (this object)

    std::string BallToThrow;                           // the ball's prefab, for a scene without one
    engine::GameObject* BallReleasePosition = nullptr; // in the hand; its renderer is the ball
    float animationSpeed = 1.0f;                       // for the next clip

    // The stride plays at speed 1 so the timed release meets the arm at the top.
    float BallThrowAnimationSpeed = 1.0f;
    float IdleAnimSpeed = 1.0f;
    float idleToRunPoseAnimSpeed = 1.0f;
    float RunCycleAnimationSpeed = 1.0f;
    float ballReleaseNormalizedTime = 0.0f; // kept with the scene's values; nothing reads it
    float delayForIdealToRun = 0.0f;        // kept with the scene's values; nothing reads it

    Player_Details* BowlerObject = nullptr;         // the bowler of the current over, or none
    engine::GameObject* Fielder = nullptr;          // the bowler-fielder ("BowlerFielder")
    engine::GameObject* SkinMeshRenderer = nullptr; // the body: the first child's figure
    engine::GameObject* ReturnBackLeftPosition = nullptr;
    engine::GameObject* ReturnBackRightPosition = nullptr;

    bool releaseBall = false;           // the delivery stride has begun and the ball is in hand
    int bowlerRunsAtStartOfOver = 0;    // his BowlerRuns when the over began
    bool ThrowBall = false;             // the release delay has run out
    engine::GameObject* ball = nullptr; // the match ball ("Ball"), reused every delivery

    engine::GameObject* FastBowlerPos = nullptr; // run-up marks ("FastBowlerPos" ...)
    engine::GameObject* SpinBowlerPos = nullptr;

    // Fetches the two animations when missing, back to his mark, idle. Also brings the
    // bowler back on after the bowler-fielder took over.
    void StartBowler();
    // The state's entry actions and clip. Values outside the table are only stored.
    void setCurrentStateTo(BOWLER_STATES state);
    // The new over's bowler from the game manager's BowlerIndex; the match's runs at the
    // start of the over; the per-over achievement counters; a fresh field when the player
    // bats; OverChange cleared.
    void SetBowlerDetailsObject();
    void SetBowlerType(BOWLER_TYPE type);
    void SpawnBowler() { SetBowlerType(bowlerType); }
    void setBowlerHandType(BOWLER_HAND_TYPE type);
    // The release: the ball leaves the hand, and the delivery is booked fair or no-ball.
    void CreateBall();

    // The handlers, one per state, run every frame while the match is on screen.
    void idle() {}
    void idleToRunPose();
    void runCycle() {}
    void throwBall();
    void bodySettlement();
    void fielder();
    void walkCycle();
    void bowlerReturnBack() {}

    engine::Routine waitToThrowBall(float seconds);
    engine::Routine DelayForButtonDisappear(float seconds);

    // The clip index of a state for this bowler: the state, plus 5 for a spinner (but
    // the walk back is shared).
    int clipIndexFor(BOWLER_STATES state) const;
    // The run-up path's index: 11 left pace, 12 left spin, 13 right pace, 14 right spin.
    int runUpClipIndex() const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    // The run-up path's DeliveryStride starts the stride.
    void onAnimationEvent(const engine::AnimationEvent& event) override;

  private:
    void fetchAnimations();
    void loadSceneClips();
    void playStateClip(BOWLER_STATES state);
    void showBody(bool shown);
    void showBallInHand(bool shown);
};
