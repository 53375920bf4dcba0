// Running between the wickets: setting off, the turn when a run is called off, the bat
// stretched over the line, the run scored at the popping crease, and the stop at the end
// of the run-through. The non-striker (the Runner) goes along with every step.
#include "batting/batsman_script.h"

#include "bowling/ball_script.h"
#include "content/ingame/ingame_values.h"
#include "fielding/fielder.h"
#include "fielding/runner.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "match/match_mode.h"
#include "platform/animation/animation.h"
#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {

using S = BATSMAN_STATES;

constexpr const char* kBodyName = "BatsMan";

// The striker's body below the rig is what the crease volumes meet; it passes them on.
class BatsmanCreaseSensor : public engine::Component {
  public:
    BatsmanScript* striker = nullptr;
    void onTriggerEnter(engine::Collider& other) override {
        if (striker && striker->isActiveAndEnabled())
            striker->onCreaseTrigger(other.tag(), other.transform().position());
    }
};

bool fromLeft() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    return !match || match->isLeftSideBowler;
}

// The striker's run position at one end: 0 and 2 when the bowler comes from the left,
// 1 and 3 from the right (the non-striker has the other side).
int strikerRunPositionAt(bool keeperEnd) {
    return (keeperEnd ? 0 : 2) + (fromLeft() ? 0 : 1);
}

engine::GameObject* runPosition(int index) {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match || index < 0 || index >= static_cast<int>(match->RunPositons.size())) return nullptr;
    return match->RunPositons[static_cast<std::size_t>(index)];
}

void runnerTo(S state) {
    if (Runner* runner = Runner::SharedInstance()) runner->setCurrentStateTo(state);
}

void publishRunningRuns(engine::Engine& engine, int runs) {
    engine.stateLog.publishForScene("runningRuns", runs);
}

} // namespace

bool BatsmanScript::handlerIs(void (BatsmanScript::*handler)()) const {
    return _currentState && boundHandler_ == handler;
}

bool BatsmanScript::isRunning() const {
    return !insideCrease &&
           (handlerIs(&BatsmanScript::run) || handlerIs(&BatsmanScript::creaseBatAction) ||
            handlerIs(&BatsmanScript::cancelRun));
}

float BatsmanScript::runMoveSpeed() const {
    if (const Runner* runner = Runner::SharedInstance()) return runner->runMoveSpeed;
    return playerBats() ? Runner::kPlayerRunMoveSpeed : Runner::kComputerRunMoveSpeed;
}

bool BatsmanScript::refusesState(BATSMAN_STATES state) const {
    switch (state) {
    case S::RUN:
        // Once on his way he runs on (the turn of a call-off is the exception), and at
        // most four are run off one ball.
        if (handlerIs(&BatsmanScript::cancelRun)) return false;
        return isRunning() || RunningRuns > 3;
    case S::CANCEL_RUN:
        return !handlerIs(&BatsmanScript::run) || insideCrease;
    default:
        return false;
    }
}

void BatsmanScript::findCreaseLines() {
    for (const auto& object : world().objects()) {
        if (object->destroyed()) continue;
        if (!CreaseLineAtWK && object->name == "CreaseLineAtWK") CreaseLineAtWK = object.get();
        if (!CreaseLineAtUmpire && object->name == "CreaseLineAtUmpire")
            CreaseLineAtUmpire = object.get();
    }
}

void BatsmanScript::showCreaseLines(bool keeperEnd, bool umpireEnd) {
    if (!CreaseLineAtWK || !CreaseLineAtUmpire) findCreaseLines();
    if (CreaseLineAtWK) CreaseLineAtWK->setActive(keeperEnd);
    if (CreaseLineAtUmpire) CreaseLineAtUmpire->setActive(umpireEnd);
}

void BatsmanScript::watchCreaseTriggers() {
    engine::Transform* body = transform().findDeep(kBodyName);
    if (!body) return;
    auto* sensor = body->gameObject().getComponent<BatsmanCreaseSensor>();
    if (!sensor) sensor = &body->gameObject().addComponent<BatsmanCreaseSensor>();
    sensor->striker = this;
}

void BatsmanScript::resetRunning() {
    watchCreaseTriggers();
    runCancel = false;
    insideCrease = true;
    isBatsmanAtCreaseEndLine = true;
    isBatsmanAtKeeperEnd = true; // the striker's end
    currentRunIndex = -1;
    showCreaseLines(false, false);
}

// ---- Entries.

