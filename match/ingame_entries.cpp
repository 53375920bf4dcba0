// The delivery cycle: what the controller tells the actors when a state begins, and what
// it does on every GUI pass while the state lasts. The bowler's run-up, the ball, the
// keeper, the umpire and the overlays move it on from the outside.
#include "batting/batsman_script.h"
#include "batting/batsman_slow_animation.h"
#include "batting/joystick_control.h"
#include "bowling/ball_cursor.h"
#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/bowler_script.h"
#include "content/ingame/match_props.h"
#include "fielding/runner.h"
#include "fielding/wicket_keeper.h"
#include "framework/control_rects.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "match/ingame_controller.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rect.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "presentation/banners.h"
#include "presentation/camera_manager.h"
#include "presentation/effects.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <array>

namespace {

using S = INGAME_STATES;

// The pitch view waits this many GUI passes before a tap counts, so the tap that closed
// the previous screen does not start a delivery.
constexpr int kPitchViewIgnoredPasses = 5;
// The computer bowls from the left four times in five (a draw of 0-99 below this).
constexpr int kLeftSideBowlerBelow = 81;
constexpr float kNextBatsmanDelay = 5.0f; // the out batsman's walk off
// The run control shows while at most this many have been run on the ball: a fifth is
// never started.
constexpr int kMostRunsForRunControl = 3;

using controls::kPlayArea;
using controls::kReadyButton;
// The HUD controls a bowling player's tap must miss to start the delivery.
const std::array<engine::Rect, 12> kBowlingHudControls{{{700, 581, 250, 52},
                                                        {0, 20, 100, 100},
                                                        {768, 403, 110, 130},
                                                        {785, 550, 350, 100},
                                                        {0, 0, 150, 150},
                                                        {893, 533, 150, 150},
                                                        {10, 228, 83, 66},
                                                        {135, 575, 100, 100},
                                                        {0, 575, 130, 100},
                                                        {621, 532, 258, 69},
                                                        {26, 20, 41, 41},
                                                        {122, 27, 26, 31}}};
// The hit-and-score HUD's controls: a press on none of them starts the attempt.
const std::array<engine::Rect, 6> kFunModeHudControls{{{200, 307, 110, 57},
                                                       {200, 228, 83, 66},
                                                       {0, 0, 150, 150},
                                                       {893, 533, 150, 150},
                                                       {10, 228, 83, 66},
                                                       {496, 155, 317, 57}}};

template <std::size_t N> bool tapInAny(const std::array<engine::Rect, N>& rects) {
    for (const engine::Rect& r : rects)
        if (gui::getTouch(r)) return true;
    return false;
}

// This GUI pass is the press of the primary pointer inside `r`.
bool pressedIn(const engine::Rect& r) {
    engine::Engine* e = engine::Engine::current();
    if (!e) return false;
    const engine::Gui& g = e->gui();
    const engine::GuiEvent& event = g.event();
    return g.enabled && event.type == engine::GuiEventType::MouseDown && event.button == 0 &&
           gui::ScaleRect(r).contains(event.mousePosition);
}

// A bowling player's press on the pitch, clear of the HUD's controls.
bool pressedOnPitch() {
    if (!pressedIn(kPlayArea) && !pressedIn(kReadyButton)) return false;
    for (const engine::Rect& r : kBowlingHudControls)
        if (pressedIn(r)) return false;
    return true;
}

BatsmanScript* batsman() {
    return BatsmanScript::SharedInstance();
}
BowlerScript* bowler() {
    return BowlerScript::SharedInstance();
}
bool bowlerHasRecord() {
    BowlerScript* b = bowler();
    return b && b->BowlerObject;
}
void setBatsman(BATSMAN_STATES state) {
    if (BatsmanScript* b = batsman()) b->setCurrentStateTo(state);
}
void setCamera(CAMERA_TYPES type) {
    if (CameraManager* camera = CameraManager::SharedInstance())
        camera->setCurrentCameraTypeTo(type);
}

// The pitch camera's fly-in (the main camera's own clip) is still playing.
bool mainCameraAnimating() {
    CameraManager* camera = CameraManager::SharedInstance();
    if (!camera) return false;
    const auto* animation = camera->gameObject().getComponent<engine::Animation>();
    return animation && animation->isPlaying();
}

// Destroys the object now if it is still in the world, and forgets it.
void destroyIfLive(engine::World& world, engine::GameObject*& object) {
    if (!object) return;
    for (const auto& live : world.objects())
        if (live.get() == object && !live->destroyed()) world.destroy(*object);
    object = nullptr;
}

// After a wicket: the overs are used up, ten wickets are down, or the chase is complete.
// A completed chase is not yet the match's end: the result rules decide that.
bool inningsOverAfterWicket(InGamecontroller& c) {
    const bool chaseDone = c.inningChange && c.CurrentMatchRuns >= c.TargetRuns;
    if (c.NoOfOversDone >= c.TotalOversToPlay || c.WicketCount > 9 || chaseDone) {
        if (chaseDone) c.MatchEnd = false;
        return true;
    }
    return false;
}

bool funMode(const GameManager* m) {
    return m && m->isFunMode;
}

} // namespace

