// The match controller's state machine in the real match scene: how switches nest and
// repeat, the states that only store a value, the pitch view's tap rules, the delayed
// switches and their cancel, the time-scale watchdog, the hand-overs between the match
// and the top-level selection screens, the back key's pop-up over a delivery, the ball's
// commentary at the match's turns, and leaving the match.
#include "tests/match/match_fixture.h"

#include "bowling/ball_script.h"
#include "framework/gui_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"
#include "presentation/my_sound.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

// GoogleTest calls this to print the value in a failed comparison. It stands outside the unnamed
// namespace below because the lookup by argument type searches the enum's own namespace and would
// not see it in there.
static void PrintTo(INGAME_STATES state, std::ostream* os) {
    *os << ingameStateName(state);
}
static void PrintTo(GAME_STATE state, std::ostream* os) {
    *os << gameStateName(state);
}

namespace {

using namespace match_test;
using S = INGAME_STATES;

// Shares its x of 480 with kAbovePlayArea, so a tap that is taken at one and refused at the other
// is judged by height alone.
constexpr glm::vec2 kOnPlayArea{480, 420};
constexpr glm::vec2 kAbovePlayArea{480, 120}; // the score strip's side of the screen
// Several screens have their Next control at this one spot: the fly-over, the target, the openers,
// and the batsman's walks in and off.
constexpr glm::vec2 kNext{929, 610};

// A bat-only quick match whose opening has been stopped where it was: each test drives
// the machine itself. The top level rests on a screen that draws nothing, so only the
// test runs the controller's handlers (pass()).
class InGameStateMachine : public MatchFixture {
  protected:
    // The order matters: the scene has to be loaded before match() can be used, and the mode flags
    // follow Init() so that they hold whatever Init() leaves in them. A fatal failure while
    // loading ends the set-up here, and GoogleTest then skips the test body.
    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadStoppedMatch());
        match().Init();
        match().isBattingOnly = true;
        match().isBattingBowling = false;
        // Several tests read the top level back as NONE to show that nothing has moved it, so they
        // depend on this starting value.
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
    }

    // One run of the current handler, as one GUI pass would.
    void pass() {
        // The handler is copied before the call because it may switch the state and thereby
        // replace _currentState while it is still running. With no handler set, a pass does
        // nothing.
        if (CurrentState handler = match()._currentState) handler();
    }
    bool hasHandler() { return static_cast<bool>(match()._currentState); }
    // A finger put down and lifted at `at`; the lifted touch is there until the next
    // frame, so the passes the test runs see it. Long enough after the last one not to
    // count as its double tap.
    void releasedTouch(glm::vec2 at) {
        frames(30);
        pointer(engine::PointerEvent::Type::Down, at);
        pointer(engine::PointerEvent::Type::Up, at);
    }
    void to(S state) { match().setCurrentInGameStateTo(state); }

    // The bowler has the over in hand with `legalBalls` of it bowled.
    void overInProgress(int legalBalls) {
        // Sets the bowler and the list of balls but not the counters, so a test can see what the
        // end of a delivery derives from them. BowlerObject points into OpponentTeam, which must
        // therefore not be rebuilt while the test runs.
        BowlerScript* bowler = BowlerScript::SharedInstance();
        ASSERT_NE(bowler, nullptr);
        ASSERT_FALSE(manager().OpponentTeam.empty());
        bowler->BowlerObject = &manager().OpponentTeam[0];
        // assign() replaces what the list held, so the over has exactly legalBalls entries: six
        // complete it, four leave it open.
        match().BallsTypeList.assign(static_cast<std::size_t>(legalBalls), BALL_TYPE::GOOD_BALL);
    }
};

// ---- The switch rule.

TEST_F(InGameStateMachine, TheEndOfADeliveryNestsIntoThePitchViewWhichDecidesTheHandler) {
    // A starting state that is neither of the two under test, so both the entry and the switch
    // nested in it are real changes.
    to(S::SET_SPIN_DIR);
    to(S::BOWLER_RETURN_BACK); // its entry switches to SHOW_PITCH and carries on after it
    EXPECT_EQ(ingameState(), S::SHOW_PITCH);
    EXPECT_TRUE(match().stopCoroutine);
    EXPECT_TRUE(match().isDisplayHud);
    ASSERT_NE(engine_->world.find("Stumps_Batsman(Clone)"), nullptr);
    // The handler is the pitch view's (it counts its passes), not the one of the state
    // that was entered first.
    pass();
    pass();
    // Entering the pitch view sets waittoTap to 0 and its handler adds one per pass, hence 2 after
    // two passes. Had the outer state put its own handler in place after the nested switch
    // returned, the count would have stayed at 0.
    EXPECT_EQ(match().waittoTap, 2);
}

