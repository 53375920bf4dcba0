// The ball's contacts with solid colliders and the trigger volumes it enters and
// leaves: the end of the straight run, grounding, the stumps, the batsman's body, the
// keeper, the rope, the wide volumes and the fun mode's net and run rings.
#include "batting/batsman_script.h"
#include "bowling/ball_drawing.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "bowling/stumps.h"
#include "fielding/fielder.h"
#include "fielding/wicket_keeper.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "match/match_mode.h"
#include "match/umpire.h"
#include "platform/animation/animation_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace {

// The umpire and the effects answer a wicket after this long: the stumps fly first.
constexpr float kDecisionDelay = 1.2f;
// Never a wide within a unit of middle stump, whoever stands where.
constexpr float kWideMargin = 1.0f;

bool batsmanOut() {
    BatsmanScript* b = BatsmanScript::SharedInstance();
    return b && b->isBatsManOut;
}
bool noBall() {
    BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
    return indicator && indicator->isNoBall;
}
bool keeperStumping() {
    WicketKeeper* keeper = WicketKeeper::SharedInstance();
    return keeper && keeper->isStumpingHandler();
}
void camera(CAMERA_TYPES type) {
    if (CameraManager* c = CameraManager::SharedInstance()) c->setCurrentCameraTypeTo(type);
}
void umpireAfter(UMPIRE_DECISION decision, float sec) {
    if (Umpire* u = Umpire::SharedInstance()) u->setUmpireDecisionAfter(decision, sec);
}
void keeperTake() {
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) keeper->setWicketKeeperState();
}

} // namespace

// ---- Solid contacts.

void BallScript::onCollisionEnter(const engine::Collision& collision) {
    // Any contact ends the straight run; the bounce follows on the next step.
    endStraightRun();
    const std::string& tag = collision.gameObject ? collision.gameObject->tag : std::string();
    if (tag == "Ground")
        onGroundContact();
    else if (tag == "Stumps")
        onStumpsContact();
    else if (tag == "BatsMan")
        onBatsmanContact();
}

// A ball rolling on the grass is grounded even when the bounce step cleared the flag while
// it was already touching (a full toss that hit the pad at the batsman's feet): it never
// lands anew, and the rope must still see a four, not wait for a six's landing.
void BallScript::onCollisionStay(const engine::Collision& collision) {
    if (useTranslate != 1 && collision.gameObject && collision.gameObject->tag == "Ground")
        isBallGrounded = true;
}

void BallScript::onGroundContact() {
    ballPartical_object = nullptr;
    isBallGrounded = true;
    // A ball off the body that stays in the field ends a hit-and-score ball at once.
    if (isFunMode() && !batsmanOut() && isHitToBody && !isHitToBoundaryLine)
        if (InGamecontroller* match = InGamecontroller::SharedInstance())
            match->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
}

void BallScript::onStumpsContact() {
    moveAccuracyBall = false;
    if (!isBallThrownAtWeeketKeeper && !ishitToStump && !isBallAtWicketKeeper)
        stumpsBrokenByDelivery();
    Fielder::MoveBowlerTowardBall = false;
}

void BallScript::onBatsmanContact() {
    moveAccuracyBall = false;
    if (!isBallThrownAtWeeketKeeper && !isHitToBat) hitOnBody();
}

