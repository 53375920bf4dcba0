#pragma once
// The bowler. This part holds who bowls the current over (his record and his runs at the
// start of it), his style and arm, where his run-up starts, and the state value; the
// run-up, the delivery and the release come with the bowling code.
#include "framework/current_state.h"
#include "framework/shared_instance.h"
#include "platform/scene/component.h"
#include "shell/player_details.h"

#include <cstdint>

namespace engine {
class GameObject;
}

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

class BowlerScript : public engine::Component {
  public:
    static BowlerScript* SharedInstance() { return SharedInstanceCache<BowlerScript>::get(); }

    BOWLER_STATES currentState = BOWLER_STATES::IDLE;
    CurrentState _currentState;
    BOWLER_TYPE bowlerType = BOWLER_TYPE::FAST_BOWLER;
    BOWLER_HAND_TYPE bowlerHandType = BOWLER_HAND_TYPE::RH_BOWLER;

    Player_Details* BowlerObject = nullptr; // the bowler of the current over, or none
    int bowlerRunsAtStartOfOver = 0;        // his BowlerRuns when the over began
    bool releaseBall = false;               // the delivery stride has begun and the ball is in hand

    engine::GameObject* FastBowlerPos = nullptr; // run-up marks ("FastBowlerPos" ...)
    engine::GameObject* SpinBowlerPos = nullptr;

    // Back to his mark, idle.
    void StartBowler();
    // Stores the state (the clips and the run-up come with the bowling code).
    void setCurrentStateTo(BOWLER_STATES state);
    // The new over's bowler from the game manager's BowlerIndex; the match's runs at the
    // start of the over; the per-over achievement counters; a fresh field when the player
    // bats; OverChange cleared.
    void SetBowlerDetailsObject();
    void SetBowlerType(BOWLER_TYPE type);
    void setBowlerHandType(BOWLER_HAND_TYPE type);

    void awake() override;
    void start() override;
};