// ---- Entry actions.

void InGamecontroller::enterShowPitch() {
    // The last delivery is over: nothing it started may act in this one.
    stopDeliveryTimers();
    GameManager* m = manager();
    waittoTap = 0;
    waittoChangeSide = 0;
    BallScript::isHittedOnSlow = false;
    showLaftButton = false;
    showStrokeButton = false;

    // Fresh, upright stumps for every delivery.
    engine::World& w = world();
    while (engine::GameObject* old = w.find("Stumps_Batsman(Clone)"))
        w.destroy(*old);
    StumpsObject = engine().resources.instantiate(content::ingame::kStumpsPrefab, w);

    takeRunDecision = false;
    isLaftShot = false;
    isLaftButtonClicked = false;
    isDisplayHud = true;

    if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance()) setUp->initCursorPos();
    CalculateRequiredRunRate();
    // Every delivery starts with the batting joystick centred and let go (hit and score
    // bats with the buttons only).
    if (!funMode(m))
        if (JoystickControl* control = JoystickControl::SharedInstance())
            control->joystick.ResetJoystickPosition();
    if (BallScript* ball = BallScript::SharedInstance())
        if (BowlerScript* b = bowler(); b && !b->releaseBall && ball->useTranslate == -1)
            ball->resetBallVariables();
    if (isResetFreeHitFlag) isFreeHit = false;
    if (bowlerHasRecord()) setOverDetails(); // may complete the over: the bowler's choice

    deliveryCheckpoint();
    resetPlayers();
    CheckGameStatus(); // may end the innings or the match
    resetPowerUps();
    // A no-ball the delivery did not settle: the umpire calls it, then the free hit.
    BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
    if (setUp && setUp->isNoBall) {
        if (Umpire* umpire = Umpire::SharedInstance())
            umpire->setUmpireDecisionTo(UMPIRE_DECISION::NO_BALL);
    }
    if (!funMode(m)) {
        if (BatsmanScript* b = batsman(); b && b->currentState != BATSMAN_STATES::IDLE_STAND)
            b->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND);
        setCamera(CAMERA_TYPES::SHOW_PITCH);
    }
}

void InGamecontroller::enterSetGamePlay() {
    isLaftShot = false;
    isLaftButtonClicked = false;
    if (isPlayerBatting) {
        showSideSelectionBtn = false;
        isLeftSideBowler = engine().random.range(0, 100) < kLeftSideBowlerBelow;
        if (Runner* runner = Runner::SharedInstance()) runner->spawnRunner();
    } else {
        showSideSelectionBtn = true;
    }
    if (!funMode(manager())) {
        if (BatsmanScript* b = batsman(); b && b->currentState != BATSMAN_STATES::IDLE_TAP)
            b->setCurrentStateTo(BATSMAN_STATES::IDLE_STAND_TO_TAP);
    }
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance())
        keeper->setCurrentStateTo(WICKET_KEEPER_STATES::GET_READY);
}

void InGamecontroller::enterSetSpinDir() {
    showSideSelectionBtn = false;
    isShowTapToPlay = true;
}

void InGamecontroller::enterStartBowling() {
    deliveryUnderWay = true;
    takeDeliverySnapshot();
    // The pitching cursor's marker shows while the ball is bowled.
    if (engine::GameObject* marker = world().find("Ball_Cursor_Marker"))
        if (auto* renderer = marker->getComponent<engine::MeshRenderer>())
            renderer->setEnabled(true);
    if (Ball_Trail) Ball_Trail->setActive(false);
    if (BowlerScript* b = bowler()) b->setCurrentStateTo(BOWLER_STATES::IDLE_TO_RUN_POSE);
    isShowTapToPlay = false;
    // One slot per delivery, set to 1 by a wicket, four or six later.
    WicketSequenceList.push_back(0);
    FourSequenceList.push_back(0);
    SixSequenceList.push_back(0);
    if (GameManager* m = manager()) m->setSettingParameters();
}

