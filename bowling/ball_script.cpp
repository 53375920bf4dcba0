// The ball: construction, wake and start, the physics step (straight run, bounce, free
// flight), the shadow and timing marker, the per-delivery reset and the small calls the
// other actors make. Contacts and volumes are in ball_contacts.cpp, the timers and the
// boundary decisions in ball_outcomes.cpp.
#include "bowling/ball_script.h"

#include "batting/batsman_script.h"
#include "bowling/ball_drawing.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/bowler_script.h"
#include "content/ingame/ingame_values.h"
#include "fielding/fielder.h"
#include "fielding/wicket_keeper.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

bool BallScript::isHittedOnSlow = false;
namespace {
const bool kResetAtEnd = engine::Engine::resetAtEnd([] { BallScript::isHittedOnSlow = false; });
} // namespace

namespace {

// The timing marker stays between the two sets of stumps.
constexpr float kAccuracyClamp = 29.46f;
// Within this of the gloves a lobbed throw counts as taken.
constexpr float kGlovesReach = 0.2f;

} // namespace

BallScript::BallScript() {
    fillTables();
}

void BallScript::fillTables() {
    transLateSpeed = {120, 120, 120, 120, 120};
    BounceSpeed = {0.7f, 0.65f, 0.6f, 0.6f, 0.6f};
    spinOffset = {2, 2.5f, 3, 3, 3, 3};
}

void BallScript::findSceneObjects() {
    engine::World& w = world();
    if (!BallCursor)
        if (engine::GameObject* cursor = w.findWithTag("Ball_Cursor"))
            BallCursor = &cursor->transform();
    if (!target) target = BallCursor;
    if (!ballShadow) ballShadow = w.find("BallShadow");
    if (!Accuracy_Ball) Accuracy_Ball = w.find("Accuracy_Ball");
    if (!PitchCollider)
        if (engine::GameObject* pitch = w.find("PitchCollider"))
            PitchCollider = pitch->getComponent<engine::Collider>();
    if (!WicketKeeperGlovesPosition) WicketKeeperGlovesPosition = w.find("WK_catchPos");
    if (shotAccuracyTypes.empty())
        if (engine::GameObject* markers = w.find("ShotAccuracyTypes"))
            for (engine::Transform* marker : markers->transform().children())
                shotAccuracyTypes.push_back(marker);
}

void BallScript::awake() {
    fillTables();
    findSceneObjects();
}

void BallScript::start() {
    fillTables();
    findSceneObjects();
    bowlingSpeed = content::ingame::bowlingMaxSpeed; // each release reads the meter (launch)
    tempSpeed = speed;
    useTranslate = -1;
    publishPhase("idle");
}

engine::Rigidbody* BallScript::body() const {
    return gameObject().getComponent<engine::Rigidbody>();
}

int BallScript::bowlerTypeIndex() const {
    const BowlerScript* bowler = BowlerScript::SharedInstance();
    const int type = bowler ? static_cast<int>(bowler->bowlerType) : 0;
    return std::clamp(type, 0, 4);
}

float BallScript::bouncePitch(int lengthType) {
    // A length outside the five markers bounces as a good length.
    if (lengthType < 0 || lengthType > 4) lengthType = 2;
    return -19.5f / static_cast<float>(5 - lengthType);
}

float BallScript::bounceYaw(int spinDirection, int bowlerType) const {
    return static_cast<float>(spinDirection) *
           spinOffset[static_cast<std::size_t>(std::clamp(bowlerType, 0, 5))];
}

// ---- The physics step.

