/*
 * Takes the ball behind the stumps and settles what follows from it. setWicketKeeperState picks a
 * catch, dive, jump or stumping from the ball's line, setCurrentStateTo prepares that state and
 * starts its clip, and update runs the bound handler each frame until the clip or the ball ends
 * it. The choice leaves relativePosition and outOfGroundAtTake behind for the handlers, and
 * entering a catch can leave startPoint and dist. A take ends either in an umpire's decision or in
 * a delayed return of the bowler. After a stumping no handler is bound, so StartWicketKeeper is
 * needed to bring him back to idle.
 */
#include "fielding/wicket_keeper.h"

#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/stumps.h"
#include "content/ingame/keeper_values.h"
#include "fielding/fielder.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "match/match_mode.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

using S = WICKET_KEEPER_STATES;
namespace values = content::ingame::keeper;

// A take reaches the keeper when the ball is this far away along its line, measured
// from where the catch began: the gloves close at 0.471 of the clip.
constexpr float kGlovesClosedAt = 0.471f;
// Just under the closing point, so pacing ends when the ball has covered about 98 % of its way
// (0.461 / 0.471) and the catch then stops it.
constexpr float kPacedUntil = 0.461f;
constexpr float kCatchDoneAt = 0.8f;
constexpr float kStumpsBreakAt = 0.74f;
constexpr float kCatchSideStep = 3.8f; // share of the way to the ball's line per second
constexpr float kJumpSideStep = 1.4f;
// This and the dive limit are compared with the ball's position in the keeper's own space, not the
// world's.
constexpr float kJumpHeight = 13.0f; // a ball this high above him is over his shoulder
constexpr float kDiveBeyond = 12.0f; // a ball this far to his side is a dive
constexpr float kZoneRayLength = 400.0f;
constexpr float kReturnDelay = 0.4f; // the next delivery, after the take
constexpr float kThrowToStumpsDelay = 0.12f;

BallScript* ball() {
    return BallScript::SharedInstance();
}
BatsmanScript* batsman() {
    return BatsmanScript::SharedInstance();
}
InGamecontroller* match() {
    return InGamecontroller::SharedInstance();
}

void setCamera(CAMERA_TYPES type) {
    if (CameraManager* camera = CameraManager::SharedInstance())
        camera->setCurrentCameraTypeTo(type);
}
void showEffect(EFFECTS effect) {
    if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(effect);
}
void giveDecision(UMPIRE_DECISION decision) {
    if (Umpire* umpire = Umpire::SharedInstance()) umpire->setUmpireDecisionTo(decision);
}

// With no batsman the striker counts as in, so no stumping starts for want of one.
bool strikerInCrease() {
    const BatsmanScript* b = batsman();
    return !b || b->insideCrease;
}
bool isNoBall() {
    const BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
    return indicator && indicator->isNoBall;
}
bool thrownToKeeper() {
    const BallScript* b = ball();
    return b && b->isBallThrownAtWeeketKeeper;
}
bool ballWithKeeper() {
    const BallScript* b = ball();
    return b && b->isBallAtWicketKeeper;
}
bool wideBall() {
    const BallScript* b = ball();
    return b && b->isWideBall;
}
bool ballMetBatOrBody() {
    const BallScript* b = ball();
    return b && (b->isHitToBat || b->isHitToBody);
}
// Fielding is live, or the bowler-fielder is chasing: the fielders' shared flags.
bool fieldingLive() {
    return Fielder::fieldingActivated;
}
bool bowlerFielderChasing() {
    return Fielder::MoveBowlerTowardBall;
}

bool batMadUmpire() {
    const InGamecontroller* m = match();
    return m && m->use_Power_BatMadUmpire;
}
bool ballMadUmpire() {
    const InGamecontroller* m = match();
    return m && m->use_Power_BallMadUmpire;
}
bool speedBall() {
    const InGamecontroller* m = match();
    return m && m->use_Power_SpeedBall;
}

