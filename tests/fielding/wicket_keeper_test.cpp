// The wicket-keeper in the real match scene: the take a delivery gets from where it will
// arrive, the jump for a ball over his shoulders (a shoulder-high no-ball), the dive that
// reports a wide, the next delivery 0.4 s after a take, the run to the stumps, and the
// stumping that runs a batsman out.
#include "tests/match/match_fixture.h"

#include "bowling/ball_indicator_script.h"
#include "bowling/ball_script.h"
#include "bowling/stumps.h"
#include "fielding/wicket_keeper.h"
#include "match/umpire.h"
#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "presentation/effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

static void PrintTo(WICKET_KEEPER_STATES state, std::ostream* os) {
    *os << wicketKeeperStateName(state);
}
static void PrintTo(UMPIRE_DECISION decision, std::ostream* os) {
    *os << umpireDecisionName(decision);
}
static void PrintTo(INGAME_STATES state, std::ostream* os) {
    *os << ingameStateName(state);
}

namespace {

using namespace match_test;
using K = WICKET_KEEPER_STATES;

// A bat-only quick match stopped where its opening was: the test drives the keeper and
// the ball itself. The top level rests on a screen that runs nothing, so the keeper's
// handler runs only when the test steps it.
class WicketKeeperTest : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadStoppedMatch());
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
        ASSERT_NE(WicketKeeper::SharedInstance(), nullptr) << "no keeper in the match scene";
        ASSERT_NE(BallScript::SharedInstance(), nullptr) << "no ball in the match scene";
        ball().resetBallVariables();
        keeper().StartWicketKeeper();
        frames(2); // the keeper's new place reaches the physics world
    }

    WicketKeeper& keeper() { return *WicketKeeper::SharedInstance(); }
    BallScript& ball() { return *BallScript::SharedInstance(); }
    BatsmanScript& striker() { return *BatsmanScript::SharedInstance(); }
    Umpire* umpire() { return Umpire::SharedInstance(); }
    UMPIRE_DECISION decision() {
        return umpire() ? umpire()->currentDecision : UMPIRE_DECISION::IDLE;
    }
    // The umpire idle with nothing pending: no decision chain of an earlier case runs on.
    void quietUmpire() {
        Umpire* u = umpire();
        ASSERT_NE(u, nullptr);
        u->stopAllRoutines();
        u->cancelInvoke();
        u->currentDecision = UMPIRE_DECISION::IDLE;
        u->showFreeHitDecision = u->showFourDecision = u->showSixDecision = false;
        u->ShoulderNoBall = false;
    }

    // The ball at `local` in the keeper's frame (x his right, y up, z toward the bowler),
    // heading at him down the pitch (+z), pitched nose-up by `pitch` degrees.
    void ballAt(glm::vec3 local, float pitch = 0.0f) {
        engine::Transform& t = ball().transform();
        t.setPosition(keeper().transform().transformPoint(local));
        t.setEulerAngles({-pitch, 0.0f, 0.0f});
    }

    // Frames of game time with the keeper's handler run once each, as his update does
    // while the match is on screen.
    void runKeeper(float seconds) {
        const int n = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < n; ++i) {
            frames();
            if (CurrentState handler = keeper()._currentState) handler();
        }
    }
    // Runs the keeper until `done` holds; false after `seconds`.
    bool runKeeperUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            if (done()) return true;
            runKeeper(1.0f / 60.0f);
        }
        return done();
    }
};

// ---- The take.

struct TakeCase {
    const char* what;
    glm::vec3 local; // the ball in the keeper's frame
    float pitch;
    bool wide;
    K take;
    const char* clip;
};

