// Running between the wickets in the real match scene: the striker's body meets the crease
// volumes as he runs, a run counts at the far popping crease, a call-off turns both batsmen
// and scores nothing, the calls that must change nothing, the strike after odd and even
// runs, the run-out chance while out of the ground, the HUD's run control and the
// computer's one run per call.
#include "tests/match/match_fixture.h"

#include "bowling/ball_script.h"
#include "fielding/runner.h"
#include "fielding/wicket_keeper.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace match_test;
using S = BATSMAN_STATES;

class BatsmanRunning : public MatchFixture {
  protected:
    // A quick match (bat-only unless `mode` says otherwise) opened to its first pitch
    // view, where nothing moves on without a tap: the test drives the batsmen.
    void openToPitchView(int mode = MatchSetup::BatOnly) {
        MatchSetup setup;
        setup.mode = mode;
        loadMatch(setup);
        for (int i = 0; i < 3; ++i) { // the fly-over, the target, the openers
            frames(30);
            tap(kSetupNext);
        }
        ASSERT_TRUE(runUntil(
            [] {
                BatsmanScript* b = BatsmanScript::SharedInstance();
                return b && b->currentState == S::BATSMAN_ENTER_GROUND_TYPE_1;
            },
            120));
        // Skip the walk-in; the player who bowls picks his bowler with the same Next.
        for (int i = 0; i < 4 && ingameState() != INGAME_STATES::SHOW_PITCH; ++i) {
            frames(30);
            tap(kSetupNext);
            runUntil([this] { return ingameState() == INGAME_STATES::SHOW_PITCH; }, 300);
        }
        ASSERT_EQ(ingameState(), INGAME_STATES::SHOW_PITCH);
        ASSERT_NE(Runner::SharedInstance(), nullptr) << "no runner in the match scene";
        ASSERT_NE(BallScript::SharedInstance(), nullptr);
        frames(2);
    }
    BatsmanScript& striker() { return *BatsmanScript::SharedInstance(); }
    Runner& runner() { return *Runner::SharedInstance(); }
    BallScript& ball() { return *BallScript::SharedInstance(); }
    engine::GameObject* line(const char* name) {
        for (const auto& object : engine_->world.objects())
            if (object->name == name) return object.get();
        return nullptr;
    }
    // Steps until `done`; false after `maxFrames`.
    bool until(const std::function<bool()>& done, int maxFrames = 300) {
        return runUntil(done, maxFrames);
    }
    // The striker sets off and runs until he pulls up at the far end.
    void runOne() {
        striker().setCurrentStateTo(S::RUN);
        ASSERT_EQ(striker().currentState, S::RUN);
        ASSERT_TRUE(until([this] { return striker().currentState == S::RUNNER_STAND; }))
            << "he never pulled up at the end of his run";
    }
};