// Faces `target`: the whole body for a full look-at, else turning about the vertical only.
void face(engine::Transform& self, const glm::vec3& target, bool fullLookAt) {
    self.lookAt(target);
    if (fullLookAt) return;
    // lookAt also pitches him up or down toward the target; clearing x keeps the heading alone.
    glm::vec3 euler = self.eulerAngles();
    euler.x = 0.0f;
    self.setEulerAngles(euler);
}

glm::vec3 onGround(const glm::vec3& p) {
    return {p.x, 0.0f, p.z};
}

} // namespace

const char* wicketKeeperStateName(WICKET_KEEPER_STATES state) {
    // Indexed by the state's number, so the order must follow the enum. A value outside the list
    // gives an empty name.
    static constexpr std::array<const char*, kWicketKeeperStateCount> names = {
        "IDLE",         "CATCH_RIGHT",       "CATCH_LEFT",     "DIVE_RIGHT", "DIVE_LEFT",
        "STUMP_RIGHT",  "STUMP_LEFT",        "PICK_THROWBALL", "GET_READY",  "APPEAL",
        "SIT_TO_STAND", "RUN_TOWARDS_STUMP", "CATCH_JUMP"};
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : "";
}

// Turns the name of the volume the ball is heading for into a zone for takeFromZone. Names must
// match whole; the first three zones can each be reached by two names.
std::optional<int> WicketKeeper::takeZone(std::string_view volumeName) {
    // Built once, on first use, and shared by every keeper.
    static const std::array<std::pair<std::string_view, int>, 8> zones = {{
        {"WK_OFF_SIDE", 0},
        {"OFF_SIDE", 0},
        {"WK_FRONT_SIDE", 1},
        {"FRONT_SIDE", 1},
        {"WK_LEG_SIDE", 2},
        {"LEG_SIDE", 2},
        {"WK_LONG_OFF_SIDE", 3},
        {"WK_LONG_LEG_SIDE", 4},
    }};
    for (const auto& [name, zone] : zones)
        if (name == volumeName) return zone;
    // An unknown volume gives no zone, and the caller then leaves his state alone.
    return std::nullopt;
}

// ---- Engine callbacks.

void WicketKeeper::awake() {
    SharedInstanceCache<WicketKeeper>::reset();
    idleAnimationSpeed = values::kIdleAnimationSpeed;
    catchAnimationSpeed = values::kCatchAnimationSpeed;
    stumpingAnimationSpeed = values::kStumpingAnimationSpeed;
    RunAnimationSpeed = values::kRunAnimationSpeed;
    // One slot per state, in state order. A clip that fails to load leaves its slot null, and the
    // code that plays or attaches clips skips it.
    animationClip.assign(static_cast<std::size_t>(kWicketKeeperStateCount), nullptr);
    for (int i = 0; i < kWicketKeeperStateCount; ++i)
        animationClip[static_cast<std::size_t>(i)] = engine::loadAnimationClip(
            engine().resources, std::string("AnimationClips/") + values::kClipNames[i]);
    findSceneMarkers();
}

void WicketKeeper::start() {
    // A second look for markers that awake did not find; slots already filled are kept.
    findSceneMarkers();
}

void WicketKeeper::findSceneMarkers() {
    auto find = [this](engine::GameObject*& slot, const char* name) {
        if (!slot) slot = world().find(name);
    };
    find(IdlePosition, values::kIdlePositionName);
    find(RightSidePosition, values::kRightSidePositionName);
    find(LeftSidePosition, values::kLeftSidePositionName);
    find(RH_StumpingPosition, values::kRightStumpingName);
    find(LH_StumpingPosition, values::kLeftStumpingName);
    find(StumpPosition, values::kStumpPositionName);
    if (!BallPosition)
        if (engine::Transform* glove = transform().findDeep(values::kGloveBallName))
            BallPosition = &glove->gameObject();
}