TEST_F(WicketKeeperTest, TheZoneOrLineTheBallArrivesOnPicksTheTakeAndItsClip) {
    // A ball in front of him looks along its line into his zones; one already level with
    // his gloves, or past them, finds none and is judged by its line alone.
    const std::vector<TakeCase> cases = {
        {"front zone, his right", {0.5f, 2, 10}, 0, false, K::CATCH_RIGHT, "Keeper_CatchRight"},
        {"front zone, his left", {-0.5f, 2, 10}, 0, false, K::CATCH_LEFT, "Keeper_CatchLeft"},
        {"front zone, his left, wide", {-0.5f, 2, 10}, 0, true, K::DIVE_RIGHT, "Keeper_DiveRight"},
        {"off side zone", {3, 2, 10}, 0, false, K::CATCH_RIGHT, "Keeper_CatchRight"},
        {"off side zone, wide", {3, 2, 10}, 0, true, K::DIVE_RIGHT, "Keeper_DiveRight"},
        {"leg side zone", {-3, 2, 10}, 0, false, K::CATCH_LEFT, "Keeper_CatchLeft"},
        {"leg side zone, wide", {-3, 2, 10}, 0, true, K::DIVE_LEFT, "Keeper_DiveLeft"},
        {"long off side zone", {7.5f, 2, 10}, 0, false, K::DIVE_RIGHT, "Keeper_DiveRight"},
        {"long leg side zone", {-7.5f, 2, 10}, 0, false, K::DIVE_LEFT, "Keeper_DiveLeft"},
        // Off the bounce the ball is nose-up; its heading is levelled before the look.
        {"leg side zone, nose-up ball", {-3, 2, 10}, 50, true, K::DIVE_LEFT, "Keeper_DiveLeft"},
        {"no zone, far right", {14, 2, 10}, 0, false, K::DIVE_RIGHT, "Keeper_DiveRight"},
        {"no zone, far left", {-14, 2, 10}, 0, false, K::DIVE_LEFT, "Keeper_DiveLeft"},
        {"no zone, near right", {5, 2, -2}, 0, false, K::CATCH_RIGHT, "Keeper_CatchRight"},
        {"no zone, near right, wide", {5, 2, -2}, 0, true, K::DIVE_RIGHT, "Keeper_DiveRight"},
        {"no zone, near left", {-5, 2, -2}, 0, false, K::CATCH_LEFT, "Keeper_CatchLeft"},
        {"no zone, near left, wide", {-5, 2, -2}, 0, true, K::DIVE_LEFT, "Keeper_DiveLeft"},
        {"over his shoulders", {0, 14, 10}, 0, false, K::CATCH_JUMP, "Keeper_CatchJump"},
    };
    for (const TakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        keeper().setCurrentStateTo(K::GET_READY);
        ball().isWideBall = c.wide;
        ballAt(c.local, c.pitch);
        keeper().setWicketKeeperState();
        EXPECT_EQ(keeper().currentState, c.take);
        EXPECT_EQ(keeper().clipName, c.clip);
        auto* animation = keeper().gameObject().getComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        EXPECT_TRUE(animation->isPlaying(c.clip));
    }
}

TEST_F(WicketKeeperTest, AHighBallThatMetBatOrStumpsIsNoJumpAndAnAppealIsNotInterrupted) {
    ball().isHitToBat = true;
    ballAt({0, 14, 10});
    keeper().setWicketKeeperState();
    EXPECT_NE(keeper().currentState, K::CATCH_JUMP);

    keeper().setCurrentStateTo(K::APPEAL);
    ballAt({0.5f, 2, 10});
    keeper().setWicketKeeperState();
    EXPECT_EQ(keeper().currentState, K::APPEAL);
}

TEST_F(WicketKeeperTest, AThrowIsCaughtAtTheStumpsOrStumpedOnTheSideItArrivedAt) {
    struct Case {
        bool inCrease, rightSide;
        K take;
    };
    for (const Case& c : {Case{true, false, K::CATCH_RIGHT}, Case{false, true, K::STUMP_RIGHT},
                          Case{false, false, K::STUMP_LEFT}}) {
        SCOPED_TRACE(wicketKeeperStateName(c.take));
        keeper().setCurrentStateTo(K::IDLE);
        ball().isBallThrownAtWeeketKeeper = true;
        striker().insideCrease = c.inCrease;
        keeper().stumpRightSide = c.rightSide;
        ballAt({2, 3, 6});
        keeper().setWicketKeeperState();
        EXPECT_EQ(keeper().currentState, c.take);
        EXPECT_TRUE(keeper().ballIsInView);
    }
}

