// The umpire's decisions: what each one tells the match about the score, the signal it
// plays, and the poll that waits for the signal to end and hands the match on.
#include "match/umpire.h"

#include "batting/batsman_script.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "content/characters/kit_materials.h"
#include "content/ingame/match_props.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "match/match_mode.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/time/time.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "shell/game_manager.h"

#include <string>

namespace {

using D = UMPIRE_DECISION;
using S = INGAME_STATES;

constexpr float kSignalSpeed = 2.0f; // every signal but the idle stance plays at double pace
constexpr float kPollPeriod = 0.1f;  // how often a completion looks at the signal
constexpr float kSignalFade = 0.2f;  // the cross-fade into a signal

struct DecisionInfo {
    const char* name;
    const char* clip;
};
// Rows are indexed by the decision's value, so their order must follow the enum. The clip text
// serves twice: as the file name under AnimationClips and as the name of the animation state.
constexpr DecisionInfo kDecisions[kUmpireDecisionCount] = {
    {"IDLE", "Umpire_Idle"},
    {"SIX", "Umpire_Six"},
    {"OUT", "Umpire_Out"},
    {"NO_BALL", "Umpire_NoBall"},
    {"WIDE", "Umpire_Wide"},
    {"BYE", "Umpire_Bye"},
    {"FOUR", "Umpire_Four"},
    {"NODDING", "Umpire_Nodding"},
    {"LEG_BYE", "Umpire_LegBye"},
    {"THIRD_UMPIRE", "Umpire_ThirdUmpire"},
    {"POWER_PLAY", "Umpire_PowerPlay"},
    {"FREE_HIT", "Umpire_FreeHit"},
};

// The completion polls, by the name their timers run under.
constexpr const char* kPollIdle = "OnIdleDecisionComplete";
constexpr const char* kPollSixFour = "SixFourDecisionComplete";
constexpr const char* kPollWide = "WideBallDecisionComplete";
constexpr const char* kPollNoBall = "NoBallDecisionComplete";
constexpr const char* kPollOut = "OutDecisionComplete";
constexpr const char* kPollNodding = "onNoddingDecisionComplete";
constexpr const char* kPollFreeHit = "OnFreeHitDecisionComplete";

InGamecontroller* match() {
    return InGamecontroller::SharedInstance();
}
MatchEvents* events() {
    return MatchEvents::current();
}
BatsmanScript* batsman() {
    return BatsmanScript::SharedInstance();
}
bool matchIn(S state) {
    InGamecontroller* c = match();
    return c && c->currentState == state;
}
void setMatchState(S state) {
    if (InGamecontroller* c = match()) c->setCurrentInGameStateTo(state);
}
void showEffect(EFFECTS effect) {
    if (Effects* e = Effects::SharedInstance()) e->DisplayEffect(effect);
}
void decisionCamera() {
    if (isFunMode()) return;
    if (CameraManager* camera = CameraManager::SharedInstance())
        camera->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
}
void checkGameStatus() {
    if (InGamecontroller* c = match()) c->CheckGameStatus();
}
// A wide, a no-ball or a free hit gives the striker his ball back.
void takeBallFaced() {
    if (MatchEvents* e = events()) e->ballFacedTakenBack();
}
// The runs and balls as they stand go into the saved match with the signal.
void saveSignalledScore() {
    if (MatchEvents* e = events()) e->scoreSignalled();
}
void strikerNotOut() {
    if (MatchEvents* e = events()) e->strikerNotOut();
}

} // namespace

const char* umpireDecisionName(UMPIRE_DECISION decision) {
    const auto i = static_cast<int>(decision);
    return i >= 0 && i < kUmpireDecisionCount ? kDecisions[i].name : "";
}

const char* umpireClipName(UMPIRE_DECISION decision) {
    const auto i = static_cast<int>(decision);
    return i >= 0 && i < kUmpireDecisionCount ? kDecisions[i].clip : "";
}

void Umpire::awake() {
    animaton = gameObject().getComponent<engine::Animation>();
    if (!animaton) animaton = &gameObject().addComponent<engine::Animation>();
    animaton->playAutomatically = false;
    loadClips();
    publishDecision();
}

// Fills only the empty slots, so another call keeps the clips already loaded. A slot that stays
// empty is passed over by playSignal.
void Umpire::loadClips() {
    engine::Resources& res = engine().resources;
    for (int i = 0; i < kUmpireDecisionCount; ++i) {
        const auto decision = static_cast<UMPIRE_DECISION>(i);
        if (!animationClip[i])
            animationClip[i] = engine::loadAnimationClip(res, std::string("AnimationClips/") +
                                                                  umpireClipName(decision));
    }
}

