#include "batting/batsman_script.h"

#include "batting/joystick_control.h"
#include "batting/stroke_table.h"
#include "batting/swipe_control.h"
#include "bowling/ball_script.h"
#include "content/ingame/ingame_values.h"
#include "fielding/runner.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "match/match_mode.h"
#include "platform/animation/animation.h"
#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/banners.h"
#include "shell/game_manager.h"

#include <array>
#include <utility>
#include <vector>

namespace {

constexpr std::array<const char*, kBatsmanStateCount + 1> kStateNames{
    "HOOK",
    "LEG_GLANCE",
    "BYE_AREA",
    "SCOOP",
    "LATE_CUT",
    "SQUARE_CUT",
    "FRONTFOOT_COVER_DRIVE",
    "COVER_DRIVE",
    "FRONTFOOT_OFF_DRIVE",
    "OFF_DRIVE",
    "STRAIGHT_DRIVE",
    "ON_DRIVE",
    "BIG_SHOT",
    "PULL",
    "IDLE_TAP",
    "RUN",
    "IDLE_STAND",
    "IDLE_STAND_TO_TAP",
    "SKIP_SHOT",
    "RUNNER_STAND",
    "RUNNER_RUNUP",
    "CANCEL_RUN",
    "HOOK_RETURN",
    "LEG_GLANCE_RETURN",
    "BYE_AREA_RETURN",
    "SCOOP_RETURN",
    "LATE_CUT_RETURN",
    "SQUARE_CUT_RETURN",
    "FRONTFOOT_COVER_DRIVE_RETURN",
    "COVER_DRIVE_RETURN",
    "FRONTFOOT_OFF_DRIVE_RETURN",
    "OFF_DRIVE_RETURN",
    "STRAIGHT_DRIVE_RETURN",
    "ON_DRIVE_RETURN",
    "BIG_SHOT_RETURN",
    "PULL_RETURN",
    "CREASE_BAT",
    "DISSAPOINTMENT",
    "EXIT_GROUND",
    "BATSMAN_ENTER_GROUND_TYPE_1",
    "BATSMAN_ENTER_GROUND_TYPE_2",
    "HOOK_BOUNCE",
    "HOOK_BOUNCE_RETURN",
    "PULL_BOUNCE",
    "PULL_BOUNCE_RETURN",
    "LEG_GLANCE_BOUNCE",
    "LEG_GLANCE_BOUNCE_RETURN",
    "SQUARE_CUT_BOUNCE",
    "SQUARE_CUT_BOUNCE_RETURN",
    "LATE_CUT_BOUNCE",
    "LATE_CUT_BOUNCE_RETURN",
    "UPPER_CUT",
    "UPPER_CUT_RETURN",
    "NONE",
};

constexpr const char* kRightHandStanceTag = "RH_BatsMan_idle_Pos";
constexpr const char* kLeftHandStanceTag = "LH_BatsMan_idle_Pos";
constexpr const char* kStrokeColliderPrefix = "Collider - ";

std::vector<Player_Details>& battingSide(GameManager& manager) {
    return playerBats() ? manager.PlayerTeam : manager.OpponentTeam;
}

Player_Details* recordAt(std::vector<Player_Details>& side, int index) {
    if (index < 0 || index >= static_cast<int>(side.size())) return nullptr;
    return &side[static_cast<std::size_t>(index)];
}

// The stance clips loop while the batsman waits; the rest play as their clips say.
bool isWaitingStance(BATSMAN_STATES state) {
    return state == BATSMAN_STATES::IDLE_TAP || state == BATSMAN_STATES::IDLE_STAND ||
           state == BATSMAN_STATES::RUNNER_STAND;
}

// The match states in which the batsman is left as he is: the walk-in brings its own
// batsman, and the innings' and match's ends and the choice of openers show no stance.
bool matchKeepsBatsman(INGAME_STATES state) {
    return state == INGAME_STATES::MATCH_END || state == INGAME_STATES::INNING_END ||
           state == INGAME_STATES::BATSMAN_ENTERING_GROUND ||
           state == INGAME_STATES::START_BATSMAN_SELECT_SCREEN;
}

// The clips after a stroke (and the runner's run-up) keep the stroke's handler: the
// stroke's own handler schedules them and goes on switching its colliders off.
bool keepsHandler(BATSMAN_STATES state) {
    const auto v = static_cast<int>(state);
    const bool strokeReturn = v >= static_cast<int>(BATSMAN_STATES::HOOK_RETURN) &&
                              v <= static_cast<int>(BATSMAN_STATES::PULL_RETURN);
    const bool bounceReturn = v >= static_cast<int>(BATSMAN_STATES::HOOK_BOUNCE_RETURN) &&
                              v <= static_cast<int>(BATSMAN_STATES::UPPER_CUT_RETURN) &&
                              (v - static_cast<int>(BATSMAN_STATES::HOOK_BOUNCE_RETURN)) % 2 == 0;
    return strokeReturn || bounceReturn || state == BATSMAN_STATES::RUNNER_RUNUP;
}

} // namespace