// Six good balls make the end of the delivery go past the pitch view: the over is counted and the
// top level and the match both land on the bowler choice.
TEST_F(InGameStateMachine, ACompletedOverEndsTheDeliveryOnTheBowlerChoice) {
    overInProgress(6);
    to(S::BOWLER_RETURN_BACK);
    EXPECT_EQ(ingameState(), S::BOWLER_SELECT_SCREEN);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
    // The set-up put no number here; the end of the delivery itself has counted the over.
    EXPECT_EQ(match().NoOfOversDone, 1);
    // The bowler choice's handler runs now: it swallows the back key.
    gui::isBackKeyPressed = true;
    pass();
    EXPECT_FALSE(gui::isBackKeyPressed);
}

// The counterpart with four good balls: the over count is not due, so the match rests on the pitch
// view and the top level is left alone.
TEST_F(InGameStateMachine, AnUnfinishedOverStaysOnThePitchView) {
    overInProgress(4);
    to(S::BOWLER_RETURN_BACK);
    EXPECT_EQ(ingameState(), S::SHOW_PITCH);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::NONE);
    // The set-up filled BallsTypeList and not this counter, so the 4 is the number of good balls
    // found in the list when the delivery ended.
    EXPECT_EQ(match().goodBallCnt, 4);
}

TEST_F(InGameStateMachine, ValueOnlyStatesKeepTheRunningHandlerAndNoneStopsIt) {
    for (S valueOnly : {S::SAVEDATA_FUNGAME_MODE, S::SET_WEEKELY_TOURNAMENT,
                        S::SAVEDATA_WEEKELY_TOURNAMENT, S::SET_IPL}) {
        SCOPED_TRACE(ingameStateName(valueOnly));
        // Begins each round afresh: the entry puts the pitch view's handler back and waittoTap at
        // 0, which is why one pass later the count is 1 in all four rounds and does not add up.
        to(S::SHOW_PITCH);
        to(valueOnly);
        EXPECT_EQ(ingameState(), valueOnly);
        pass(); // still the pitch view's handler
        EXPECT_EQ(match().waittoTap, 1);
    }
    to(S::SHOW_PITCH);
    to(S::NONE);
    EXPECT_EQ(ingameState(), S::NONE);
    EXPECT_FALSE(hasHandler());
    // NONE has just removed the handler. It has to be put back first, or the check after
    // UMPIRE_DECISION would hold without that state having done anything.
    to(S::SHOW_PITCH);
    to(S::UMPIRE_DECISION); // the umpire's decision runs no handler either
    EXPECT_FALSE(hasHandler());
}

// Switching to the state already current runs its entry again, unless isFunMode is set while
// IngameFlag is not. The three cases cover both sides of that condition.
TEST_F(InGameStateMachine, ASecondSwitchToTheCurrentStateRepeatsItsEntryExceptInHitAndScore) {
    struct Case {
        const char* name;
        bool funMode;
        bool resuming;
        bool entryRepeats;
    };
    for (const Case& c : std::vector<Case>{{"quick match", false, false, true},
                                           {"hit and score", true, false, false},
                                           {"hit and score, resumed attempt", true, true, true}}) {
        SCOPED_TRACE(c.name);
        manager().isFunMode = c.funMode;
        manager().IngameFlag = c.resuming;
        // The previous case ended on SHOW_PITCH. Going through another state makes the next switch
        // a real change, so that the second SHOW_PITCH is the repeated one under test.
        to(S::SET_GAMEPLAY);
        to(S::SHOW_PITCH);
        // A mark that a repeated entry wipes out: the entry resets the count to 0, while an
        // ignored switch leaves the 4.
        match().waittoTap = 4;
        to(S::SHOW_PITCH);
        EXPECT_EQ(match().waittoTap, c.entryRepeats ? 0 : 4);
    }
}

