#pragma once
// The ball: one rigid body in the match scene, reused for every delivery. From the
// bowler's release it runs straight at the pitching cursor, bounces up at an angle set
// by the length and the spin, then flies free. Its contacts and the trigger volumes it
// crosses make the delivery's events (bowled, bat, body, wide, four, six, the keeper's
// take, fielding going live), and it keeps the per-delivery facts the controller,
// umpire, keeper, fielders and camera read.
//
// Flight phase, `useTranslate`:  1 straight run to the target,  0 the bounce is due on
// the next physics step,  -1 free physics (also between deliveries).
#include "batting/shot_accuracy.h"
#include "framework/shared_instance.h"
#include "match/ingame_states.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class Random;
class Rigidbody;
class Transform;
} // namespace engine

class Fielder;

class BallScript : public engine::Component {
  public:
    BallScript();

    static BallScript* SharedInstance() { return SharedInstanceCache<BallScript>::get(); }

    // ---- Scene references (found by name when the ball wakes; any may be missing).
    engine::GameObject* Batsman_SlowMotionObj = nullptr; // the replay figure; not read
    engine::Transform* BallCursor = nullptr;             // tagged "Ball_Cursor"
    engine::Transform* target = nullptr;                 // where the straight run heads
    engine::GameObject* ballShadow = nullptr;            // "BallShadow"
    engine::GameObject* Accuracy_Ball = nullptr;         // "Accuracy_Ball", the timing marker
    engine::Collider* PitchCollider = nullptr;           // on "PitchCollider"
    engine::GameObject* FireBallHitPoint = nullptr;      // found when the fire ball is used
    engine::GameObject* WicketKeeperGlovesPosition = nullptr;
    std::vector<engine::Transform*> shotAccuracyTypes; // by SHOT_ACCURACY from VERY_EARLY
    engine::GameObject* ballPartical = nullptr;
    engine::GameObject* ballPartical_object = nullptr;

    // Cleared by the match before every delivery; nothing sets it.
    static bool isHittedOnSlow;

    // ---- Flight.
    int bowlingSpeed = 0; // the pace, from the meter, taken at start
    int useTranslate = -1;
    bool isInAccuracyZone = false;
    bool isBallGrounded = false; // touched "Ground" since it was last struck
    bool moveAccuracyBall = false;
    glm::vec3 shadowPosition{0.0f};
    // By BOWLER_TYPE: straight-run speed (units/s), bounce speed factor, degrees of turn
    // per spin step.
    std::array<float, 5> transLateSpeed{};
    std::array<float, 5> BounceSpeed{};
    std::array<float, 6> spinOffset{};

    // ---- Delivery facts.
    bool isWideBall = false;
    bool isActivateBowlerAsFielder = false;
    int runIndex = 1; // runs for a hit-and-score stroke, raised by the run rings
    SHOT_ACCURACY shotAccuracyType = SHOT_ACCURACY::NONE;
    std::string shotAccuracyLabel;
    float tempSpeed = 1.0f;
    bool batBodyConflict = false;
    float shotPowerPercent = 0.0f;
    bool isBallAtWicketKeeper = false;
    bool throwBallOnStump = false;
    bool ishitToStump = false;
    bool isBallInFielderHand = false;
    bool isFielderWaitingForBall = false;
    int layerMask = 512;
    bool isHitToBat = false;
    bool isHitToBody = false;
    bool isHitToBoundaryLine = false;
    bool isUsedBatPos = false; // at the bat hit, first move the ball to the bat point
    int FourCommentryIndex = 0;
    int runProbability = 0;
    bool isBallThrownAtWeeketKeeper = false; // thrown in, to the keeper or the bowler's end
    // The throw goes to the bowler's end, to this fielder's hands there.
    bool isBallThrownAtBowlerEnd = false;
    Fielder* BowlerEndFielder = nullptr;

    // ---- The lob to the keeper's gloves.
    float speed = 1.0f;
    float trajectoryHeight = 10.0f;
    glm::vec3 startPos{0.0f};
    float lerpPos = 0.0f;