// ---- Signalling.

void Umpire::setUmpireDecisionTo(UMPIRE_DECISION decision) {
    // One decision runs in a fixed order: the match state first, then the score and the poll, then
    // the signal. IDLE never moves the match into UMPIRE_DECISION; it only starts its poll when
    // the match is already there, which is how the same call serves as a plain stance in
    // UmpireStart and as the last link of a chain.
    if (BatsmanScript* b = batsman()) b->isLastBallRunComplete = false;
    currentDecision = decision;
    publishDecision();

    InGamecontroller* c = match();
    // A decision that came through setUmpireDecisionAfter, or that follows another signal, finds
    // the match already in this state and skips the block. That is why several cases in
    // applyDecision call decisionCamera themselves.
    if (decision != D::IDLE && c && c->currentState != S::UMPIRE_DECISION) {
        c->setCurrentInGameStateTo(S::UMPIRE_DECISION);
        decisionCamera();
    }
    if (c && c->currentState != S::INNING_END && c->currentState != S::MATCH_END)
        c->spawnFielders();

    // Must come before playSignal, which reads the animationSpeed that the case sets.
    applyDecision(decision);
    playSignal();

    GameManager* m = GameManager::SharedInstance();
    if (decision != D::IDLE && !isFunMode() && !(m && m->isButtonMode))
        if (InGamecontroller* live = match()) live->isDisplayHud = false;
}

void Umpire::applyDecision(UMPIRE_DECISION decision) {
    InGamecontroller* c = match();
    BatsmanScript* b = batsman();
    BallScript* ball = BallScript::SharedInstance();
    BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();

    switch (decision) {
    case D::IDLE:
        animationSpeed = idleAnimationSpeed;
        if (matchIn(S::UMPIRE_DECISION)) poll(kPollIdle, &Umpire::OnIdleDecisionComplete);
        if (c && c->NoOfBallsThrown >= 2 && c->CurrentMatchRuns >= c->TargetRuns &&
            c->currentState != S::INNING_END && c->currentState != S::MATCH_END)
            c->CheckGameStatus();
        break;

    case D::SIX:
    case D::FOUR: {
        const bool six = decision == D::SIX;
        const int runs = six ? 6 : 4;
        animationSpeed = kSignalSpeed;
        // The runs already run on this ball give way to the boundary. Only one off the
        // bat is the striker's; off the pad or body it is leg byes, else byes.
        const int ran = b ? b->RunningRuns : 0;
        if (MatchEvents* e = events())
            e->boundaryScored(runs, ran,
                              runKindFor(!ball || ball->isHitToBat, ball && ball->isHitToBody));
        if (b) b->isStrikeChanged = false;
        poll(kPollSixFour, &Umpire::SixFourDecisionComplete);
        break;
    }

    case D::OUT:
        animationSpeed = kSignalSpeed;
        if (ball && ball->ishitToStump) {
            showEffect(EFFECTS::EFFECT_OUT);
            ball->setBallVelocitToZero();
        }
        if (isFunMode() && c) c->stopControllerTimers();
        if (c) {
            c->AIRunDecision = false;
            c->takeRunDecision = false;
        }
        decisionCamera();
        if (setUp && setUp->isNoBall) {
            setUp->isNoBall = false;
            if (!ShoulderNoBall) showFreeHitDecision = true;
            saveSignalledScore();
        }
        poll(kPollOut, &Umpire::OutDecisionComplete);
        if (MatchEvents* e = events()) e->wicketSignalled();
        if (c) c->playCrowdMusic(); // the crowd bed, at half volume
        break;

    case D::NO_BALL:
        animationSpeed = kSignalSpeed;
        decisionCamera();
        // The call comes first, over a boundary's picture still on its way (the boundary
        // is shown again with its signal); the free hit it earns shows when signalled.
        if (Effects* e = Effects::SharedInstance()) e->stopcoroutine = false;
        showEffect(EFFECTS::EFFECT_NO_BALL);
        if (ShoulderNoBall) {
            // Booked as a good ball at the release: it becomes the no-ball here, with no
            // free hit.
            if (MatchEvents* e = events()) e->extraCalled(RunKind::NO_BALL);
        } else {
            showFreeHitDecision = true; // the extra was counted at the release
        }
        strikerNotOut();
        takeBallFaced();
        saveSignalledScore();
        poll(kPollNoBall, &Umpire::NoBallDecisionComplete);
        break;

    case D::WIDE:
        animationSpeed = kSignalSpeed;
        showEffect(EFFECTS::EFFECT_WIDE);
        if (MatchEvents* e = events()) e->extraCalled(RunKind::WIDE);
        if (ball) ball->isWideBall = true;
        takeBallFaced();
        saveSignalledScore();
        poll(kPollWide, &Umpire::WideBallDecisionComplete);
        break;

    case D::NODDING:
        decisionCamera();
        if (setUp && setUp->isNoBall) {
            setUp->isNoBall = false;
            showFreeHitDecision = true;
            saveSignalledScore();
        }
        poll(kPollNodding, &Umpire::onNoddingDecisionComplete);
        strikerNotOut();
        replaceBrokenStumps();
        break;

    case D::POWER_PLAY:
        showEffect(EFFECTS::EFFECT_POWER_PLAY);
        break;

    case D::FREE_HIT:
        animationSpeed = kSignalSpeed;
        showEffect(EFFECTS::EFFECT_FREE_HITS);
        showFreeHitDecision = false;
        if (MatchEvents* e = events()) e->freeHitAwarded();
        poll(kPollFreeHit, &Umpire::OnFreeHitDecisionComplete);
        break;

    case D::BYE:
    case D::LEG_BYE:
    case D::THIRD_UMPIRE:
        break; // only the signal
    }
}