const char* batsmanStateName(BATSMAN_STATES state) {
    const auto index = static_cast<std::int32_t>(state);
    if (index < 0 || index > kBatsmanStateCount) return "";
    return kStateNames[static_cast<std::size_t>(index)];
}

BatsmanScript::BatsmanScript()
    : idleAnimationSpeed(content::ingame::idleAnimationSpeed),
      minForceToHit(content::ingame::minForceToHit) {}

void BatsmanScript::awake() {
    SharedInstanceCache<BatsmanScript>::reset();
    isStrikeChanged = false;
    insideCrease = true;
}

void BatsmanScript::start() {
    JoystickControlObj = world().find("Controllers_MJ");
    findCreaseLines();
}

// The match shows one of the two rigs; whichever comes on is the striker from now on.
void BatsmanScript::onEnable() {
    SharedInstanceCache<BatsmanScript>::reset();
}

void BatsmanScript::onDestroy() {
    SharedInstanceCache<BatsmanScript>::reset();
}

// The actors stand still while another screen (a selection, the pause menu) is up.
void BatsmanScript::fixedUpdate() {
    if (!_currentState || GameStates::currentState != GAME_STATE::INGAME) return;
    // A copy: the handler may switch the state, which rebinds _currentState under it.
    CurrentState handler = _currentState;
    handler();
    if (Runner* runner = Runner::SharedInstance()) runner->RunnerUpdate();
}

void BatsmanScript::StartBatsMan() {
    loadShotColliders();
    if (!JoystickControlObj) JoystickControlObj = world().find("Controllers_MJ");
    // The joystick lives on the controllers object when the scene has one; without it the
    // joystick scheme reads nothing.
    if (!Shotjoystick && JoystickControlObj)
        if (auto* control = JoystickControlObj->getComponent<JoystickControl>())
            Shotjoystick = &control->joystick;
    if (!objSwipe) objSwipe = std::make_unique<SwipeControl>(false, Shotjoystick);
    // A joystick that came after the reader was made (never in the hit-and-score mode).
    if (!objSwipe->joystick && !isFunMode()) objSwipe->joystick = Shotjoystick;
    if (!pos)
        if (engine::Transform* point = transform().findDeep("BatPoint")) pos = point;
    if (!Ball)
        if (BallScript* ball = BallScript::SharedInstance()) Ball = &ball->transform();
    if (!animation_Child) {
        animation_Child = gameObject().getComponent<engine::Animation>();
        if (!animation_Child) animation_Child = &gameObject().addComponent<engine::Animation>();
    }
    if (!animation_Parent) animation_Parent = animation_Child;
    resetRunning();
    if (Banners* banners = Banners::SharedInstance()) banners->DisplayBanner(BANNERS::NONE);

    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const INGAME_STATES matchState = match ? match->currentState : INGAME_STATES::NONE;
    const bool funMode = isFunMode();
    if (matchState == INGAME_STATES::BATSMAN_ENTERING_GROUND)
        setCurrentStateTo(BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_1);
    else if (funMode || !matchKeepsBatsman(matchState))
        setCurrentStateTo(funMode ? BATSMAN_STATES::IDLE_TAP : BATSMAN_STATES::IDLE_STAND);
    if (!BallCursor)
        if (engine::GameObject* cursor = world().findWithTag("Ball_Cursor"))
            BallCursor = &cursor->transform();
    currentRunIndex = -1;
}

