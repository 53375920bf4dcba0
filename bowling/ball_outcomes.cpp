// What the ball settles: the keeper's take and the hand-back to the bowler, the
// computer's run decision and the bowler-fielder timers, fours and sixes at the rope,
// the hit-and-score runs and end of ball, and the stroke's power and launch.
#include "batting/batsman_script.h"
#include "batting/batsman_slow_animation.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "fielding/fielder.h"
#include "fielding/wicket_keeper.h"
#include "framework/settings_keys.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "match/match_mode.h"
#include "match/umpire.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

namespace {

// After the keeper's take the bowler walks back to his mark this long after.
constexpr float kReturnBackDelay = 1.3f;
// The computer batsmen may set off this long after the ball is played.
constexpr float kAIRunDelay = 0.7f;
// The bowler turns fielder this long after a body or bat contact.
constexpr float kBowlerFielderDelay = 1.2f;
// Four and six pictures, and when their checks start; both then look every 0.1 s.
constexpr float kFourEffectDelay = 0.4f;
constexpr float kSixEffectDelay = 0.2f;
constexpr float kFourCheckDelay = 0.4f;
constexpr float kSixCheckDelay = 0.1f;
constexpr float kCheckPeriod = 0.1f;
// A six that never lands on the grass has still come down: below it (over the stands and
// out of the ground, where nothing stops its fall) or at rest on something else.
constexpr float kBelowTheGrass = 0.0f;
constexpr float kAtRest = 0.5f;
// The computer's stroke climbing more steeply than this (the sine of 10 degrees) is one of
// its lofts.
constexpr float kComputerLoftedClimb = 0.17f;
// One lofted stroke in five is replayed (a draw of 0-99 below this).
constexpr int kSlowMotionBelow = 20;
// A hit-and-score ball rolling slower than this (units/s) is dead.
constexpr float kFunDeadBallSpeed = 20.0f;
// Another run is called only with the ball still rolling faster than this (units/s), and
// out in the deep, this far from the middle (about 44 m): a ball slowing short of it is
// picked up and thrown in before a second run is half done.
constexpr float kAnotherRunSpeed = 3.0f;
constexpr float kAnotherRunFrom = 130.0f;

bool noBall() {
    BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
    return indicator && indicator->isNoBall;
}
void camera(CAMERA_TYPES type) {
    if (CameraManager* c = CameraManager::SharedInstance()) c->setCurrentCameraTypeTo(type);
}
void effect(EFFECTS e) {
    if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(e);
}
void effectAfter(EFFECTS e, float sec) {
    if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffectAfter(e, sec);
}

} // namespace

// ---- The keeper and the hand-back.

void BallScript::setBallAtWKeeper() {
    moveAccuracyBall = false;
    stopAIRunDelay();
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match) match->AIRunDecision = false;
    WicketKeeper* keeper = WicketKeeper::SharedInstance();
    if (isBallThrownAtWeeketKeeper) {
        if (keeper) keeper->setWicketKeeperState();
        isBallAtWicketKeeper = true;
        camera(CAMERA_TYPES::STEADY);
    } else {
        if (isBallAtWicketKeeper) return;
        isBallAtWicketKeeper = true;
        camera(CAMERA_TYPES::STEADY);
        if (keeper) keeper->setWicketKeeperState();
    }
    publishPhase("keeper");
    if (!(keeper && keeper->isPlayingDive))
        setInGameState(kReturnBackDelay, INGAME_STATES::BOWLER_RETURN_BACK);
}

void BallScript::setBallAtBowlersEnd() {
    moveAccuracyBall = false;
    stopAIRunDelay();
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->AIRunDecision = false;
    isBallInFielderHand = true;
    publishPhase("bowlersEnd");
    if (BowlerEndFielder) BowlerEndFielder->takeThrowAtStumps();
}

void BallScript::setInGameState(float seconds, INGAME_STATES state) {
    startRoutine(setInGameStateRoutine(seconds, state));
}

engine::Routine BallScript::setInGameStateRoutine(float seconds, INGAME_STATES state) {
    co_await engine::wait(seconds);
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match || match->currentState != INGAME_STATES::READY_TO_PLAY) co_return;
    if (const BatsmanScript* b = BatsmanScript::SharedInstance(); b && !b->insideCrease) co_return;
    if (const WicketKeeper* k = WicketKeeper::SharedInstance(); k && k->isStumpingHandler())
        co_return;
    if (throwBallOnStump) co_return;
    if (noBall()) {
        if (Umpire* u = Umpire::SharedInstance()) u->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
    } else {
        match->setCurrentInGameStateTo(state);
    }
}

// ---- The computer's run decision and the bowler-fielder.

void BallScript::AIRunDelay() {
    stopAIRunDelay();
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->AIRunDecision = false;
    aiRunRoutine_ = startRoutine(aiRunDelayRoutine());
}

