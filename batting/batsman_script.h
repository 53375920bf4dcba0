#pragma once
// The striker. One BatsmanScript sits on each of the two batsman rigs (the player's side
// and the computer's); the match shows one rig, so the live instance is the one whose
// rig is active. It keeps the pair at the crease (the striker's and the non-striker's
// records), takes his stance, waits at the crease, and plays the walk off after a
// wicket and the next batsman's walk in. Its state handler runs every physics step
// while the match screen is up. Running between the wickets and the crease volumes are in
// batsman_running.cpp; the strokes (their table, the timing against the ball, the
// computer's choice) in batsman_strokes.cpp, the player's input that plays them in
// stroke_input.cpp.
#include "framework/current_state.h"
#include "framework/shared_instance.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"
#include "shell/player_details.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class SwipeControl;
enum class LAFT_POWER : std::int32_t;

namespace engine {
class Animation;
class AnimationState;
class Joystick;
class GameObject;
class Transform;
} // namespace engine

enum class BATSMAN_STATES : std::int32_t {
    HOOK = 0,
    LEG_GLANCE = 1,
    BYE_AREA = 2,
    SCOOP = 3,
    LATE_CUT = 4,
    SQUARE_CUT = 5,
    FRONTFOOT_COVER_DRIVE = 6,
    COVER_DRIVE = 7,
    FRONTFOOT_OFF_DRIVE = 8,
    OFF_DRIVE = 9,
    STRAIGHT_DRIVE = 10,
    ON_DRIVE = 11,
    BIG_SHOT = 12,
    PULL = 13,
    IDLE_TAP = 14,
    RUN = 15,
    IDLE_STAND = 16,
    IDLE_STAND_TO_TAP = 17,
    SKIP_SHOT = 18,
    RUNNER_STAND = 19,
    RUNNER_RUNUP = 20,
    CANCEL_RUN = 21,
    HOOK_RETURN = 22,
    LEG_GLANCE_RETURN = 23,
    BYE_AREA_RETURN = 24,
    SCOOP_RETURN = 25,
    LATE_CUT_RETURN = 26,
    SQUARE_CUT_RETURN = 27,
    FRONTFOOT_COVER_DRIVE_RETURN = 28,
    COVER_DRIVE_RETURN = 29,
    FRONTFOOT_OFF_DRIVE_RETURN = 30,
    OFF_DRIVE_RETURN = 31,
    STRAIGHT_DRIVE_RETURN = 32,
    ON_DRIVE_RETURN = 33,
    BIG_SHOT_RETURN = 34,
    PULL_RETURN = 35,
    CREASE_BAT = 36,
    DISSAPOINTMENT = 37,
    EXIT_GROUND = 38,
    BATSMAN_ENTER_GROUND_TYPE_1 = 39,
    BATSMAN_ENTER_GROUND_TYPE_2 = 40,
    HOOK_BOUNCE = 41,
    HOOK_BOUNCE_RETURN = 42,
    PULL_BOUNCE = 43,
    PULL_BOUNCE_RETURN = 44,
    LEG_GLANCE_BOUNCE = 45,
    LEG_GLANCE_BOUNCE_RETURN = 46,
    SQUARE_CUT_BOUNCE = 47,
    SQUARE_CUT_BOUNCE_RETURN = 48,
    LATE_CUT_BOUNCE = 49,
    LATE_CUT_BOUNCE_RETURN = 50,
    UPPER_CUT = 51,
    UPPER_CUT_RETURN = 52,
    NONE = 53,
};
inline constexpr int kBatsmanStateCount = 53; // clip-table entries: every member but NONE

// The member's name ("HOOK"); "" for a value outside the list. Also the clip's resource
// name under "AnimationClips/".
const char* batsmanStateName(BATSMAN_STATES state);

class BatsmanScript : public engine::Component {
  public:
    BatsmanScript();
    ~BatsmanScript() override;

    static BatsmanScript* SharedInstance() { return SharedInstanceCache<BatsmanScript>::get(); }

    // Walking speeds in units per second: the walk off, and the next batsman's walk in.
    static constexpr float kExitWalkSpeed = 8.0f;
    static constexpr float kEnterWalkSpeed = 7.0f;

    // ---- Stance and animation.
    engine::GameObject* batsManIdlePos = nullptr; // the stance point
    BATSMAN_STATES currentState = BATSMAN_STATES::NONE;
    BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;
    CurrentState _currentState; // the state's handler, run every physics step
    // The body clips key the rig's bones by their paths from the root, so both the
    // child's and the parent's animation are the rig's own Animation.
    engine::Animation* animation_Child = nullptr;
    engine::Animation* animation_Parent = nullptr;
    float animationShotSpeed = 0.0f; // the speed given to the state's clip
    float idleAnimationSpeed;        // the stance clips' speed (the scene's value)