void WicketKeeper::update() {
    // Outside play his handler stands still, so a take begun before a pause resumes where it was.
    if (GameStates::currentState != GAME_STATE::INGAME) return;
    if (_currentState) {
        CurrentState handler = _currentState; // a switch inside may replace it
        handler();
    }
}

// ---- Spawn and the state switch.

void WicketKeeper::StartWicketKeeper() {
    // Idle is entered before spawning, so the clip and handler are reset first and his place is
    // set last.
    animation(); // fetched (and its clips attached) when missing
    setCurrentStateTo(S::IDLE);
    spawnKeeper();
}

void WicketKeeper::spawnKeeper() {
    // Clears the memory of an earlier take, so that an old out-of-ground mark cannot count against
    // the next batsman.
    outOfGroundAtTake = false;
    const BatsmanScript* b = batsman();
    // A missing batsman counts as right-handed. The side marker gives only the position; the
    // facing comes from the idle marker.
    const bool leftHander = b && b->batsManType == BATSMAN_TYPE::LH_BATSMAN;
    if (engine::GameObject* stand = leftHander ? LeftSidePosition : RightSidePosition)
        transform().setPosition(stand->transform().position());
    if (IdlePosition) transform().setRotation(IdlePosition->transform().rotation());
    runFlag = false;
}

// Attaches the loaded clips only on the first fetch, so awake must have filled animationClip by
// then. playStateClip adds a clip that is still missing.
engine::Animation* WicketKeeper::animation() {
    if (animation_) return animation_;
    animation_ = gameObject().getComponent<engine::Animation>();
    if (!animation_) animation_ = &gameObject().addComponent<engine::Animation>();
    for (const engine::AnimationClipPtr& clip : animationClip)
        if (clip && !animation_->state(clip->name())) animation_->addClip(clip);
    return animation_;
}

// enterState has to run before playStateClip, since it sets the animationSpeed the clip is given.
// currentState is set before both because the dive handler and breakStumps read the side from it.
void WicketKeeper::setCurrentStateTo(WICKET_KEEPER_STATES state) {
    currentState = state;
    engine().stateLog.publishForScene("keeper", wicketKeeperStateName(state));
    enterState(state);
    playStateClip(state);
}

void WicketKeeper::bindHandler(Handler handler) {
    // The kind is kept beside the callable because a stored lambda cannot be compared;
    // isStumpingHandler asks for it.
    handler_ = handler;
    switch (handler) {
    case Handler::None:
        _currentState = nullptr;
        break;
    case Handler::Idle:
        _currentState = [this] { idle(); };
        break;
    case Handler::CatchRight:
        _currentState = [this] { catchRight(); };
        break;
    case Handler::CatchLeft:
        _currentState = [this] { catchLeft(); };
        break;
    case Handler::Dive:
        // The side is read on each call, so one binding serves both dives.
        _currentState = [this] { currentState == S::DIVE_LEFT ? diveLeft() : diveRight(); };
        break;
    case Handler::Stumping:
        _currentState = [this] { stumping(); };
        break;
    case Handler::GetReady:
        _currentState = [this] { getReady(); };
        break;
    case Handler::Appeal:
        _currentState = [this] { appeal(); };
        break;
    case Handler::Run:
        _currentState = [this] { RunTowardsStump(); };
        break;
    case Handler::Jump:
        _currentState = [this] { catchJump(); };
        break;
    }
}

bool WicketKeeper::isStumpingHandler() const {
    return handler_ == Handler::Stumping;
}

