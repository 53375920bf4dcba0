#pragma once
// The non-striker at the bowler's end. He decides nothing: the bowler has him back up as
// the ball is bowled, and the striker takes him along when they run, turn and ground the
// bat. While running he mirrors the striker down the pitch (his z is minus the striker's),
// so the two cross at the middle and arrive together. He plays the batsman's clips, and
// holds the running speed both batsmen use. His handler is run by the striker's physics
// step, right after the striker's own.
#include "batting/batsman_script.h"
#include "framework/current_state.h"
#include "framework/shared_instance.h"
#include "platform/scene/component.h"
#include "shell/player_details.h"

#include <glm/glm.hpp>

namespace engine {
class Animation;
} // namespace engine

class Runner : public engine::Component {
  public:
    Runner();

    static Runner* SharedInstance() { return SharedInstanceCache<Runner>::get(); }

    // The batsmen's running speed in units per second: the player's pair and the
    // computer's.
    static constexpr float kPlayerRunMoveSpeed = 45.0f;
    static constexpr float kComputerRunMoveSpeed = 35.0f;
    static constexpr float kEnterWalkSpeed = 7.0f; // his walk in
    static constexpr float kRunUpClipSpeed = 1.09f;

    BATSMAN_TYPE batsManType = BATSMAN_TYPE::RH_BATSMAN;
    BATSMAN_STATES currentState = BATSMAN_STATES::NONE;
    CurrentState _currentState; // run by the striker's physics step (RunnerUpdate)
    // The clips key the rig's bones by their paths from the root: both are the rig's own
    // Animation.
    engine::Animation* animation_Child = nullptr;
    engine::Animation* animation_Parent = nullptr;
    float animationShotSpeed = 1.0f; // the speed given to the state's clip
    float idleAnimationSpeed;
    float cancelAnimationSpeed;
    float runAnimationspeed;
    float runMoveSpeed = kPlayerRunMoveSpeed;
    int currentRunIndex = -1; // the run position he stands at or runs to; -1 after a start
    // His facing at his end, as he is (left-side bowler) and mirrored (scale z -1): both
    // face the striker's end.
    glm::vec3 NormalAngle{0.0f, 0.0f, 0.0f};
    glm::vec3 FlipAngle{0.0f, 180.0f, 0.0f};

    // Before a delivery or a walk in: at his run position, standing (or walking in while
    // the match brings the batsmen on), at the batting side's running speed.
    void StartRunner();
    // On the run position of the bowler's side (3 from the left, else 2), facing the
    // striker, mirrored when the bowler comes from the right.
    void spawnRunner();
    void setproperMesh();
    void setCurrentStateTo(BATSMAN_STATES state);
    // The state's handler; the striker calls it once per physics step.
    void RunnerUpdate();

    // ---- Handlers.
    void runnerStand(); // follows the bowling-side choice while it is on screen
    void runUp() {}     // backing up: the clip alone
    void cancelRun();   // turns round on the next step
    void run();         // mirrors the striker
    void creaseBatAction();
    void EnterGround(); // walks in along his facing

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

  private:
    void bindHandler(void (Runner::*handler)());
    void fetchAnimations();
    void playStateClip();
    void standAt(int runIndex);
    void mirrorStriker();
};
