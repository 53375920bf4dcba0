// The bowler's end: which end a fielder throws to, the bowler-fielder going to his place
// at the stumps there once the ball is out in the field, and the throw he takes: the
// bails off with a batsman short of his ground (run out), else the ball on to the keeper.
#include "batting/batsman_script.h"
#include "bowling/ball_script.h"
#include "bowling/stumps.h"
#include "content/ingame/fielder_values.h"
#include "content/ingame/ingame_values.h"
#include "content/stadium/stadium_values.h"
#include "fielding/fielder.h"
#include "fielding/fielder_internal.h"
#include "fielding/runner.h"
#include "fielding/wicket_keeper.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "presentation/my_sound.h"

#include <algorithm>
#include <cmath>

namespace {

using S = FIELDER_STATES;
namespace v = content::ingame::fielders;
namespace ground = content::stadium;

using fielder_internal::ball;
using fielder_internal::onGround;

constexpr const char* kBowlersStumpsName = "Stumps_Bowler";

glm::vec3 bowlersStumps() {
    return {0.0f, 0.0f, -ground::kStumpsZ};
}
glm::vec3 takeSpot() {
    return {0.0f, 0.0f, -ground::kStumpsZ - v::kBehindBowlersStumps};
}

// How far short of the crease at z a batsman at `at` running toward `toKeeperEnd` is.
float shortOf(const glm::vec3& at, bool toKeeperEnd) {
    namespace g = content::ingame;
    return toKeeperEnd ? std::max(0.0f, g::kCreaseWK - at.z)
                       : std::max(0.0f, at.z - g::kCreaseUmpire);
}

// The non-striker's stumps, broken or standing: the same clips as the striker's wicket,
// played on the wicket at the bowler's end.
void playBowlersStumps(engine::World& world, STUMPS_ANIMATION which) {
    engine::GameObject* stumps = world.find(kBowlersStumpsName);
    if (!stumps) return;
    auto* anim = stumps->getComponent<engine::Animation>();
    if (!anim) {
        anim = &stumps->addComponent<engine::Animation>();
        anim->playAutomatically = false;
    }
    const engine::AnimationClipPtr clip =
        engine::loadAnimationClip(world.engine().resources, Stumps::clipPath(which));
    if (!clip) return;
    if (!anim->state(clip->name())) anim->addClip(clip, clip->name());
    anim->crossFade(clip->name(), 0.05f);
}

} // namespace

RunShort runShortNow() {
    RunShort run;
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    // Only while a run is under way and they are not yet home.
    if (!striker || striker->insideCrease || striker->currentRunIndex == -1) return run;
    const bool strikerToKeeper = striker->isBatsmanAtKeeperEnd;
    const float strikerShort = shortOf(striker->transform().position(), strikerToKeeper);
    // The non-striker runs the other way.
    float runnerShort = strikerShort;
    if (const Runner* runner = Runner::SharedInstance(); runner && runner->currentRunIndex != -1)
        runnerShort = shortOf(runner->transform().position(), !strikerToKeeper);
    (strikerToKeeper ? run.keeperEnd : run.bowlerEnd) = strikerShort;
    (strikerToKeeper ? run.bowlerEnd : run.keeperEnd) = runnerShort;
    return run;
}

bool throwsToBowlersEnd(const RunShort& run, float toKeeper, float toBowlersStumps,
                        bool bowlersEndReady) {
    if (!bowlersEndReady || run.bowlerEnd <= 0.0f) return false;
    if (run.bowlerEnd > run.keeperEnd + v::kLevelShort) return true;
    if (run.keeperEnd > run.bowlerEnd + v::kLevelShort) return false;
    return toBowlersStumps < toKeeper;
}

// ---- The thrower's side.

Fielder* Fielder::bowlersEndFielder() const {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match) return nullptr;
    for (engine::GameObject* object : match->Fielders) {
        if (!object || object == &gameObject() || !object->activeInHierarchy()) continue;
        Fielder* f = object->getComponent<Fielder>();
        if (f && f->isBowlerFielder() && f->readyAtBowlersStumps()) return f;
    }
    return nullptr;
}