void InGamecontroller::enterUmpireDecision() {
    _currentState = {};
    takeRunDecision = false;
}

void InGamecontroller::enterBatsmanExitGround() {
    GameManager* m = manager();
    if (m) m->isShow_Ipl_LiveScore = false;
    if (BallScript* ball = BallScript::SharedInstance()) ball->setBallVelocitToZero();
    setBatsman(BATSMAN_STATES::EXIT_GROUND);
    setCamera(CAMERA_TYPES::EXIT_GROUND_CAMERA);
    isDisplayHud = false;
    if (bowlerHasRecord()) setOverDetails();
    deliveryCheckpoint(); // the wicket has fallen: a resume offers the next batsman
    if (Effects* effects = Effects::SharedInstance()) {
        const BatsmanScript* b = batsman();
        const bool duck = b && b->BatsmanObject && b->BatsmanObject->BatsmanRuns == 0;
        effects->DisplayEffect(duck ? EFFECTS::DUCK_ANIMATION : EFFECTS::NONE);
    }
    if (m) m->setGameStateAfter(GAME_STATE::BATSMAN_SELECT_SCREEN, kNextBatsmanDelay);
    if (inningsOverAfterWicket(*this)) CheckGameStatus();
    playCrowdMusic();
}

void InGamecontroller::enterBatsmanEnteringGround() {
    GameManager* m = manager();
    if (m) m->setTimeScale(1.0f);
    clearSharedInstance();
    if (engine::GameObject* stadium = world().findWithTag("Stadium"))
        stadium->transform().setPosition({0.0f, 0.0f, 0.0f});

    if (BatsmanScript* b = batsman()) {
        b->BatsmanObject = nullptr;
        b->RunnerObject = nullptr;
    }
    if (m) m->isShow_Ipl_LiveScore = false;
    setTeamTextures();
    ActivateBatsMen(); // every player reset: the batsman and runner walk in

    setCamera(CAMERA_TYPES::BATSMAN_ENTRING_GROUND_CAMERA);
    if (m) m->selectBowler = true;
    if (BatsmanScript* b = batsman())
        MySound::playCommentary(SOUND_CLIP::COMMENTARY_INTRO, &b->gameObject(), false);
    isDisplayHud = false;
    showPlayerSelectScreenAtStart = false;
    // The walk-in is the only thing moving: the bowler's, the keeper's and the umpire's
    // figures do not start their clips by themselves.
    if (BowlerScript* b = bowler())
        if (auto* animation = b->gameObject().getComponent<engine::Animation>())
            animation->playAutomatically = false;
    if (WicketKeeper* keeper = WicketKeeper::SharedInstance())
        if (auto* animation = keeper->gameObject().getComponent<engine::Animation>())
            animation->playAutomatically = false;
    if (Umpire* umpire = Umpire::SharedInstance(); umpire && umpire->animaton)
        umpire->animaton->playAutomatically = false;
}

void InGamecontroller::enterBowlerReturnBack() {
    if (BatsmanScript* b = batsman()) b->insideCrease = true;
    spawnFielders();
    if (Banners* banners = Banners::SharedInstance()) banners->DisplayBanner(BANNERS::NONE);
    if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
    stopControllerTimers();
    setCurrentInGameStateTo(S::SHOW_PITCH);
    // After the pitch view's reset: the over's bookkeeping again, and the pair restarted.
    if (bowlerHasRecord()) setOverDetails();
    if (Runner* runner = Runner::SharedInstance()) runner->StartRunner();
    if (BatsmanScript* b = batsman()) b->StartBatsMan();
}