TEST_F(BatsmanRunning, ARunCountsAtTheFarCreaseWhileTheBatsmenCrossOnTheirSides) {
    struct Case {
        bool fromLeft;
        int strikerOut, strikerBack; // the striker's run positions, there and back
        int runnerThere, runnerBack; // the non-striker's
    };
    ASSERT_NO_FATAL_FAILURE(openToPitchView());
    for (const Case c : {Case{true, 2, 0, 1, 3}, Case{false, 3, 1, 0, 2}}) {
        SCOPED_TRACE(c.fromLeft ? "bowler from the left" : "bowler from the right");
        match().isLeftSideBowler = c.fromLeft;
        match().setCurrentInGameStateTo(INGAME_STATES::BOWLER_RETURN_BACK); // a fresh pair
        ASSERT_EQ(ingameState(), INGAME_STATES::SHOW_PITCH);
        ball().isHitToBat = true;
        BatsmanScript& b = striker();
        const int runsBefore = match().CurrentMatchRuns;
        const int strikersBefore = b.BatsmanObject->BatsmanRuns;
        EXPECT_EQ(runner().currentRunIndex, c.fromLeft ? 3 : 2);
        // At his end: a stumping now puts out the striker, not his partner.
        EXPECT_TRUE(b.isBatsmanAtKeeperEnd);

        b.setCurrentStateTo(S::RUN);
        EXPECT_FALSE(b.isBatsmanAtKeeperEnd) << "a run out now is at the other end";
        EXPECT_EQ(b.currentRunIndex, c.strikerOut);
        EXPECT_EQ(runner().currentRunIndex, c.runnerThere);
        EXPECT_FALSE(b.insideCrease);
        EXPECT_TRUE(b.isStrikeChanged);
        EXPECT_TRUE(line("CreaseLineAtUmpire")->activeSelf());
        EXPECT_FALSE(line("CreaseLineAtWK")->activeSelf());
        // Half way down he is still out of his ground, the non-striker level with him.
        ASSERT_TRUE(until([&] { return b.transform().position().z < 0.0f; }));
        frames();
        EXPECT_FALSE(b.insideCrease);
        EXPECT_EQ(b.RunningRuns, 0);
        EXPECT_NEAR(runner().transform().position().z, -b.transform().position().z, 1.0f);
        // Over the far popping crease the run counts, the striker's own off the bat.
        ASSERT_TRUE(until([&] { return b.insideCrease; }));
        EXPECT_EQ(b.RunningRuns, 1);
        EXPECT_EQ(match().CurrentMatchRuns, runsBefore + 1);
        EXPECT_EQ(b.BatsmanObject->BatsmanRuns, strikersBefore + 1);
        EXPECT_TRUE(match().toggleRunButton);
        ASSERT_TRUE(until([&] { return b.currentState == S::RUNNER_STAND; }));
        EXPECT_TRUE(b.isBatsmanAtCreaseEndLine);
        EXPECT_LT(b.transform().position().z, -25.0f);
        const glm::vec3 stopped = b.transform().position();
        frames(10);
        EXPECT_EQ(b.transform().position(), stopped) << "he runs on past the end";

        // And back: out of his ground again as he leaves (the line he leaves by is no
        // run), the second run counts at his own end and the strike is as it was.
        b.setCurrentStateTo(S::RUN);
        ASSERT_TRUE(until([&] { return b.transform().position().z > 0.0f; }));
        EXPECT_FALSE(b.insideCrease);
        EXPECT_EQ(b.RunningRuns, 1);
        ASSERT_TRUE(until([&] { return b.currentState == S::RUNNER_STAND; }));
        EXPECT_EQ(b.currentRunIndex, c.strikerBack);
        EXPECT_EQ(runner().currentRunIndex, c.runnerBack);
        EXPECT_EQ(b.RunningRuns, 2);
        EXPECT_EQ(match().CurrentMatchRuns, runsBefore + 2);
        EXPECT_FALSE(b.isStrikeChanged);
        EXPECT_GT(b.transform().position().z, 25.0f);
        EXPECT_TRUE(b.isBatsmanAtKeeperEnd);
        EXPECT_EQ(match().RunsSequenceList.back(), 2);
        b.RunningRuns = 0;
    }
}

TEST_F(BatsmanRunning, ACallOffTurnsBothBatsmenBackAndScoresNothing) {
    ASSERT_NO_FATAL_FAILURE(openToPitchView());
    BatsmanScript& b = striker();
    const int runsBefore = match().CurrentMatchRuns;
    b.setCurrentStateTo(S::RUN);
    match().toggleRunButton = false; // as the run control leaves it
    const int runnerThere = runner().currentRunIndex;
    frames(20);
    b.setCurrentStateTo(S::CANCEL_RUN);
    EXPECT_TRUE(b.runCancel);
    frames(2);
    EXPECT_EQ(b.currentState, S::RUN) << "the call-off is a turn";
    EXPECT_NE(runner().currentRunIndex, runnerThere);
    EXPECT_FALSE(b.isStrikeChanged);
    EXPECT_TRUE(line("CreaseLineAtWK")->activeSelf());
    ASSERT_TRUE(until([&] { return b.currentState == S::RUNNER_STAND; }));
    EXPECT_TRUE(b.insideCrease);
    EXPECT_FALSE(b.runCancel);
    EXPECT_EQ(b.RunningRuns, 0);
    EXPECT_EQ(match().CurrentMatchRuns, runsBefore);
    EXPECT_TRUE(match().toggleRunButton);
    EXPECT_GT(b.transform().position().z, 25.0f);
}

