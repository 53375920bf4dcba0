#include "bowling/bowler_script.h"

#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "fielding/runner.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "match/match_mode.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/camera_manager.h"
#include "shell/game_manager.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// The layouts the computer sets when the player bats: one of the ten for a new over.
constexpr int kOverFieldingLayouts = 10;

// The ball leaves the hand this long into the stride, where the delivery clips put the
// arm straight up.
constexpr float kSpinReleaseDelay = 0.72f;
constexpr float kPaceReleaseDelay = 0.79f;
// The shot button goes this long after the stride begins.
constexpr float kShotButtonDelay = 1.5f;
constexpr float kWalkCycleSpeed = 1.2f;
constexpr float kReturnBackSpeed = 1.8f;
constexpr float kWalkUnitsPerSecond = 9.0f;
constexpr float kClipCrossFade = 0.3f;
constexpr const char* kStrideEvent = "DeliveryStride";

Player_Details* recordAt(std::vector<Player_Details>& side, int index) {
    if (index < 0 || index >= static_cast<int>(side.size())) return nullptr;
    return &side[static_cast<std::size_t>(index)];
}

// The batsman's controls are flags on him; a batsman without them has nothing to set.
template <class B> void setBattingPos(B* batsman, bool on) {
    if constexpr (requires { batsman->isBattingPos; })
        if (batsman) batsman->isBattingPos = on;
}
template <class B> void setJoystickShotPlayed(B* batsman, bool on) {
    if constexpr (requires { batsman->isJoystickShotPlayed; })
        if (batsman) batsman->isJoystickShotPlayed = on;
}
template <class B> void setShotButtonVisible(B* batsman, bool on) {
    if constexpr (requires { batsman->isShotButtonVisible; })
        if (batsman) batsman->isShotButtonVisible = on;
}

bool inClipTable(BOWLER_STATES state) {
    const int k = static_cast<int>(state);
    return k >= 0 && k < kBowlerClipCount;
}

// For the state log: the member's name, or the bare value for one without a member.
std::string stateName(BOWLER_STATES state) {
    switch (state) {
    case BOWLER_STATES::IDLE:
        return "IDLE";
    case BOWLER_STATES::IDLE_TO_RUN_POSE:
        return "IDLE_TO_RUN_POSE";
    case BOWLER_STATES::RUNCYCLE:
        return "RUNCYCLE";
    case BOWLER_STATES::THROWBALL:
        return "THROWBALL";
    case BOWLER_STATES::BODY_SETTLEMENT_1:
        return "BODY_SETTLEMENT_1";
    case BOWLER_STATES::WALKCYCLE:
        return "WALKCYCLE";
    case BOWLER_STATES::FIELDER:
        return "FIELDER";
    case BOWLER_STATES::BOWLER_FAST_RUN:
        return "BOWLER_FAST_RUN";
    case BOWLER_STATES::BOWLER_SPIN_RUN:
        return "BOWLER_SPIN_RUN";
    case BOWLER_STATES::BOWLER_RETURN_BACK:
        return "BOWLER_RETURN_BACK";
    }
    return std::to_string(static_cast<int>(state));
}

} // namespace

void BowlerScript::awake() {
    SharedInstanceCache<BowlerScript>::reset();
}

void BowlerScript::start() {
    if (!FastBowlerPos) FastBowlerPos = world().find("FastBowlerPos");
    if (!SpinBowlerPos) SpinBowlerPos = world().find("SpinBowlerPos");
    if (!Fielder) Fielder = world().find("BowlerFielder");
    if (!ball) ball = world().find("Ball");
    if (!ReturnBackLeftPosition) ReturnBackLeftPosition = world().find("ReturnBackLeftPosition");
    if (!ReturnBackRightPosition) ReturnBackRightPosition = world().find("ReturnBackRightPosition");
    if (!BallReleasePosition) {
        // The point in the hand is the figure's only object of that name.
        std::vector<engine::MeshRenderer*> renderers;
        gameObject().getComponentsInChildren(renderers, true);
        for (engine::MeshRenderer* r : renderers)
            if (r->gameObject().name == "BallReleasePosition")
                BallReleasePosition = &r->gameObject();
    }
    if (!SkinMeshRenderer)
        if (engine::Transform* figure = transform().child(0))
            SkinMeshRenderer = &figure->gameObject();
    loadSceneClips();
    fetchAnimations();
}

void BowlerScript::onDestroy() {
    SharedInstanceCache<BowlerScript>::reset();
}