void WicketKeeper::enterState(WICKET_KEEPER_STATES state) {
    BallScript* b = ball();
    // A thrown ball is taken at the stumps, facing the fielder who threw it.
    auto standAtStumpsFacingThrower = [this] {
        // Moved first, then turned, because the direction to the thrower depends on where he
        // stands.
        if (StumpPosition) transform().setPosition(StumpPosition->transform().position());
        if (fielder) face(transform(), fielder->transform().position(), true);
    };
    auto measureCatchStart = [this, b] {
        if (!b) return;
        startPoint = b->transform().position();
        // The distance the catch is paced over. It must be measured after any move to the stumps;
        // 0 switches pacing off.
        dist = glm::distance(transform().localPosition(), startPoint);
    };
    auto takeStumpingStance = [this](engine::GameObject* mark) {
        animationSpeed = stumpingAnimationSpeed;
        if (mark) {
            transform().setPosition(mark->transform().position());
            transform().setRotation(mark->transform().rotation());
        }
        setCamera(CAMERA_TYPES::WK_STUMPING_CAMERA);
        // Arms one break of the stumps; breakStumps clears it so that the same clip cannot break
        // them twice.
        showStumpAnimation = true;
        bindHandler(Handler::Stumping);
    };

    switch (state) {
    case S::IDLE:
        animationSpeed = idleAnimationSpeed;
        if (BallPosition) BallPosition->setActive(false);
        // Allows the next dive to give a decision; dive sets this to give only one.
        isUmpireDecisionSet = false;
        isPlayingDive = false;
        ballIsInView = false;
        bindHandler(Handler::Idle);
        break;
    case S::CATCH_RIGHT:
        animationSpeed = 1.0f;
        if (thrownToKeeper()) standAtStumpsFacingThrower();
        setCamera(CAMERA_TYPES::STEADY);
        measureCatchStart();
        bindHandler(Handler::CatchRight);
        break;
    case S::CATCH_LEFT:
        animationSpeed = 1.0f;
        setCamera(CAMERA_TYPES::STEADY);
        // A delivery keeps the last measured start (none before the first: no pacing).
        if (thrownToKeeper()) {
            standAtStumpsFacingThrower();
            measureCatchStart();
        }
        bindHandler(Handler::CatchLeft);
        break;
    case S::DIVE_RIGHT:
    case S::DIVE_LEFT:
        animationSpeed = catchAnimationSpeed;
        isPlayingDive = true;
        bindHandler(Handler::Dive);
        break;
    case S::STUMP_RIGHT:
        takeStumpingStance(RH_StumpingPosition);
        break;
    case S::STUMP_LEFT:
        takeStumpingStance(LH_StumpingPosition);
        break;
    case S::PICK_THROWBALL:
        animationSpeed = 1.0f;
        // The ball is looked up again when the delay ends rather than held from now. No handler
        // runs meanwhile, so he stays in this state until another is set.
        invoke("ThrowBallOnStump", kThrowToStumpsDelay, [] {
            if (BallScript* b = ball()) b->throwBallOnStump = true;
        });
        setCamera(CAMERA_TYPES::WK_STUMPING_CAMERA);
        bindHandler(Handler::None);
        break;
    case S::GET_READY:
        animationSpeed = idleAnimationSpeed;
        bindHandler(Handler::GetReady);
        break;
    case S::APPEAL:
        animationSpeed = idleAnimationSpeed;
        if (engine::GameObject* umpire = world().find(values::kUmpireName))
            face(transform(), umpire->transform().position(), true);
        bindHandler(Handler::Appeal);
        break;
    case S::SIT_TO_STAND:
        break; // the clip only; the handler stays
    case S::RUN_TOWARDS_STUMP:
        animationSpeed = RunAnimationSpeed;
        bindHandler(Handler::Run);
        break;
    case S::CATCH_JUMP:
        animationSpeed = idleAnimationSpeed;
        bindHandler(Handler::Jump);
        break;
    }
}

void WicketKeeper::playStateClip(WICKET_KEEPER_STATES state) {
    const auto index = static_cast<std::size_t>(state);
    // Without a clip the old animation goes on and clipName still names it, so clipTime then
    // reports the old clip.
    if (index >= animationClip.size() || !animationClip[index]) return;
    engine::Animation* anim = animation();
    const std::string& name = animationClip[index]->name();
    engine::AnimationState* clip = anim->state(name);
    if (!clip) clip = &anim->addClip(animationClip[index], name);
    // Stopping first makes a clip that is entered again start from its beginning instead of
    // carrying on.
    anim->stop();
    clip->setSpeed(animationSpeed);
    anim->crossFade(name);
    clipName = name;
}