    // ---- Strokes.
    std::unique_ptr<SwipeControl> objSwipe; // the gesture reader, made at the first stance
    glm::vec3 shotDirection{0, 0, -1};      // launch direction of the next bat hit
    // The stroke colliders by state, "Collider - " + state name below the rig, switched
    // off until a stroke times the ball.
    std::array<engine::GameObject*, kBatsmanStateCount> shotColliders{};
    bool isShotButtonVisible = false; // the stroke buttons are offered
    bool queuesReverseShot = false;   // the current state is a stroke
    bool setShotSpeed = false;        // the stroke clip is being timed
    bool isAdjustPosition = false;    // the stroke drifts toward the ball's line

    // ---- Running and the pair of batsmen.
    int currentRunIndex = -1; // run position heading for; -1 at the crease
    bool isBatsmanAtKeeperEnd = false;
    bool isBatsManOut = false; // the striker is out on this delivery
    // The striker and the non-striker: records of the batting side's list in the game
    // manager (none until the openers are chosen).
    Player_Details* BatsmanObject = nullptr;
    Player_Details* RunnerObject = nullptr;
    int RunningRuns = 0; // runs completed on this delivery

    // ---- Controls.
    engine::GameObject* JoystickControlObj = nullptr; // "Controllers_MJ"
    engine::Joystick* Shotjoystick = nullptr;         // its joystick (JoystickControl)
    int Tempangle = 90;                               // handed to the joystick reading
    float sideStepsspeed = 0.3f;                      // a side step per GUI pass held
    int CurrenShotDirection = 0;       // the 25-degree sector of the last button stroke
    bool isJoystickShotPlayed = false; // this delivery's joystick stroke is taken
    int tempX = 60;                    // the buttons sit this much higher in the front view
    bool isBattingPos = false;         // the side steps are offered (the bowler's run-up)
    float SwipeDistance = 0.0f;        // diagnostics the reader writes
    std::string ShotName;

    // ---- Timing of the current stroke.
    float minForceToHit;                 // a joystick push up to this is a leave
    bool isAIShotColliderEnable = false; // the computer's stroke may hit
    bool isPlayJoyStickShot = false;     // the last joystick stroke came from the button
    bool isReturnAnimSet = true;         // the return clip is scheduled
    bool isShowSlowMotionShot = false;
    bool isPlayWithNormalSpeed = false;      // played outside the timing zone: plays freely
    glm::vec3 startPoint{0.0f};              // the ball when the stroke began
    float animationLength = 0.0f;            // the clip's normalized time of contact
    float batOffLength = 0.0f;               // the earliest normalized time the bat takes it
    engine::Transform* BallCursor = nullptr; // the pitching cursor, "Ball_Cursor"
    engine::Transform* Ball = nullptr;
    float dist = 0.0f;                // from startPoint to the stroke's collider
    engine::Transform* pos = nullptr; // the bat point, "BatPoint" on the bat

    // ---- Crease.
    bool insideCrease = true;     // the striker is in his ground
    bool isStrikeChanged = false; // the batsmen crossed an odd number of times
    bool isBatsmanAtCreaseEndLine = false;
    bool isLastBallRunComplete = false; // a run was completed on the last delivery
    bool runCancel = false;
    // The popping creases' marks, "CreaseLineAtWK" and "CreaseLineAtUmpire": lit only at
    // the end being run to.
    engine::GameObject* CreaseLineAtWK = nullptr;
    engine::GameObject* CreaseLineAtUmpire = nullptr;

    // ---- Running between the wickets (batsman_running.cpp).
    // A run is complete: one more on this delivery, reported to the match.
    void RunComplete();
    // The striker's body has entered a crease volume (tagged "CreasePoint",
    // "CreaseLine_WK", "CreaseLine_Umpire" or "CreaseEnd") standing at `where`. Only the
    // volumes of the end he is running to count.
    void onCreaseTrigger(const std::string& tag, const glm::vec3& where);
    // He is on his way between the creases, out of his ground.
    bool isRunning() const;
    // The batsmen's running speed (the runner holds it).
    float runMoveSpeed() const;

    // Stance and state for the next delivery: the walk-in while the match is bringing
    // the batsmen on, else the stance (the tapping stance in the hit-and-score mode).
    void StartBatsMan();
    // Enters the state: its entry actions, its handler, and its clip from the match
    // controller's clip table (BatsmanAnimationClips) at the state's speed.
    void setCurrentStateTo(BATSMAN_STATES state);
    // The pair at the crease from the game manager's BatsManIndex and RunnerIndex (only
    // the striker once a pair is set), then their out status, the striker's hand, and the
    // strike change when one is pending.
    void setBatsManDetailsObject();
    void setOutStatus();
    void setBatsManType(BATSMAN_TYPE type);
    // Swaps the striker's and non-striker's records.
    void StrikeChange();
    // Finds this rig's stroke colliders and switches them off.
    void loadShotColliders();
    void disableShotCollidersOnIdle();