void BatsmanScript::loadShotColliders() {
    // Below this rig only: both rigs carry a set under the same names.
    for (int i = 0; i < kBatsmanStateCount; ++i) {
        const std::string name =
            std::string(kStrokeColliderPrefix) + batsmanStateName(static_cast<BATSMAN_STATES>(i));
        engine::Transform* found = transform().findDeep(name);
        engine::GameObject* object = found ? &found->gameObject() : nullptr;
        shotColliders[static_cast<std::size_t>(i)] = object;
        if (object)
            if (auto* collider = object->getComponent<engine::Collider>())
                collider->setEnabled(false);
    }
}

void BatsmanScript::disableShotCollidersOnIdle() {
    for (engine::GameObject* object : shotColliders)
        if (object)
            if (auto* collider = object->getComponent<engine::Collider>())
                collider->setEnabled(false);
}

void BatsmanScript::bindHandler(void (BatsmanScript::*handler)()) {
    boundHandler_ = handler;
    _currentState = [this, handler] { (this->*handler)(); };
}

void BatsmanScript::setCurrentStateTo(BATSMAN_STATES state) {
    if (refusesState(state)) return;
    isShotButtonVisible = false;
    queuesReverseShot = false;
    setShotSpeed = false;
    currentState = state;
    engine().stateLog.publishForScene("striker", batsmanStateName(state));
    // A stroke's contact moves the ball to the bat point unless the computer's pick says
    // otherwise.
    if (BallScript* ball = BallScript::SharedInstance()) ball->isUsedBatPos = true;
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (isStrokeState(state) || state == BATSMAN_STATES::SKIP_SHOT) {
        enterStroke(state); // batsman_strokes.cpp
        return;
    }

    switch (state) {
    case BATSMAN_STATES::IDLE_TAP:
    case BATSMAN_STATES::IDLE_STAND_TO_TAP:
        bindHandler(&BatsmanScript::idle);
        currentRunIndex = -1;
        animationShotSpeed = idleAnimationSpeed;
        isBatsmanAtCreaseEndLine = true;
        insideCrease = true;
        if (Runner* runner = Runner::SharedInstance())
            runner->setCurrentStateTo(BATSMAN_STATES::RUNNER_STAND);
        isShotButtonVisible = true;
        isAdjustPosition = false;
        disableShotCollidersOnIdle();
        break;
    case BATSMAN_STATES::IDLE_STAND:
        bindHandler(&BatsmanScript::idle);
        animationShotSpeed = idleAnimationSpeed;
        if (isStrikeChanged && !isBatsManOut) StrikeChange();
        if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
        // Side-on at the crease, as the stance point is turned.
        if (batsManIdlePos) transform().setRotation(batsManIdlePos->transform().rotation());
        disableShotCollidersOnIdle();
        break;
    case BATSMAN_STATES::DISSAPOINTMENT:
        bindHandler(&BatsmanScript::dissapointMent);
        animationShotSpeed = 1.0f;
        if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
        if (Runner* runner = Runner::SharedInstance()) runner->StartRunner();
        break;
    case BATSMAN_STATES::EXIT_GROUND:
        bindHandler(&BatsmanScript::ExitGround);
        animationShotSpeed = 1.0f;
        // He walks off unmirrored, whatever his hand.
        transform().setLocalScale({1, 1, 1});
        if (match && match->ExitPosition) {
            transform().setPosition(match->ExitPosition->transform().position());
            transform().setRotation(match->ExitPosition->transform().rotation());
        }
        if (Runner* runner = Runner::SharedInstance()) runner->StartRunner();
        if (GameManager* manager = GameManager::SharedInstance()) manager->selectBatsman = true;
        break;
    case BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_1:
    case BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_2:
        bindHandler(&BatsmanScript::EnterGround);
        setBatsManDetailsObject();
        if (match && match->BatsManEnterPosition) {
            transform().setPosition(match->BatsManEnterPosition->transform().position());
            transform().setRotation(match->BatsManEnterPosition->transform().rotation());
        }
        animationShotSpeed = 1.0f;
        // He walks in unmirrored, whatever his hand; the stance mirrors him again.
        transform().setLocalScale({1, 1, 1});
        if (Shotjoystick) Shotjoystick->setJoyStick_OFF();
        break;
    case BATSMAN_STATES::RUN:
        enterRun();
        break;
    case BATSMAN_STATES::CANCEL_RUN:
        enterCancelRun();
        break;
    case BATSMAN_STATES::CREASE_BAT:
        enterCreaseBat();
        break;
    case BATSMAN_STATES::RUNNER_STAND:
        enterRunnerStand();
        break;
    default:
        if (keepsHandler(state)) break;
        // The leave, the return clips and the other states only play their clips.
        _currentState = {};
        boundHandler_ = nullptr;
        animationShotSpeed = 1.0f;
        break;
    }
    playStateClip();
}

