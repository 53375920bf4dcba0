// The fielder's state machine: wake, spawn, the state switch and its clips, watching and
// the chase. The ball in hand (pick-up, throws, catches, the appeal) is in
// fielder_ball.cpp.
#include "fielding/fielder.h"
#include "fielding/fielder_internal.h"

#include "batting/batsman_script.h"
#include "bowling/ball_script.h"
#include "content/ingame/fielder_values.h"
#include "content/ingame/ingame_values.h"
#include "content/stadium/stadium_values.h"
#include "fielding/runner.h"
#include "fielding/wicket_keeper.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "match/match_mode.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_state.h"
#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <array>
#include <cmath>

// Shared by the whole side: whether the ball is live for the fielders, and whether the bowler's
// fielder goes for it. For him stillChasing() treats them as alternatives: he gives up once
// fieldingActivated is set.
bool Fielder::fieldingActivated = false;
bool Fielder::MoveBowlerTowardBall = false;
float Fielder::ropeRadius = content::ingame::fielders::kRopeRadius;
namespace {
// Statics outlive an engine, so the callback registered here at load puts them back to their
// starting values; another static added above needs its line here too.
const bool kResetAtEnd = engine::Engine::resetAtEnd([] {
    Fielder::fieldingActivated = false;
    Fielder::MoveBowlerTowardBall = false;
    Fielder::ropeRadius = content::ingame::fielders::kRopeRadius;
});
} // namespace

namespace {

using S = FIELDER_STATES;
namespace v = content::ingame::fielders;

using fielder_internal::ball;
using fielder_internal::onGround;

// Nobody may go for the ball: it is held (or placed by someone: kinematic), on its way
// to the keeper, with him, or the delivery is over.
bool ballTaken() {
    // A missing ball or body counts as taken, so a false result also promises that ball() is not
    // null. idle() relies on that when it measures the walk-in.
    const BallScript* b = ball();
    const engine::Rigidbody* rb = b ? b->body() : nullptr;
    return !b || !rb || rb->isKinematic() || b->isBallInFielderHand ||
           b->isBallThrownAtWeeketKeeper || b->isBallAtWicketKeeper || b->isHitToBoundaryLine ||
           b->ishitToStump;
}

} // namespace

const char* fielderStateName(FIELDER_STATES state) {
    // Entries stand in the order of the enum's values, since the state is the index.
    static constexpr std::array<const char*, kFielderStateCount> names = {
        "IDLE",
        "MOVE_TOWARDS_BALL",
        "PICK_AND_THROW_TOWARD_WICKET_KEEPER",
        "WALK",
        "CATCH_MID",
        "CATCH_JUMP",
        "APPEAL",
        "PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR",
        "CATCH_BOWLER",
        "DIVE_LEFT",
        "DIVE_RIGHT",
        "UNDER_ARM_THROW",
        "WAIT_FOR_BALL_TO_COME_CLOSE"};
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : "";
}

FIELDER_STATES throwFor(float distanceToKeeper, bool bowlerFielder) {
    // The limits fall differently for the two kinds of fielder: at exactly kFarThrowFrom the
    // bowler's fielder still uses the NEAR throw, while the others already use UNDER_ARM_THROW.
    // The checks for the others run from the farthest band inward, so their order matters.
    if (bowlerFielder)
        return distanceToKeeper <= v::kFarThrowFrom ? S::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR
                                                    : S::PICK_AND_THROW_TOWARD_WICKET_KEEPER;
    if (distanceToKeeper >= v::kFarThrowFrom) return S::UNDER_ARM_THROW;
    if (distanceToKeeper >= v::kOverarmThrowFrom) return S::PICK_AND_THROW_TOWARD_WICKET_KEEPER;
    return S::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR;
}

// ---- Engine callbacks.

