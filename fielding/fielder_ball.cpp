// The fielder and the ball in hand: taking it (a pick-up or a catch, by where it is),
// the three throws to the keeper, the catch and its appeal, and a catch carried over the
// rope.
#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "content/ingame/fielder_values.h"
#include "fielding/fielder.h"
#include "fielding/fielder_internal.h"
#include "fielding/wicket_keeper.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "match/match_mode.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_state.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"

#include <algorithm>
#include <cmath>

namespace {

using S = FIELDER_STATES;
namespace v = content::ingame::fielders;

using fielder_internal::ball;
using fielder_internal::onGround;
void camera(CAMERA_TYPES type) {
    if (CameraManager* c = CameraManager::SharedInstance()) c->setCurrentCameraTypeTo(type);
}
void effect(EFFECTS e) {
    if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(e);
}

// One throw's moments through its clip and the lob it gives the ball.
struct Throw {
    float pick;       // the hand reaches the ball (tested as "at most")
    float speedAfter; // the clip's speed once he has it
    float release;    // the ball leaves the hand
    float lobSpeed, lobHeight;
};
Throw throwOf(FIELDER_STATES state) {
    switch (state) {
    case S::PICK_AND_THROW_TOWARD_WICKET_KEEPER_NEAR:
        return {0.425f, 0.8f, 0.644f, 1.4f, 5.0f};
    case S::UNDER_ARM_THROW:
        return {0.344f, 1.0f, 0.554f, 1.0f, 15.0f};
    default:
        return {0.375f, 1.0f, 0.613f, 1.0f, 11.0f};
    }
}

// The ball stops dead in his hands: hidden, still, placed by him from now on.
void holdBall(BallScript& b) {
    b.setBallVelocitToZero();
    if (engine::Rigidbody* rb = b.body()) rb->setKinematic(true);
    b.setRendererOff();
}

} // namespace

// ---- Taking the ball.

bool Fielder::tryTakeBall() {
    BallScript* b = ball();
    if (!b || ballPick) return false;
    const glm::vec3 at = b->transform().position();
    const float across = glm::distance(onGround(at), onGround(transform().position()));
    if (across > v::kTakeRadius && activate && across <= v::kDiveReach && at.y <= v::kDiveHeight)
        return diveAt();
    if (across > v::kTakeRadius || at.y > v::kCatchHeight) return false;
    const FIELDER_STATES before = currentState;
    ballReached();
    return currentState != before;
}

bool Fielder::diveAt() {
    BallScript* b = ball();
    const engine::Rigidbody* rb = b ? b->body() : nullptr;
    if (!rb || rb->isKinematic() || isFunMode()) return false;
    // Only a ball going past him faster than he can run: one he can catch up with he
    // runs down.
    const glm::vec3 velocity = onGround(rb->velocity());
    if (glm::length(velocity) <= std::max(ballMagnitude, RunSpeeed)) return false;
    const glm::vec3 at = b->transform().position();
    const glm::vec3 here = onGround(transform().position());
    // Going away from him it is gone; coming to him, he waits for it to reach him.
    const glm::vec3 toBall = onGround(at) - here;
    const glm::vec3 ahead = onGround(at) + velocity * 0.05f;
    if (glm::distance(ahead, here) < glm::length(toBall)) return false;
    const FIELDER_STATES before = currentState;
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if ((striker && striker->isBatsManOut) || (match && match->use_Power_VampireBatsMan))
        return false;
    if (b->isBallInFielderHand || b->isBallThrownAtWeeketKeeper || b->isBallAtWicketKeeper ||
        b->isHitToBoundaryLine || b->ishitToStump || b->useTranslate != -1 ||
        (!b->isHitToBat && !b->isHitToBody))
        return false;
    // Never full length into a batsman, the umpire or a team-mate.
    const glm::vec3 landing = onGround(at) - glm::normalize(toBall) * 1.5f;
    if (someoneNear(landing, v::kDiveClear)) return false;
    relativePosition = transform().inverseTransformPoint(at);
    camera(CAMERA_TYPES::STEADY);
    if (InGamecontroller* m = InGamecontroller::SharedInstance()) m->AIRunDecision = false;
    holdBall(*b);
    b->setRendererON(); // in his hands on the grass as he lands
    b->isBallInFielderHand = true;
    b->isFielderWaitingForBall = true;
    divingStop_ = true;
    diveFrom_ = here;
    diveTo_ = landing;
    setCurrentStateTo(relativePosition.x > 0.0f ? S::DIVE_RIGHT : S::DIVE_LEFT);
    return currentState != before;
}