TEST_F(InGameStateMachine, EverySwitchIsPublishedWithTheScore) {
    // The score is set before the switch, since it is the switch that publishes it; later changes
    // would not be in the values read below.
    match().CurrentMatchRuns = 17;
    match().WicketCount = 2;
    match().NoOfOversDone = 1;
    match().goodBallCnt = 4;
    to(S::SET_SPIN_DIR);
    // Gives the logged value as JSON text, so strings carry their quotes and numbers do not. A key
    // that was not logged reads as "(none)" and fails the comparison instead of dereferencing
    // null.
    auto logged = [this](const char* key) {
        const nlohmann::json* value = engine_->stateLog.value(key);
        return value ? value->dump() : std::string("(none)");
    };
    EXPECT_EQ(logged("ingame"), "\"SET_SPIN_DIR\"");
    EXPECT_EQ(logged("runs"), "17");
    EXPECT_EQ(logged("wickets"), "2");
    // Completed overs and good balls of the current one joined by a point: 1 and 4 give the string
    // "1.4", which is not a decimal fraction of an over.
    EXPECT_EQ(logged("overs"), "\"1.4\"");
}

// ---- The pitch view.

TEST_F(InGameStateMachine, ThePitchViewIgnoresATapForFivePassesThenTakesIt) {
    match().isPlayerBatting = true;
    to(S::SHOW_PITCH);
    releasedTouch(kOnPlayArea);
    // No frame runs between these passes, so the lifted touch is still there on the sixth. The
    // wait is counted in passes of the handler, not in time.
    for (int i = 1; i <= 5; ++i) {
        pass();
        ASSERT_EQ(ingameState(), S::SHOW_PITCH) << "taken on pass " << i;
    }
    pass();
    EXPECT_EQ(ingameState(), S::SET_GAMEPLAY);
    EXPECT_TRUE(match().showLaftButton);
}

TEST_F(InGameStateMachine, ThePitchViewTakesOnlyTapsOnThePlayAreaWhileTheSettingsRest) {
    struct Case {
        const char* name;
        bool playerBats;
        glm::vec2 at;
        int moveOut;
        bool taken;
    };
    // A moveOut of -1 means that the settings are at rest, and 0 that they are on their way. Place
    // and side are varied separately from it, so each refusal has a single cause.
    for (const Case& c :
         std::vector<Case>{{"batting, play area", true, kOnPlayArea, -1, true},
                           {"batting, above it", true, kAbovePlayArea, -1, false},
                           {"batting, settings sliding", true, kOnPlayArea, 0, false},
                           {"bowling, play area", false, kOnPlayArea, -1, true},
                           {"bowling, above it", false, kAbovePlayArea, -1, false}}) {
        SCOPED_TRACE(c.name);
        match().isPlayerBatting = c.playerBats;
        to(S::SHOW_PITCH);
        releasedTouch(c.at);
        manager().moveOut = c.moveOut; // after the frames: the slide would settle it
        // Stands for the five passes of waiting, so the one pass below is the sixth, on which a
        // tap can be taken. A refusal is then due to the tap's place or the settings, not to the
        // wait.
        match().waittoTap = 5;
        pass();
        EXPECT_EQ(ingameState(), c.taken ? S::SET_GAMEPLAY : S::SHOW_PITCH);
        // Back at rest, or the sliding of the third case would also block the tap of the fourth.
        manager().moveOut = -1;
    }
}

TEST_F(InGameStateMachine, WhenThePlayerBatsTheSetUpStepsPassOnByThemselvesToTheRunUp) {
    frames(60); // a second into the game the computer's meter stops on its first pass
    match().isPlayerBatting = true;
    to(S::SHOW_PITCH);
    to(S::SET_GAMEPLAY);
    // One pass moves the machine one state on, so four passes lead from SET_GAMEPLAY to
    // START_BOWLING. A step that needed a second pass, or skipped one, would fail at its own place
    // in the list.
    const std::vector<S> expected = {S::SET_BALL_CURSOR, S::SET_BOWLING_SPEED, S::SET_SPIN_DIR,
                                     S::START_BOWLING};
    for (S next : expected) {
        pass();
        EXPECT_EQ(ingameState(), next);
    }
    EXPECT_EQ(match().WicketSequenceList.size(), 1u); // one slot for this delivery
    // The bowler has a state machine of his own, and reaching START_BOWLING has set it going.
    EXPECT_EQ(BowlerScript::SharedInstance()->currentState, BOWLER_STATES::IDLE_TO_RUN_POSE);
}

TEST_F(InGameStateMachine, WhenThePlayerBowlsTheSetUpWaitsForHim) {
    // The same two switches as when he bats; with this flag false the cursor step waits for his
    // input instead of passing itself on.
    match().isPlayerBatting = false;
    to(S::SHOW_PITCH);
    to(S::SET_GAMEPLAY);
    EXPECT_TRUE(match().showSideSelectionBtn);
    pass();
    ASSERT_EQ(ingameState(), S::SET_BALL_CURSOR);
    // Ten passes without a touch, where a single one was enough to move on when the computer
    // bowled.
    for (int i = 0; i < 10; ++i)
        pass();
    EXPECT_EQ(ingameState(), S::SET_BALL_CURSOR);
}