TEST_F(BatsmanRunning, CallsThatChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(openToPitchView());
    BatsmanScript& b = striker();

    // A call-off in his ground: nothing happens and no clip plays.
    const S before = b.currentState;
    b.setCurrentStateTo(S::CANCEL_RUN);
    EXPECT_EQ(b.currentState, before);
    EXPECT_FALSE(b.runCancel);

    // A run called while running: he runs on as he was.
    b.setCurrentStateTo(S::RUN);
    frames(5);
    const int target = b.currentRunIndex;
    const int runnerTarget = runner().currentRunIndex;
    b.setCurrentStateTo(S::RUN);
    EXPECT_EQ(b.currentRunIndex, target);
    EXPECT_EQ(runner().currentRunIndex, runnerTarget);
    EXPECT_TRUE(b.isStrikeChanged) << "one run, one change";
    ASSERT_TRUE(until([&] { return b.currentState == S::RUNNER_STAND; }));

    // Four are run: a fifth is not started.
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(runOne());
    ASSERT_EQ(b.RunningRuns, 4);
    const glm::vec3 at = b.transform().position();
    b.setCurrentStateTo(S::RUN);
    EXPECT_EQ(b.currentState, S::RUNNER_STAND);
    frames(10);
    EXPECT_EQ(b.transform().position(), at);
    EXPECT_EQ(b.RunningRuns, 4);
}

TEST_F(BatsmanRunning, NoRunCountsOnceTheBallIsOverTheRopeOrTheStrikerIsOut) {
    struct Case {
        const char* what;
        bool overTheRope, out;
    };
    ASSERT_NO_FATAL_FAILURE(openToPitchView());
    for (const Case c : {Case{"over the rope", true, false}, Case{"out", false, true}}) {
        SCOPED_TRACE(c.what);
        match().setCurrentInGameStateTo(INGAME_STATES::BOWLER_RETURN_BACK);
        BatsmanScript& b = striker();
        const int runsBefore = match().CurrentMatchRuns;
        ball().isHitToBoundaryLine = c.overTheRope;
        ASSERT_NO_FATAL_FAILURE(runOne());
        b.isBatsManOut = c.out;
        if (c.out) {
            ASSERT_NO_FATAL_FAILURE(runOne());
        }
        EXPECT_EQ(b.RunningRuns, c.out ? 1 : 0);
        EXPECT_EQ(match().CurrentMatchRuns, runsBefore + (c.out ? 1 : 0));
        EXPECT_TRUE(b.insideCrease);
        b.isBatsManOut = false;
        ball().isHitToBoundaryLine = false;
        b.RunningRuns = 0;
    }
}

TEST_F(BatsmanRunning, TheStrikeChangesAfterAnOddNumberOfRunsAndWithTheOver) {
    struct Case {
        int runs;
        bool lastBallOfOver;
        bool swapped;
    };
    ASSERT_NO_FATAL_FAILURE(openToPitchView());
    for (const Case c : {Case{1, false, true}, Case{2, false, false}, Case{3, false, true},
                         Case{0, true, true}, Case{1, true, false}, Case{2, true, true}}) {
        SCOPED_TRACE(std::to_string(c.runs) + " run(s)" + (c.lastBallOfOver ? ", over" : ""));
        BatsmanScript& b = striker();
        Player_Details* facing = b.BatsmanObject;
        Player_Details* other = b.RunnerObject;
        for (int i = 0; i < c.runs; ++i)
            ASSERT_NO_FATAL_FAILURE(runOne());
        match().BallsTypeList.assign(c.lastBallOfOver ? 6 : 1, BALL_TYPE::GOOD_BALL);
        match().setCurrentInGameStateTo(INGAME_STATES::BOWLER_RETURN_BACK);
        EXPECT_EQ(striker().BatsmanObject, c.swapped ? other : facing);
        EXPECT_EQ(striker().RunnerObject, c.swapped ? facing : other);
        EXPECT_EQ(striker().currentState, S::IDLE_STAND);
        EXPECT_TRUE(striker().insideCrease);
        EXPECT_FALSE(line("CreaseLineAtWK")->activeSelf());
        EXPECT_FALSE(line("CreaseLineAtUmpire")->activeSelf());
        striker().RunningRuns = 0;
        // Back to the pitch view for the next case (the over's end opens the bowler choice).
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        match().BallsTypeList.clear();
        match().setCurrentInGameStateTo(INGAME_STATES::BOWLER_RETURN_BACK);
    }
}