void BowlerScript::loadSceneClips() {
    for (std::size_t i = 0; i < animationClip.size(); ++i)
        if (!animationClip[i])
            animationClip[i] = engine::loadAnimationClip(
                engine().resources, "AnimationClips/" + std::string(kBowlerClipNames[i]));
}

void BowlerScript::fetchAnimations() {
    if (!animation_Parent) {
        animation_Parent = gameObject().getComponent<engine::Animation>();
        if (!animation_Parent) animation_Parent = &gameObject().addComponent<engine::Animation>();
    }
    if (!animation_Child)
        if (engine::Transform* first = transform().child(0)) {
            engine::GameObject& figure = first->gameObject();
            animation_Child = figure.getComponent<engine::Animation>();
            if (!animation_Child) animation_Child = &figure.addComponent<engine::Animation>();
        }
}

void BowlerScript::update() {
    if (GameStates::currentState != GAME_STATE::INGAME) return;
    if (_currentState) _currentState();
}

void BowlerScript::StartBowler() {
    // The bowler-fielder's spawn brings the bowler back on too; he does it himself as well,
    // the spawn coming after him in the player reset.
    if (!gameObject().activeSelf()) gameObject().setActive(true);
    fetchAnimations();
    setCurrentStateTo(BOWLER_STATES::IDLE);
}

int BowlerScript::clipIndexFor(BOWLER_STATES state) const {
    const int k = static_cast<int>(state);
    if (bowlerType == BOWLER_TYPE::SPIN_BOWLER && state != BOWLER_STATES::BOWLER_RETURN_BACK)
        return k + 5;
    return k;
}

int BowlerScript::runUpClipIndex() const {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const int right = match && match->isLeftSideBowler ? 0 : 1;
    const int spin = bowlerType == BOWLER_TYPE::SPIN_BOWLER ? 1 : 0;
    return 11 + 2 * right + spin;
}

void BowlerScript::setCurrentStateTo(BOWLER_STATES state) {
    currentState = state;
    engine().stateLog.publishForScene("bowler", stateName(state));
    InGamecontroller* match = InGamecontroller::SharedInstance();
    GameManager* manager = GameManager::SharedInstance();
    BatsmanScript* batsman = BatsmanScript::SharedInstance();
    const bool fromLeft = match && match->isLeftSideBowler;

    switch (state) {
    case BOWLER_STATES::IDLE:
        _currentState = [this] { idle(); };
        SetBowlerType(bowlerType); // back to the top of his mark
        animationSpeed = IdleAnimSpeed;
        if (Fielder) Fielder->setActive(false);
        break;
    case BOWLER_STATES::IDLE_TO_RUN_POSE: {
        _currentState = [this] { idleToRunPose(); };
        animationSpeed = idleToRunPoseAnimSpeed;
        fetchAnimations();
        const int path = runUpClipIndex();
        if (animation_Parent && animationClip[path]) {
            const std::string name(kBowlerClipNames[path]);
            if (!animation_Parent->state(name))
                animation_Parent->addClip(animationClip[path], name);
            animation_Parent->stop(); // from the top of the path
            animation_Parent->play(name);
        }
        showBody(true);
        showBallInHand(true);
        if (BallScript* b = BallScript::SharedInstance()) b->setRendererOff();
        if (match) {
            match->isSelectPowerUp = true;
            if (match->isPlayerBatting) setBattingPos(batsman, true); // the side-step arrows
        }
        break;
    }
    case BOWLER_STATES::RUNCYCLE: {
        _currentState = [this] { runCycle(); };
        animationSpeed = RunCycleAnimationSpeed;
        const bool backView = manager && manager->isBackview && match && match->isPlayerBatting;
        if (!backView)
            if (CameraManager* camera = CameraManager::SharedInstance())
                camera->setCurrentCameraTypeTo(CAMERA_TYPES::FOLLOW_BOWLER);
        if (match) match->showLaftButton = true;
        if (MatchEvents* events = MatchEvents::current()) events->runUpStarted();
        break;
    }
    case BOWLER_STATES::THROWBALL:
        _currentState = [this] { throwBall(); };
        animationSpeed = BallThrowAnimationSpeed;
        if (match) match->setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
        if (Runner* runner = Runner::SharedInstance())
            runner->setCurrentStateTo(BATSMAN_STATES::RUNNER_RUNUP);
        // The joystick scheme keeps the loft button through the stride.
        if (match && manager && manager->isJoyStickMode) match->showLaftButton = true;
        releaseBall = true;
        ThrowBall = false;
        setJoystickShotPlayed(batsman, false);
        startRoutine(waitToThrowBall(bowlerType == BOWLER_TYPE::SPIN_BOWLER ? kSpinReleaseDelay
                                                                            : kPaceReleaseDelay));
        // The pace and umpire power-ups take the overstep away.
        if (match && (match->use_Power_SpeedBall || match->use_Power_BallMadUmpire))
            if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance())
                setUp->isNoBall = false;
        if (match) match->isSelectPowerUp = false;
        setBattingPos(batsman, false);
        startRoutine(DelayForButtonDisappear(kShotButtonDelay));
        break;
    case BOWLER_STATES::BODY_SETTLEMENT_1:
        _currentState = [this] { bodySettlement(); };
        break;
    case BOWLER_STATES::WALKCYCLE:
        _currentState = [this] { walkCycle(); };
        animationSpeed = kWalkCycleSpeed;
        if (engine::GameObject* pose = fromLeft ? ReturnBackLeftPosition : ReturnBackRightPosition)
            transform().setLocalRotation(pose->transform().localRotation());
        break;
    case BOWLER_STATES::FIELDER:
        _currentState = [this] { fielder(); };
        if (Fielder) {
            Fielder->transform().setPosition(transform().position());
            Fielder->transform().setRotation(transform().rotation());
            Fielder->setActive(true);
            // The fielder's figure is shown here; his own component drives it from now.
            if (engine::Transform* figure = Fielder->transform().child(0))
                figure->gameObject().setActive(true);
        }
        SetBowlerType(bowlerType);
        gameObject().setActive(false);
        return; // no clip
    case BOWLER_STATES::BOWLER_RETURN_BACK:
        _currentState = [this] { bowlerReturnBack(); };
        showBody(true);
        animationSpeed = kReturnBackSpeed;
        if (engine::GameObject* pose = fromLeft ? ReturnBackLeftPosition : ReturnBackRightPosition)
            transform().setPosition(pose->transform().position());
        break;
    default:
        // 7-14 keep their handler; values off the table only change the state.
        if (!inClipTable(state)) return;
        break;
    }
    playStateClip(state);
}