void Umpire::playSignal() {
    if (!animaton) return;
    const auto index = static_cast<std::size_t>(currentDecision);
    // Without a clip the current animation is left as it is. The poll is already running, so the
    // decision still completes once nothing is playing.
    if (index >= animationClip.size() || !animationClip[index]) return;
    const std::string name = umpireClipName(currentDecision);
    engine::AnimationState* signal = animaton->state(name);
    // A clip joins the animation component the first time it is signalled and is found by name
    // after that. The speed is set on every call because animationSpeed changes with the decision.
    if (!signal) signal = &animaton->addClip(animationClip[index], name);
    signal->setSpeed(animationSpeed);
    // A signal starts from its beginning; the same one asked for again carries on.
    if (!animaton->isPlaying(name)) animaton->rewind(name);
    animaton->crossFade(name, kSignalFade);
}

void Umpire::replaceBrokenStumps() {
    // Clears every set with this name, not just one. The loop relies on a destroyed object no
    // longer being found; otherwise it would not end.
    engine::World& w = world();
    while (engine::GameObject* broken = w.find("Stumps_Batsman(Clone)"))
        w.destroy(*broken);
    engine::GameObject* fresh = engine().resources.instantiate(content::ingame::kStumpsPrefab, w);
    // The controller must be given the new set, or it could keep pointing at one destroyed above.
    if (InGamecontroller* c = match()) c->StumpsObject = fresh;
}

void Umpire::setUmpireDecisionAfter(UMPIRE_DECISION decision, float sec) {
    // The match stops its HUD and run controls at once, not when the signal comes.
    if (decision != D::IDLE) setMatchState(S::UMPIRE_DECISION);
    if (decision == D::OUT) {
        if (BatsmanScript* b = batsman()) b->isBatsManOut = true;
        if (MatchEvents* e = events()) e->strikerOut();
    }
    stopCoroutine = false;
    startRoutine(setUmpireDecisionAfterDelay(decision, sec));
}

engine::Routine Umpire::setUmpireDecisionAfterDelay(UMPIRE_DECISION decision, float sec) {
    // The cancel flag is read after the wait, so setting stopCoroutine at any moment before the
    // time is up drops the decision. The score changes only once setUmpireDecisionTo runs.
    co_await engine::wait(sec);
    if (!stopCoroutine) setUmpireDecisionTo(decision);
}

void Umpire::UmpireStart() {
    umpireMaterial = content::umpireMaterial(engine().resources);
    if (umpireMaterial)
        if (engine::TexturePtr coat =
                engine().resources.texture("TEXTURES/CricketTeamTextures/Umpire/Cricket_Umpire"))
            umpireMaterial->texture = coat;
    if (!animaton) animaton = gameObject().getComponent<engine::Animation>();
    // A new delivery: whatever the last decision still had pending is over.
    stopPolls();
    // The polls are stopped before this call, not after it, because IDLE starts a poll of its own
    // when the match is still in UMPIRE_DECISION.
    setUmpireDecisionTo(D::IDLE);
    glm::vec3 at = transform().position();
    at.y = 0.0f;
    transform().setPosition(at);
}

// ---- Polling.