TEST_F(BatsmanRunning, TheKeeperCanRunTheStrikerOutOnlyWhileHeIsOutOfHisGround) {
    ASSERT_NO_FATAL_FAILURE(openToPitchView());
    BatsmanScript& b = striker();
    WicketKeeper* keeper = WicketKeeper::SharedInstance();
    ASSERT_NE(keeper, nullptr);
    auto ballComesIn = [&] {
        keeper->runFlag = false;
        keeper->setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
        ball().isBallAtWicketKeeper = true;
        ball().isBallThrownAtWeeketKeeper = true;
        frames(2);
    };
    auto stumping = [&] {
        return keeper->currentState == WICKET_KEEPER_STATES::STUMP_LEFT ||
               keeper->currentState == WICKET_KEEPER_STATES::STUMP_RIGHT;
    };
    // Back in his ground after a run: the ball coming in is no chance.
    ASSERT_NO_FATAL_FAILURE(runOne());
    ballComesIn();
    EXPECT_FALSE(stumping());
    ball().isBallAtWicketKeeper = ball().isBallThrownAtWeeketKeeper = false;

    // Half way through the second he is out of his ground: the keeper breaks the wicket.
    b.setCurrentStateTo(S::RUN);
    frames(20);
    ASSERT_FALSE(b.insideCrease);
    ballComesIn();
    EXPECT_TRUE(stumping()) << "keeper " << wicketKeeperStateName(keeper->currentState);
}

// A wicket the keeper breaks from the ball he took, the batsmen running (a bye or a leg
// bye attempted), is a run out; a stumping is only of a striker who left his ground
// without running.
TEST_F(BatsmanRunning, AWicketBrokenWhileTheyRunIsARunOutNotAStumping) {
    ASSERT_NO_FATAL_FAILURE(openToPitchView());
    BatsmanScript& b = striker();
    WicketKeeper* keeper = WicketKeeper::SharedInstance();
    ASSERT_NE(keeper, nullptr);
    b.setCurrentStateTo(S::RUN);
    frames(20);
    ASSERT_FALSE(b.insideCrease);
    keeper->runFlag = false;
    keeper->setCurrentStateTo(WICKET_KEEPER_STATES::IDLE);
    ball().isBallAtWicketKeeper = true;
    ball().isBallThrownAtWeeketKeeper = false; // the delivery itself, not a throw
    ASSERT_TRUE(runUntil([&] { return engine_->stateLog.value("out") != nullptr; }, 300))
        << "the keeper broke no wicket";
    EXPECT_EQ(engine_->stateLog.value("out")->get<std::string>(), "run out");
}

TEST_F(BatsmanRunning, TheRunControlCallsAndCallsOffTheRunOnceTheBallIsPlayed) {
    ASSERT_NO_FATAL_FAILURE(openToPitchView());
    const glm::vec2 control{893, 323};
    match().setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
    BatsmanScript& b = striker();
    b.setCurrentStateTo(S::IDLE_TAP);
    // Not before the ball is played.
    tap(control);
    EXPECT_EQ(b.currentState, S::IDLE_TAP);

    match().takeRunDecision = true;
    tap(control);
    EXPECT_EQ(b.currentState, S::RUN);
    EXPECT_FALSE(match().toggleRunButton);
    frames(15);
    tap(control);
    frames(2);
    EXPECT_EQ(b.currentState, S::RUN);
    EXPECT_TRUE(b.runCancel || b.insideCrease);
    EXPECT_TRUE(match().toggleRunButton);
    ASSERT_TRUE(until([&] { return b.currentState == S::RUNNER_STAND; }));
    EXPECT_EQ(b.RunningRuns, 0);

    // With the ball back with the keeper there is nothing to call.
    ball().isBallAtWicketKeeper = true;
    tap(control);
    EXPECT_EQ(b.currentState, S::RUNNER_STAND);
}

TEST_F(BatsmanRunning, TheComputersBatsmenTakeOneRunForEachCall) {
    ASSERT_NO_FATAL_FAILURE(openToPitchView(MatchSetup::BallOnly));
    ASSERT_FALSE(match().isPlayerBatting);
    BatsmanScript& b = striker();
    b.setCurrentStateTo(S::IDLE_STAND_TO_TAP);
    match().setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
    ball().isHitToBody = true;
    match().AIRunDecision = true;
    frames(2);
    EXPECT_EQ(b.currentState, S::RUN);
    EXPECT_FALSE(match().AIRunDecision) << "the call is used up";
    EXPECT_FLOAT_EQ(runner().runMoveSpeed, Runner::kComputerRunMoveSpeed);
    ASSERT_TRUE(until([&] { return b.currentState == S::RUNNER_STAND; }));
    frames(30);
    EXPECT_EQ(b.currentState, S::RUNNER_STAND) << "no second run without a second call";
    EXPECT_EQ(b.RunningRuns, 1);
    EXPECT_EQ(match().LegByes, 1);

    // A fielder holding the ball: no run on the call.
    ball().isBallInFielderHand = true;
    match().AIRunDecision = true;
    frames(5);
    EXPECT_EQ(b.currentState, S::RUNNER_STAND);
}

} // namespace