void BallScript::stumpsBrokenByDelivery() {
    throwBallOnStump = false;
    if (engine::Rigidbody* rb = body()) rb->setKinematic(false);
    camera(CAMERA_TYPES::STEADY);

    InGamecontroller* match = InGamecontroller::SharedInstance();
    const bool batMad = match && match->use_Power_BatMadUmpire;
    const bool ballMad = match && match->use_Power_BallMadUmpire;
    const bool freeHit = match && match->isFreeHit;
    const bool out = ballMad || (!batMad && !keeperStumping() && !freeHit && !noBall());

    if (out) {
        // Only now is the striker saved as out: a not-out on a free hit or a no-ball must
        // not come back as a wicket when the match is resumed.
        MatchEvents* events = MatchEvents::current();
        if (events) events->strikerOut();
        if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->isBatsManOut = true;
        if (events) events->wicketTaken(HowOut::BOWLED);
        umpireAfter(UMPIRE_DECISION::OUT, kDecisionDelay);
        if (!isFunMode()) {
            const bool second = engine().random.range(0, 100) >= 50;
            MySound::playCommentary(second ? SOUND_CLIP::COMMENTARY_OUT_TWO
                                           : SOUND_CLIP::COMMENTARY_OUT_ONE,
                                    &gameObject(), false);
        }
        if (WicketKeeper* keeper = WicketKeeper::SharedInstance())
            keeper->setCurrentStateTo(WICKET_KEEPER_STATES::APPEAL);
    } else if (freeHit) {
        if (Effects* effects = Effects::SharedInstance())
            effects->DisplayEffectAfter(EFFECTS::EFFECT_NOT_OUT, kDecisionDelay);
        umpireAfter(UMPIRE_DECISION::NODDING, kDecisionDelay);
    } else {
        umpireAfter(UMPIRE_DECISION::NO_BALL, kDecisionDelay);
    }

    Fielder::fieldingActivated = false;
    ishitToStump = true;
    STUMPS_ANIMATION clip = STUMPS_ANIMATION::FAST_BALL_1;
    const BowlerScript* bowler = BowlerScript::SharedInstance();
    if (bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER)
        clip = engine().random.range(0, 100) > 60 ? STUMPS_ANIMATION::SPIN_BALL_2
                                                  : STUMPS_ANIMATION::SPIN_BALL_1;
    if (Stumps* stumps = Stumps::SharedInstance()) stumps->play(clip);
    publishPhase("stumps");
}

void BallScript::hitOnBody() {
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match) {
        match->takeRunDecision = true;
        if (!match->AIRunDecision) AIRunDelay();
    }
    if (match && match->use_Power_VampireBatsMan) {
        setBallVelocitToZero();
        const int ground = match->settingsKeys().getInt("GroundIndex");
        shotPowerPercent = ground < 1 ? 65.0f : 75.0f;
        // With no stroke under way the ball flies off the body somewhere behind square;
        // during a stroke it goes where the stroke was aimed.
        glm::vec3 direction;
        const BatsmanScript* b = BatsmanScript::SharedInstance();
        if (b && !b->isIdleHandler()) {
            direction = b->shotDirection;
        } else {
            const float yaw = static_cast<float>(engine().random.range(110, 250));
            direction = glm::quat(glm::radians(glm::vec3(0, yaw, 0))) * glm::vec3(0, 0, 1);
        }
        if (engine::Rigidbody* rb = body()) {
            rb->setKinematic(false);
            rb->addForce(direction * (shotPowerPercent * static_cast<float>(bowlingSpeed)),
                         engine::ForceMode::Acceleration);
        }
    }
    isHitToBody = true;
    if (engine::Rigidbody* rb = body()) rb->setKinematic(false);
    if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->isShotButtonVisible = false;
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) keeper->runFlag = true;
    ActivateBowlerAsFielder();
    publishPhase("body");
}

// ---- Trigger volumes.

void BallScript::onTriggerEnter(engine::Collider& other) {
    if (batsmanOut()) return;
    const std::string& tag = other.tag();
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (tag == "Bat") {
        onBat();
    } else if (tag == "AccuracyZone") {
        isInAccuracyZone = true;
        // The computer striker picks his stroke as the ball comes to him.
        if (match && !match->isPlayerBatting && useTranslate == 1)
            if (BatsmanScript* b = BatsmanScript::SharedInstance()) b->setopponentState();
    } else if (tag == "Wk_Body") {
        if (isBallThrownAtWeeketKeeper) return;
        if (const BatsmanScript* b = BatsmanScript::SharedInstance();
            b && isHitToBat &&
            (b->currentState == BATSMAN_STATES::SCOOP ||
             b->currentState == BATSMAN_STATES::SCOOP_RETURN))
            return;
        setBallAtWKeeper();
    } else if (tag == "WK_catchPos") {
        if (!isBallThrownAtBowlerEnd) setBallAtWKeeper(); // a throw past him to the other end
    } else if (tag == "BackSide") {
        if (isFunMode()) setInGameState(1.3f, INGAME_STATES::BOWLER_RETURN_BACK);
    } else if (tag == "StadiumBoundary") {
        onBoundary();
    } else if (tag == "Fielder_DeadZone") {
        Fielder::fieldingActivated = false;
        if (match) match->AIRunDecision = false;
    } else if (tag == "WK_RightSide" || tag == "WK_LeftSide") {
        if (isBallThrownAtWeeketKeeper)
            if (WicketKeeper* keeper = WicketKeeper::SharedInstance())
                keeper->stumpRightSide = tag == "WK_RightSide";
    } else if (tag == "Wide") {
        onWide();
    } else if (tag == "FunRun") {
        setRendererOff();
        setBallVelocitToZero();
    } else if (tag == "Stumps") {
        // The striker's wicket is a volume round the three stumps and bails, so a ball
        // that clips a bail breaks it just as one that hits a stump.
        onStumpsContact();
    }
}