bool Fielder::slideAtRope() {
    BallScript* b = ball();
    const engine::Rigidbody* rb = b ? b->body() : nullptr;
    if (!rb || rb->isKinematic() || isFunMode() || isBowlerFielder() || !activate) return false;
    const glm::vec3 at = b->transform().position();
    if (at.y > v::kDiveHeight || (!b->isHitToBat && !b->isHitToBody)) return false;
    if (b->isBallInFielderHand || b->isBallThrownAtWeeketKeeper || b->isBallAtWicketKeeper ||
        b->isHitToBoundaryLine || b->ishitToStump || b->useTranslate != -1)
        return false;
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if ((striker && striker->isBatsManOut) || (match && match->use_Power_VampireBatsMan))
        return false;
    // Where the ball will be as the slide ends, slowed by the grass.
    const glm::vec3 velocity = onGround(rb->velocity());
    const float k = std::max(rb->drag(), v::kLeastPredictedDrag);
    const glm::vec3 stop = onGround(at) + velocity * ((1.0f - std::exp(-k * v::kSlideTime)) / k);
    // Only a ball running on toward the rope, that he stops inside it.
    const float fromMiddle = glm::length(stop);
    if (fromMiddle < ropeRadius - v::kSlideNearRope ||
        fromMiddle > ropeRadius - v::kSlideInsideRope)
        return false;
    if (glm::dot(velocity, onGround(at)) <= 0.0f) return false;
    const glm::vec3 here = onGround(transform().position());
    const float gap = glm::distance(here, stop);
    if (gap > v::kSlideReach || gap < v::kSlideShortest) return false;
    // A ball coming into his hands he just takes: the slide is for one going past or away.
    const float speed = glm::length(velocity);
    if (speed > 1e-3f) {
        const glm::vec3 toHim = here - onGround(at);
        const float ahead = glm::dot(toHim, velocity / speed);
        const float aside = glm::length(toHim - velocity / speed * ahead);
        if (ahead > 0.0f && aside < v::kTakeRadius) return false;
    }
    // He slides feet first to lie beside it, the ball at his right hand.
    glm::vec3 along = stop - here;
    along = glm::length(along) > 1e-3f ? glm::normalize(along) : glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::cross(along, glm::vec3(0, 1, 0));
    if (someoneNear(stop, v::kDiveClear)) return false;
    diveFrom_ = here;
    diveTo_ = stop - right * v::kSlideHandAside;
    relativePosition = transform().inverseTransformPoint(at);
    transform().lookAt(glm::vec3(diveTo_.x, transform().position().y, diveTo_.z) + along);
    carry_ = glm::vec3(0.0f);
    sliding_ = true;
    slideHeld_ = false;
    divingStop_ = false;
    setCurrentStateTo(relativePosition.x > 0.0f ? S::DIVE_RIGHT : S::DIVE_LEFT);
    playClip(engine::loadAnimationClip(engine().resources, v::kSlideClip));
    return true;
}

void Fielder::slide() {
    BallScript* b = ball();
    if (!slideHeld_) {
        // Quick at first, slowing as the grass takes his pace off him.
        const float u = std::min(1.0f, stateTime_ / v::kSlideTime);
        const float eased = 1.0f - (1.0f - u) * (1.0f - u);
        transform().setPosition(glm::mix(diveFrom_, diveTo_, eased));
        if (u < 1.0f) return;
        // The ball is his if it is still in the field and at his hand.
        const engine::Rigidbody* rb = b ? b->body() : nullptr;
        const bool gone = !b || !rb || rb->isKinematic() || b->isHitToBoundaryLine ||
                          b->isBallInFielderHand || b->isBallThrownAtWeeketKeeper ||
                          b->isBallAtWicketKeeper ||
                          glm::distance(onGround(b->transform().position()), diveTo_) >
                              v::kSlideHandAside + v::kTakeRadius;
        if (gone) {
            sliding_ = false;
            setCurrentStateTo(S::IDLE);
            return;
        }
        camera(CAMERA_TYPES::STEADY);
        if (InGamecontroller* m = InGamecontroller::SharedInstance()) m->AIRunDecision = false;
        holdBall(*b);
        b->setRendererON(); // in his hand on the grass
        b->isBallInFielderHand = true;
        b->isFielderWaitingForBall = true;
        slideHeld_ = true;
    }
    if (stateTime_ >= v::kSlideUpAfter) {
        sliding_ = slideHeld_ = false;
        setCurrentStateTo(throwFor(throwDistance(), false));
    }
}

