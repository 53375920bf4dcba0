#pragma once
// A fielder: one of the computer's cricketers out in the field, and the bowler-fielder
// who takes over from the bowler after his follow-through. Each stands at his place of
// the field layout in use and watches the striker; once the ball is out of the square
// the one the match controller picks (the fielder who can get to the ball's path first)
// runs at full speed to where he will meet it, stops or catches it, and throws it to the
// keeper. The others turn to watch. A catch ends in an appeal the umpire answers.
//
// Nothing is random: whether a ball is stopped, caught or missed follows from where the
// ball is, how high, and how far from the fielder.
#include "framework/current_state.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace engine {
class Animation;
class GameObject;
class Transform;
} // namespace engine

// The values index the fielders' clip table (the controller's FieldersAnimationClips).
enum class FIELDER_STATES : std::int32_t {
    IDLE = 0,
    MOVE_TOWARDS_BALL = 1,
    PICK_AND_THROW_TOWARD_WICKET_KEEPER = 2,
    WALK = 3,
    CATCH_MID = 4,
    CATCH_JUMP = 5,
    APPEAL = 6,
    PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR = 7,
    CATCH_BOWLER = 8,
    DIVE_LEFT = 9,
    DIVE_RIGHT = 10,
    UNDER_ARM_THROW = 11,
    WAIT_FOR_BALL_TO_COME_CLOSE = 12,
};
inline constexpr int kFielderStateCount = 13;

// The member's name ("MOVE_TOWARDS_BALL"); "" for a value outside the list.
const char* fielderStateName(FIELDER_STATES state);

// The throw a grounded ball gets, by the thrower's distance from the keeper: the
// bowler-fielder throws near up to 170 and overarm beyond; a fielder near under 160,
// overarm from 160 and under-arm (a high lob) from 170.
FIELDER_STATES throwFor(float distanceToKeeper, bool bowlerFielder);

// How far the batsman running to each end still has to go to make his ground there; 0
// for an end nobody is running to, or once they are home.
struct RunShort {
    float keeperEnd = 0.0f;
    float bowlerEnd = 0.0f;
};
// The batsmen's run as it stands now.
RunShort runShortNow();
// Whether a fielder with the ball throws to the bowler's end rather than to the keeper:
// only with a batsman short of his ground there and someone at those stumps to take it;
// then at the end where the batsman is further from his ground, and when that is level,
// at the end the fielder is nearer.
bool throwsToBowlersEnd(const RunShort& run, float toKeeper, float toBowlersStumps,
                        bool bowlersEndReady);

class Fielder : public engine::Component {
  public:
    // Fielding is live for this delivery: the ball has left the square.
    static bool fieldingActivated;
    // The bowler-fielder is to chase a soft hit near the pitch.
    static bool MoveBowlerTowardBall;
    // The rope of the ground being played on, from the middle: the grounds differ.
    static float ropeRadius;

    FIELDER_STATES currentState = FIELDER_STATES::IDLE;
    CurrentState _currentState; // run once a frame while the match is on screen

    glm::vec3 IdlePosition{0.0f}; // his place; zero: where he stands in the scene
    std::string clipName;
    float animationSpeed = 1.0f;
    float idleAnimationSpeed = 1.0f;
    float walkAnimationSpeed = 1.0f;
    float walkMovespeed = 12.0f;
    engine::GameObject* Bowler = nullptr; // set on the bowler-fielder only
    bool activate = false;                // he is the one sent for the ball
    engine::GameObject* NearPointToBall = nullptr;
    engine::GameObject* DummyballPosition = nullptr; // the ball in his throwing hand
    float RunSpeeed = 60.0f;                         // his sprint, units per second
    float ballMagnitude = 20.0f; // faster than this (units/s) the ball is met on its line
    glm::vec3 startPoint{0.0f};
    float dist = 0.0f;
    glm::vec3 relativePosition{0.0f}; // the ball in his frame: x right, y up, z forward
    bool ballPick = false;            // he has the ball in hand

    bool isBowlerFielder() const { return Bowler != nullptr; }

    // Back at his place for a new delivery, facing the striker.
    void StartFielder();
    void spawnFielder();
    void setCurrentStateTo(FIELDER_STATES state);