// ---- Timers.

TEST_F(InGameStateMachine, ADelayedSwitchComesDueInGameTimeUnlessCancelled) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and get the two
        // objects as arguments.
        void (*cancel)(InGamecontroller&, GameManager&);
        bool switches;
    };
    const std::vector<Case> cases = {
        {"left alone", [](InGamecontroller&, GameManager&) {}, true},
        {"stopCoroutine set", [](InGamecontroller& c, GameManager&) { c.stopCoroutine = true; },
         false},
        {"controller's timers stopped",
         [](InGamecontroller& c, GameManager&) { c.stopControllerTimers(); }, false},
        {"match paused", [](InGamecontroller&, GameManager& m) { m.setTimeScale(0.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        to(S::SET_BALL_CURSOR);
        match().setCurrentInGameStateAfter(S::SET_SPIN_DIR, 1.5f);
        // Scheduling clears stopCoroutine, so setting the flag cancels a switch only if it comes
        // after the call. It also keeps the flag set by the second case from cancelling the switch
        // of the third.
        EXPECT_FALSE(match().stopCoroutine);
        c.cancel(match(), manager());
        // The switch is due at 1.5 seconds: 1.4 stops just short of it and the further 0.2, making
        // 1.6, goes just past it.
        runSeconds(1.4f);
        EXPECT_EQ(ingameState(), S::SET_BALL_CURSOR);
        runSeconds(0.2f);
        EXPECT_EQ(ingameState(), c.switches ? S::SET_SPIN_DIR : S::SET_BALL_CURSOR);
        // Undoes the pause before the next case, which needs running game time. Stopping the
        // timers afterwards drops a switch that the pause had merely held up, and that would
        // otherwise come due later.
        manager().setTimeScale(1.0f);
        match().stopControllerTimers();
    }
}

TEST_F(InGameStateMachine, TheWatchdogThawsAFrozenMatchWithinThreeSeconds) {
    match().stopControllerTimers(); // the watchdog is not one of them
    // Sets the engine's scale directly, so it disagrees with the manager's TimeScale of 1. That
    // disagreement marks the freeze as unintended, and the thaw restores the manager's value.
    engine_->time.timeScale = 0.0f; // frozen behind the manager's back
    ASSERT_EQ(manager().TimeScale, 1.0f);
    runSeconds(3.1f);
    EXPECT_EQ(engine_->time.timeScale, 1.0f);
    // The thaw also brings the top level from NONE to INGAME, not just the clock back.
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

TEST_F(InGameStateMachine, TheWatchdogLeavesAMatchPausedOnPurpose) {
    // This time the zero goes through the manager, which makes it a wanted pause.
    manager().setTimeScale(0.0f);
    // Longer than the three seconds within which a frozen match is thawed, so the watchdog has had
    // its chance to act.
    runSeconds(4.0f);
    EXPECT_EQ(engine_->time.timeScale, 0.0f);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::NONE);
}

// ---- The top level and the match.

TEST_F(InGameStateMachine, TheTopLevelSelectionScreensMoveTheMatchToo) {
    struct Case {
        GAME_STATE top;
        S match;
    };
    for (const Case& c :
         std::vector<Case>{{GAME_STATE::BATSMAN_SELECT_SCREEN, S::BATSMAN_SELECT_SCREEN},
                           {GAME_STATE::BOWLER_SELECT_SCREEN, S::BOWLER_SELECT_SCREEN},
                           {GAME_STATE::PAUSE_MENU, S::SET_SPIN_DIR}}) {
        SCOPED_TRACE(gameStateName(c.top));
        // Each case starts from the same match state. The pause menu's row depends on it:
        // SET_SPIN_DIR afterwards means that the top level moved and the match did not.
        to(S::SET_SPIN_DIR);
        GameStates::SetCurrent_State_TO(c.top);
        EXPECT_EQ(ingameState(), c.match);
    }
}

TEST_F(InGameStateMachine, ThePauseControlFreezesTheMatchExceptDuringTheUmpiresDecision) {
    constexpr glm::vec2 kPause{911, 41};
    for (S state : {S::SHOW_PITCH, S::UMPIRE_DECISION}) {
        SCOPED_TRACE(ingameStateName(state));
        to(state);
        // The pause control belongs to the match screen, so the top level has to be INGAME before
        // the tap; SetUp() left it on NONE.
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        frames(30);
        tap(kPause);
        // The tap is the same in both rounds. During the umpire's decision it must change none of
        // the three: the top level, the clock or the flag.
        const bool paused = state != S::UMPIRE_DECISION;
        EXPECT_EQ(GameStates::currentState, paused ? GAME_STATE::PAUSE_MENU : GAME_STATE::INGAME);
        EXPECT_EQ(engine_->time.timeScale, paused ? 0.0f : 1.0f);
        EXPECT_EQ(manager().ispauseClicked, paused);
        manager().setTimeScale(1.0f);
        manager().ispauseClicked = false;
    }
}

TEST_F(InGameStateMachine, ADelayedReturnFromASelectionScreenResumesTheMatch) {
    struct Case {
        const char* name;
        bool openers;
        S match;
    };
    for (const Case& c : std::vector<Case>{{"next delivery", false, S::SHOW_PITCH},
                                           {"openers walk in", true, S::BATSMAN_ENTERING_GROUND}}) {
        SCOPED_TRACE(c.name);
        GameStates::SetCurrent_State_TO(GAME_STATE::BOWLER_SELECT_SCREEN);
        // Decides where the match resumes: with the flag set the openers walk in first, without it
        // the pitch view comes up for the next delivery.
        match().showPlayerSelectScreenAtStart = c.openers;
        manager().setGameStateAfter(GAME_STATE::INGAME, 0.5f);
        runSeconds(0.6f);
        EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
        EXPECT_EQ(ingameState(), c.match);
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
    }
}

TEST_F(InGameStateMachine, AnOutBatsmanWalksOffAndTheNextIsChosenFiveSecondsLater) {
    match().isPlayerBatting = true;
    to(S::BATSMAN_EXIT_GROUND);
    EXPECT_FALSE(match().isDisplayHud);
    EXPECT_EQ(BatsmanScript::SharedInstance()->currentState, BATSMAN_STATES::EXIT_GROUND);
    // The choice is due at 5 seconds: nothing has moved after 4.9, and 0.2 later, at 5.1, the top
    // level has switched and taken the match state with it.
    runSeconds(4.9f);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::NONE);
    runSeconds(0.2f);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::BATSMAN_SELECT_SCREEN);
    EXPECT_EQ(ingameState(), S::BATSMAN_SELECT_SCREEN);
}