// ---- The jump: a shoulder-high no-ball.

TEST_F(WicketKeeperTest, TheJumpForAnUntouchedHighBallGivesAShoulderHighNoBall) {
    ASSERT_NE(umpire(), nullptr);
    struct Case {
        const char* what;
        bool alreadyNoBall;
        bool speedBall;
        bool called; // the umpire gives NO_BALL
        bool shoulderNoBall;
    };
    const std::vector<Case> cases = {
        {"a legal delivery", false, false, true, true},
        {"a no-ball already", true, false, true, false},
        {"under the speed ball", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quietUmpire();
        if (BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance())
            indicator->isNoBall = c.alreadyNoBall;
        else
            ASSERT_FALSE(c.alreadyNoBall) << "no delivery set-up in the scene";
        match().use_Power_SpeedBall = c.speedBall;
        match().setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);

        keeper().StartWicketKeeper();
        ballAt({-1.0f, 15, 8});
        keeper().setWicketKeeperState();
        ASSERT_EQ(keeper().currentState, K::CATCH_JUMP);
        const float startX = keeper().transform().position().x;
        runKeeper(1.6f); // the 1.1 s jump and a little more
        EXPECT_EQ(decision() == UMPIRE_DECISION::NO_BALL, c.called);
        EXPECT_EQ(umpire()->ShoulderNoBall, c.shoulderNoBall);
        EXPECT_EQ(keeper().currentState, c.called ? K::IDLE : K::CATCH_JUMP);
        // He drifted under the ball's line: toward its side (his left is world +x).
        EXPECT_GT(keeper().transform().position().x, startX + 0.3f);
        if (c.called && Effects::SharedInstance()) {
            EXPECT_EQ(Effects::SharedInstance()->currentEffect, EFFECTS::EFFECT_NO_BALL);
        }
    }
}

// ---- The dive.