void Fielder::ballReached() {
    BallScript* b = ball();
    if (!b || ballPick) return;
    if (currentState != S::IDLE && currentState != S::MOVE_TOWARDS_BALL &&
        currentState != S::WAIT_FOR_BALL_TO_COME_CLOSE && currentState != S::WALK)
        return;
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    // Only a ball in play off the bat or the body is fielded; none once the batsman is
    // out, the ball is over the rope, held, thrown or with the keeper, or while the
    // vampire batsman is in use.
    if ((striker && striker->isBatsManOut) || (match && match->use_Power_VampireBatsMan)) return;
    const engine::Rigidbody* body = b->body();
    if (b->isBallInFielderHand || b->isBallThrownAtWeeketKeeper || b->isBallAtWicketKeeper ||
        b->isHitToBoundaryLine || b->ishitToStump || b->useTranslate != -1 || !body ||
        body->isKinematic())
        return;
    if (!b->isHitToBat && !b->isHitToBody) return;
    const glm::vec3 at = b->transform().position();
    const bool grounded = b->isBallGrounded || at.y <= v::kPickUpHeight;
    if (at.y > v::kCatchHeight) return; // over his head: he lets it go on
    relativePosition = transform().inverseTransformPoint(at);

    if (isFunMode()) {
        if (InGamecontroller* m = InGamecontroller::SharedInstance()) m->AIRunDecision = false;
        holdBall(*b);
        camera(CAMERA_TYPES::STEADY);
        ballPick = true;
        b->isBallInFielderHand = true;
        if (std::abs(relativePosition.x) >= 2.0f && relativePosition.y < 2.0f)
            setCurrentStateTo(relativePosition.x > 0.0f ? S::DIVE_RIGHT : S::DIVE_LEFT);
        else if (relativePosition.y >= 5.0f && std::abs(relativePosition.x) < 1.0f)
            setCurrentStateTo(S::CATCH_BOWLER);
        else {
            b->showRunsEffect(b->runIndex);
            setCurrentStateTo(S::IDLE);
        }
        return;
    }

    // Running it down near the rope, he slides to make sure of it.
    if (grounded &&
        (currentState == S::MOVE_TOWARDS_BALL || currentState == S::WAIT_FOR_BALL_TO_COME_CLOSE) &&
        slideAtRope())
        return;
    camera(CAMERA_TYPES::STEADY);
    if (InGamecontroller* m = InGamecontroller::SharedInstance()) m->AIRunDecision = false;
    // A hard-hit ball caught on the full takes him on a step or two the way it came.
    if (!grounded)
        if (const engine::Rigidbody* rb = b->body(); rb && !rb->isKinematic())
            carry_ += onGround(rb->velocity()) * v::kCatchCarry;
    holdBall(*b);
    b->isFielderWaitingForBall = true;
    ballPick = !grounded; // a catch is in hand at once; a pick-up at the pick moment
    if (grounded) {
        setCurrentStateTo(throwFor(throwDistance(), isBowlerFielder()));
    } else {
        setCurrentStateTo(S::CATCH_BOWLER);
    }
}

// ---- The throws.

void Fielder::enterThrow() {
    animationSpeed = 1.0f;
    stateTime_ = 0.0f;
    WicketKeeper* keeper = WicketKeeper::SharedInstance();
    if (keeper) keeper->fielder = &gameObject();
    activate = false;
    BallScript* b = ball();
    if (b) {
        startPoint =
            b->ballShadow ? b->ballShadow->transform().position() : b->transform().position();
        const glm::vec3 hand =
            DummyballPosition ? DummyballPosition->transform().position() : transform().position();
        dist = glm::distance(hand, startPoint);
        b->isBallInFielderHand = true;
    }
    MoveBowlerTowardBall = false;
    throwToBowlersEnd_ = throwToBowlersEndNow();
    faceThrowTarget();
}

float Fielder::stateClock() const {
    // The clip's own time; without a clip that plays (a figure not on show), a second's
    // worth of the state's time. Either way the throw is done within a few seconds.
    if (stateTime_ >= v::kLongestThrow) return 1.0f;
    if (clipRuns()) return clipTime();
    return std::min(stateTime_, 1.0f);
}