TEST_F(InGameStateMachine, NextSkipsTheWalkInToTheBowlerChoice) {
    match().isPlayerBatting = true;
    to(S::BATSMAN_ENTERING_GROUND);
    EXPECT_EQ(BatsmanScript::SharedInstance()->currentState,
              BATSMAN_STATES::BATSMAN_ENTER_GROUND_TYPE_1);
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME); // the walk-in shows in the match
    // One tap ends the walk-in at once, without waiting for the batsman to arrive.
    tap(kNext);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
    EXPECT_EQ(ingameState(), S::BOWLER_SELECT_SCREEN);
    // The computer picks its bowler and the first delivery's pitch view follows.
    ASSERT_TRUE(runUntil([] { return GameStates::currentState == GAME_STATE::INGAME; }, 300));
    EXPECT_EQ(ingameState(), S::SHOW_PITCH);
    // The bowler is known by the time the pitch view shows, which the delivery that follows relies
    // on.
    EXPECT_NE(BowlerScript::SharedInstance()->BowlerObject, nullptr);
}

// ---- The player reset and the end of the scene.

TEST_F(InGameStateMachine, TheSidesKitsFollowWhoBats) {
    // Copies that outlive the table below, whose rows keep references to them rather than strings
    // of their own.
    const std::string player = manager().TEAMS[0], opponent = manager().TEAMS[1];
    struct Case {
        bool playerBats;
        const std::string& fielding;
        const std::string& batting;
    };
    for (const Case& c : std::vector<Case>{{true, opponent, player}, {false, player, opponent}}) {
        SCOPED_TRACE(c.playerBats ? "player bats" : "player bowls");
        // The stored setting alone is changed here, not match().isPlayerBatting, because
        // setTeamTextures() takes the batting side from the preferences.
        prefs().setInt("QisPlayerBatting", c.playerBats ? 1 : 0);
        match().setTeamTextures();
        auto texture = [&](const std::string& path) { return engine_->resources.texture(path); };
        // Two kinds of material are checked. This one and the opponent's props stay with their
        // team in both rounds, while the fielder's and the runner's change over: with the player
        // batting, the fielders wear the opponent's kit and the runner the player's.
        EXPECT_EQ(match().playerMaterial->texture,
                  texture("TEXTURES/CricketTeamTextures/Team/" + player));
        EXPECT_EQ(match().opponentPropsMaterial->texture,
                  texture("TEXTURES/CricketTeamTextures/Props/" + opponent));
        EXPECT_EQ(match().fielderMaterial->texture,
                  texture("TEXTURES/CricketTeamTextures/Team/" + c.fielding));
        EXPECT_EQ(match().RunnerMaterial->texture,
                  texture("TEXTURES/CricketTeamTextures/Team/" + c.batting));
        EXPECT_EQ(match().WicketkeeperHelmateMaterial->texture,
                  match().FielderPropsMaterial->texture);
    }
    // The figures wear the role materials: retexturing one re-dresses them.
    bool runnerWearsIt = false;
    // Looks for a renderer somewhere below the runner by climbing from each renderer through its
    // parents. The materials are compared by identity, since an equal copy would not change along
    // with RunnerMaterial.
    engine::GameObject* runner = engine_->world.find("Runner");
    ASSERT_NE(runner, nullptr);
    for (auto* renderer : engine_->world.findObjectsOfType<engine::MeshRenderer>(true))
        for (engine::Transform* t = &renderer->transform(); t; t = t->parent())
            if (&t->gameObject() == runner && renderer->material == match().RunnerMaterial)
                runnerWearsIt = true;
    EXPECT_TRUE(runnerWearsIt);
}