void BallScript::stopAIRunDelay() {
    if (aiRunRoutine_ != 0) stopRoutine(aiRunRoutine_);
    aiRunRoutine_ = 0;
}

engine::Routine BallScript::aiRunDelayRoutine() {
    co_await engine::wait(kAIRunDelay);
    aiRunRoutine_ = 0;
    if (isBallThrownAtWeeketKeeper || isBallAtWicketKeeper || isBallInFielderHand) co_return;
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->AIRunDecision = true;
}

void BallScript::ActivateBowlerAsFielder() {
    startRoutine(activateBowlerAsFielderRoutine());
}

engine::Routine BallScript::activateBowlerAsFielderRoutine() {
    co_await engine::wait(kBowlerFielderDelay);
    if (Fielder::fieldingActivated) {
        isActivateBowlerAsFielder = true; // the field has it: the bowler stays put
        co_return;
    }
    const BatsmanScript* b = BatsmanScript::SharedInstance();
    const bool out = b && b->isBatsManOut;
    if (!isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper && !out && !ishitToStump) {
        // A soft hit near the pitch: the bowler-fielder goes for it.
        Fielder::MoveBowlerTowardBall = true;
        isActivateBowlerAsFielder = true;
        stopAIRunDelay();
        InGamecontroller* match = InGamecontroller::SharedInstance();
        if (match) {
            match->AIRunDecision = false;
            match->use_Power_VampireBatsMan = false;
        }
    }
}

void BallScript::offerAnotherRun() {
    if (isBallThrownAtWeeketKeeper || isBallAtWicketKeeper || isBallInFielderHand ||
        isHitToBoundaryLine || ishitToStump || useTranslate != -1)
        return;
    const engine::Rigidbody* rb = body();
    if (!rb || glm::length(rb->velocity()) < kAnotherRunSpeed) return;
    const glm::vec3 at = transform().position();
    if (glm::length(glm::vec2(at.x, at.z)) < kAnotherRunFrom) return;
    AIRunDelay();
}

// ---- The rope.

void BallScript::onBoundary() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match) {
        match->AIRunDecision = false;
        match->stopCrowdSounds();
    }
    const BatsmanScript* b = BatsmanScript::SharedInstance();
    const bool out = b && b->isBatsManOut;
    if (!isHitToBoundaryLine && !ishitToStump && !out) {
        const bool batMad = match && match->use_Power_BatMadUmpire;
        const bool ballMad = match && match->use_Power_BallMadUmpire;
        // Only the bat hits a six: a ball that reaches the rope any other way is four byes
        // or leg byes, on the full or not.
        const bool offTheBat = isHitToBat || isFunMode();
        const bool four = (isBallGrounded && !batMad) || ballMad || !offTheBat;
        if (four) {
            effectAfter(EFFECTS::EFFECT_4_RUNS, kFourEffectDelay);
            if (isFunMode()) {
                isBallGrounded = true;
                boundaryDecision(false);
            } else {
                MySound::playCommentary(SOUND_CLIP::COMMENTARY_FOUR_ONE, &gameObject(), false);
                startFourCheck(kFourCheckDelay);
            }
        } else {
            effectAfter(EFFECTS::EFFECT_6_RUNS, kSixEffectDelay);
            if (isFunMode()) {
                isBallGrounded = true;
                boundaryDecision(true);
            } else {
                MySound::playCommentary(SOUND_CLIP::COMMENTARY_SIX_ONE, &gameObject(), false);
                if (!match || match->currentState != INGAME_STATES::TOSS_SCREEN)
                    startSixCheck(kSixCheckDelay);
            }
        }
        publishPhase(four ? "four" : "six");
        GameManager* m = GameManager::SharedInstance();
        if (!isFunMode() && m && m->isBackview) camera(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
    }
    isHitToBoundaryLine = true;
}

void BallScript::carriedOverRope(const glm::vec3& at) {
    transform().setPosition(at);
    isBallInFielderHand = false;
    isBallGrounded = false; // caught on the full: off the bat it is six
    onBoundary();
    isBallGrounded = true; // it is down behind the rope
    setRendererON();
}

void BallScript::startFourCheck(float delay) {
    invokeRepeating("FourCheck", delay, kCheckPeriod, [this] { boundaryDecision(false); });
}

void BallScript::startSixCheck(float delay) {
    // A six over the rope on the full is given only once the ball has come down.
    invokeRepeating("SixCheck", delay, kCheckPeriod, [this] {
        const engine::Rigidbody* rb = body();
        const bool down = isBallGrounded || transform().position().y < kBelowTheGrass ||
                          (rb && glm::length(rb->velocity()) < kAtRest);
        if (down) boundaryDecision(true);
    });
}

void BallScript::boundaryDecision(bool six) {
    if (Umpire* u = Umpire::SharedInstance()) {
        if (noBall()) {
            (six ? u->showSixDecision : u->showFourDecision) = true;
            u->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
        } else {
            u->setUmpireDecisionTo(six ? UMPIRE_DECISION::SIX : UMPIRE_DECISION::FOUR);
        }
    }
    setBallVelocitToZero();
    if (InGamecontroller* match = InGamecontroller::SharedInstance()) match->spawnFielders();
    cancelInvoke(six ? "SixCheck" : "FourCheck");
}