bool Fielder::throwToBowlersEndNow() const {
    if (isBowlerFielder()) return false; // his soft hits go to the keeper
    const glm::vec3 here = onGround(transform().position());
    float toKeeper = glm::distance(here, glm::vec3(0, 0, ground::kStumpsZ));
    if (const WicketKeeper* keeper = WicketKeeper::SharedInstance())
        toKeeper = glm::distance(here, onGround(keeper->transform().position()));
    return throwsToBowlersEnd(runShortNow(), toKeeper, glm::distance(here, bowlersStumps()),
                              bowlersEndFielder() != nullptr);
}

float Fielder::throwDistance() const {
    const glm::vec3 here = onGround(transform().position());
    if (throwToBowlersEndNow()) return glm::distance(here, bowlersStumps());
    if (const WicketKeeper* keeper = WicketKeeper::SharedInstance())
        return glm::distance(transform().position(), keeper->transform().position());
    return 0.0f;
}

void Fielder::setBowlersEndLob() {
    BallScript* b = ball();
    if (!b || !b->BowlerEndFielder) return;
    // A flat, hard throw at the stumps: its time in the air by its length, the arc low.
    const float length =
        glm::distance(b->transform().position(), b->BowlerEndFielder->takePoint().position());
    const float seconds =
        std::clamp(length / v::kBowlersEndThrowSpeed, v::kQuickestThrow, v::kLongestFlight);
    b->setNearLobTrajectoryVariables(1.0f / seconds + 0.2f,
                                     std::clamp(length * v::kBowlersEndArc, 1.0f, 8.0f));
}

void Fielder::faceThrowTarget() {
    glm::vec3 to{0.0f, 0.0f, ground::kStumpsZ};
    if (throwToBowlersEnd_) {
        if (const Fielder* there = bowlersEndFielder())
            to = there->transform().position();
        else
            to = bowlersStumps();
    } else if (const WicketKeeper* keeper = WicketKeeper::SharedInstance()) {
        to = keeper->transform().position();
    }
    to.y = transform().position().y;
    if (glm::length(onGround(to - transform().position())) > 1e-3f) transform().lookAt(to);
}

// ---- The bowler-fielder at the stumps.

bool Fielder::readyAtBowlersStumps() const {
    if (!isBowlerFielder() || !gameObject().activeInHierarchy() || ballPick) return false;
    if (currentState != S::IDLE && currentState != S::WALK) return false;
    return glm::distance(onGround(transform().position()), takeSpot()) <= v::kReadyWithin;
}

engine::Transform& Fielder::takePoint() {
    return DummyballPosition ? DummyballPosition->transform() : transform();
}

void Fielder::startBackUp() {
    backedUp_ = true;
    setCurrentStateTo(S::WALK); // not at the ball: his state is not the one published
    animationSpeed = v::kBackUpClipSpeed;
    playStateClip(S::MOVE_TOWARDS_BALL); // at a run, not a walk
    bindHandler(&Fielder::backUp);
}

void Fielder::backUp() {
    if (tryTakeBall()) return;
    const glm::vec3 spot = takeSpot();
    const glm::vec3 here = onGround(transform().position());
    const float gap = glm::distance(here, spot);
    const float step = v::kBackUpSpeed * engine().time.deltaTime;
    if (gap <= step) {
        transform().setPosition(spot);
        setCurrentStateTo(S::IDLE);
        faceBall(false);
        return;
    }
    // Round the stumps on the way; the last strides straight to his place behind them.
    if (gap > v::kStumpsClearance + v::kBehindBowlersStumps + 1.0f)
        runToward(spot, v::kBackUpSpeed);
    else
        transform().setPosition(here + (spot - here) * (step / gap));
    glm::vec3 to = spot;
    to.y = transform().position().y;
    if (glm::distance(onGround(transform().position()), spot) > 1e-3f) transform().lookAt(to);
}