void BowlerScript::playStateClip(BOWLER_STATES state) {
    const int k = clipIndexFor(state);
    if (!animation_Child || k < 0 || k >= kBowlerClipCount ||
        !animationClip[static_cast<std::size_t>(k)])
        return;
    const std::string name(kBowlerClipNames[static_cast<std::size_t>(k)]);
    engine::AnimationState* clip = animation_Child->state(name);
    if (!clip) clip = &animation_Child->addClip(animationClip[static_cast<std::size_t>(k)], name);
    animation_Child->stop();
    clip->setSpeed(animationSpeed);
    animation_Child->defaultClip = name;
    animation_Child->crossFade(name, kClipCrossFade);
}

void BowlerScript::onAnimationEvent(const engine::AnimationEvent& event) {
    // The run-up path reaches the delivery stride.
    if (event.name == kStrideEvent && currentState == BOWLER_STATES::RUNCYCLE)
        setCurrentStateTo(BOWLER_STATES::THROWBALL);
}

// ---- Handlers.

void BowlerScript::idleToRunPose() {
    // One frame of the pose; the path clip carries on under the run cycle.
    setCurrentStateTo(BOWLER_STATES::RUNCYCLE);
}

void BowlerScript::throwBall() {
    if (releaseBall && ThrowBall) {
        CreateBall();
        releaseBall = false;
        ThrowBall = false;
    }
    if (!releaseBall && animation_Child && !animation_Child->isPlaying())
        setCurrentStateTo(BOWLER_STATES::BODY_SETTLEMENT_1);
}

void BowlerScript::bodySettlement() {
    // In the hit-and-score mode the bowler stays where he pulled up.
    if (isFunMode()) return;
    if (!animation_Parent || !animation_Parent->isPlaying())
        setCurrentStateTo(BOWLER_STATES::FIELDER);
}

void BowlerScript::fielder() {
    showBody(false);
}

void BowlerScript::walkCycle() {
    transform().translate(glm::vec3(0, 0, kWalkUnitsPerSecond * engine().time.deltaTime));
}

engine::Routine BowlerScript::waitToThrowBall(float seconds) {
    co_await engine::wait(seconds);
    ThrowBall = true;
}

