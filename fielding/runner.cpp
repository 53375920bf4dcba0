/*
 * Keeps the non-striker in step with the striker through small states, each with a clip and most
 * with a handler. setCurrentStateTo does the work of a switch: it binds the handler, sets the clip
 * speed, places or turns him and then plays the clip, and RunnerUpdate runs whichever handler is
 * bound. currentRunIndex remembers the end he stands at or runs to, and entering RUN reads it to
 * pick the other end. StartRunner has to come before a delivery or a walk in, because it puts that
 * index back to the bowler's end.
 */
#include "fielding/runner.h"

#include "content/ingame/ingame_values.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "match/match_mode.h"
#include "platform/animation/animation.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <string>

namespace {

using S = BATSMAN_STATES;

// With no match he counts as coming from the left, which gives the unmirrored figure.
bool fromLeft() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    return !match || match->isLeftSideBowler;
}

// The run position of the non-striker's side at one end: 1 and 3 when the bowler comes
// from the left, 0 and 2 from the right.
int runPositionAt(bool keeperEnd) {
    // Keeper's end with the bowler from the left is 0 + 1 = 1; bowler's end from the right is 2 +
    // 0 = 2. An index of 2 or more therefore means the bowler's end, and RUN relies on that.
    return (keeperEnd ? 0 : 2) + (fromLeft() ? 1 : 0);
}

// Gives null for no match or an index outside the list, -1 included; callers then leave him where
// he is.
engine::GameObject* runPosition(int index) {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match || index < 0 || index >= static_cast<int>(match->RunPositons.size())) return nullptr;
    return match->RunPositons[static_cast<std::size_t>(index)];
}

} // namespace

Runner::Runner()
    : idleAnimationSpeed(content::ingame::idleAnimationSpeed),
      cancelAnimationSpeed(content::ingame::kCancelRunAnimationSpeed),
      runAnimationspeed(content::ingame::kRunAnimationSpeed) {}

void Runner::awake() {
    SharedInstanceCache<Runner>::reset();
}

void Runner::onEnable() {
    SharedInstanceCache<Runner>::reset();
}

void Runner::onDestroy() {
    SharedInstanceCache<Runner>::reset();
}

// The component is added when the figure has none, so setCurrentStateTo can use animation_Child
// without a null check.
void Runner::fetchAnimations() {
    if (!animation_Child) {
        animation_Child = gameObject().getComponent<engine::Animation>();
        if (!animation_Child) animation_Child = &gameObject().addComponent<engine::Animation>();
    }
    if (!animation_Parent) animation_Parent = animation_Child;
}

void Runner::StartRunner() {
    fetchAnimations();
    currentRunIndex = -1;
    // Spawning comes before the state switch: a walk in then overrides the position, turn and
    // mirroring, while the index stays at 2 or 3 so that his first run goes to the keeper's end.
    spawnRunner();
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match && match->currentState == INGAME_STATES::BATSMAN_ENTERING_GROUND)
        setCurrentStateTo(S::BATSMAN_ENTER_GROUND_TYPE_2);
    else
        setCurrentStateTo(S::RUNNER_STAND);
    runMoveSpeed = playerBats() ? kPlayerRunMoveSpeed : kComputerRunMoveSpeed;
}

void Runner::spawnRunner() {
    currentRunIndex = runPositionAt(false);
    standAt(currentRunIndex);
    setproperMesh();
}

void Runner::standAt(int runIndex) {
    if (engine::GameObject* at = runPosition(runIndex))
        transform().setPosition(at->transform().position());
}

void Runner::setproperMesh() {
    // There is one body: the mirror image is the same figure with its root scaled z -1,
    // turned round so that he still faces the striker.
    if (fromLeft()) {
        transform().setLocalScale({1, 1, 1});
        transform().setEulerAngles(NormalAngle);
    } else {
        transform().setLocalScale({1, 1, -1});
        transform().setEulerAngles(FlipAngle);
    }
}

void Runner::bindHandler(void (Runner::*handler)()) {
    _currentState = [this, handler] { (this->*handler)(); };
}