TEST_F(WicketKeeperTest, ADiveReportsItsDecisionOnceTheBallIsInTheGloves) {
    ASSERT_NE(umpire(), nullptr);
    struct Case {
        const char* what;
        bool wide, noBall, batMadUmpire, ballMadUmpire;
        UMPIRE_DECISION given; // IDLE: no call, the next delivery follows instead
    };
    const std::vector<Case> cases = {
        {"a wide", true, false, false, false, UMPIRE_DECISION::WIDE},
        {"a no-ball", true, true, false, false, UMPIRE_DECISION::NO_BALL},
        {"a legal ball", false, false, false, false, UMPIRE_DECISION::IDLE},
        {"a wide under the bowler's mad umpire", true, false, false, true, UMPIRE_DECISION::IDLE},
        {"any ball under the batsman's mad umpire", false, false, true, false,
         UMPIRE_DECISION::WIDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quietUmpire();
        BallIndicatorScript* indicator = BallIndicatorScript::SharedInstance();
        if (indicator) indicator->isNoBall = c.noBall;
        if (c.noBall && !indicator) GTEST_SKIP() << "no delivery set-up in the scene";
        match().use_Power_BatMadUmpire = c.batMadUmpire;
        match().use_Power_BallMadUmpire = c.ballMadUmpire;
        match().setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
        ball().isWideBall = c.wide;
        ball().isBallAtWicketKeeper = false;

        keeper().StartWicketKeeper();
        keeper().setCurrentStateTo(K::DIVE_LEFT);
        EXPECT_TRUE(keeper().isPlayingDive);
        // The dive is over but the ball has not reached him: nothing is called yet.
        runKeeper(2.0f);
        EXPECT_EQ(decision(), UMPIRE_DECISION::IDLE);
        EXPECT_FALSE(keeper().isUmpireDecisionSet);

        ball().isBallAtWicketKeeper = true;
        runKeeper(0.1f);
        EXPECT_TRUE(keeper().isUmpireDecisionSet);
        EXPECT_EQ(decision(), c.given);
        if (c.given == UMPIRE_DECISION::IDLE) {
            runKeeper(0.5f); // the take's return to the bowler
            EXPECT_EQ(ingameState(), INGAME_STATES::SHOW_PITCH);
        }
    }
}

// ---- After the take.

TEST_F(WicketKeeperTest, ACatchHandsTheMatchToTheNextDeliveryAfterPointFourSeconds) {
    ball().isBallAtWicketKeeper = true;
    match().setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
    ballAt({0.5f, 2, 1});
    keeper().setWicketKeeperState();
    ASSERT_EQ(keeper().currentState, K::CATCH_RIGHT);
    ASSERT_TRUE(runKeeperUntil([this] { return keeper().currentState == K::IDLE; }, 1.5f))
        << "the catch did not end";
    // The ball is held: no longer flying.
    ASSERT_NE(ball().body(), nullptr);
    EXPECT_TRUE(ball().body()->isKinematic());
    runKeeper(0.3f);
    EXPECT_EQ(ingameState(), INGAME_STATES::READY_TO_PLAY) << "moved on before 0.4 s";
    runKeeper(0.2f);
    EXPECT_EQ(ingameState(), INGAME_STATES::SHOW_PITCH);
}

TEST_F(WicketKeeperTest, TheReturnAfterATakeIsDroppedWhenTheMatchHasMovedOn) {
    ball().isBallAtWicketKeeper = true;
    match().setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
    ballAt({-0.5f, 2, 1});
    keeper().setWicketKeeperState();
    ASSERT_TRUE(runKeeperUntil([this] { return keeper().currentState == K::IDLE; }, 1.5f));
    // Something else ended the delivery meanwhile (here: a decision under way).
    match().setCurrentInGameStateTo(INGAME_STATES::UMPIRE_DECISION);
    runKeeper(0.6f);
    EXPECT_EQ(ingameState(), INGAME_STATES::UMPIRE_DECISION);
}

TEST_F(WicketKeeperTest, ACatchWithTheStrikerOutOfHisGroundTurnsIntoAStumping) {
    ball().isBallAtWicketKeeper = true;
    keeper().stumpRightSide = false;
    ballAt({-0.5f, 2, 1});
    keeper().setWicketKeeperState();
    ASSERT_EQ(keeper().currentState, K::CATCH_LEFT);
    striker().insideCrease = false;
    ASSERT_TRUE(runKeeperUntil([this] { return keeper().currentState != K::CATCH_LEFT; }, 1.5f));
    EXPECT_EQ(keeper().currentState, K::STUMP_LEFT);
    EXPECT_TRUE(keeper().isStumpingHandler());
}

// ---- The run to the stumps.

TEST_F(WicketKeeperTest, HeRunsUpToTheStumpsOnceTheStrikerLeavesHisGround) {
    ASSERT_NE(keeper().StumpPosition, nullptr);
    const glm::vec3 stumps = keeper().StumpPosition->transform().position();
    keeper().setCurrentStateTo(K::IDLE);
    runKeeper(0.2f);
    EXPECT_EQ(keeper().currentState, K::IDLE) << "spawned without leave to run";

    keeper().runFlag = true;
    striker().insideCrease = false;
    runKeeper(1.0f / 60.0f);
    ASSERT_EQ(keeper().currentState, K::RUN_TOWARDS_STUMP);
    EXPECT_FALSE(keeper().runFlag);
    const float gap = glm::distance(keeper().transform().position(), stumps);
    // 42 units a second: half the way takes half of gap / 42.
    runKeeper(gap / 42.0f * 0.5f);
    EXPECT_EQ(keeper().currentState, K::RUN_TOWARDS_STUMP);
    EXPECT_NEAR(glm::distance(keeper().transform().position(), stumps), gap * 0.5f, 1.0f);
    striker().insideCrease = true; // back in: no stumping when he arrives
    runKeeper(gap / 42.0f * 0.5f + 0.1f);
    EXPECT_EQ(keeper().currentState, K::IDLE);
    EXPECT_EQ(keeper().transform().position(), stumps);
}

TEST_F(WicketKeeperTest, HeStandsForTheStrikersHandAndLeavesTheReadyCrouchOnceTheBallIsHit) {
    ASSERT_NE(keeper().RightSidePosition, nullptr);
    ASSERT_NE(keeper().LeftSidePosition, nullptr);
    striker().batsManType = BATSMAN_TYPE::LH_BATSMAN;
    keeper().StartWicketKeeper();
    EXPECT_EQ(keeper().transform().position(), keeper().LeftSidePosition->transform().position());
    striker().batsManType = BATSMAN_TYPE::RH_BATSMAN;
    keeper().StartWicketKeeper();
    EXPECT_EQ(keeper().transform().position(), keeper().RightSidePosition->transform().position());
    EXPECT_FALSE(keeper().runFlag);

    keeper().setCurrentStateTo(K::GET_READY);
    runKeeper(0.2f);
    EXPECT_EQ(keeper().currentState, K::GET_READY);
    ball().isHitToBat = true;
    runKeeper(1.0f / 60.0f);
    EXPECT_EQ(keeper().currentState, K::IDLE);
}

// ---- The stumping.

struct StumpingCase {
    const char* what;
    bool inCrease;
    bool atKeeperEnd; // the striker is the batsman at the keeper's end
    int runsRun;
    bool out;
    int runsTakenBack;
};

TEST_F(WicketKeeperTest, AStumpingWithTheBatsmanOutOfHisGroundIsARunOut) {
    ASSERT_NE(umpire(), nullptr);
    const std::vector<StumpingCase> cases = {
        {"out of his ground after 3 runs", false, true, 3, true, 1},
        {"out of his ground after 2 runs", false, true, 2, true, 0},
        {"the non-striker short at the keeper's end", false, false, 1, true, 0},
        {"in his ground", true, true, 0, false, 0},
    };
    for (const StumpingCase& c : cases) {
        SCOPED_TRACE(c.what);
        quietUmpire();
        ASSERT_GE(manager().PlayerTeam.size(), 2u);
        Player_Details& first = manager().PlayerTeam[0];
        Player_Details& second = manager().PlayerTeam[1];
        first = Player_Details{};
        second = Player_Details{};
        first.BatsmanRuns = 10;
        striker().BatsmanObject = &first;
        striker().RunnerObject = &second;
        striker().insideCrease = c.inCrease;
        striker().isBatsmanAtKeeperEnd = c.atKeeperEnd;
        striker().RunningRuns = c.runsRun;
        striker().isBatsManOut = false;
        ball().isHitToBat = true; // the runs were run off the bat: the striker's
        match().CurrentMatchRuns = 50;
        match().MatchPartnerShip = 20;
        match().WicketCount = 2;
        prefs().setInt(match().DataPrefix + "isBatsManOutSET", 0);
        keeper().StartWicketKeeper();

        keeper().setCurrentStateTo(K::STUMP_RIGHT);
        ASSERT_TRUE(keeper().isStumpingHandler());
        ASSERT_TRUE(runKeeperUntil([this] { return !keeper().isStumpingHandler(); }, 2.0f))
            << "the stumping did not end";

        EXPECT_EQ(decision(), c.out ? UMPIRE_DECISION::OUT : UMPIRE_DECISION::NODDING);
        EXPECT_EQ(match().WicketCount, c.out ? 3 : 2);
        EXPECT_EQ(match().CurrentMatchRuns, 50 - c.runsTakenBack);
        EXPECT_EQ(match().MatchPartnerShip, 20 - c.runsTakenBack);
        EXPECT_EQ(first.BatsmanRuns, 10 - c.runsTakenBack);
        // The one dismissed is the batsman at the keeper's end.
        Player_Details& dismissed = c.atKeeperEnd ? first : second;
        Player_Details& other = c.atKeeperEnd ? second : first;
        EXPECT_EQ(dismissed.isOut, c.out);
        EXPECT_EQ(dismissed.outStatus == "Run out", c.out);
        EXPECT_FALSE(other.isOut);
        EXPECT_NE(other.outStatus, "Run out");
        EXPECT_EQ(striker().isBatsManOut, c.out);
        EXPECT_EQ(prefs().getInt(match().DataPrefix + "isBatsManOutSET"), c.out ? 1 : 0);
        // A not-out has the broken stumps replaced at once; an out leaves them down.
        if (Stumps* stumps = Stumps::SharedInstance(); stumps && c.out) {
            EXPECT_TRUE(stumps->isStumpHit);
        }
        if (Effects* effects = Effects::SharedInstance()) {
            EXPECT_EQ(effects->currentEffect,
                      c.out ? EFFECTS::EFFECT_OUT : EFFECTS::EFFECT_NOT_OUT);
        }
    }
}

TEST_F(WicketKeeperTest, TheMadUmpirePowersOverruleTheStumping) {
    ASSERT_NE(umpire(), nullptr);
    struct Case {
        bool inCrease, batMad, ballMad;
        UMPIRE_DECISION given;
    };
    for (const Case& c : {Case{false, true, false, UMPIRE_DECISION::NODDING},
                          Case{true, false, true, UMPIRE_DECISION::OUT}}) {
        quietUmpire();
        striker().insideCrease = c.inCrease;
        striker().isBatsmanAtKeeperEnd = true;
        match().use_Power_BatMadUmpire = c.batMad;
        match().use_Power_BallMadUmpire = c.ballMad;
        keeper().setCurrentStateTo(K::STUMP_LEFT);
        ASSERT_TRUE(runKeeperUntil([this] { return !keeper().isStumpingHandler(); }, 2.0f));
        EXPECT_EQ(decision(), c.given);
    }
}

// ---- Real flights.

// A ball beating the bat on a given line, flown by the physics through the wide volumes
// and into his reach: he picks the take from the zone it arrives in and reports it.
TEST_F(WicketKeeperTest, ABallFlyingPastTheBatGetsTheTakeOfItsLineAndItsCall) {
    ASSERT_NE(umpire(), nullptr);
    struct Case {
        const char* what;
        float x; // world x as it passes the striker (a right-hander; +x his leg side)
        K take;
        UMPIRE_DECISION call; // IDLE: taken cleanly, the next delivery follows
    };
    const std::vector<Case> cases = {
        {"outside off, taken on his right", -2.5f, K::CATCH_RIGHT, UMPIRE_DECISION::IDLE},
        {"wide outside off, a dive", -5.0f, K::DIVE_RIGHT, UMPIRE_DECISION::WIDE},
        {"at him, taken on his left", -0.5f, K::CATCH_LEFT, UMPIRE_DECISION::IDLE},
        {"wide down the leg side, a dive", 5.0f, K::DIVE_LEFT, UMPIRE_DECISION::WIDE},
    };
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quietUmpire();
        match().stopControllerTimers();
        ball().stopAllRoutines();
        ball().cancelInvoke();
        match().setCurrentInGameStateTo(INGAME_STATES::READY_TO_PLAY);
        ball().resetBallVariables();
        striker().batsManType = BATSMAN_TYPE::RH_BATSMAN;
        keeper().StartWicketKeeper();
        keeper().setCurrentStateTo(K::GET_READY);
        frames(2);

        // Just past the striker's stumps, rising a little toward the keeper's gloves.
        striker().isBatsManOut = false;
        ball().transform().setPosition({c.x, 2.2f, 29.8f});
        ball().transform().setEulerAngles({0, 0, 0});
        ball().body()->setKinematic(false);
        ball().body()->setVelocity({0, 3.0f, 70.0f});
        K firstTake = K::GET_READY;
        for (int i = 0; i < 60 && firstTake == K::GET_READY; ++i) {
            frames();
            if (keeper().currentState != K::GET_READY) firstTake = keeper().currentState;
        }
        EXPECT_EQ(firstTake, c.take);
        EXPECT_TRUE(ball().isBallAtWicketKeeper ||
                    runUntil([this] { return ball().isBallAtWicketKeeper; }, 30))
            << "the ball never reached him";
        bool called = runUntil(
            [&] {
                return decision() != UMPIRE_DECISION::IDLE ||
                       ingameState() != INGAME_STATES::READY_TO_PLAY;
            },
            60 * 3);
        EXPECT_TRUE(called) << "the delivery never ended";
        EXPECT_EQ(decision(), c.call);
        if (c.call == UMPIRE_DECISION::IDLE) {
            EXPECT_EQ(ingameState(), INGAME_STATES::SHOW_PITCH);
        }
    }
}

} // namespace