// ---- Hit and score.

void BallScript::showRunsEffect(int runs) {
    EFFECTS picture;
    switch (runs) {
    case 1:
        picture = EFFECTS::EFFECT_1_RUN;
        break;
    case 2:
        picture = EFFECTS::EFFECT_2_RUNS;
        break;
    case 3:
        picture = EFFECTS::EFFECT_3_RUNS;
        break;
    case 4:
        picture = EFFECTS::EFFECT_4_RUNS;
        break;
    case 6:
        picture = EFFECTS::EFFECT_6_RUNS;
        break;
    default:
        return;
    }
    if (MatchEvents* events = MatchEvents::current()) events->ringRunsScored(runs);
    effect(picture);
    if (runs == 4) startFourCheck(kFourCheckDelay);
    if (runs == 6) startSixCheck(kSixCheckDelay);
}

void BallScript::funModeEndOfBall() {
    engine::Rigidbody* rb = body();
    if (!rb) return;
    const BatsmanScript* b = BatsmanScript::SharedInstance();
    const bool out = b && b->isBatsManOut;
    const bool dead = glm::length(rb->velocity()) <= kFunDeadBallSpeed && isBallGrounded &&
                      !isHitToBoundaryLine && !isBallAtWicketKeeper &&
                      !isBallThrownAtWeeketKeeper && !out && !ishitToStump &&
                      (isHitToBat || isHitToBody);
    if (!isBallInFielderHand && !dead) return;
    rb->setKinematic(true);
    if (isHitToBat) {
        showRunsEffect(runIndex);
        isHitToBat = false;
    } else if (isHitToBody) {
        isHitToBody = false;
        if (InGamecontroller* match = InGamecontroller::SharedInstance())
            match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
    }
}

// ---- The stroke's power and launch.

float BallScript::shotPowerFor(int difficulty, bool playerBatting, bool loft, bool scoop,
                               float previous, engine::Random& random) {
    // [difficulty][player loft off, player loft on, computer along the ground, computer
    // lofted]: uniform in [low, high). The computer's lofts have their own draw, as the
    // player's do with the loft on: hit softer than these they fall to the men in the deep,
    // harder they clear the rope too often.
    static constexpr int kTable[3][4][2] = {
        {{40, 50}, {40, 60}, {35, 46}, {35, 46}},
        {{35, 45}, {40, 55}, {33, 41}, {35, 45}},
        {{35, 45}, {45, 55}, {37, 47}, {35, 45}},
    };
    float power = previous;
    if (difficulty >= 0 && difficulty <= 2) {
        const int column = playerBatting ? (loft ? 1 : 0) : (loft ? 3 : 2);
        const auto& range = kTable[difficulty][column];
        power = static_cast<float>(random.range(range[0], range[1]));
    }
    if (scoop) power = static_cast<float>(loft ? random.range(35, 40) : random.range(20, 35));
    return power;
}

void BallScript::setShortPercentFoFunMode() {
    shotPowerPercent = 80.0f;
}

void BallScript::setShortPercentForNormalMode() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    const BatsmanScript* b = BatsmanScript::SharedInstance();
    const bool scoop = b && b->currentState == BATSMAN_STATES::SCOOP;
    const bool playerBatting = match && match->isPlayerBatting;
    // The player lofts with the toggle; the computer's stroke is lofted when it climbs.
    const bool loft =
        playerBatting ? match->isLaftShot : b && b->shotDirection.y > kComputerLoftedClimb;
    shotPowerPercent = shotPowerFor(SettingsKeys(engine().prefs()).getInt("DifficultyIndex"),
                                    playerBatting, loft, scoop, shotPowerPercent, engine().random);
}

void BallScript::OnBatHit(const glm::vec3& shotDirection, const glm::vec3& batPoint) {
    if (isUsedBatPos) transform().setPosition(batPoint);
    if (engine::Rigidbody* rb = body()) {
        rb->setKinematic(false);
        rb->addForce(shotPowerPercent * static_cast<float>(bowlingSpeed) * shotDirection,
                     engine::ForceMode::Acceleration);
    }
    setRendererON();
    publishPhase("bat");
    // A lofted stroke may be replayed: game time stops (before the replay starts, which
    // then holds it) and the replay plays in real time; the ball leaves when it is over.
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (isFunMode() || !match || !match->isLaftShot) return;
    if (engine().random.range(0, 100) >= kSlowMotionBelow) return;
    Batsman_Slow_Animation* replay = Batsman_Slow_Animation::batsManSlow();
    if (!replay || Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing) return;
    if (GameManager* m = GameManager::SharedInstance()) m->setTimeScale(0.0f);
    replay->play();
}