// The state, handler and clip speed must be set before playStateClip, which reads currentState and
// animationShotSpeed.
void Runner::setCurrentStateTo(BATSMAN_STATES state) {
    currentState = state;
    engine().stateLog.publishForScene("runner", batsmanStateName(state));
    fetchAnimations();
    switch (state) {
    case S::RUNNER_STAND: {
        bindHandler(&Runner::runnerStand);
        animationShotSpeed = idleAnimationSpeed;
        const InGamecontroller* match = InGamecontroller::SharedInstance();
        // Only while the pitch is shown is he put back at his place; otherwise standing leaves him
        // where the last run ended.
        if (match && match->currentState == INGAME_STATES::SHOW_PITCH) spawnRunner();
        animation_Child->stop();
        break;
    }
    case S::RUNNER_RUNUP:
        bindHandler(&Runner::runUp);
        animationShotSpeed = kRunUpClipSpeed;
        break;
    // Lasts a single step: cancelRun enters RUN again, which flips the index. Running to 1 with
    // the bowler from the left, he turns back for 3.
    case S::CANCEL_RUN:
        bindHandler(&Runner::cancelRun);
        animationShotSpeed = cancelAnimationSpeed;
        break;
    case S::RUN: {
        bindHandler(&Runner::run);
        animationShotSpeed = runAnimationspeed;
        // The flip below needs an end to start from, so an unset index is first made the bowler's
        // end.
        if (currentRunIndex == -1) spawnRunner();
        // For the other end: 3 and 1 alternate with the bowler from the left, 2 and 0
        // from the right.
        const bool toKeeperEnd = currentRunIndex >= 2;
        currentRunIndex = runPositionAt(toKeeperEnd);
        transform().setLocalScale({1, 1, 1});
        if (engine::GameObject* target = runPosition(currentRunIndex)) {
            // The target is levelled to his own height so that he does not tilt, and the turn is
            // skipped when he is already there, as no direction is left to face.
            glm::vec3 at = target->transform().position();
            at.y = transform().position().y;
            if (at != transform().position()) transform().lookAt(at);
        }
        break;
    }
    // Sets no clip speed of its own, so this clip plays at the speed of the state before it.
    case S::CREASE_BAT:
        bindHandler(&Runner::creaseBatAction);
        break;
    case S::BATSMAN_ENTER_GROUND_TYPE_1:
    case S::BATSMAN_ENTER_GROUND_TYPE_2: {
        transform().setLocalScale({1, 1, 1});
        if (const InGamecontroller* match = InGamecontroller::SharedInstance();
            match && match->RunnerEnterPosition) {
            transform().setPosition(match->RunnerEnterPosition->transform().position());
            transform().setRotation(match->RunnerEnterPosition->transform().rotation());
        }
        bindHandler(&Runner::EnterGround);
        animationShotSpeed = 1.0f;
        break;
    }
    // The handler bound by the previous state goes on running.
    default:
        break; // the clip only
    }
    playStateClip();
    if (state == S::BATSMAN_ENTER_GROUND_TYPE_1 || state == S::BATSMAN_ENTER_GROUND_TYPE_2) {
        // The other walk-in follows his own, for as long as he is still walking.
        const S other = state == S::BATSMAN_ENTER_GROUND_TYPE_1 ? S::BATSMAN_ENTER_GROUND_TYPE_2
                                                                : S::BATSMAN_ENTER_GROUND_TYPE_1;
        const InGamecontroller* match = InGamecontroller::SharedInstance();
        const auto index = static_cast<std::size_t>(other);
        if (match && index < match->BatsmanAnimationClips.size() &&
            match->BatsmanAnimationClips[index]) {
            const std::string name = batsmanStateName(other);
            if (!animation_Child->state(name))
                animation_Child->addClip(match->BatsmanAnimationClips[index], name);
            animation_Child->crossFadeQueued(name, 0.1f);
        }
    }
}

// Without a match or a clip for the state, the previous animation carries on. The clip is stored
// under the state's name, so a repeated state finds it again and only its speed is renewed.
void Runner::playStateClip() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match || !animation_Child) return;
    const auto index = static_cast<std::size_t>(currentState);
    if (index >= match->BatsmanAnimationClips.size() || !match->BatsmanAnimationClips[index])
        return;
    const std::string name = batsmanStateName(currentState);
    engine::AnimationState* clip = animation_Child->state(name);
    if (!clip) clip = &animation_Child->addClip(match->BatsmanAnimationClips[index], name);
    clip->setSpeed(animationShotSpeed);
    animation_Child->crossFade(name);
}

void Runner::RunnerUpdate() {
    if (!_currentState) return;
    CurrentState handler = _currentState; // a copy: the handler may switch the state
    handler();
}

void Runner::runnerStand() {
    // While the player picks the bowler's side the non-striker crosses with it.
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    // Repeated on each step, so his place, index and mirroring change as soon as the side does.
    if (match && match->showSideSelectionBtn) spawnRunner();
}

void Runner::cancelRun() {
    setCurrentStateTo(S::RUN);
}

void Runner::run() {
    mirrorStriker();
}

void Runner::creaseBatAction() {
    mirrorStriker();
}

// Only z follows the striker: a striker at z 30 puts him at z -30, with his own x kept and his
// height set to 0. He takes no step of his own, so runMoveSpeed has no part here.
void Runner::mirrorStriker() {
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    if (!striker) return;
    const glm::vec3 own = transform().position();
    transform().setPosition({own.x, 0.0f, -striker->transform().position().z});
}

void Runner::EnterGround() {
    // He waits in place while the bowler is being chosen and walks on afterwards.
    if (GameStates::currentState == GAME_STATE::BOWLER_SELECT_SCREEN) return;
    // Uses the fixed step because the handler runs in the physics step: 0.02 s would move him 7 *
    // 0.02 = 0.14 units. Nothing here ends the walk; that takes a state switch from elsewhere.
    const float step = kEnterWalkSpeed * engine().time.fixedDeltaTime;
    transform().setPosition(transform().position() + transform().forward() * step);
}