    // ---- Strokes (batsman_strokes.cpp).
    // The stroke triggers: a swipe, the joystick, a direction button; any stroke they give
    // stops the timing marker and is entered.
    void SwipeHandler();
    void joystickHandler();
    void ArcadeModeControls(BATSMAN_STATES state);
    // The computer's stroke from its table (the ball calls it as it enters the timing zone).
    void setopponentState();
    // One timing step: the stroke's clip scrubbed with the ball's approach.
    void SetShotspeed();
    void enableShotCollider(BATSMAN_STATES state);
    // Colliders off; the return clip follows once.
    void disableShotColliders();
    // The computer's hit roll.
    void setAIAccuracyMode();
    // The current handler is the stance's.
    bool isIdleHandler() const;
    // The stroke's clip (the current state's), if it is on the rig.
    engine::AnimationState* strokeClip() const;
    // How far round the stroke is with the ball at `ballAt`: a stroke being timed follows
    // the ball (its contact pose as the ball reaches the bat), any other is where its clip
    // stands.
    float strokePoseAt(const glm::vec3& ballAt) const;
    // The bat meets the ball: the clip at its contact pose if it has not got there (the
    // timing step sets the pose for where the ball stood at the start of the physics step,
    // so the ball reaches the bat up to a step ahead of it).
    void reachContactPose();

    // The batting controls (stroke_input.cpp): the joystick shown or hidden, the side
    // steps, the joystick's stroke button, the six direction buttons; drawn in the match's
    // GUI pass while the HUD shows.
    void BatsManOnGUI();

    // ---- Handlers.
    // At the crease: in the hit-and-score mode starts the delivery once the player has
    // started; the tap-in clip hands over to the tapping stance.
    void idle();
    // The out batsman's walk off.
    void ExitGround();
    // The next batsman's walk in; at its end the bowler of the next over is chosen.
    void EnterGround();
    // The dismissed batsman's reaction; at its end he walks off.
    void dissapointMent();
    // Running: forward at the running speed; the call-off turns him on the next step;
    // the bat stretched over the line as he runs on; standing at the end of his run.
    void run();
    void cancelRun();
    void creaseBatAction();
    void runnerStand() {}
    // A stroke: its timing steps while it is being timed, then the return. Each stroke
    // has its handler by name.
    void shotHandler();
    void hook() { shotHandler(); }
    void legGlance() { shotHandler(); }
    void byeArea() { shotHandler(); }
    void scoop() { shotHandler(); }
    void lateCut() { shotHandler(); }
    void squareCut() { shotHandler(); }
    void frontFootCoverDrive() { shotHandler(); }
    void coverDrive() { shotHandler(); }
    void frontFootOffDrive() { shotHandler(); }
    void offDrive() { shotHandler(); }
    void straightDrive() { shotHandler(); }
    void onDrive() { shotHandler(); }
    void bigShot() { shotHandler(); }
    void pull() { shotHandler(); }
    void hookBounce() { shotHandler(); }
    void pullBounce() { shotHandler(); }
    void legGlanceBounce() { shotHandler(); }
    void squareCutBounce() { shotHandler(); }
    void lateCutBounce() { shotHandler(); }
    void upperCut() { shotHandler(); }
    // The ball left alone.
    void skipShot();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;
    void fixedUpdate() override;

  private:
    // A run called for while he is already running, or a fifth, and a call-off inside
    // his ground, change nothing.
    bool refusesState(BATSMAN_STATES state) const;
    void enterRun();
    void enterCancelRun();
    void enterCreaseBat();
    void enterRunnerStand();
    void showCreaseLines(bool keeperEnd, bool umpireEnd);
    // The crease volumes are seen by the body below the rig; it tells this script.
    void watchCreaseTriggers();
    void findCreaseLines();
    // Back in his ground with nothing run, called off or lit (every player reset).
    void resetRunning();
    bool handlerIs(void (BatsmanScript::*handler)()) const;
    void (BatsmanScript::*boundHandler_)() = nullptr; // what _currentState runs
    // The stroke states' and the leave's entry (batsman_strokes.cpp): the stroke table's
    // values, the clip, the direction, the timing's start and the collider.
    void enterStroke(BATSMAN_STATES state);
    // The stroke is timed to the ball (the computer's, or the player's begun in the zone),
    // and the pose it takes with the ball at `ballAt`: the contact pose as the ball reaches
    // the collider.
    bool strokeFollowsBall() const;
    float poseFollowingBall(const glm::vec3& ballAt) const;
    // Player strokes from the stance, and the desktop keys (stroke_input.cpp).
    void readStrokeInput();
    void readStrokeKeys();
    engine::Routine playReturnAnimationAfter(float seconds);

    void bindHandler(void (BatsmanScript::*handler)());
    void playStateClip();
    // The state's clip has played to its end (or there is none to wait for).
    bool stateClipFinished() const;
    void walkForward(float speed);

    std::int64_t keysReadFrame_ = -1; // the frame the keys were last read
};