void BallScript::fixedUpdate() {
    const float dt = engine().time.fixedDeltaTime;
    engine::Rigidbody* rb = body();
    InGamecontroller* match = InGamecontroller::SharedInstance();

    if (useTranslate == 1 && target) {
        // The straight run: re-aimed every step, gravity still on. It heads for the point
        // a ball's radius above the cursor, so the ball's underside meets the pitch on the
        // mark, and never steps past it.
        engine::Transform& t = transform();
        const glm::vec3 aim = target->position() + glm::vec3(0, content::ingame::kBallRadius, 0);
        const float remaining = glm::distance(aim, t.position());
        if (remaining > 1e-4f) t.lookAt(aim);
        const float step = transLateSpeed[static_cast<std::size_t>(bowlerTypeIndex())] * dt;
        t.setPosition(t.position() + t.forward() * std::min(step, remaining));
        moveAccuracyBall = true;
        // On the mark the ball has pitched, whether or not the pitch reported the touch
        // (a cursor off the pitch's collider would otherwise hold it there for ever).
        if (remaining <= step) endStraightRun();
    } else if (useTranslate == 0) {
        bounce(dt);
    }

    if (isHitToBat && rb && !rb->isKinematic() && !isBallThrownAtWeeketKeeper &&
        !isBallAtWicketKeeper) {
        // Off the bat: a real ball's fall, the air, then the grass.
        namespace v = content::ingame;
        rb->setDrag(isBallGrounded ? v::kStruckBallGrassDrag : v::kStruckBallAirDrag);
        rb->addForce({0, -v::kStruckBallExtraGravity, 0}, engine::ForceMode::Acceleration);
    }

    if (useTranslate == -1 && rb) {
        const float v = glm::length(rb->velocity());
        if (match && match->use_Power_VampireBatsMan && v > 0.1f && v <= 0.2f)
            match->use_Power_VampireBatsMan = false;
        if (GameManager* m = GameManager::SharedInstance(); m && m->isFunMode) funModeEndOfBall();
    }

    if (isBallThrownAtWeeketKeeper && isBallThrownAtBowlerEnd) {
        // To the bowler's end: held there once it arrives, until it is sent on.
        if (BowlerEndFielder && !isBallInFielderHand) {
            engine::Transform& hands = BowlerEndFielder->takePoint();
            LobTrajectory(transform(), hands);
            setRendererON();
            if (glm::distance(transform().position(), hands.position()) <= kGlovesReach)
                setBallAtBowlersEnd();
        }
    } else if (isBallThrownAtWeeketKeeper && WicketKeeperGlovesPosition) {
        engine::Transform& gloves = WicketKeeperGlovesPosition->transform();
        LobTrajectory(transform(), gloves);
        if (!isBallAtWicketKeeper &&
            glm::distance(transform().position(), gloves.position()) <= kGlovesReach)
            setBallAtWKeeper();
        setRendererON();
    }
    if (isBallAtWicketKeeper) {
        if (WicketKeeperGlovesPosition)
            transform().setPosition(WicketKeeperGlovesPosition->transform().position());
        setBallVelocitToZero(); // held: gravity must not build up speed in the gloves
        setRendererOff();
        Fielder::MoveBowlerTowardBall = false;
    } else if (Fielder::fieldingActivated && !isBallThrownAtWeeketKeeper) {
        // The one owner of who chases: the controller sends the fielder who gets there
        // first.
        if (match) match->ActivateNearFielder();
        Fielder::MoveBowlerTowardBall = false;
    }
    shadowUpdate();
    publishPosition();
}

void BallScript::bounce(float dt) {
    isHitToBoundaryLine = false;
    isBallGrounded = false;
    engine::Rigidbody* rb = body();
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match && match->use_Power_FireBall) {
        if (!FireBallHitPoint) FireBallHitPoint = world().find("FireBallHitPoint");
        if (FireBallHitPoint && rb) {
            const glm::vec3 aim = FireBallHitPoint->transform().position();
            transform().lookAt(aim);
            rb->addForce(static_cast<float>(bowlingSpeed) * (aim - transform().position()) * dt,
                         engine::ForceMode::VelocityChange);
        }
    } else {
        const BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
        const int length = indicator ? indicator->ballLenghtType : 2;
        const int spin = indicator ? indicator->ballSpinDirection : 0;
        const int type = bowlerTypeIndex();
        transform().setEulerAngles({bouncePitch(length), bounceYaw(spin, type), 0.0f});
        if (rb)
            rb->addForce(transform().forward() * static_cast<float>(bowlingSpeed) *
                             BounceSpeed[static_cast<std::size_t>(type)],
                         engine::ForceMode::VelocityChange);
    }
    if (PitchCollider) PitchCollider->setEnabled(false);
    useTranslate = -1;
    publishPhase("bounced");
}

void BallScript::shadowUpdate() {
    const glm::vec3 ball = transform().position();
    if (ballShadow) {
        engine::Transform& s = ballShadow->transform();
        s.setPosition({ball.x, s.position().y, ball.z});
        shadowPosition = s.position();
    }
    if (moveAccuracyBall && Accuracy_Ball) {
        engine::Transform& a = Accuracy_Ball->transform();
        const float z = std::clamp(shadowPosition.z, -kAccuracyClamp, kAccuracyClamp);
        a.setPosition({a.position().x, a.position().y, z});
    }
}

// ---- Calls from the other actors.

void BallScript::launch(const glm::vec3& releasePoint) {
    findSceneObjects();
    // The pace the meter was stopped at for this ball (read once at start, it would carry
    // the first ball's pace, or the meter's rest value, through the whole match).
    if (const BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance())
        if (const int pace = indicator->GetBowlingspeed(); pace > 0) bowlingSpeed = pace;
    if (PitchCollider) PitchCollider->setEnabled(true);
    isInAccuracyZone = true;
    gameObject().setActive(true);
    transform().setPosition(releasePoint);
    if (engine::Rigidbody* rb = body()) {
        rb->setKinematic(false);
        rb->setVelocity(glm::vec3(0.0f));
        rb->setAngularVelocity(glm::vec3(0.0f));
    }
    useTranslate = 1;
    if (target) transform().lookAt(target->position());
    setRendererON();
    publishPhase("straight");
}