float WicketKeeper::clipTime() const {
    if (!animation_) return 0.0f;
    const engine::AnimationState* clip = animation_->state(clipName);
    return clip ? clip->normalizedTime() : 0.0f;
}

bool WicketKeeper::clipPlaying() {
    // With no animation this reads as finished, so handlers waiting for the end of a clip move on
    // instead of hanging.
    return animation_ && animation_->isPlaying();
}

// ---- Choosing a take.

void WicketKeeper::setWicketKeeperState() {
    // An appeal is played out; a ball arriving meanwhile chooses no take.
    if (currentState == S::APPEAL) return;
    BallScript* b = ball();
    if (!b) return;
    engine::Transform& ballTransform = b->transform();
    // The ball as he sees it: x above 0 is to his right and y is its height over him. takeByLine
    // chooses by it and catchJump drifts by it.
    relativePosition = transform().inverseTransformPoint(ballTransform.position());

    if (b->isBallThrownAtWeeketKeeper) {
        ballIsInView = true;
        if (strikerInCrease()) {
            setCurrentStateTo(S::CATCH_RIGHT);
        } else {
            // Remembers that the striker was short when the ball came in, so reaching the crease
            // before the bails fall does not save him.
            outOfGroundAtTake = true;
            setCurrentStateTo(stumpRightSide ? S::STUMP_RIGHT : S::STUMP_LEFT);
        }
        return;
    }

    // Level the ball's heading and look along it for the take zone it will arrive in.
    const glm::vec3 heading = ballTransform.forward();
    // Only the heading on the ground is kept: a forward of (1, -1, 1) gives 45 degrees. Along the
    // ball's real slope the ray could pass below or above the volumes. The ball itself is turned,
    // not just a copy.
    const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
    ballTransform.setRotation(engine::quatFromEuler({0.0f, yaw, 0.0f}));
    engine::RaycastHit hit;
    bool hitZone = false;
    // The ray also reports trigger volumes. With no physics system nothing is hit and takeByLine
    // decides.
    if (auto* physics = engine().system<engine::PhysicsWorld>())
        hitZone = physics->raycast(ballTransform.position(), ballTransform.forward(),
                                   kZoneRayLength, static_cast<std::uint32_t>(layerMask), hit,
                                   engine::QueryTriggers::Collide);

    // Tested before the zone, so a high ball that has touched neither stumps, bat nor body is a
    // jump whatever volume it is heading for.
    if (relativePosition.y >= kJumpHeight && !b->ishitToStump && !b->isHitToBat &&
        !b->isHitToBody) {
        setCurrentStateTo(S::CATCH_JUMP);
        return;
    }
    if (hitZone) {
        ballIsInView = true;
        if (!hit.collider) return;
        if (const std::optional<int> zone = takeZone(hit.collider->gameObject().name))
            takeFromZone(*zone, b->isWideBall);
        return;
    }
    // No volume lies ahead, so the side offset alone decides.
    takeByLine(b->isWideBall);
}

void WicketKeeper::takeFromZone(int zone, bool wide) {
    switch (zone) {
    case 0:
        // A wide outside the line on his right is a dive, as one on his left is.
        setCurrentStateTo(wide ? S::DIVE_RIGHT : S::CATCH_RIGHT);
        break;
    case 1:
        // A ball in front of him is split by its side offset; exactly 0 does not count as his
        // right.
        if (relativePosition.x > 0.0f)
            setCurrentStateTo(S::CATCH_RIGHT);
        else
            setCurrentStateTo(wide ? S::DIVE_RIGHT : S::CATCH_LEFT);
        break;
    case 2:
        setCurrentStateTo(wide ? S::DIVE_LEFT : S::CATCH_LEFT);
        break;
    case 3:
        // The far zones are dives whether or not the ball is wide.
        setCurrentStateTo(S::DIVE_RIGHT);
        break;
    case 4:
        setCurrentStateTo(S::DIVE_LEFT);
        break;
    default:
        break;
    }
}