void InGamecontroller::enterStartBatsmanSelectScreen() {
    engine::World& w = world();
    destroyIfLive(w, TossUmpireObject);
    destroyIfLive(w, TossPlayerCaptain);
    destroyIfLive(w, TossOpponentCaptain);
    if (GameManager* m = manager()) m->selectBatsman = true;
    showPlayerSelectScreenAtStart = true;
    if (Effects* effects = Effects::SharedInstance()) effects->currentEffect = EFFECTS::NONE;
    GameStates::SetCurrent_State_TO(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
}

void InGamecontroller::enterInningEnd() {
    if (bowlerHasRecord()) setOverDetails();
    deliveryCheckpoint();
    stopControllerTimers();
    if (GameManager* m = manager()) {
        m->stopAllCoroutine = true;
        m->stopAllRoutines();
    }
    setBatsman(BATSMAN_STATES::IDLE_STAND);
    if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
    if (Umpire* umpire = Umpire::SharedInstance()) {
        umpire->setUmpireDecisionTo(UMPIRE_DECISION::IDLE);
        umpire->stopCoroutine = true;
        umpire->stopAllRoutines(); // a delayed decision
        umpire->cancelInvoke();    // and the signal's completion poll
    }
}

void InGamecontroller::enterMatchEnd() {
    if (GameManager* m = manager()) {
        m->OverChange = false;
        m->stopAllCoroutine = true;
        m->stopAllRoutines(); // a pending delayed top-level switch goes too
    }
    setBatsman(BATSMAN_STATES::IDLE_STAND);
    if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
}

// ---- Handlers.

void InGamecontroller::showPitch() {
    GameManager* m = manager();
    // In joystick mode the batting joystick comes up with the pitch view; the batsman's
    // controls hide it again when it is not wanted.
    if (m && m->isJoyStickMode) {
        if (JoystickControl* control = JoystickControl::SharedInstance();
            control && isPlayerBatting && !funMode(m))
            control->joystick.setJoyStick_ON();
        if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
    }
    if (mainCameraAnimating()) return;

    ++waittoTap;
    bool started = false;
    const bool settingsFree = (!m || m->moveOut == -1) && !isInGameSettingON && !CoroutineCalled;
    if (!funMode(m) && !isPlayerBatting && waittoTap > kPitchViewIgnoredPasses && settingsFree &&
        pressedOnPitch()) {
        // A bowler's press on the pitch starts the set-up and is the cursor step's own
        // press: the drag it begins moves the cursor at once, its release confirms it.
        if (BallCursor* cursor = BallCursor::SharedInstance()) cursor->takeSetUpPress();
        setCurrentInGameStateTo(S::SET_GAMEPLAY);
        setCurrentInGameStateTo(S::SET_BALL_CURSOR);
        setBallCursor();
        started = true;
    } else if (!funMode(m) && waittoTap > kPitchViewIgnoredPasses) {
        const bool onPlay = gui::getTouch(kPlayArea) || gui::getTouch(kReadyButton);
        const bool settingsIdle = !m || m->moveOut == -1;
        if (!isPlayerBatting && onPlay && !tapInAny(kBowlingHudControls) && settingsIdle &&
            !isInGameSettingON && !CoroutineCalled) {
            setCurrentInGameStateTo(S::SET_GAMEPLAY);
            started = true;
        } else if (onPlay && settingsIdle && !CoroutineCalled) {
            setCurrentInGameStateTo(S::SET_GAMEPLAY);
            showLaftButton = true;
            waitforsometime = 0;
            showStrokeButton = m && m->isJoyStickMode;
            started = true;
        }
    }

    if (funMode(m)) {
        if (!isStartPlayingFunMode && gui::getTouch(engine::Rect(0, 0, 960, 640)) &&
            !tapInAny(kFunModeHudControls)) {
            isStartPlayingFunMode = true;
            started = true; // from now on the batsman starts each delivery himself
        }
    }
    if (started) {
        if (m) {
            m->SaveInGameData();
            m->isShow_Ipl_LiveScore = false;
        }
        SaveIngameMatchPrefs();
    }

    if (!funMode(m) || !isStartPlayingFunMode)
        gui::DrawTexture(862, 292, 62, 62, IMAGE_TYPE::RZ_BTN_INGAME_HUD_TAPTOREADY_NORMAL);
    playCrowdMusic();
}

void InGamecontroller::setGamePlay() {
    setCurrentInGameStateTo(S::SET_BALL_CURSOR);
    if (funMode(manager())) {
        SaveIngameMatchPrefs();
        if (Effects* effects = Effects::SharedInstance()) effects->DisplayEffect(EFFECTS::NONE);
    }
}

// The three set-up steps: the computer's choice of line and length, pace and spin when the
// player bats, the player's drag and taps when he bowls. Each step switches on by itself.
void InGamecontroller::setBallCursor() {
    if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance()) setUp->setBallCursor();
}

