// The delivery's guard: every actor's timer for a delivery ends with it, and a delivery
// that stops moving on is ended as a dead ball instead of holding the match for ever.
#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "fielding/wicket_keeper.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "match/umpire.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"

#include <glm/glm.hpp>

namespace {

// Closer than this (units) to where it was, a figure or the ball has not moved.
constexpr float kStillDistance = 0.01f;

glm::vec3 placeOf(const engine::Component* component) {
    return component ? component->gameObject().transform().position() : glm::vec3(0.0f);
}

} // namespace

void InGamecontroller::stopDeliveryTimers() {
    if (BallScript* ball = BallScript::SharedInstance()) ball->stopDeliveryTimers();
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance()) {
        keeper->stopAllRoutines();
        keeper->cancelInvoke(); // the throw at the stumps
    }
    if (BowlerScript* bowler = BowlerScript::SharedInstance()) {
        bowler->stopAllRoutines(); // the release delay and the stroke buttons' hiding
        // A release still pending is abandoned with its delivery: the ball is not in hand.
        bowler->releaseBall = false;
        bowler->ThrowBall = false;
    }
    if (Umpire* umpire = Umpire::SharedInstance()) umpire->stopAllRoutines(); // a delayed decision
    if (CameraManager* camera = CameraManager::SharedInstance()) {
        camera->cancelDecisionHandBack();
        camera->stopAllRoutines();
    }
    if (Effects* effects = Effects::SharedInstance()) {
        effects->stopcoroutine = false; // a delayed picture is no longer wanted
        effects->stopAllRoutines();
    }
}

void InGamecontroller::takeDeliverySnapshot() {
    DeliverySnapshot& s = deliveryStart_;
    s.taken = true;
    s.CurrentMatchRuns = CurrentMatchRuns;
    s.TotalGameExtras = TotalGameExtras;
    s.Byes = Byes;
    s.LegByes = LegByes;
    s.MatchPartnerShip = MatchPartnerShip;
    s.NoOfBallsThrown = NoOfBallsThrown;
    s.isFreeHit = isFreeHit;
    s.isResetFreeHitFlag = isResetFreeHitFlag;
    s.BallsTypeList = BallsTypeList;
    s.WicketSequenceList = WicketSequenceList;
    s.FourSequenceList = FourSequenceList;
    s.SixSequenceList = SixSequenceList;
    s.RunsSequenceList = RunsSequenceList;
    const BatsmanScript* batsman = BatsmanScript::SharedInstance();
    s.striker = batsman ? batsman->BatsmanObject : nullptr;
    s.runner = batsman ? batsman->RunnerObject : nullptr;
    s.isStrikeChanged = batsman && batsman->isStrikeChanged;
    const BowlerScript* bowler = BowlerScript::SharedInstance();
    s.bowler = bowler ? bowler->BowlerObject : nullptr;
    s.strikerRecord = s.striker ? *s.striker : Player_Details{};
    s.runnerRecord = s.runner ? *s.runner : Player_Details{};
    s.bowlerRecord = s.bowler ? *s.bowler : Player_Details{};
    watching_ = false; // the watch starts afresh with this delivery
}

void InGamecontroller::watchDelivery() {
    const bool inFlight = currentState == INGAME_STATES::START_BOWLING ||
                          currentState == INGAME_STATES::READY_TO_PLAY;
    // Off the match's own screen (a screen reached from the pause menu, with time running
    // again after a NO to the main-menu question) the delivery cannot move on, so standing
    // still there is no stall: the watch starts afresh when the match is back.
    const bool onScreen = GameStates::currentState == GAME_STATE::INGAME;
    if (!inFlight || !deliveryStart_.taken || !onScreen) {
        watching_ = false;
        return;
    }
    const BallScript* ball = BallScript::SharedInstance();
    const BowlerScript* bowler = BowlerScript::SharedInstance();
    const WicketKeeper* keeper = WicketKeeper::SharedInstance();
    const BatsmanScript* batsman = BatsmanScript::SharedInstance();
    const Umpire* umpire = Umpire::SharedInstance();

    DeliveryProgress now;
    now.states = {static_cast<int>(currentState),
                  ball ? ball->useTranslate : 0,
                  ball ? (ball->isBallAtWicketKeeper ? 1 : 0) |
                             (ball->isBallThrownAtWeeketKeeper ? 2 : 0) |
                             (ball->isHitToBody ? 4 : 0) | (ball->isHitToBat ? 8 : 0)
                       : 0,
                  bowler ? static_cast<int>(bowler->currentState) : 0,
                  keeper ? static_cast<int>(keeper->currentState) : 0,
                  batsman ? static_cast<int>(batsman->currentState) : 0,
                  umpire ? static_cast<int>(umpire->currentDecision) : 0,
                  CurrentMatchRuns};
    now.places = {placeOf(ball), placeOf(bowler), placeOf(keeper), placeOf(batsman)};
    const double time = engine().time.time;

    bool moved = !watching_ || now.states != progress_.states;
    for (std::size_t i = 0; !moved && i < now.places.size(); ++i)
        moved = glm::distance(now.places[i], progress_.places[i]) > kStillDistance;
    if (moved) {
        now.since = time;
        progress_ = now;
        watching_ = true;
        return;
    }
    if (time - progress_.since >= kStalledDeliverySeconds) callDeadBall();
}

void InGamecontroller::callDeadBall() {
    BallScript* ball = BallScript::SharedInstance();
    engine::log::warn("the delivery made no progress for ", kStalledDeliverySeconds, " s (",
                      ingameStateName(currentState), ", ball phase ",
                      ball ? ball->useTranslate : -1, "): dead ball");
    watching_ = false;
    stopDeliveryTimers();

    // Nothing the delivery did counts.
    DeliverySnapshot& s = deliveryStart_;
    CurrentMatchRuns = s.CurrentMatchRuns;
    TotalGameExtras = s.TotalGameExtras;
    Byes = s.Byes; // byes and leg byes run on the dead ball go with it
    LegByes = s.LegByes;
    MatchPartnerShip = s.MatchPartnerShip;
    NoOfBallsThrown = s.NoOfBallsThrown;
    isFreeHit = s.isFreeHit;
    isResetFreeHitFlag = s.isResetFreeHitFlag;
    BallsTypeList = s.BallsTypeList;
    WicketSequenceList = s.WicketSequenceList;
    FourSequenceList = s.FourSequenceList;
    SixSequenceList = s.SixSequenceList;
    RunsSequenceList = s.RunsSequenceList;
    BatsmanScript* batsman = BatsmanScript::SharedInstance();
    if (batsman && batsman->BatsmanObject == s.striker && batsman->RunnerObject == s.runner) {
        if (s.striker) *s.striker = s.strikerRecord;
        if (s.runner) *s.runner = s.runnerRecord;
        batsman->isStrikeChanged = s.isStrikeChanged;
        batsman->RunningRuns = 0;
    }
    if (BowlerScript* bowler = BowlerScript::SharedInstance();
        bowler && bowler->BowlerObject == s.bowler && s.bowler)
        *s.bowler = s.bowlerRecord;
    s.taken = false;
    // An overstep on a dead ball is no no-ball: no free hit is owed for it.
    if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance()) setUp->isNoBall = false;
    AIRunDecision = false;
    takeRunDecision = false;

    if (ball) {
        ball->useTranslate = -1; // out of its straight run, so the pitch view resets it
        ball->setBallVelocitToZero();
    }
    ++DeadBallCount;
    engine().stateLog.publishForScene("deadBalls", DeadBallCount);
    setCurrentInGameStateTo(INGAME_STATES::BOWLER_RETURN_BACK);
}