// The state's clip from the controller's table, on the rig's own animation.
void BatsmanScript::playStateClip() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match) return;
    const auto index = static_cast<std::size_t>(currentState);
    if (index >= match->BatsmanAnimationClips.size() || !match->BatsmanAnimationClips[index])
        return;
    if (!animation_Child) {
        animation_Child = gameObject().getComponent<engine::Animation>();
        if (!animation_Child) animation_Child = &gameObject().addComponent<engine::Animation>();
    }
    engine::Animation& animation = *animation_Child;
    const std::string name = batsmanStateName(currentState);
    engine::AnimationState* clip = animation.state(name);
    if (!clip) clip = &animation.addClip(match->BatsmanAnimationClips[index], name);
    if (isWaitingStance(currentState)) clip->setWrapMode(engine::WrapMode::Loop);
    animation.stop();
    clip->setSpeed(animationShotSpeed);
    animation.defaultClip = name;
    animation.crossFade(name);
}

bool BatsmanScript::stateClipFinished() const {
    if (!animation_Child) return true;
    const engine::AnimationState* clip = animation_Child->state(batsmanStateName(currentState));
    return !clip || !animation_Child->isPlaying(clip->name());
}

void BatsmanScript::walkForward(float speed) {
    const float step = speed * engine().time.fixedDeltaTime;
    transform().setPosition(transform().position() + transform().forward() * step);
}

void BatsmanScript::idle() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    const GameManager* manager = GameManager::SharedInstance();
    if (currentState == BATSMAN_STATES::IDLE_TAP) {
        // Hit and score: once the player has started, every pitch view moves on by itself.
        if (manager && manager->isFunMode && !isBatsManOut && match &&
            match->currentState == INGAME_STATES::SHOW_PITCH && match->isStartPlayingFunMode &&
            manager->moveOut < 0) {
            setBatsManType(batsManType);
            match->setCurrentInGameStateTo(INGAME_STATES::SET_GAMEPLAY);
        }
    }
    if (currentState == BATSMAN_STATES::IDLE_TAP) {
        if (match) match->AIRunDecision = false;
        if (RunningRuns != 0) engine().stateLog.publishForScene("runningRuns", 0);
        RunningRuns = 0;
    }
    if (currentState == BATSMAN_STATES::IDLE_STAND_TO_TAP && stateClipFinished())
        setCurrentStateTo(BATSMAN_STATES::IDLE_TAP);
    readStrokeInput(); // stroke_input.cpp
}