void BatsmanScript::enterRun() {
    isBatsmanAtCreaseEndLine = false;
    transform().setLocalScale({1, 1, 1}); // a left-hander runs unmirrored
    bindHandler(&BatsmanScript::run);
    const Runner* runner = Runner::SharedInstance();
    animationShotSpeed = runner ? runner->runAnimationspeed : content::ingame::kRunAnimationSpeed;
    // From the crease he sets off from his side's run position at the keeper's end.
    if (currentRunIndex == -1) {
        currentRunIndex = strikerRunPositionAt(true);
        if (engine::GameObject* start = runPosition(currentRunIndex))
            transform().setPosition(start->transform().position());
    }
    // For the other end: 0 and 2 alternate with the bowler from the left, 1 and 3 from
    // the right.
    const bool toKeeperEnd = currentRunIndex >= 2;
    currentRunIndex = strikerRunPositionAt(toKeeperEnd);
    if (engine::GameObject* target = runPosition(currentRunIndex)) {
        glm::vec3 at = target->transform().position();
        at.y = transform().position().y;
        if (at != transform().position()) transform().lookAt(at);
    }
    insideCrease = false;
    showCreaseLines(toKeeperEnd, !toKeeperEnd);
    isBatsmanAtKeeperEnd = toKeeperEnd;
    runnerTo(S::RUN);
    // Before the field is live the bowler-fielder goes for the ball they run on. (The
    // running camera starts here once the director has its running view.)
    if (!Fielder::fieldingActivated) Fielder::MoveBowlerTowardBall = true;
    isStrikeChanged = !isStrikeChanged;
}

void BatsmanScript::enterCancelRun() {
    bindHandler(&BatsmanScript::cancelRun);
    const Runner* runner = Runner::SharedInstance();
    animationShotSpeed =
        runner ? runner->cancelAnimationSpeed : content::ingame::kCancelRunAnimationSpeed;
    runCancel = true;
    runnerTo(S::CANCEL_RUN);
}

void BatsmanScript::enterCreaseBat() {
    bindHandler(&BatsmanScript::creaseBatAction);
    animationShotSpeed = 1.0f;
    runnerTo(S::CREASE_BAT);
}

void BatsmanScript::enterRunnerStand() {
    bindHandler(&BatsmanScript::runnerStand);
    const Runner* runner = Runner::SharedInstance();
    animationShotSpeed = runner ? runner->idleAnimationSpeed : idleAnimationSpeed;
    runnerTo(S::RUNNER_STAND);
    if (animation_Child) animation_Child->stop();
}

// ---- Handlers.

void BatsmanScript::run() {
    walkForward(runMoveSpeed());
}

void BatsmanScript::creaseBatAction() {
    walkForward(runMoveSpeed());
}

// The call-off is a turn on the spot: he sets off back to the end he came from.
void BatsmanScript::cancelRun() {
    setCurrentStateTo(S::RUN);
}

// ---- The crease volumes.

void BatsmanScript::onCreaseTrigger(const std::string& tag, const glm::vec3& where) {
    const bool running = handlerIs(&BatsmanScript::run) ||
                         handlerIs(&BatsmanScript::creaseBatAction) ||
                         handlerIs(&BatsmanScript::cancelRun);
    if (!running) return; // walking off or on, he crosses them as anybody would
    // Each end has its own set; only the end he is making for counts (leaving his ground
    // through the other end's line is no run).
    const bool keeperEnd = where.z > 0.0f;
    if (keeperEnd != isBatsmanAtKeeperEnd) return;

    if (tag == "CreasePoint") {
        if (handlerIs(&BatsmanScript::run)) setCurrentStateTo(S::CREASE_BAT);
    } else if (tag == "CreaseLine_WK" || tag == "CreaseLine_Umpire") {
        const BallScript* ball = BallScript::SharedInstance();
        const bool overTheRope = ball && ball->isHitToBoundaryLine;
        if (!runCancel && !insideCrease && !isBatsManOut && !overTheRope) RunComplete();
        insideCrease = true;
        isBatsmanAtKeeperEnd = tag == "CreaseLine_WK";
        if (InGamecontroller* match = InGamecontroller::SharedInstance())
            match->toggleRunButton = true;
        runCancel = false;
    } else if (tag == "CreaseEnd") {
        isBatsmanAtCreaseEndLine = true;
        setCurrentStateTo(S::RUNNER_STAND);
        // The computer's pair looks for another while the ball is still out there.
        if (!playerBats() && !isBatsManOut && RunningRuns < 4)
            if (BallScript* ball = BallScript::SharedInstance()) ball->offerAnotherRun();
    }
}

void BatsmanScript::RunComplete() {
    ++RunningRuns;
    isLastBallRunComplete = true;
    publishRunningRuns(engine(), RunningRuns);
    const BallScript* ball = BallScript::SharedInstance();
    const RunKind kind = runKindFor(!ball || ball->isHitToBat, ball && ball->isHitToBody);
    if (MatchEvents* events = MatchEvents::current()) events->runCompleted(RunningRuns, kind);
}