void InGamecontroller::setBowlingSpeed() {
    if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance())
        setUp->setBowlingSpeed();
}

void InGamecontroller::setSpinDirection() {
    if (BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance())
        setUp->SetSpinDirection();
}

void InGamecontroller::startBowling() {
    if (settingsKeys().getInt("soundON") != 1) return;
    MySound::ResumeSound();
    playCrowdMusic();
}

void InGamecontroller::readyToPlay() {
    readytoplayflag = true;
    BatsmanScript* b = batsman();
    GameManager* m = manager();
    BallScript* ball = BallScript::SharedInstance();
    // The run control's face while it shows ("RUN" or "STOP"), "" while it does not.
    engine::StateLog& log = engine().stateLog;
    log.publishForScene("runControl", "");
    if (isPlayerBatting && !funMode(m)) {
        const bool ballWithKeeper = ball && ball->isBallAtWicketKeeper;
        if (takeRunDecision && b && !ballWithKeeper && b->RunningRuns <= kMostRunsForRunControl &&
            !use_Power_VampireBatsMan) {
            showLaftButton = false;
            showStrokeButton = false;
            if (Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing) return;
            log.publishForScene("runControl", toggleRunButton ? "RUN" : "STOP");
            if (!toggleRunButton) {
                if (gui::Button(
                        controls::kRunControl, IMAGE_TYPE::RZ_BTN_INGAME_HUD_RUN_CANCEL_NORMAL,
                        IMAGE_TYPE::RZ_BTN_INGAME_HUD_RUN_CANCEL_ACTIVE, true, nullptr, "")) {
                    b->setCurrentStateTo(BATSMAN_STATES::CANCEL_RUN);
                    toggleRunButton = true;
                }
            } else if (gui::Button(controls::kRunControl, IMAGE_TYPE::RZ_BTN_INGAME_HUD_RUN_NORMAL,
                                   IMAGE_TYPE::RZ_BTN_INGAME_HUD_RUN_ACTIVE, true, nullptr, "")) {
                b->setCurrentStateTo(BATSMAN_STATES::RUN);
                toggleRunButton = false;
            }
        }
    } else if (!isPlayerBatting) {
        // The computer's batsmen take one run on each call of the ball's, from their
        // ground and while nobody holds the ball; back in, they may be called again.
        const bool inHand = ball && ball->isBallInFielderHand;
        if (AIRunDecision && b && b->insideCrease && b->isBatsmanAtCreaseEndLine && !inHand) {
            AIRunDecision = false;
            b->setCurrentStateTo(BATSMAN_STATES::RUN);
        }
    }
}

void InGamecontroller::EnteringGroundState() {
    if (!NextButton()) return;
    if (Banners* banners = Banners::SharedInstance()) banners->DisplayBanner(BANNERS::NONE);
    if (GameManager* m = manager()) {
        m->stopAllCoroutine = true;
        m->stopAllRoutines();
        m->selectBowler = true;
    }
    GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
}

void InGamecontroller::ExitGround() {
    if (!NextButton()) return;
    setBatsman(BATSMAN_STATES::IDLE_STAND);
    if (Banners* banners = Banners::SharedInstance()) banners->DisplayBanner(BANNERS::NONE);
    GameManager* m = manager();
    if (m) {
        m->selectBatsman = true;
        m->stopAllCoroutine = true;
        m->stopAllRoutines(); // the 5-second switch to the next batsman goes
    }
    GameStates::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
    if ((m && m->OverChange) || inningsOverAfterWicket(*this)) CheckGameStatus();
    // The out commentary is spoken on the ball.
    if (BallScript* ball = BallScript::SharedInstance()) {
        MySound::StopSound(SOUND_CLIP::COMMENTARY_OUT_ONE, &ball->gameObject());
        MySound::StopSound(SOUND_CLIP::COMMENTARY_OUT_TWO, &ball->gameObject());
    }
}

void InGamecontroller::bowlerSelectScreen() {
    gui::isBackKeyPressed = false;
}

void InGamecontroller::startBatsMenSelectScreen() {
    gui::isBackKeyPressed = false;
}

bool InGamecontroller::NextButton() {
    // Both are drawn every pass; either one pressed is next.
    const bool hotArea = gui::Button(controls::kNextArea, "", engine::GuiStyle::none());
    const bool face = gui::Button(905, 591, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, "");
    return hotArea || face;
}