void Fielder::awake() {
    idleAnimationSpeed = v::kIdleAnimationSpeed;
    walkAnimationSpeed = v::kWalkAnimationSpeed;
    walkMovespeed = v::kWalkMoveSpeed;
    if (engine::Transform* hand = transform().findDeep(v::kHandBallName))
        DummyballPosition = &hand->gameObject();
    if (engine::Transform* mark = transform().findDeep("NearPointToBall"))
        NearPointToBall = &mark->gameObject();
    if (gameObject().name == v::kBowlerFielderName) Bowler = world().find("Bowler");
}

void Fielder::start() {
    // Called for its side effect: it finds or adds the component now, since clipTime() and
    // clipPlaying() read the cached pointer and never create one.
    animation();
}

void Fielder::update() {
    if (GameStates::currentState != GAME_STATE::INGAME) return;
    runHandler();
}

void Fielder::runHandler() {
    void (Fielder::*handler)() = handler_;
    if (handler != nullptr) (this->*handler)();
}

void Fielder::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Ball")
        ballReached();
    else if (other.tag() == "StadiumBoundary" && currentState == S::MOVE_TOWARDS_BALL) {
        // Without clearing `activate`, idle() would send him straight back after the ball on its
        // next run.
        activate = false;
        setCurrentStateTo(S::IDLE);
    }
}

// ---- Spawn and the state switch.

void Fielder::StartFielder() {
    // The bowler's fielder takes the bowler's present place each time. An IdlePosition of exactly
    // zero means not set, and his own position is used and kept instead, so the origin cannot be
    // chosen as a fielding spot.
    if (isBowlerFielder() && Bowler) IdlePosition = Bowler->transform().position();
    if (IdlePosition == glm::vec3(0.0f)) IdlePosition = transform().position();
    spawnFielder();
    if (BallScript* b = ball()) b->isBallInFielderHand = false;
    setCurrentStateTo(S::IDLE);
    activate = ballPick = false;
}

void Fielder::spawnFielder() {
    transform().setPosition(onGround(IdlePosition));
    activate = ballPick = false;
    // These two are static, so spawning any one fielder calls the chase off for the whole side.
    fieldingActivated = MoveBowlerTowardBall = false;
    carry_ = glm::vec3(0.0f);
    divingStop_ = sliding_ = slideHeld_ = false;
    walkedIn_ = false;
    backedUp_ = false;
    throwToBowlersEnd_ = stumpsBroken_ = runOut_ = relayed_ = false;
    mendBowlersStumps();
    // Loosened from his figure, so the mark stays at the meeting point in the world while he runs.
    if (NearPointToBall) {
        NearPointToBall->transform().setParent(nullptr);
        NearPointToBall->transform().setPosition(transform().position());
    }
    if (isBowlerFielder()) {
        // The bowler is back on; his fielder's figure goes until the next follow-through.
        if (Bowler) Bowler->setActive(true);
        gameObject().setActive(false);
    }
    if (DummyballPosition) DummyballPosition->setActive(false);
    faceStriker();
}

void Fielder::bindHandler(void (Fielder::*handler)()) {
    // _currentState goes through runHandler() rather than holding the handler itself, so it calls
    // whatever is bound at that moment. It captures `this` and must not be called after the
    // fielder is gone.
    handler_ = handler;
    if (handler)
        _currentState = [this] { runHandler(); };
    else
        _currentState = nullptr;
}

