#pragma once
// The striker. One BatsmanScript sits on each of the two batsman rigs (the player's side
// and the computer's); the match shows one rig, so the live instance is the one whose
// rig is active. This part holds the pair at the crease (the striker's and the
// non-striker's records), the stance and the state value; the strokes, running and the
// walks come with the batting code.
#include "framework/current_state.h"
#include "framework/shared_instance.h"
#include "platform/scene/component.h"
#include "shell/player_details.h"

#include <cstdint>

namespace engine {
class GameObject;
}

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
    static BatsmanScript* SharedInstance() { return SharedInstanceCache<BatsmanScript>::get(); }

    BATSMAN_STATES currentState = BATSMAN_STATES::NONE;
    BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;
    CurrentState _currentState;

    // The striker and the non-striker: records of the batting side's list in the game
    // manager (none until the openers are chosen).
    Player_Details* BatsmanObject = nullptr;
    Player_Details* RunnerObject = nullptr;

    bool isBatsManOut = false;         // the striker is out on this delivery
    int currentRunIndex = -1;          // run position heading for; -1 at the crease
    int RunningRuns = 0;               // runs completed on this delivery
    bool insideCrease = true;          // the striker is in his ground
    bool isBatsmanAtKeeperEnd = false; //
    bool isBatsmanAtCreaseEndLine = false;
    bool runCancel = false;
    bool isStrikeChanged = false;                     // the batsmen crossed an odd number of times
    bool isLastBallRunComplete = false;               // a run was completed on the last delivery
    engine::GameObject* batsManIdlePos = nullptr;     // the stance point
    engine::GameObject* JoystickControlObj = nullptr; // "Controllers_MJ"

    // Stance and state for the next delivery: the walk-in while the match is bringing
    // the batsmen on, else the stance (the tapping stance in the hit-and-score mode).
    void StartBatsMan();
    // Stores the state and plays its clip from the match controller's clip table
    // (BatsmanAnimationClips) when there is one.
    void setCurrentStateTo(BATSMAN_STATES state);
    // The pair at the crease from the game manager's BatsManIndex and RunnerIndex (only
    // the striker once a pair is set), then their out status, the striker's hand, and the
    // strike change when one is pending.
    void setBatsManDetailsObject();
    void setOutStatus();
    void setBatsManType(BATSMAN_TYPE type);
    // Swaps the striker's and non-striker's records.
    void StrikeChange();
    // The batting controls; drawn in the match's GUI pass. Nothing yet.
    void BatsManOnGUI() {}

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;
};