void BallScript::onTriggerExit(engine::Collider& other) {
    const std::string& tag = other.tag();
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (tag == "AccuracyZone") {
        isInAccuracyZone = false;
    } else if (tag == "cameraDeadZone") {
        if (isHitToBat && !isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper &&
            !isBallInFielderHand)
            camera(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
    } else if (tag == "CameraBoundary") {
        if (Fielder::fieldingActivated && !isFunMode() && !isBallInFielderHand &&
            !isFielderWaitingForBall)
            camera(isBallGrounded ? CAMERA_TYPES::SMOOTH_FOLLOW_BALL
                                  : CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA);
    } else if (tag == "Fielder_DeadZone") {
        // A ball put back at the bowler's hand (held, kinematic) is not one leaving the
        // square.
        const engine::Rigidbody* rb = body();
        if (!match || match->currentState != INGAME_STATES::READY_TO_PLAY ||
            isActivateBowlerAsFielder || !rb || rb->isKinematic())
            return;
        if (!isFunMode() && !isBallAtWicketKeeper && !isBallThrownAtWeeketKeeper) {
            if (!isHitToBat) camera(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
            if (!match->AIRunDecision) AIRunDelay();
        }
        Fielder::fieldingActivated = true;
    } else if (tag == "Run_1") {
        if (isFunMode()) runIndex = 2;
    } else if (tag == "Run_2") {
        if (isFunMode()) runIndex = 3;
    }
}

// ---- The bat.

void BallScript::onBat() {
    BatsmanScript* b = BatsmanScript::SharedInstance();
    if (!b || isHitToBody) return;
    // Before the bat-off point of the stroke the bat is not there yet: the ball goes by.
    // A stroke being timed to the ball is as far round as the ball has come, though its
    // pose was last set a step ago.
    if (!b->strokeClip() || b->strokePoseAt(transform().position()) < b->batOffLength) return;
    moveAccuracyBall = false;
    isBallGrounded = false;
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!isHitToBat && !ishitToStump) {
        // Struck before it pitched (a full toss, a yorker met early), or in the very step it
        // pitched: the straight run ends here and the bounce due next step is called off (it
        // would kick the struck ball up off the pitch). What the bounce clears is cleared
        // here: the last delivery's boundary would otherwise stand, and this one could
        // cross no rope.
        if (useTranslate != -1) {
            endStraightRun();
            useTranslate = -1;
            isHitToBoundaryLine = false;
            if (PitchCollider) PitchCollider->setEnabled(false);
        }
        // The bat is at its contact pose as it meets the ball: the ball leaves from there.
        b->reachContactPose();
        setRendererOff();
        setBallVelocitToZero();
        if (isFunMode())
            setShortPercentFoFunMode();
        else
            setShortPercentForNormalMode();
        OnBatHit(b->shotDirection, b->pos ? b->pos->position() : transform().position());
        isHitToBat = true;
        isHitToBody = false;
    }
    if (match) {
        match->takeRunDecision = true;
        if (match->isLaftShot && match->Ball_Trail) match->Ball_Trail->setActive(true);
    }
    camera(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) keeper->runFlag = true;
    ActivateBowlerAsFielder();
}

// ---- The wide.

void BallScript::onWide() {
    const BatsmanScript* b = BatsmanScript::SharedInstance();
    if (!b) return;
    // Wide down either side, as in any limited-overs match: the ball passes the wide line
    // and the striker too, so a batsman who walks across to it makes it fair.
    const float x = transform().position().x;
    const float batsmanX = b->transform().position().x;
    const bool offTheLine =
        (x >= kWideMargin && x >= batsmanX) || (x <= -kWideMargin && x <= batsmanX);
    if (!offTheLine) return;
    InGamecontroller* match = InGamecontroller::SharedInstance();
    const bool legal = !noBall() && !ishitToStump && !isHitToBat && !isHitToBody &&
                       !(match && match->use_Power_BallMadUmpire) && !isBallThrownAtWeeketKeeper &&
                       !isBallAtWicketKeeper;
    if (!legal) return;
    isWideBall = true;
    if (engine::Rigidbody* rb = body()) rb->setKinematic(false);
    // The keeper's take decides the umpire's wide call.
    keeperTake();
    publishPhase("wide");
}