void Fielder::setCurrentStateTo(FIELDER_STATES state) {
    // Entry work and animationSpeed come first and the clip last, because playClip() reads
    // animationSpeed. The handler is only bound here and first runs on the next runHandler().
    // Entering the current state again repeats its entry work, so WALK and the dives start their
    // time afresh.
    const FIELDER_STATES previous = currentState;
    currentState = state;
    BallScript* b = ball();
    switch (state) {
    case S::IDLE:
        animationSpeed = idleAnimationSpeed;
        if (DummyballPosition) DummyballPosition->setActive(false);
        bindHandler(&Fielder::idle);
        break;
    case S::MOVE_TOWARDS_BALL:
        faceBall(false);
        animationSpeed = v::kRunClipSpeed;
        RunSpeeed = v::kRunSpeed;
        if (b) b->isFielderWaitingForBall = false;
        bindHandler(&Fielder::moveTowardsBall);
        break;
    case S::PICK_AND_THROW_TOWARD_WICKET_KEEPER:
    case S::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR:
    case S::UNDER_ARM_THROW:
        enterThrow();
        bindHandler(&Fielder::pickAndThrow);
        break;
    case S::WALK:
        animationSpeed = walkAnimationSpeed;
        stateTime_ = 0.0f;
        bindHandler(&Fielder::walk);
        break;
    case S::CATCH_MID:
    case S::CATCH_BOWLER:
        enterCatch();
        bindHandler(&Fielder::catchedBowler);
        break;
    case S::APPEAL:
        animationSpeed = 1.0f;
        enterAppeal();
        bindHandler(&Fielder::appeal);
        break;
    case S::DIVE_LEFT:
    case S::DIVE_RIGHT:
        animationSpeed = 1.0f;
        stateTime_ = 0.0f;
        bindHandler(&Fielder::Dive);
        break;
    case S::WAIT_FOR_BALL_TO_COME_CLOSE:
        animationSpeed = 1.0f;
        if (b) b->isFielderWaitingForBall = true;
        bindHandler(&Fielder::waitForBallToComeclose);
        break;
    case S::CATCH_JUMP:
        break; // the clip only
    }
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match && match->currentState != INGAME_STATES::TOSS_SCREEN &&
        match->currentState != INGAME_STATES::TOSS_RESULT)
        playStateClip(state);
    // Only the fielder at the ball leaves IDLE (the others at most walk in): his state is
    // the one published.
    const bool atBall = state != S::IDLE && state != S::WALK;
    // Walking in and back is not published, but a chase, dive or throw that ends in IDLE is:
    // MOVE_TOWARDS_BALL to IDLE publishes "IDLE", WALK to IDLE nothing.
    const bool leftIt = state == S::IDLE && previous != S::IDLE && previous != S::WALK;
    if (atBall || leftIt)
        engine().stateLog.publishForScene("fielder", fielderStateName(currentState));
}

engine::Animation* Fielder::animation() {
    if (animation_) return animation_;
    // The clips key the figure's bones from the figure's root.
    engine::Transform* figure = transform().childCount() > 0 ? transform().child(0) : nullptr;
    engine::GameObject& owner = figure ? figure->gameObject() : gameObject();
    animation_ = owner.getComponent<engine::Animation>();
    if (!animation_) animation_ = &owner.addComponent<engine::Animation>();
    return animation_;
}

void Fielder::playStateClip(FIELDER_STATES state) {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match) return;
    const auto index = static_cast<std::size_t>(state);
    // The state's enum value is the clip's index, so the match's list must keep the enum's order.
    // A short list or an empty slot leaves the playing clip alone.
    if (index >= match->FieldersAnimationClips.size() || !match->FieldersAnimationClips[index])
        return;
    playClip(match->FieldersAnimationClips[index]);
}

void Fielder::playClip(const engine::AnimationClipPtr& clipFile) {
    if (!clipFile) return;
    engine::Animation* anim = animation();
    // The last clip is dropped when its name differs, so clips do not pile up on the component.
    // Clips are told apart by name alone: another file with the same name would play the one
    // already there.
    if (!clipName.empty() && clipName != clipFile->name()) anim->removeClip(clipName);
    clipName = clipFile->name();
    engine::AnimationState* clip = anim->state(clipName);
    if (!clip) clip = &anim->addClip(clipFile, clipName);
    anim->stop();
    clip->setSpeed(animationSpeed);
    anim->crossFade(clipName, v::kClipFade);
}

float Fielder::clipTime() const {
    if (!animation_) return 0.0f;
    const engine::AnimationState* clip = animation_->state(clipName);
    return clip ? clip->normalizedTime() : 0.0f;
}

bool Fielder::clipPlaying() const {
    return animation_ && animation_->isPlaying();
}