void BatsmanScript::ExitGround() {
    walkForward(kExitWalkSpeed);
}

void BatsmanScript::EnterGround() {
    if (GameStates::currentState != GAME_STATE::BOWLER_SELECT_SCREEN) walkForward(kEnterWalkSpeed);
    if (!stateClipFinished()) return;
    // At the end of his walk the bowler of the next over is chosen, as the Next control
    // would have done.
    GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
    if (InGamecontroller* match = InGamecontroller::SharedInstance();
        match && match->currentState != INGAME_STATES::BOWLER_SELECT_SCREEN)
        match->setCurrentInGameStateTo(INGAME_STATES::BOWLER_SELECT_SCREEN);
}

void BatsmanScript::dissapointMent() {
    if (!stateClipFinished()) return;
    if (InGamecontroller* match = InGamecontroller::SharedInstance())
        match->setCurrentInGameStateTo(INGAME_STATES::BATSMAN_EXIT_GROUND);
}

void BatsmanScript::setBatsManDetailsObject() {
    isBatsManOut = false;
    GameManager* manager = GameManager::SharedInstance();
    if (!manager) return;
    std::vector<Player_Details>& side = battingSide(*manager);
    // The first call sets the pair; later ones bring in the new striker after a wicket.
    if (!BatsmanObject) RunnerObject = recordAt(side, manager->RunnerIndex);
    if (Player_Details* striker = recordAt(side, manager->BatsManIndex)) BatsmanObject = striker;
    setOutStatus();
    if (isStrikeChanged) StrikeChange();
    // The hand of the batsman on strike once the pair has crossed, so the stance and the
    // field are set for him and not for the non-striker.
    if (BatsmanObject) setBatsManType(BatsmanObject->batsManType);
}

void BatsmanScript::setOutStatus() {
    GameManager* manager = GameManager::SharedInstance();
    if (!manager) return;
    for (Player_Details& record : battingSide(*manager)) {
        const bool atCrease = (BatsmanObject && record.PlayerId == BatsmanObject->PlayerId) ||
                              (RunnerObject && record.PlayerId == RunnerObject->PlayerId);
        if (!atCrease) continue;
        record.outStatus = "Not out";
        record.isAvailable = false; // he has batted
    }
}

void BatsmanScript::setBatsManType(BATSMAN_TYPE type) {
    if (isFunMode()) type = BATSMAN_TYPE::RH_BATSMAN;
    batsManType = type;
    // The left-hander is the same figure mirrored (root scale z -1); the same clips then
    // play as his mirror image.
    const char* stanceTag = nullptr;
    if (type == BATSMAN_TYPE::RH_BATSMAN) {
        transform().setLocalScale({1, 1, 1});
        stanceTag = kRightHandStanceTag;
    } else if (type == BATSMAN_TYPE::LH_BATSMAN) {
        transform().setLocalScale({1, 1, -1});
        stanceTag = kLeftHandStanceTag;
    }
    if (stanceTag)
        if (engine::GameObject* stance = world().findWithTag(stanceTag)) batsManIdlePos = stance;
    if (batsManIdlePos) transform().setPosition(batsManIdlePos->transform().position());
    // The field layouts depend on the striker's hand.
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->spawnFielders();
}

void BatsmanScript::StrikeChange() {
    isStrikeChanged = false;
    isLastBallRunComplete = false;
    std::swap(BatsmanObject, RunnerObject);
    if (GameManager* manager = GameManager::SharedInstance())
        std::swap(manager->BatsManIndex, manager->RunnerIndex);
}