void WicketKeeper::takeByLine(bool wide) {
    // The limits differ at their edges: 12 exactly is still a catch on the right, while -12 is
    // already a dive to the left. An offset of 5 is a catch, or a dive if the ball is wide, and 0
    // goes to the left.
    const float x = relativePosition.x;
    if (x > kDiveBeyond)
        setCurrentStateTo(S::DIVE_RIGHT);
    else if (x > 0.0f)
        setCurrentStateTo(wide ? S::DIVE_RIGHT : S::CATCH_RIGHT);
    else if (x <= -kDiveBeyond)
        setCurrentStateTo(S::DIVE_LEFT);
    else
        setCurrentStateTo(wide ? S::DIVE_LEFT : S::CATCH_LEFT);
}

// ---- Handlers.

void WicketKeeper::idle() {
    if (isFunMode()) return;
    BallScript* b = ball();
    // Sends him up to the stumps once: the flag is cleared before the run, as RunTowardsStump
    // returns to idle on arrival and would otherwise be started again. A ball that has hit the
    // stumps keeps him back.
    if (runFlag && !(b && b->ishitToStump) &&
        (!strikerInCrease() || fieldingLive() || bowlerFielderChasing())) {
        runFlag = false;
        setCurrentStateTo(S::RUN_TOWARDS_STUMP);
        return;
    }
    if (thrownToKeeper()) {
        // While a throw is coming he is held at the stumps marker, at ground height, facing the
        // thrower.
        if (fielder) face(transform(), fielder->transform().position(), true);
        if (StumpPosition) transform().setPosition(onGround(StumpPosition->transform().position()));
    } else if (fieldingLive() && !ballWithKeeper() && b) {
        face(transform(), b->transform().position(), false);
    }
    // Turning and waiting end here until the ball has reached him.
    if (!ballWithKeeper()) return;
    // With the striker short he goes for the stumps. Otherwise a throw is caught only while its
    // body still moves freely: catchTake makes it kinematic, which keeps idle from starting the
    // same catch again.
    if (!strikerInCrease())
        setCurrentStateTo(stumpRightSide ? S::STUMP_RIGHT : S::STUMP_LEFT);
    else if (thrownToKeeper() && b && b->body() && !b->body()->isKinematic())
        setCurrentStateTo(S::CATCH_RIGHT);
}

void WicketKeeper::RunTowardsStump() {
    if (!StumpPosition) {
        setCurrentStateTo(S::IDLE);
        return;
    }
    const glm::vec3 to = onGround(StumpPosition->transform().position());
    const glm::vec3 from = transform().position();
    const glm::vec3 gap = to - from;
    const float step = RunSpeeed * engine().time.deltaTime;
    const float length = glm::length(gap);
    // Moves by a share of the gap: 10 units away with a step of 2 he covers a fifth of it. The
    // last step lands on the target itself, which also avoids dividing by a zero length.
    transform().setPosition(length <= step ? to : from + gap * (step / length));
    // Exact comparison is enough because the last step copies the target; it needs a marker
    // standing at height 0.
    if (transform().position() == StumpPosition->transform().position()) setCurrentStateTo(S::IDLE);
}

void WicketKeeper::getReady() {
    // He stays ready until the ball is played or a fielder is after it, and then idle takes over.
    if (ballMetBatOrBody() || fieldingLive() || bowlerFielderChasing()) setCurrentStateTo(S::IDLE);
}

void WicketKeeper::catchRight() {
    catchTake(true);
}
void WicketKeeper::catchLeft() {
    catchTake(false);
}