engine::Routine BowlerScript::DelayForButtonDisappear(float seconds) {
    co_await engine::wait(seconds);
    setShotButtonVisible(BatsmanScript::SharedInstance(), false);
}

// ---- The release.

void BowlerScript::CreateBall() {
    showBallInHand(false);
    const glm::vec3 releasePoint =
        BallReleasePosition ? BallReleasePosition->transform().position() : transform().position();

    if (!ball) {
        // A scene without the match ball: the template is copied to the hand and kept for
        // the next delivery; this one is not bowled.
        if (!BallToThrow.empty())
            if (engine::GameObject* copy = engine().resources.instantiate(BallToThrow, world())) {
                copy->transform().setPosition(releasePoint);
                copy->transform().setRotation(glm::quat(1, 0, 0, 0));
                ball = copy;
            }
    } else if (BallScript* script = ball->getComponent<BallScript>()) {
        script->launch(releasePoint); // it flies itself to the pitching cursor
    }

    MatchEvents* events = MatchEvents::current();
    if (!events) return;
    const BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
    const Umpire* umpire = Umpire::SharedInstance();
    const bool overstepped = setUp && setUp->isNoBall;
    // A shoulder-high no-ball was called by the umpire already: this one counts as fair.
    events->ballBowled(overstepped && !(umpire && umpire->ShoulderNoBall));
}

void BowlerScript::showBody(bool shown) {
    if (!SkinMeshRenderer) return;
    std::vector<engine::MeshRenderer*> renderers;
    SkinMeshRenderer->getComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* r : renderers)
        if (&r->gameObject() != BallReleasePosition) r->setEnabled(shown);
}

void BowlerScript::showBallInHand(bool shown) {
    if (!BallReleasePosition) return;
    if (auto* renderer = BallReleasePosition->getComponent<engine::MeshRenderer>())
        renderer->setEnabled(shown);
}

void BowlerScript::SetBowlerDetailsObject() {
    GameManager* manager = GameManager::SharedInstance();
    InGamecontroller* match = InGamecontroller::SharedInstance();
    const bool playerBatting = playerBats();

    if (manager) {
        std::vector<Player_Details>& side =
            playerBatting ? manager->OpponentTeam : manager->PlayerTeam;
        BowlerObject = recordAt(side, manager->BowlerIndex);
    }
    if (BowlerObject) SetBowlerType(BowlerObject->BowlerBowlingType);

    if (MatchEvents* events = MatchEvents::current()) events->overStarted(playerBatting);
    if (BowlerObject) bowlerRunsAtStartOfOver = BowlerObject->BowlerRuns;

    // The computer sets a fresh field for every over it bowls.
    if (match && playerBatting) {
        match->FieldingIndex = isFunMode() ? 0 : engine().random.range(0, kOverFieldingLayouts);
        match->spawnFielders();
    }

    if (BowlerObject) BowlerObject->goodBallsThrown = 0;
    if (manager) manager->OverChange = false;
    if (BowlerObject) setBowlerHandType(BowlerObject->BowlerHandType);
}

void BowlerScript::SetBowlerType(BOWLER_TYPE type) {
    // The hit-and-score mode is bowled by spinners only.
    if (isFunMode()) type = BOWLER_TYPE::SPIN_BOWLER;
    bowlerType = type;
    engine::GameObject* mark = nullptr;
    if (type == BOWLER_TYPE::FAST_BOWLER || type == BOWLER_TYPE::MEDIUM_FAST_BOWLER)
        mark = FastBowlerPos;
    else if (type == BOWLER_TYPE::SPIN_BOWLER)
        mark = SpinBowlerPos;
    // An all-rounder (or a player who does not bowl) starts where the last bowler did.
    if (mark) transform().setPosition(mark->transform().position());
}

void BowlerScript::setBowlerHandType(BOWLER_HAND_TYPE type) {
    bowlerHandType = type;
    // The left-armer is the figure mirrored (scale z -1); the half turn keeps the mirror
    // facing the striker.
    if (type == BOWLER_HAND_TYPE::RH_BOWLER) {
        transform().setLocalScale({1, 1, 1});
        transform().setEulerAngles({0, 0, 0});
    } else if (type == BOWLER_HAND_TYPE::LH_BOWLER) {
        transform().setLocalScale({1, 1, -1});
        transform().setEulerAngles({0, 180, 0});
    }
}