// ---- Facing.

void Fielder::faceBall(bool fullLookAt) {
    const BallScript* b = ball();
    if (!b) return;
    glm::vec3 at = b->transform().position();
    if (!fullLookAt) at.y = transform().position().y;
    // lookAt needs a direction; with the ball on top of him there is none, so he keeps the way he
    // faces.
    if (glm::length(onGround(at - transform().position())) > 1e-3f) transform().lookAt(at);
}

void Fielder::faceStriker() {
    glm::vec3 at{0.0f, 0.0f, content::stadium::kStumpsZ};
    if (const BatsmanScript* striker = BatsmanScript::SharedInstance())
        at = striker->transform().position();
    at.y = transform().position().y;
    if (glm::length(onGround(at - transform().position())) > 1e-3f) transform().lookAt(at);
}

// ---- Where he meets the ball.

Fielder::Interception Fielder::interception() const {
    Interception best;
    const BallScript* b = ball();
    if (!b) return best;
    const glm::vec3 from = onGround(transform().position());
    const glm::vec3 at = onGround(b->transform().position());
    const engine::Rigidbody* rb = b->body();
    const glm::vec3 velocity = rb && !rb->isKinematic() ? onGround(rb->velocity()) : glm::vec3(0);
    // The roll slows by the grass's drag: after t seconds it has gone v (1 - e^-kt) / k.
    const float k = std::max(rb ? rb->drag() : 0.0f, v::kLeastPredictedDrag);
    // A struck ball in the air falls at a real ball's pull: where it is still above his
    // catching height he cannot take it, so he runs on to where it comes down (standing
    // under its flight he would watch it land behind him).
    const bool inFlight = b->isHitToBat && rb && !rb->isKinematic() && !b->isBallGrounded;
    const float height = b->transform().position().y;
    const float rise = rb ? rb->velocity().y : 0.0f;
    const float pull = 9.81f + content::ingame::kStruckBallExtraGravity;
    // Steps along the ball's path and returns the first point he can reach in time. With a gap of
    // 12 units and a speed of 10, a resting ball is met at the first step from t = 1.2. A gap at
    // or below zero means it is already within reach, so t = 0 can be returned at once.
    for (float t = 0.0f; t <= v::kLookAhead; t += v::kLookAheadStep) {
        const glm::vec3 p = at + velocity * ((1.0f - std::exp(-k * t)) / k);
        const float gap = glm::distance(p, from) - v::kReach;
        const bool overHim = inFlight && height + rise * t - 0.5f * pull * t * t > v::kCatchHeight;
        if (gap <= RunSpeeed * t && !overHim) return {p, t};
        // The last step's value stands if no point can be met: the farthest prediction, with the
        // time he would still need after the look-ahead. RunSpeeed divides here, so it must not be
        // zero.
        best = {p, v::kLookAhead + gap / RunSpeeed};
    }
    return best;
}

// ---- Watching and the chase.

void Fielder::idle() {
    // In fun mode idle() sends nobody: a fielder only takes a ball that comes to him.
    if (isFunMode()) {
        if (!fieldingActivated) faceStriker();
        tryTakeBall();
        return;
    }
    if (fieldingActivated || (isBowlerFielder() && MoveBowlerTowardBall))
        faceBall(false);
    else
        faceStriker();
    if (tryTakeBall()) return;
    // With the ball out in the field the bowler goes to his stumps for the throw.
    if (isBowlerFielder() && fieldingActivated && !backedUp_ && !ballPick && ball() &&
        !ball()->isBallAtWicketKeeper && !ball()->isHitToBoundaryLine) {
        startBackUp();
        return;
    }
    if (ballPick || ballTaken()) return;
    // The bowler's fielder and the others answer to different switches: his is
    // MoveBowlerTowardBall alone, theirs needs the ball live and this very fielder picked through
    // `activate`.
    const bool sent = isBowlerFielder() ? MoveBowlerTowardBall : (fieldingActivated && activate);
    if (sent) {
        setCurrentStateTo(S::MOVE_TOWARDS_BALL);
        return;
    }
    // The others near the ball walk in a few steps as it goes live, once a delivery.
    if (fieldingActivated && !walkedIn_ && !isBowlerFielder()) {
        // Set before the distance is checked, so a fielder too far away does not try again later;
        // spawnFielder() clears it.
        walkedIn_ = true;
        const glm::vec3 at = onGround(ball()->transform().position());
        if (glm::distance(at, onGround(transform().position())) <= v::kWalkInRange)
            setCurrentStateTo(S::WALK);
    }
}