// Works in two phases: the clip first follows the ball's progress, then it runs freely while the
// ball is held still. A right-hand catch skips the pacing for a throw or once the ball is with
// him; a left-hand catch is paced in both cases.
void WicketKeeper::catchTake(bool rightHand) {
    BallScript* b = ball();
    engine::AnimationState* clip = animation_ ? animation_->state(clipName) : nullptr;
    float t = clip ? clip->normalizedTime() : 0.0f;
    const bool thrown = thrownToKeeper();
    const bool paced =
        t <= kPacedUntil && dist != 0.0f && b && (!rightHand || (!thrown && !ballWithKeeper()));
    if (paced) {
        // The gloves close as the ball arrives.
        const float travelled = glm::distance(b->transform().position(), startPoint);
        // A ball that started 40 away and has come 20 puts the clip at 20 / 40 * 0.471 = 0.2355.
        // The larger value wins, so the clip does not run backwards.
        t = std::max(travelled / dist * kGlovesClosedAt, t);
        if (clip) clip->setNormalizedTime(t);
        if (rightHand || !thrown) {
            relativePosition = transform().inverseTransformPoint(b->transform().position());
            const glm::vec3 local = transform().localPosition();
            const glm::vec3 world = transform().position();
            // He faces down the pitch, so his right is toward smaller x: a ball 2 to his right
            // moves the target 2 down in x.
            const glm::vec3 onLine{local.x - relativePosition.x, world.y, world.z};
            // The offset is measured again each frame, so he eases onto the line; the cap keeps a
            // long frame from carrying him past it.
            const float share = std::min(1.0f, kCatchSideStep * engine().time.deltaTime);
            transform().setLocalPosition(glm::mix(local, onLine, share));
        }
    } else {
        if (clip) clip->setSpeed(clip->length()); // the whole clip in one second
        if (b) {
            b->setBallVelocitToZero();
            if (engine::Rigidbody* body = b->body()) body->setKinematic(true);
        }
    }
    // A right-hand catch also ends when its clip has stopped, so it finishes even without a clip;
    // a left-hand one waits for the clip to pass the mark.
    const bool done = t > kCatchDoneAt || (rightHand && !clipPlaying());
    if (done) endCatch();
}

void WicketKeeper::endCatch() {
    // The striker may have left his crease during the catch, so it is checked again here. A
    // stumping then leaves the result to the umpire, and the return of the bowler is not asked
    // for.
    if (ballWithKeeper() && !strikerInCrease()) {
        setCurrentStateTo(stumpRightSide ? S::STUMP_RIGHT : S::STUMP_LEFT);
        return;
    }
    setCurrentStateTo(S::IDLE);
    if (BallScript* b = ball()) b->setInGameState(kReturnDelay, INGAME_STATES::BOWLER_RETURN_BACK);
}

void WicketKeeper::diveRight() {
    dive();
}
void WicketKeeper::diveLeft() {
    dive();
}

void WicketKeeper::dive() {
    // Waits for both the ball and the end of the clip. The dive state is not left here, so the
    // flag is what keeps the following frames from deciding again.
    if (!ballWithKeeper() || clipPlaying() || isUmpireDecisionSet) return;
    isUmpireDecisionSet = true;
    // A no-ball is tested first and so outranks a wide. Of the two powers, one turns a wide into
    // an ordinary ball and the other makes a wide of a ball that was not one.
    if (isNoBall()) {
        giveDecision(UMPIRE_DECISION::NO_BALL);
    } else if ((wideBall() && !ballMadUmpire()) || batMadUmpire()) {
        giveDecision(UMPIRE_DECISION::WIDE);
    } else if (BallScript* b = ball()) {
        b->setInGameState(kReturnDelay, INGAME_STATES::BOWLER_RETURN_BACK);
    }
}