bool Fielder::clipRuns() const {
    return animation_ && animation_->isActiveAndEnabled() && animation_->state(clipName);
}

void Fielder::pickAndThrow() {
    stateTime_ += engine().time.deltaTime;
    BallScript* b = ball();
    const Throw th = throwOf(currentState);
    engine::AnimationState* clip = animation_ ? animation_->state(clipName) : nullptr;
    float t = stateClock();
    if (!ballPick && t <= th.pick) {
        // He bends to the ball as it comes to him: a step onto its line.
        if (b) {
            const glm::vec3 here = transform().position();
            const glm::vec3 to = onGround(b->transform().position());
            const float share = std::min(1.0f, 2.0f * engine().time.deltaTime);
            transform().setPosition(glm::mix(here, glm::vec3(to.x, here.y, to.z), share * 0.5f));
        }
    } else if (!ballPick) {
        if (clip) clip->setSpeed(th.speedAfter);
        ballPick = true;
    }
    if (b && !b->isBallThrownAtWeeketKeeper && t >= th.release) {
        // The end is settled as the ball leaves his hand: the run may have changed.
        if (const bool toBowlersEnd = throwToBowlersEndNow(); toBowlersEnd != throwToBowlersEnd_) {
            throwToBowlersEnd_ = toBowlersEnd;
            faceThrowTarget();
        }
        releaseThrow(throwToBowlersEnd_);
        if (b->isBallThrownAtBowlerEnd)
            setBowlersEndLob();
        else
            b->setNearLobTrajectoryVariables(th.lobSpeed, th.lobHeight);
    } else if (b && !b->isBallThrownAtWeeketKeeper && t > th.pick) {
        if (DummyballPosition) DummyballPosition->setActive(true);
        holdBall(*b);
    } else if (DummyballPosition) {
        DummyballPosition->setActive(false);
    }
    const bool finished = clipRuns() ? !clipPlaying() : stateTime_ >= 1.0f;
    if ((finished || stateTime_ >= v::kLongestThrow) && b && b->isBallThrownAtWeeketKeeper)
        setCurrentStateTo(S::IDLE);
}

void Fielder::releaseThrow(bool toBowlersEnd) {
    BallScript* b = ball();
    if (!b) return;
    Fielder* receiver = toBowlersEnd ? bowlersEndFielder() : nullptr;
    if (DummyballPosition) DummyballPosition->setActive(false);
    const glm::vec3 hand = DummyballPosition ? DummyballPosition->transform().position()
                                             : transform().position() + glm::vec3(0, 4.0f, 0);
    b->transform().setPosition(hand);
    if (engine::Rigidbody* rb = b->body()) {
        rb->setVelocity(glm::vec3(0.0f));
        rb->setKinematic(true); // the lob places it every step
    }
    b->startPos = glm::vec3(0.0f);
    b->lerpPos = 0.0f;
    b->isBallInFielderHand = false;
    b->isBallThrownAtWeeketKeeper = true; // on its way in, to either end
    b->isBallThrownAtBowlerEnd = receiver != nullptr;
    b->BowlerEndFielder = receiver;
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) keeper->fielder = &gameObject();
    b->setRendererON();
    camera(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
}

// ---- The catch and the appeal.

void Fielder::enterCatch() {
    animationSpeed = 0.5f;
    stateTime_ = 0.0f;
    if (DummyballPosition) DummyballPosition->setActive(true);
    faceStriker();
    activate = false;
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match) match->AIRunDecision = false;
    BallScript* b = ball();
    if (b) {
        b->isBallInFielderHand = true;
        startPoint = b->transform().position();
        const glm::vec3 hand =
            DummyballPosition ? DummyballPosition->transform().position() : transform().position();
        dist = glm::distance(hand, startPoint);
    }
    ballPick = true;
    const BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
    const bool noBall = setUp && setUp->isNoBall;
    const bool freeHit = match && match->isFreeHit;
    const bool batMad = match && match->use_Power_BatMadUmpire;
    const bool ballMad = match && match->use_Power_BallMadUmpire;
    // The catch's commentary, when a catch it is.
    if (((!batMad && !noBall && !freeHit) || ballMad) && b && b->isHitToBat)
        if (engine().resources.hasPrefab("Prefabs/caughtsound"))
            engine().resources.instantiate("Prefabs/caughtsound", world());
}