bool Fielder::stillChasing() const {
    if (ballPick || ballTaken()) return false;
    if (isBowlerFielder()) return MoveBowlerTowardBall && !fieldingActivated;
    return activate && fieldingActivated;
}

void Fielder::moveTowardsBall() {
    if (!stillChasing()) {
        carry_ = glm::vec3(0.0f);
        setCurrentStateTo(S::IDLE);
        return;
    }
    if (slideAtRope() || tryTakeBall()) return;
    const Interception meet = interception();
    if (NearPointToBall) NearPointToBall->transform().setPosition(meet.point);
    const glm::vec3 here = onGround(transform().position());
    if (glm::distance(here, meet.point) <= v::kAtThePoint) {
        carry_ = glm::vec3(0.0f);
        setCurrentStateTo(S::WAIT_FOR_BALL_TO_COME_CLOSE);
        return;
    }
    runToward(meet.point, RunSpeeed);
    faceBall(false);
    if (glm::distance(onGround(transform().position()), meet.point) > 1e-3f) {
        // Running, he looks where he runs; the ball is in the corner of his eye.
        glm::vec3 to = meet.point;
        to.y = transform().position().y;
        transform().lookAt(to);
    }
    // Tried a second time because the step just taken may have brought the ball within reach.
    tryTakeBall();
}

void Fielder::waitForBallToComeclose() {
    if (!stillChasing()) {
        setCurrentStateTo(S::IDLE);
        return;
    }
    faceBall(false);
    // Waiting for it near the rope he goes down to meet it, to be sure it stays in.
    if (slideAtRope() || tryTakeBall()) return;
    const Interception meet = interception();
    if (NearPointToBall) NearPointToBall->transform().setPosition(meet.point);
    // kLeaveThePoint has to be larger than kAtThePoint; otherwise, at a distance between the two,
    // he would switch between waiting and running on every update.
    if (glm::distance(onGround(transform().position()), meet.point) >= v::kLeaveThePoint)
        setCurrentStateTo(S::MOVE_TOWARDS_BALL);
}

void Fielder::walk() {
    stateTime_ += engine().time.deltaTime;
    const BallScript* b = ball();
    if (!b) return;
    // Being sent is looked at before the time limit, so the call wins even on the walk's last
    // update.
    if (fieldingActivated && activate && !ballTaken()) {
        setCurrentStateTo(S::MOVE_TOWARDS_BALL); // sent for it after all
        return;
    }
    if (tryTakeBall()) return;
    if (stateTime_ >= v::kWalkInTime || ballTaken() || !fieldingActivated) {
        setCurrentStateTo(S::IDLE);
        return;
    }
    faceBall(false);
    runToward(onGround(b->transform().position()), walkMovespeed);
}

void Fielder::Dive() {
    stateTime_ += engine().time.deltaTime;
    // Three cases share this handler: a slide is left to slide(); divingStop_ carries him to the
    // ball he stopped and ends in a throw; without either, the dive ends in IDLE.
    if (sliding_) {
        slide();
        return;
    }
    const bool over = clipRuns() ? !clipPlaying() : stateTime_ >= v::kDiveTime;
    if (!divingStop_) {
        if (over || stateTime_ >= content::ingame::fielders::kLongestThrow)
            setCurrentStateTo(S::IDLE);
        return;
    }
    // Full length along the grass to where he stopped it, then up and throw.
    if (stateTime_ < v::kDiveSlideTime)
        runToward(diveTo_, glm::distance(diveFrom_, diveTo_) / v::kDiveSlideTime);
    if (stateTime_ >= v::kDiveTime) {
        divingStop_ = false;
        setCurrentStateTo(throwFor(throwDistance(), isBowlerFielder()));
    }
}