TEST_F(InGameStateMachine, ThePlayersRigIsShownWhenHisSideBats) {
    for (bool playerBats : {true, false}) {
        match().isPlayerBatting = playerBats;
        match().ActivateBatsMen();
        EXPECT_EQ(match().playerBatsMan_RH->activeSelf(), playerBats);
        EXPECT_EQ(match().OpponentBatsMan_RH->activeSelf(), !playerBats);
        ASSERT_NE(BatsmanScript::SharedInstance(), nullptr);
        // SharedInstance() changes with the rig on show, so a pointer taken before
        // ActivateBatsMen() may belong to the hidden one afterwards and has to be fetched again.
        EXPECT_EQ(&BatsmanScript::SharedInstance()->gameObject(),
                  playerBats ? match().playerBatsMan_RH : match().OpponentBatsMan_RH);
    }
}

TEST_F(InGameStateMachine, TheControlSettingPicksTheBattingControls) {
    struct Case {
        int controlCount;
        bool joystick, buttons;
    };
    // Scheme 0 has neither flag, 1 the buttons, 2 the joystick. Taken in this order, the rows also
    // show that choosing a scheme clears the flag of the one before.
    for (const Case& c : std::vector<Case>{{0, false, false}, {1, false, true}, {2, true, false}}) {
        SCOPED_TRACE(c.controlCount);
        manager().controlCount = c.controlCount;
        match().resetGameStartVariables();
        EXPECT_EQ(manager().isJoyStickMode, c.joystick);
        EXPECT_EQ(manager().isButtonMode, c.buttons);
    }
    // The last row left the joystick on, so its flag still being true afterwards shows that an
    // unknown number resets nothing.
    manager().controlCount = 7; // not a scheme: the flags stay
    match().resetGameStartVariables();
    EXPECT_TRUE(manager().isJoyStickMode);
}