    // Where he meets the ball if he runs for it now at full speed, and in how many
    // seconds (the ball's roll slowed by the grass); the ball's resting place and a large
    // time when he cannot get to it before it stops.
    struct Interception {
        glm::vec3 point{0.0f};
        float seconds = 0.0f;
    };
    Interception interception() const;

    // The ball has reached him (his volume, or close enough on his line): a catch, a
    // pick-up and throw, or nothing when it is out of his reach.
    void ballReached();

    // ---- The bowler's end (the bowler-fielder): once the ball is out in the field he
    // goes to his place behind the stumps there and takes the throw.
    bool readyAtBowlersStumps() const;
    // Where a throw to him ends: his hands.
    engine::Transform& takePoint();
    // The throw has reached his hands: the stumps broken with a batsman short of his
    // ground, else the ball sent on to the keeper.
    void takeThrowAtStumps();

    // ---- State handlers.
    void idle();
    void moveTowardsBall();
    void waitForBallToComeclose();
    void pickAndThrow();
    void catchedBowler();
    void appeal();
    void Dive();
    void walk();
    void backUp();       // to his place at the bowler's stumps
    void takeAtStumps(); // the throw taken there

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    void bindHandler(void (Fielder::*handler)());
    void runHandler();
    void playStateClip(FIELDER_STATES state);
    void playClip(const engine::AnimationClipPtr& clip);
    engine::Animation* animation();
    float clipTime() const;
    bool clipPlaying() const;
    void faceBall(bool fullLookAt);
    void faceStriker();
    // One frame's run toward `to` on the ground, round team-mates and the stumps.
    void runToward(const glm::vec3& to, float speed);
    // The ball in reach now: taken (true), or left to go on.
    bool tryTakeBall();
    // A dive full length at a ball racing past beyond his reach: true when he goes.
    bool diveAt();
    // Someone else (a team-mate, a batsman, the umpire) stands within `within` of `at`.
    bool someoneNear(const glm::vec3& at, float within) const;
    // A sliding stop at the rope for a ball he would not otherwise reach inside it: true
    // when he goes down.
    bool slideAtRope();
    void slide(); // the slide's frames, then up and throw
    bool stillChasing() const;
    void enterThrow();
    void enterCatch();
    void enterAppeal();
    // The ball leaves his hand for the keeper, or for the bowler's end.
    void releaseThrow(bool toBowlersEnd);
    // The bowler-fielder there to take a throw at the bowler's end, or none.
    Fielder* bowlersEndFielder() const;
    bool throwToBowlersEndNow() const;
    void faceThrowTarget();
    void startBackUp();
    void mendBowlersStumps();
    void setBowlersEndLob(); // the ball's flight to the bowler's end, by its length
    // How far he throws: to the bowler's stumps when he throws there, else to the keeper.
    float throwDistance() const;
    // The appeal's answer: 0 not out, 1 out, 2 no-ball.
    int catchDecision();
    void giveCatchDecision();
    float stateClock() const;
    bool clipRuns() const; // the state's clip is attached and its figure on show

    void (Fielder::*handler_)() = nullptr;
    engine::Animation* animation_ = nullptr;
    bool walkedIn_ = false;   // he has walked in on this delivery
    bool divingStop_ = false; // a dive that stops the ball, then the throw
    glm::vec3 diveFrom_{0.0f}, diveTo_{0.0f};
    bool sliding_ = false;           // a sliding stop at the rope (the dive's state, its own clip)
    bool slideHeld_ = false;         // and he has the ball
    glm::vec3 carry_{0.0f};          // his run's velocity, carried into a catch
    float stateTime_ = 0.0f;         // seconds in a throw, catch or appeal
    bool effectShown_ = false;       // the appeal's answer is on screen
    int decision_ = 0;               // what it was: 0 not out, 1 out, 2 no-ball
    bool throwToBowlersEnd_ = false; // the throw he is shaping for goes to the bowler's end
    bool backedUp_ = false;          // the bowler-fielder has gone to the stumps this delivery
    bool stumpsBroken_ = false;      // he has broken the bowler's stumps with the ball
    bool runOut_ = false;            // and a batsman was out of his ground
    bool relayed_ = false;           // the ball taken at the stumps is on to the keeper
};