bool Fielder::someoneNear(const glm::vec3& at, float within) const {
    // A missing or inactive figure counts as not near.
    auto near = [&](const engine::Component* c) {
        return c && c->gameObject().activeInHierarchy() &&
               glm::distance(onGround(c->transform().position()), onGround(at)) < within;
    };
    if (near(BatsmanScript::SharedInstance()) || near(Runner::SharedInstance()) ||
        near(Umpire::SharedInstance()))
        return true;
    if (const InGamecontroller* match = InGamecontroller::SharedInstance())
        for (engine::GameObject* other : match->Fielders)
            if (other && other != &gameObject() && other->activeInHierarchy() &&
                glm::distance(onGround(other->transform().position()), onGround(at)) < within)
                return true;
    return false;
}

void Fielder::runToward(const glm::vec3& to, float speed) {
    const glm::vec3 from = onGround(transform().position());
    const glm::vec3 gap = onGround(to) - from;
    const float length = glm::length(gap);
    const float step = speed * engine().time.deltaTime;
    // The last step lands exactly on the target; this also covers a target he already stands on,
    // where dividing by the length would fail.
    glm::vec3 next = length <= step ? onGround(to) : from + gap * (step / length);
    // Round a team-mate in the way, and never through the stumps: a step that would go
    // into one goes round him instead, on the side of the way he is heading.
    auto keepClear = [&](const glm::vec3& there, float clearance) {
        if (glm::distance(next, there) >= clearance) return;
        glm::vec3 out = from - there;
        // Standing on the very spot leaves no direction to normalise, so +x is taken.
        if (glm::length(out) < 1e-4f) out = glm::vec3(1, 0, 0);
        out = glm::normalize(out);
        glm::vec3 round = glm::cross(glm::vec3(0, 1, 0), out);
        // `round` is `out` turned a quarter about the vertical, flipped when it points against his
        // way: for `out` (1, 0, 0) it begins as (0, 0, -1).
        if (glm::dot(round, gap) < 0.0f) round = -round;
        // Puts him on the circle round `there`, moved along it by about one step. With clearance
        // 2, step 0.5, `out` (1, 0, 0) and `round` (0, 0, 1), the sum (2, 0, 0.5) is scaled to
        // length 2, an offset of (1.94, 0, 0.49).
        next = there + glm::normalize(out * clearance + round * step) * clearance;
    };
    // Each call may move `next` again and later ones see the result, so the stumps, tested last,
    // have the final word.
    if (const InGamecontroller* match = InGamecontroller::SharedInstance())
        for (engine::GameObject* other : match->Fielders)
            if (other && other != &gameObject() && other->activeInHierarchy())
                keepClear(onGround(other->transform().position()), v::kPersonalSpace);
    // The batsmen and the umpire too: a fielder never runs or dives through a man.
    if (const BatsmanScript* striker = BatsmanScript::SharedInstance())
        keepClear(onGround(striker->transform().position()), v::kClearOfOthers);
    if (const Runner* runner = Runner::SharedInstance())
        keepClear(onGround(runner->transform().position()), v::kClearOfOthers);
    if (const Umpire* umpire = Umpire::SharedInstance())
        keepClear(onGround(umpire->transform().position()), v::kClearOfOthers);
    for (const float z : {content::stadium::kStumpsZ, -content::stadium::kStumpsZ})
        keepClear({0.0f, 0.0f, z}, v::kStumpsClearance);
    const float dt = engine().time.deltaTime;
    // The speed he truly moved at, detours included. A frame of zero length leaves the old value
    // rather than dividing by zero.
    if (dt > 0.0f) carry_ = (next - from) / dt;
    transform().setPosition(next);
}