void Umpire::poll(const char* name, void (Umpire::*handler)()) {
    cancelInvoke(name); // one poll per handler
    // The first look comes one period later, not at once: applyDecision starts the poll before
    // playSignal starts the clip, and an immediate look could take the signal for finished.
    invokeRepeating(name, kPollPeriod, kPollPeriod, [this, handler] { (this->*handler)(); });
    // From here the chain ends the delivery; the camera's timed pitch view must not cut
    // in: it would reset the field while an out batsman is still to walk off, or drop the
    // boundary a no-ball chain still has to signal.
    if (CameraManager* camera = CameraManager::SharedInstance()) camera->cancelDecisionHandBack();
}

void Umpire::stopPolls() {
    // A new poll has to be named here too, or its timer would run on into the next delivery.
    for (const char* name :
         {kPollIdle, kPollSixFour, kPollWide, kPollNoBall, kPollOut, kPollNodding, kPollFreeHit})
        cancelInvoke(name);
}

bool Umpire::signalling() const {
    // True while any clip of the component plays, so a signal's clip has to end by itself for its
    // poll to complete. Without an animation component it is false, and the chain moves on instead
    // of hanging.
    return animaton && animaton->isPlaying();
}

void Umpire::publishDecision() {
    engine().stateLog.publishForScene("umpire", umpireDecisionName(currentDecision));
}

// ---- Completions.

void Umpire::OnIdleDecisionComplete() {
    if (signalling()) return;
    cancelInvoke(kPollIdle);
    // Only a delivery still waiting on the decision ends here: after the innings or the
    // match has ended meanwhile there is no next ball to set up.
    if (matchIn(S::UMPIRE_DECISION)) setMatchState(S::BOWLER_RETURN_BACK);
}

void Umpire::SixFourDecisionComplete() {
    if (signalling()) return;
    if (showFreeHitDecision) {
        setUmpireDecisionTo(D::FREE_HIT);
    } else {
        setUmpireDecisionTo(D::IDLE);
    }
    showFourDecision = false;
    showSixDecision = false;
    checkGameStatus();
    cancelInvoke(kPollSixFour);
    // The boundary's fireworks go out with its signal.
    if (CameraManager* camera = CameraManager::SharedInstance())
        if (camera->NewEffectsParticleCamera) camera->NewEffectsParticleCamera->setEnabled(false);
    if (InGamecontroller* c = match())
        if (c->newFireWorksEffect) c->newFireWorksEffect->setActive(false);
}

void Umpire::WideBallDecisionComplete() {
    if (signalling()) return;
    setUmpireDecisionTo(D::IDLE);
    cancelInvoke(kPollWide);
}

void Umpire::NoBallDecisionComplete() {
    if (signalling()) return;
    if (showFourDecision) {
        showEffect(EFFECTS::EFFECT_4_RUNS);
        setUmpireDecisionTo(D::FOUR);
    } else if (showSixDecision) {
        showEffect(EFFECTS::EFFECT_6_RUNS);
        setUmpireDecisionTo(D::SIX);
    } else if (showFreeHitDecision) {
        setUmpireDecisionTo(D::FREE_HIT);
    } else if (ShoulderNoBall) {
        ShoulderNoBall = false;
        setUmpireDecisionTo(D::IDLE);
    }
    if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance()) setUp->isNoBall = false;
    cancelInvoke(kPollNoBall);
}

void Umpire::OutDecisionComplete() {
    if (signalling()) return;
    if (showFreeHitDecision) {
        // Out on a no-ball: the free hit is signalled, then the batsman still walks off.
        freeHitAfterOutDecision = true;
        takeBallFaced();
        setUmpireDecisionTo(D::FREE_HIT);
    } else if (MatchEvents* e = events()) {
        e->deliveryEnded(isFunMode() ? S::RESET_FUN_MODE : S::BATSMAN_EXIT_GROUND);
    }
    cancelInvoke(kPollOut);
}

void Umpire::onNoddingDecisionComplete() {
    if (signalling()) return;
    if (showFreeHitDecision) {
        takeBallFaced();
        setUmpireDecisionTo(D::FREE_HIT);
    }
    cancelInvoke(kPollIdle);
    cancelInvoke(kPollNodding);
    if (matchIn(S::UMPIRE_DECISION)) setMatchState(S::BOWLER_RETURN_BACK);
}

void Umpire::OnFreeHitDecisionComplete() {
    if (signalling()) return;
    cancelInvoke(kPollFreeHit);
    // An out on a no-ball ends here with the walk-off instead of the stance. The flag is cleared
    // first, so the next free hit ends in the ordinary way.
    if (freeHitAfterOutDecision) {
        freeHitAfterOutDecision = false;
        setMatchState(S::BATSMAN_EXIT_GROUND);
    } else {
        setUmpireDecisionTo(D::IDLE);
    }
}