void BallScript::endStraightRun() {
    if (useTranslate != 1) return;
    useTranslate = 0;
    setObjectDrawn(world().find("Ball_Cursor_Marker"), false);
    if (MatchEvents* events = MatchEvents::current()) events->ballFaced();
}

void BallScript::stopDeliveryTimers() {
    stopAllRoutines();
    cancelInvoke();
    aiRunRoutine_ = 0;
    isActivateBowlerAsFielder = false;
}

void BallScript::resetBallVariables() {
    isBallAtWicketKeeper = throwBallOnStump = ishitToStump = isBallInFielderHand = false;
    isActivateBowlerAsFielder = isBallThrownAtWeeketKeeper = isBallGrounded = false;
    isBallThrownAtBowlerEnd = false;
    BowlerEndFielder = nullptr;
    isWideBall = isHitToBat = isHitToBody = isFielderWaitingForBall = batBodyConflict = false;
    startPos = glm::vec3(0.0f);
    speed = tempSpeed;
    if (engine::Rigidbody* rb = body()) {
        rb->setKinematic(true);
        rb->setDrag(0.0f); // a struck ball's air and grass end with it
    }
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (engine::GameObject* marker = world().find("Ball_Cursor_Marker"))
        setObjectDrawn(marker, match && !match->isPlayerBatting);
    Fielder::fieldingActivated = false;
    if (Accuracy_Ball) {
        engine::Transform& a = Accuracy_Ball->transform();
        a.setPosition({a.position().x, a.position().y, -kAccuracyClamp});
    }
    shotAccuracyType = SHOT_ACCURACY::NONE;
    shotAccuracyLabel.clear();
    engine().stateLog.publishForScene("timing", "");
    runIndex = 1;
    if (BowlerScript* bowler = BowlerScript::SharedInstance()) {
        glm::vec3 release = content::ingame::kBallRelease;
        if (bowler->BallReleasePosition)
            release = bowler->BallReleasePosition->transform().position();
        transform().setPosition(release);
    }
    setRendererOff();
    publishPhase("idle");
}

void BallScript::setShotAccuracyType() {
    if (!Accuracy_Ball) return;
    const glm::vec3 at = Accuracy_Ball->transform().position();
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < shotAccuracyTypes.size(); ++i) {
        engine::Transform* marker = shotAccuracyTypes[i];
        if (!marker) continue;
        const float d = glm::distance(marker->position(), at);
        if (d < best) {
            best = d;
            shotAccuracyType = static_cast<SHOT_ACCURACY>(i);
            shotAccuracyLabel = marker->gameObject().name;
        }
    }
    engine().stateLog.publishForScene("timing", shotAccuracyName(shotAccuracyType));
}

void BallScript::setNearLobTrajectoryVariables(float Speed, float TrajectoryHeight) {
    speed = Speed - 0.2f;
    trajectoryHeight = TrajectoryHeight;
}

void BallScript::setRendererON() {
    setObjectDrawn(&gameObject(), true);
    setObjectDrawn(ballShadow, true);
}

void BallScript::setRendererOff() {
    setObjectDrawn(&gameObject(), false);
    setObjectDrawn(ballShadow, false);
}

void BallScript::setBallVelocitToZero() {
    if (engine::Rigidbody* rb = body(); rb && !rb->isKinematic()) {
        rb->setVelocity(glm::vec3(0.0f));
        rb->setAngularVelocity(glm::vec3(0.0f));
    }
}

engine::Transform& BallScript::getBallTransform() {
    return transform();
}

void BallScript::LobTrajectory(engine::Transform& object, const engine::Transform& to) {
    if (startPos == glm::vec3(0.0f)) {
        startPos = object.position();
        lerpPos = 0.0f;
    }
    lerpPos = std::clamp(lerpPos + engine().time.fixedDeltaTime * speed, 0.0f, 1.0f);
    glm::vec3 p = glm::mix(startPos, to.position(), lerpPos);
    p.y += trajectoryHeight * std::sin(lerpPos * glm::pi<float>());
    object.setPosition(p);
}

void BallScript::publishPosition() {
    // Where the ball is, to a hundredth of a unit, for the autoplay driver to time its
    // strokes and its runs by: once a step while it is in play.
    if (!gameObject().activeSelf()) return;
    const glm::vec3 at = transform().position();
    const auto hundredths = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    engine().stateLog.publishForScene(
        "ballAt", nlohmann::json::array({hundredths(at.x), hundredths(at.y), hundredths(at.z)}));
}

void BallScript::publishPhase(const char* phase) {
    engine().stateLog.publishForScene("ball", phase);
}