    // ---- Called from outside.
    // The per-delivery reset at the pitch view: flags cleared, kinematic, hidden, at the
    // bowler's release point.
    void resetBallVariables();
    // Every timer this ball started for the delivery (the keeper's hand-back, the run
    // decision, the bowler-fielder, the rope checks) ends
    // with it: the next delivery starts with none pending.
    void stopDeliveryTimers();
    // The stroke's timing from the marker nearest the timing ball.
    void setShotAccuracyType();
    // The ball reaches the keeper's gloves (from a delivery or a throw).
    void setBallAtWKeeper();
    // A throw reaches the hands of the fielder at the bowler's stumps.
    void setBallAtBowlersEnd();
    // After `seconds`, when the match is still waiting on this ball (READY_TO_PLAY, the
    // striker in his ground, no stumping, no throw at the stumps): on a no-ball the free
    // hit and the umpire's NO_BALL, else the match goes to `state`.
    void setInGameState(float seconds, INGAME_STATES state);
    void setNearLobTrajectoryVariables(float Speed, float TrajectoryHeight);
    // A fielder holding the ball on the full has carried it over the rope at `at`: it
    // drops there, six off the bat.
    void carriedOverRope(const glm::vec3& at);
    // Hit-and-score runs: 1, 2, 3, 4 or 6 added with their effect; others do nothing.
    void showRunsEffect(int runIndex);
    void setRendererON();
    void setRendererOff();
    void setBallVelocitToZero();
    engine::Transform& getBallTransform();
    // One step of the lob of `object` to `to`: an arc `trajectoryHeight` high, covering
    // `speed` of the way per second.
    void LobTrajectory(engine::Transform& object, const engine::Transform& to);

    // The release (the bowler calls it): the pitch collider on, the timing zone armed,
    // the ball active at `releasePoint`, free, on its straight run and facing the target,
    // and shown.
    void launch(const glm::vec3& releasePoint);

    // The bounce's nose-up angle (degrees, negative pitch) and turn (degrees of yaw) for
    // a length index (0 yorker .. 4 bouncer), a spin step and a bowler type.
    static float bouncePitch(int lengthType);
    float bounceYaw(int spinDirection, int bowlerType) const;

    engine::Rigidbody* body() const;

    // ---- The stroke (the ball calls these when the batsman's stroke collider meets it).
    // The computer's batsmen are back in their ground: while the ball is still out in the
    // field, rolling, and not about to be sent back, they get another call (after the
    // same delay as the first).
    void offerAnotherRun();

    // The stroke's power by mode: 80 in hit and score, else the difficulty's table.
    void setShortPercentFoFunMode();
    void setShortPercentForNormalMode();
    // The difficulty table: a draw from `random` for the difficulty (0-2), who bats and
    // whether the stroke is lofted (the player's toggle, the computer's climbing stroke);
    // a scoop has its own range; any other difficulty keeps `previous`.
    static float shotPowerFor(int difficulty, bool playerBatting, bool loft, bool scoop,
                              float previous, engine::Random& random);
    // The ball leaves the bat along `shotDirection` at shotPowerPercent x bowlingSpeed x
    // the step time, from `batPoint` when isUsedBatPos is set.
    void OnBatHit(const glm::vec3& shotDirection, const glm::vec3& batPoint);

    // ---- Engine callbacks.
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    void fillTables();
    void findSceneObjects();
    int bowlerTypeIndex() const;
    void bounce(float dt);
    // The straight run is over (a contact, or the aim point reached): the bounce is due.
    void endStraightRun();
    void shadowUpdate();
    // Contacts and volumes.
    void onGroundContact();
    void onStumpsContact();
    void onBatsmanContact();
    // The stroke collider: the bat's contact once the stroke is past its bat-off point.
    void onBat();
    void stumpsBrokenByDelivery();
    void hitOnBody();
    void onBoundary();
    void onWide();
    void funModeEndOfBall();
    // Timers.
    void AIRunDelay();
    void stopAIRunDelay();
    void ActivateBowlerAsFielder();
    engine::Routine setInGameStateRoutine(float seconds, INGAME_STATES state);
    engine::Routine aiRunDelayRoutine();
    engine::Routine activateBowlerAsFielderRoutine();
    void startFourCheck(float delay);
    void startSixCheck(float delay);
    void boundaryDecision(bool six);
    void publishPhase(const char* phase);
    void publishPosition();

    std::uint64_t aiRunRoutine_ = 0; // the pending run-decision timer, 0 when none
};