void Fielder::takeThrowAtStumps() {
    BallScript* b = ball();
    stateTime_ = 0.0f;
    stumpsBroken_ = runOut_ = relayed_ = effectShown_ = false;
    ballPick = true;
    if (b) {
        b->setBallVelocitToZero();
        if (engine::Rigidbody* rb = b->body()) rb->setKinematic(true);
        b->setRendererOff();
        b->isBallInFielderHand = true;
    }
    // He takes it at his chest, then sweeps the bails off.
    currentState = S::CATCH_MID;
    animationSpeed = 1.0f;
    playStateClip(S::CATCH_MID);
    bindHandler(&Fielder::takeAtStumps);
    if (DummyballPosition) DummyballPosition->setActive(true);
    if (CameraManager* c = CameraManager::SharedInstance())
        c->setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
}

void Fielder::takeAtStumps() {
    stateTime_ += engine().time.deltaTime;
    BallScript* b = ball();
    BatsmanScript* striker = BatsmanScript::SharedInstance();
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!stumpsBroken_ && stateTime_ >= v::kStumpsBreakAfter) {
        stumpsBroken_ = true;
        const RunShort run = runShortNow();
        const bool batMad = match && match->use_Power_BatMadUmpire;
        const bool ballMad = match && match->use_Power_BallMadUmpire;
        const bool shortThere = run.bowlerEnd > 0.0f;
        // The crease lines judge it: the batsman running to this end not yet in his
        // ground is out (the mad-umpire powers have their say as at the keeper's end).
        runOut_ = (!batMad && shortThere) || (ballMad && (shortThere || run.keeperEnd > 0.0f));
        if (runOut_) {
            // The bails go the way the throw was coming.
            const bool left = b && b->startPos.x >= 0.0f;
            playBowlersStumps(world(), left ? STUMPS_ANIMATION::STUMPING_LEFT_1
                                            : STUMPS_ANIMATION::STUMPING_RIGHT_1);
            if (striker) striker->isBatsManOut = true;
            if (MatchEvents* events = MatchEvents::current()) events->strikerOut();
        }
    }
    // The broken wicket is seen before the word comes up.
    if (runOut_ && !effectShown_ && stateTime_ >= v::kRunOutShownAfter) {
        effectShown_ = true;
        if (Effects* e = Effects::SharedInstance()) e->DisplayEffect(EFFECTS::EFFECT_OUT);
    }
    if (stumpsBroken_ && !runOut_ && !relayed_ && stateTime_ >= v::kRelayAfter && b) {
        // Nobody out: the ball goes on to the keeper, who settles the delivery (or runs
        // out a batsman who sets off again).
        relayed_ = true;
        throwToBowlersEnd_ = false;
        faceThrowTarget();
        releaseThrow(false);
        b->setNearLobTrajectoryVariables(v::kRelayLobSpeed, v::kRelayLobHeight);
    }
    if (stateTime_ < v::kTakeAtStumpsTime) return;
    if (runOut_) {
        runOut_ = false;
        // The batsman out is the one running to this end.
        if (striker && striker->isBatsmanAtKeeperEnd) striker->StrikeChange();
        if (MatchEvents* events = MatchEvents::current()) events->wicketTaken(HowOut::RUN_OUT);
        MySound::playCommentary(SOUND_CLIP::COMMENTARY_RUN_OUT, &gameObject(), false);
        if (Umpire* umpire = Umpire::SharedInstance())
            umpire->setUmpireDecisionTo(UMPIRE_DECISION::OUT);
    }
    const bool holding = b && b->isBallInFielderHand;
    setCurrentStateTo(S::IDLE);
    // The ball stays in his hand while the umpire gives it.
    if (holding && DummyballPosition) DummyballPosition->setActive(true);
}

void Fielder::mendBowlersStumps() {
    if (!isBowlerFielder()) return;
    engine::GameObject* stumps = world().find(kBowlersStumpsName);
    if (stumps && stumps->getComponent<engine::Animation>())
        playBowlersStumps(world(), STUMPS_ANIMATION::NORMAL);
}