void WicketKeeper::catchJump() {
    if (clipPlaying()) {
        // Drift under the ball's line as measured when the take was chosen. The drift is
        // the jump's: once he has landed he stays where he is.
        const glm::vec3 local = transform().localPosition();
        const glm::vec3 world = transform().position();
        const glm::vec3 onLine{local.x - relativePosition.x, world.y, world.z};
        // The offset is not measured again during the jump, so the drift is steady: 5 units to the
        // side moves him 5 * 1.4 = 7 units a second while the clip plays.
        const float share = std::min(1.0f, kJumpSideStep * engine().time.deltaTime);
        transform().setLocalPosition(glm::mix(local, onLine, share));
        return;
    }
    // Under these powers the high ball is not called: he stays up until the next spawn.
    if (ballMadUmpire() || speedBall()) return;
    // Going to idle first unbinds this handler, so the call is made once.
    setCurrentStateTo(S::IDLE);
    showEffect(EFFECTS::EFFECT_NO_BALL);
    Umpire* umpire = Umpire::SharedInstance();
    // Marks the no-ball as one for height only when the delivery was not already a no-ball.
    if (umpire && !isNoBall()) umpire->ShoulderNoBall = true;
    giveDecision(UMPIRE_DECISION::NO_BALL);
}

void WicketKeeper::stumping() {
    // The break comes before the finish, even within one frame, because finishStumping reads the
    // isOut that breakStumps sets.
    if (showStumpAnimation && clipTime() >= kStumpsBreakAt) breakStumps();
    if (!clipPlaying()) finishStumping();
}

void WicketKeeper::breakStumps() {
    showStumpAnimation = false;
    const int n = engine().random.range(0, 100);
    const bool right = currentState == S::STUMP_RIGHT;
    // One of three breaks a side, 41 %, 30 % and 29 % of the time.
    const int which = n <= 40 ? 0 : (n <= 70 ? 1 : 2);
    const STUMPS_ANIMATION first =
        right ? STUMPS_ANIMATION::STUMPING_LEFT_1 : STUMPS_ANIMATION::STUMPING_RIGHT_1;
    // Adding to the first value needs the three breaks of a side to follow one another in the
    // enum: n = 55 gives 1, the second break. The stance on the right uses the left set.
    if (Stumps* stumps = Stumps::SharedInstance())
        stumps->play(static_cast<STUMPS_ANIMATION>(static_cast<int>(first) + which));

    // Judged at the moment the bails fall, with the striker short either now or when the ball came
    // in. If both powers are on, the ball's power wins and he is out.
    isOut = (!batMadUmpire() && (!strikerInCrease() || outOfGroundAtTake)) || ballMadUmpire();
    if (isOut) {
        // The batsman and the match learn of it now; the wicket itself is booked when the clip
        // ends.
        if (BatsmanScript* b = batsman()) b->isBatsManOut = true;
        if (MatchEvents* events = MatchEvents::current()) events->strikerOut();
        showEffect(EFFECTS::EFFECT_OUT);
    } else {
        showEffect(EFFECTS::EFFECT_NOT_OUT);
    }
}

void WicketKeeper::finishStumping() {
    if (isOut) {
        MatchEvents* events = MatchEvents::current();
        BatsmanScript* b = batsman();
        // A run out after three or more gives the last, unfinished run back, from
        // whoever it was booked to.
        if (b && b->RunningRuns > 2 && events) {
            const BallScript* played = ball();
            // With no ball to ask, the run taken back counts as one off the bat.
            events->runsScored(
                -1, runKindFor(!played || played->isHitToBat, played && played->isHitToBody));
        }
        // The batsman out is the one at the keeper's end.
        if (b && !b->isBatsmanAtKeeperEnd) b->StrikeChange();
        if (events) events->wicketTaken(HowOut::RUN_OUT);
        MySound::playCommentary(SOUND_CLIP::COMMENTARY_RUN_OUT, &gameObject(), false);
        giveDecision(UMPIRE_DECISION::OUT);
    } else {
        giveDecision(UMPIRE_DECISION::NODDING);
    }
    // Cleared so that a later stumping whose stumps are never broken cannot inherit this result.
    isOut = false;
    outOfGroundAtTake = false;
    bindHandler(Handler::None); // he stays as he is until the next spawn
}

void WicketKeeper::appeal() {
    // He goes back to idle when the clip ends, or at once if none is playing.
    if (!clipPlaying()) setCurrentStateTo(S::IDLE);
}