TEST_F(InGameStateMachine, TheBallsCommentaryStopsWhenTheBatsmanLeavesAndAtTheToss) {
    BallScript* ball = BallScript::SharedInstance();
    ASSERT_NE(ball, nullptr);
    struct Case {
        SOUND_CLIP clip;
        // A std::function, as these steps capture the fixture; a plain function pointer could not
        // hold them.
        std::function<void()> moveOn;
    };
    const Case cases[] = {
        {SOUND_CLIP::COMMENTARY_OUT_ONE,
         [this] {
             to(S::BATSMAN_EXIT_GROUND);
             GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
             frames(30);
             tap(kNext); // the next batsman, please
             ASSERT_EQ(GameStates::currentState, GAME_STATE::BATSMAN_SELECT_SCREEN);
         }},
        {SOUND_CLIP::COMMENTARY_OUT_TWO,
         [this] {
             to(S::BATSMAN_EXIT_GROUND);
             GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
             frames(30);
             tap(kNext);
         }},
        {SOUND_CLIP::COMMENTARY_SIX_ONE, [this] { to(S::TOSS_SCREEN); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(soundClipName(c.clip));
        MySound::playCommentary(c.clip, &ball->gameObject(), false);
        auto* voice = ball->gameObject().getComponent<engine::AudioSource>();
        ASSERT_NE(voice, nullptr);
        // The sound must be running first, or its silence after the step would prove nothing.
        ASSERT_TRUE(voice->isPlaying());
        c.moveOn();
        EXPECT_FALSE(voice->isPlaying());
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
    }
}

TEST_F(InGameStateMachine, LeavingByThePauseMenuOrTheBackKeySavesTheMatchToItsSlot) {
    constexpr glm::vec2 kPause{911, 41};
    constexpr glm::vec2 kPauseMainMenu{630, 416};
    // Both ways out end in the same question, answered with Yes, and must leave the same data
    // behind.
    for (const bool byPauseMenu : {true, false}) {
        SCOPED_TRACE(byPauseMenu ? "pause menu" : "back key");
        if (!controller()) { // the last case went to the menu: a new match
            GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
            frames(30);
            loadMatch();
            match().stopControllerTimers();
        }
        ASSERT_NE(controller(), nullptr);
        to(S::SHOW_PITCH);
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        frames(30);
        // The play since the delivery began, which only leaving can save.
        Player_Details& striker = manager().PlayerTeam.at(0);
        // Written straight into the team list and the total, with no delivery played that might
        // have saved them on its own.
        striker.BatsmanRuns = 37;
        striker.Fours = 3;
        match().CurrentMatchRuns = 41;
        if (byPauseMenu) {
            tap(kPause);
            ASSERT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
            tap(kPauseMainMenu);
            ASSERT_EQ(GameStates::currentState, GAME_STATE::PAUSE_TO_MAIN_MENU);
        } else {
            backKey();
            ASSERT_TRUE(GUIManager::SharedInstance()->mainMenuPopupShowing);
        }
        tap(shell_test::kYes);
        // The scene change takes a few frames after the answer, and the preferences are read only
        // once the menu scene is there.
        ASSERT_TRUE(runUntil([this] { return engine_->world.sceneName() == "MainMenu"; }, 10));
        frames(2);
        EXPECT_EQ(prefs().getInt("QCurrentMatchRuns"), 41);
        // The striker's reference is still used although the match scene has gone, so the
        // manager's team list has to outlive that scene.
        const std::string saved = prefs().getString("Qplayer" + std::to_string(striker.PlayerId));
        std::vector<std::string> values;
        std::stringstream fields(saved);
        // Splits the record at its hyphens: "4-0-37" would give three values with 37 at index 2. A
        // negative number would bring a hyphen of its own and upset the count of 26, which is why
        // the size is checked before the indexes are used.
        for (std::string v; std::getline(fields, v, '-');)
            values.push_back(v);
        ASSERT_EQ(values.size(), 26u) << saved;
        EXPECT_EQ(values[2], "37") << "the striker's runs";
        EXPECT_EQ(values[5], "3") << "his fours";
        EXPECT_EQ(prefs().getInt("QisShowGameSaveDataPopup"), 1);
        // The values must have been written out, not merely changed in memory, by the time the
        // menu is up.
        EXPECT_FALSE(prefs().hasUnsavedChanges());
    }
}

TEST_F(InGameStateMachine, LeavingTheMatchSavesItAndLetsGoOfTheSoundAndCamera) {
    match().CurrentMatchRuns = 42;
    ASSERT_TRUE(static_cast<bool>(MySound::matchControllerObject));
    // No pause menu and no pop-up this time: replacing the scene has to be enough to save the
    // match.
    engine_->world.loadScene("MainMenu");
    frames(2);
    EXPECT_EQ(controller(), nullptr);
    EXPECT_EQ(prefs().getInt("QCurrentMatchRuns"), 42);
    // This handle is static and survives the scene, so it has to be emptied when the controller
    // goes.
    EXPECT_FALSE(static_cast<bool>(MySound::matchControllerObject));
}

// ---- The whole opening, as a player goes through it.

class InGameFirstDelivery : public MatchFixture {
  protected:
    // Next on the screen shown now, long after the last tap.
    void next() {
        // The gap keeps two taps on the same spot from being taken for a double tap.
        frames(30);
        tap(kNext);
    }
};

TEST_F(InGameFirstDelivery, TheBackKeysPopUpStandsADeliveryStillAndNoLetsItGoOn) {
    loadMatch();
    for (int screen = 0; screen < 4; ++screen)
        next(); // the fly-over, the target, the openers, the walk-in
    ASSERT_TRUE(runUntil([] { return GameStates::currentState == GAME_STATE::INGAME; }, 400));
    ASSERT_EQ(ingameState(), S::SHOW_PITCH);
    frames(30);
    tap(kOnPlayArea);
    // The ball out of the bowler's hand and on its way to the pitch.
    ASSERT_TRUE(runUntil(
        [this] {
            // The entry is null until the ball's phase has been logged for the first time, hence
            // the test before the comparison.
            const nlohmann::json* phase = engine_->stateLog.value("ball");
            return phase && *phase == "straight";
        },
        300));
    frames(3);
    BallScript* ball = BallScript::SharedInstance();
    BowlerScript* bowler = BowlerScript::SharedInstance();
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(bowler, nullptr);
    auto* audio = engine_->system<engine::AudioSystem>();
    ASSERT_NE(audio, nullptr);

    backKey();
    ASSERT_TRUE(GUIManager::SharedInstance()->mainMenuPopupShowing);
    // Taken once the pop-up is up, so movement during the frames of the key press itself does not
    // count.
    const glm::vec3 ballAt = ball->transform().position();
    const glm::vec3 bowlerAt = bowler->transform().position();
    const double clock = engine_->time.time;
    // Three seconds at sixty frames a second. Frames go on while the game clock stands, so exact
    // equality is right below: nothing may have moved at all.
    frames(180);
    EXPECT_EQ(ball->transform().position(), ballAt);
    EXPECT_EQ(bowler->transform().position(), bowlerAt);
    EXPECT_EQ(engine_->time.time, clock);
    EXPECT_EQ(ingameState(), S::READY_TO_PLAY);
    EXPECT_TRUE(audio->listenerPaused());
    EXPECT_TRUE(GUIManager::SharedInstance()->mainMenuPopupShowing) << "it stays until answered";

    tap(shell_test::kNo);
    EXPECT_FALSE(GUIManager::SharedInstance()->mainMenuPopupShowing);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
    EXPECT_FALSE(audio->listenerPaused());
    // Tapping No runs frames of its own, so the ball has already moved by the time the tap
    // returns.
    EXPECT_NE(ball->transform().position(), ballAt) << "the ball flies on";
    // The delivery plays out from where it stood to the next ball.
    EXPECT_TRUE(runUntil([this] { return ingameState() == S::SHOW_PITCH; }, 1200))
        << "stuck in " << ingameStateName(ingameState());
    // The interrupted delivery counts once; the pop-up neither loses it nor starts it over.
    EXPECT_EQ(match().NoOfBallsThrown, 1);
}

TEST_F(InGameFirstDelivery, ABatOnlyMatchOpensThroughItsScreensOntoThePitchView) {
    loadMatch();
    EXPECT_FALSE(manager().isLoading) << "the loading overlay stays up";
    ASSERT_EQ(ingameState(), S::SHOW_ENTIRE_GROUND_VIEW);
    // Each of the four screens of the opening takes exactly one tap, and the state is asserted in
    // between, so a failure names the screen that held the opening up.
    next(); // the fly-over
    ASSERT_EQ(ingameState(), S::TARGET_SCREEN);
    next(); // the target
    ASSERT_EQ(GameStates::currentState, GAME_STATE::START_BATSMAN_SELECT_SCREEN);
    next(); // the openers
    ASSERT_EQ(GameStates::currentState, GAME_STATE::INGAME);
    ASSERT_EQ(ingameState(), S::BATSMAN_ENTERING_GROUND);
    next(); // the walk-in
    ASSERT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
    // The computer chooses its bowler and hands the match back.
    ASSERT_TRUE(runUntil([] { return GameStates::currentState == GAME_STATE::INGAME; }, 400));
    ASSERT_EQ(ingameState(), S::SHOW_PITCH);
    EXPECT_TRUE(match().isDisplayHud);
    EXPECT_NE(BatsmanScript::SharedInstance()->BatsmanObject, nullptr);
    EXPECT_NE(BowlerScript::SharedInstance()->BowlerObject, nullptr);
    // The player's tap starts the delivery; the computer's set-up passes on to the run-up.
    frames(30);
    tap(kOnPlayArea);
    // The set-up steps take one pass each and fit into the frames that the tap runs. The state is
    // read straight after it, before the delivery moves on from here.
    EXPECT_EQ(ingameState(), S::START_BOWLING);
}

} // namespace
