#pragma once
// The wicket-keeper: the computer-controlled figure behind the striker's stumps. He takes
// every delivery that beats the bat (catch right or left, dive right or left, or the jump
// for a ball over his shoulders), runs up to the stumps once the batsmen set off or the
// field goes live, takes the fielders' throws there and stumps a batsman out of his
// ground. He reports what he sees to the umpire: a wide from a dive, a shoulder-high
// no-ball from the jump, a run out or not out from a stumping.
//
// The ball drives him: it asks for a take (setWicketKeeperState) when it reaches his
// body or gloves or passes through a wide volume, and marks which side of the stumps a
// throw comes in on (stumpRightSide).
#include "framework/current_state.h"
#include "framework/shared_instance.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class GameObject;
} // namespace engine

// The values index the keeper's clip table (animationClip).
enum class WICKET_KEEPER_STATES : std::int32_t {
    IDLE = 0,
    CATCH_RIGHT = 1,
    CATCH_LEFT = 2,
    DIVE_RIGHT = 3,
    DIVE_LEFT = 4,
    STUMP_RIGHT = 5,
    STUMP_LEFT = 6,
    PICK_THROWBALL = 7,
    GET_READY = 8,
    APPEAL = 9,
    SIT_TO_STAND = 10,
    RUN_TOWARDS_STUMP = 11,
    CATCH_JUMP = 12,
};
inline constexpr int kWicketKeeperStateCount = 13;

// The member's name ("CATCH_RIGHT"); "" for a value outside the list.
const char* wicketKeeperStateName(WICKET_KEEPER_STATES state);

class WicketKeeper : public engine::Component {
  public:
    static WicketKeeper* SharedInstance() { return SharedInstanceCache<WicketKeeper>::get(); }

    WICKET_KEEPER_STATES currentState = WICKET_KEEPER_STATES::IDLE;
    CurrentState _currentState; // run once a frame while the match is on screen

    // ---- Scene references (found by name at start when not set).
    engine::GameObject* IdlePosition = nullptr;        // its rotation is the keeper's at spawn
    engine::GameObject* RightSidePosition = nullptr;   // stance for a right-handed striker
    engine::GameObject* LeftSidePosition = nullptr;    // and for a left-hander
    engine::GameObject* RH_StumpingPosition = nullptr; // stumping on the right of the stumps
    engine::GameObject* LH_StumpingPosition = nullptr; // and on the left
    engine::GameObject* StumpPosition = nullptr;       // where he runs to and takes throws
    engine::GameObject* BallPosition = nullptr;        // the ball in his glove
    engine::GameObject* fielder = nullptr; // who threw the ball in (the fielder sets it)

    // ---- Clips: one per state, by state value; the clip's own name is played.
    std::vector<engine::AnimationClipPtr> animationClip;
    std::string clipName;
    float animationSpeed = 1.0f;
    float idleAnimationSpeed = 1.0f;
    float stumpingAnimationSpeed = 1.0f;
    float catchAnimationSpeed = 1.0f;
    float RunAnimationSpeed = 1.0f;

    // ---- Delivery flags.
    bool stumpRightSide = false;      // the throw comes in on the right of the stumps (the ball)
    bool runFlag = true;              // he may run up to the stumps (the ball sets it on a hit)
    float RunSpeeed = 42.0f;          // run-up, world units per second
    int layerMask = 512;              // the take zones' layer (9) only
    glm::vec3 relativePosition{0.0f}; // the ball in his own frame when a take is chosen
    glm::vec3 startPoint{0.0f};       // the ball when a catch began
    float dist = 0.0f;                // and its distance from him then; 0 turns pacing off
    bool isPlayingDive = false;
    bool isUmpireDecisionSet = false; // a dive has reported its decision
    bool showStumpAnimation = false;  // the stumps are still to be broken
    bool isOut = false;               // this stumping is out
    // The throw reached him with the batsman out of his ground: the run out stands however
    // quickly the batsman gets home while the bails come off.
    bool outOfGroundAtTake = false;
    bool ballIsInView = false;

    // Enters IDLE and stands at the side for the striker's hand (the match's player reset).
    void StartWicketKeeper();
    void spawnKeeper();
    void setCurrentStateTo(WICKET_KEEPER_STATES state);
    // Chooses and starts the take of the ball arriving now.
    void setWicketKeeperState();

    // The ball asks whether a stumping is under way (the handler is `stumping`).
    bool isStumpingHandler() const;

    // The zone of a take-zone volume by name: 0 off side, 1 front, 2 leg side, 3 long
    // off side, 4 long leg side; none for any other name.
    static std::optional<int> takeZone(std::string_view volumeName);

    // ---- State handlers.
    void idle();
    void catchRight();
    void catchLeft();
    void diveRight();
    void diveLeft();
    void stumping();
    void getReady();
    void appeal();
    void RunTowardsStump();
    void catchJump();

    void awake() override;
    void start() override;
    void update() override;

  private:
    enum class Handler {
        None,
        Idle,
        CatchRight,
        CatchLeft,
        Dive,
        Stumping,
        GetReady,
        Appeal,
        Run,
        Jump
    };
    void bindHandler(Handler handler);
    void enterState(WICKET_KEEPER_STATES state);
    void playStateClip(WICKET_KEEPER_STATES state);
    void catchTake(bool rightHand);
    void dive();
    void takeFromZone(int zone, bool wide);
    void takeByLine(bool wide);
    void endCatch();
    void breakStumps();
    void finishStumping();
    engine::Animation* animation();
    float clipTime() const;
    bool clipPlaying();
    void findSceneMarkers();

    Handler handler_ = Handler::None;
    engine::Animation* animation_ = nullptr;
};