void Fielder::catchedBowler() {
    stateTime_ += engine().time.deltaTime;
    MoveBowlerTowardBall = false;
    if (engine::AnimationState* clip = animation_ ? animation_->state(clipName) : nullptr)
        clip->setSpeed(1.1f);
    BallScript* b = ball();
    // A catch taken at a run carries him on; over the rope with it, it is six.
    const float dt = engine().time.deltaTime;
    if (glm::length(carry_) > 0.1f) {
        transform().setPosition(transform().position() + carry_ * dt);
        carry_ *= std::exp(-v::kCarryDecay * dt);
    }
    if (b && glm::length(onGround(transform().position())) > ropeRadius) {
        carry_ = glm::vec3(0.0f);
        if (DummyballPosition) DummyballPosition->setActive(false);
        const glm::vec3 hand =
            DummyballPosition ? DummyballPosition->transform().position() : transform().position();
        b->carriedOverRope(hand);
        setCurrentStateTo(S::IDLE);
        return;
    }
    if (b) {
        holdBall(*b);
        if (currentState == S::CATCH_BOWLER && DummyballPosition)
            b->transform().setPosition(DummyballPosition->transform().position());
    }
    const bool finished = clipRuns() ? !clipPlaying() : stateTime_ >= 1.0f;
    if (finished || stateTime_ >= v::kLongestThrow) setCurrentStateTo(S::APPEAL);
}

void Fielder::enterAppeal() {
    stateTime_ = 0.0f;
    effectShown_ = false;
    if (engine::GameObject* umpire = world().find("Umpire")) {
        glm::vec3 to = umpire->transform().position();
        to.y = transform().position().y;
        if (glm::length(onGround(to - transform().position())) > 1e-3f) transform().lookAt(to);
    }
}

int Fielder::catchDecision() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const BallScript* b = ball();
    const BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
    const bool noBall = setUp && setUp->isNoBall;
    const bool freeHit = match && match->isFreeHit;
    const bool batMad = match && match->use_Power_BatMadUmpire;
    const bool ballMad = match && match->use_Power_BallMadUmpire;
    const bool offTheBat = b && b->isHitToBat;
    if (((!offTheBat || freeHit) && !ballMad) || batMad) return 0; // not out
    if ((!batMad && !noBall) || ballMad) return 1;                 // out
    return 2;                                                      // no-ball
}

void Fielder::appeal() {
    stateTime_ += engine().time.deltaTime;
    const bool withClip = clipRuns() && stateTime_ < v::kLongestThrow;
    const float t = withClip ? clipTime() : std::min(stateTime_, 1.0f);
    if (!effectShown_ && (t >= v::kAppealShoutAt || (withClip && !clipPlaying()))) {
        effectShown_ = true;
        decision_ = catchDecision();
        effect(decision_ == 0   ? EFFECTS::EFFECT_NOT_OUT
               : decision_ == 1 ? EFFECTS::EFFECT_OUT
                                : EFFECTS::EFFECT_FREE_HITS);
    }
    const bool finished = withClip ? !clipPlaying() : stateTime_ >= 1.0f;
    if (!finished || !effectShown_) return;
    setCurrentStateTo(S::IDLE);
    giveCatchDecision();
}

void Fielder::giveCatchDecision() {
    Umpire* umpire = Umpire::SharedInstance();
    if (decision_ != 1) {
        if (decision_ == 0)
            if (MatchEvents* events = MatchEvents::current()) events->strikerNotOut();
        if (umpire)
            umpire->setUmpireDecisionTo(decision_ == 0 ? UMPIRE_DECISION::NODDING
                                                       : UMPIRE_DECISION::NO_BALL);
        return;
    }
    BatsmanScript* striker = BatsmanScript::SharedInstance();
    MatchEvents* events = MatchEvents::current();
    const BallScript* b = ball();
    if (events) {
        events->strikerOut();
        // The runs they ran while the ball was in the air do not count.
        if (striker && striker->RunningRuns > 0)
            events->runsScored(-striker->RunningRuns,
                               runKindFor(!b || b->isHitToBat, b && b->isHitToBody));
    }
    if (striker) striker->isBatsManOut = true;
    if (events) events->wicketTaken(HowOut::CAUGHT);
    if (umpire) umpire->setUmpireDecisionTo(UMPIRE_DECISION::OUT);
}
