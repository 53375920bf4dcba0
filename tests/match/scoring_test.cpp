// The score of a match: overs, maidens, the bowler's limit, the strike at the end of an
// over, the run rate, innings and match ends, the result and its coins, the resume keys
// and the lifetime wicket counters. A bare world: the game manager with its squads, a
// match controller, a bowler and a batsman, all idle, so only what a test does happens.
// The field's events reach the score through a small helper that sends what the actors
// on the field report.
#include "batting/batsman_script.h"
#include "bowling/bowler_script.h"
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "match/match_events.h"
#include "platform/audio/audio_source.h"
#include "tests/match/match_fixture.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

// Books deliveries by hand on an InGamecontroller and checks the counters, states and stored keys
// that result. ScoringTest builds the objects and a Field for each test; Field changes the score,
// the player records and the per-ball lists, and its pitchView hands over to setOverDetails, which
// recounts the over and may complete it or end the innings. Within a ball, release has to come
// first, because it pushes the list entries and clears the run count that the other steps work on.
// Later tests set the counters directly and call the controller's status, decision, innings-break
// and saving methods, and the last one plays through the loaded match scene.
static void PrintTo(GAME_STATE state, std::ostream* os) {
    *os << gameStateName(state);
}
// GoogleTest finds PrintTo through the namespace of the argument's type, so these overloads stand
// outside the unnamed namespace. With them a failed comparison shows the state's name.
static void PrintTo(INGAME_STATES state, std::ostream* os) {
    *os << ingameStateName(state);
}

namespace {

using namespace shell_test;

// Puts T on a new object of its own. The audio source goes on first, so it is already there when T
// is attached. The world keeps the object, and the returned reference is good only as long as that
// world.
template <class T> T& addIdle(engine::World& world, const char* name) {
    engine::GameObject& object = world.createObject(name);
    object.addComponent<engine::AudioSource>();
    T& component = object.addComponent<T>();
    component.setEnabled(false);
    return component;
}

// What the bowler, batsman, umpire and fielders report to the match as a delivery
// unfolds, through the events the actors send.
class Field {
  public:
    Field(InGamecontroller& match, BowlerScript& bowler, BatsmanScript& batsman)
        : match_(match), events_(match), bowler_(bowler), batsman_(batsman) {}

    // Follows the script's pointer on each call, so a change of batsman takes effect at once. The
    // pointer must be set: after SetInningEndVariables has cleared it, this helper can't be used.
    Player_Details& striker() { return *batsman_.BatsmanObject; }
    Player_Details& bowler() { return *bowler_.BowlerObject; }

    // The ball leaves the hand (one more delivery of the over, a no-ball an extra at
    // once) and reaches the striker.
    void release(BALL_TYPE type = BALL_TYPE::GOOD_BALL) {
        // The match's own slots for the delivery, as it starts the bowler.
        match_.WicketSequenceList.push_back(0);
        match_.FourSequenceList.push_back(0);
        match_.SixSequenceList.push_back(0);
        events_.ballBowled(type == BALL_TYPE::NO_BALL);
        events_.ballFaced();
        runsThisBall_ = 0;
        batsman_.isLastBallRunComplete = false;
    }
    // The batsmen complete a run (and cross).
    void run() {
        events_.runsScored(1, RunKind::BAT);
        ++runsThisBall_;
        batsman_.isLastBallRunComplete = true;
        batsman_.isStrikeChanged = !batsman_.isStrikeChanged;
    }
    // A four: the runs already run on the ball make way for the boundary.
    void four() {
        events_.boundaryScored(4, runsThisBall_, RunKind::BAT);
        batsman_.isStrikeChanged = false;
    }
    // Four leg byes: the ball ran off the pad to the rope, as the umpire books it.
    void legByes() { events_.boundaryScored(4, 0, RunKind::LEG_BYE); }
    void wide() {
        events_.extraCalled(RunKind::WIDE);
        events_.ballFacedTakenBack();
    }
    // Caught: the runs run on the ball are taken back.
    void caught() {
        events_.runsScored(-runsThisBall_, RunKind::BAT);
        batsman_.isBatsManOut = true;
        events_.wicketTaken(HowOut::CAUGHT);
    }
    // The pitch view before the next ball recounts the over.
    void pitchView() { match_.setOverDetails(); }

    // One ball from a script character: '.' a dot, '1'-'3' runs, '4' a four, 'l' four
    // leg byes, 'w' a wide, 'n' a no-ball; each followed by its pitch view.
    void ball(char what) {
        release(what == 'n' ? BALL_TYPE::NO_BALL : BALL_TYPE::GOOD_BALL);
        if (what == 'w') wide();
        if (what >= '1' && what <= '3')
            for (int i = 0; i < what - '0'; ++i)
                run();
        if (what == '4') four();
        if (what == 'l') legByes();
        pitchView();
    }
    void balls(const std::string& script) {
        for (char c : script)
            ball(c);
    }

  private:
    InGamecontroller& match_;
    MatchEvents& events_;
    BowlerScript& bowler_;
    BatsmanScript& batsman_;
    // Runs completed on the current ball; release() clears it, while four() and caught() use it to
    // correct the score.
    int runsThisBall_ = 0;
};

class ScoringTest : public MenuSceneFixture {
  protected:
    ScoringTest() : MenuSceneFixture("boundary_scoring_") {}

    void SetUp() override {
        MenuSceneFixture::SetUp();
        engine::World& world = engine_->world;
        match_ = &addIdle<InGamecontroller>(world, "InGamecontroller");
        bowler_ = &addIdle<BowlerScript>(world, "Bowler");
        batsman_ = &addIdle<BatsmanScript>(world, "Batsman - Player");

        GameManager& gm = manager();
        gm.PlayerTeam = gm.GetTeamInfo(0);
        gm.OpponentTeam = gm.GetTeamInfo(1);
        gm.OverLimit = 2;
        batsman_->BatsmanObject = &gm.PlayerTeam[0];
        batsman_->RunnerObject = &gm.PlayerTeam[1];
        bowler_->BowlerObject = &gm.OpponentTeam[10];
        bowler_->bowlerRunsAtStartOfOver = 0;

        // A five-over bat-and-bowl match, the player batting first, in the middle of
        // play.
        match_->DataPrefix = "Q";
        prefs().setString("DataPrefix", "Q");
        match_->isBattingBowling = true;
        match_->isPlayerBatting = true;
        match_->TotalOversToPlay = 5;
        match_->currentState = INGAME_STATES::SHOW_PITCH;
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        field_ = std::make_unique<Field>(*match_, *bowler_, *batsman_);
    }

    InGamecontroller& match() { return *match_; }
    Field& field() { return *field_; }

    // Owned by the world; the fixture only points at them.
    InGamecontroller* match_ = nullptr;
    BowlerScript* bowler_ = nullptr;
    BatsmanScript* batsman_ = nullptr;
    std::unique_ptr<Field> field_;
};

// ---- Overs.

struct OverCase {
    // Becomes part of the GoogleTest name, so it must be unique in its table and made of letters
    // and digits.
    const char* name;
    const char* script;
    int overLimit;
    int oversDone;
    int goodBallCnt; // legal balls of the over still in progress
    int overExtras;  // of the over in progress (a completed over starts again at 0)
    int maidens;
    // Whether the bowler may bowl again, judged by the overs he has completed against overLimit.
    bool bowlerAvailable;
};

class OverTest : public ScoringTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(OverTest, LegalBallsCompleteTheOver) {
    const OverCase& c = GetParam();
    manager().OverLimit = c.overLimit;
    field().balls(c.script);
    field().pitchView(); // a second recount changes nothing

    EXPECT_EQ(match().NoOfOversDone, c.oversDone);
    EXPECT_EQ(match().goodBallCnt, c.goodBallCnt);
    EXPECT_EQ(field().bowler().goodBallsThrown, c.goodBallCnt);
    EXPECT_EQ(match().OverExtras, c.overExtras);
    EXPECT_EQ(field().bowler().Maidens, c.maidens);
    EXPECT_FLOAT_EQ(field().bowler().OverCount, static_cast<float>(c.oversDone));
    EXPECT_EQ(field().bowler().isBowlerAvailable, c.bowlerAvailable);
    // Every run of the over is the bowler's, wides and no-balls included, but not the byes
    // and leg byes.
    EXPECT_EQ(field().bowler().BowlerRuns,
              match().CurrentMatchRuns - match().Byes - match().LegByes);
    if (c.oversDone == 1) {
        EXPECT_TRUE(match().BallsTypeList.empty());
        EXPECT_TRUE(match().WicketSequenceList.empty());
        EXPECT_TRUE(match().RunsSequenceList.empty());
        EXPECT_EQ(match().NoOfBallsThrown, 0);
        EXPECT_TRUE(manager().OverChange);
        // Overs remain: the next bowler is chosen.
        EXPECT_EQ(GameStates::currentState, GAME_STATE::BOWLER_SELECT_SCREEN);
        EXPECT_EQ(match().currentState, INGAME_STATES::BOWLER_SELECT_SCREEN);
        EXPECT_TRUE(manager().selectBowler);
    } else {
        EXPECT_EQ(match().NoOfBallsThrown, static_cast<int>(std::string(c.script).size()));
        EXPECT_FALSE(manager().OverChange);
        EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, OverTest,
    ::testing::Values(OverCase{"SixDotsAreAMaiden", "......", 2, 1, 0, 0, 1, true},
                      OverCase{"WidesAndNoBallsDoNotCount", "w..n..w..", 2, 1, 0, 0, 0, true},
                      OverCase{"FiveLegalBallsAreNotAnOver", ".w.n.w..", 2, 0, 5, 3, 0, true},
                      OverCase{"AWideBreaksAMaiden", ".....w.", 2, 1, 0, 0, 0, true},
                      OverCase{"ARunBreaksAMaiden", "..1...", 2, 1, 0, 0, 0, true},
                      OverCase{"LegByesLeaveAMaiden", ".l..l.", 2, 1, 0, 0, 1, true},
                      OverCase{"TheLastOverAllowedEndsTheBowlersSpell", "......", 1, 1, 0, 0, 1,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoringTest, AnOverIsNotCompletedWhileTheBowlerWalksBack) {
    field().balls(".....");
    // The sixth ball is released without a recount, so that the state can be changed before the
    // over is looked at.
    field().release();
    match().currentState = INGAME_STATES::BOWLER_RETURN_BACK;
    field().pitchView();
    EXPECT_EQ(match().NoOfOversDone, 0);
    // The recount still sees all six legal balls; only the completion is held back, and the next
    // pitch view makes up for it.
    EXPECT_EQ(match().goodBallCnt, 6);

    match().currentState = INGAME_STATES::SHOW_PITCH; // the pitch view that follows
    field().pitchView();
    EXPECT_EQ(match().NoOfOversDone, 1);
}

TEST_F(ScoringTest, AFourAfterTwoRunsScoresFour) {
    field().release();
    field().run();
    field().run();
    field().four();
    field().pitchView();
    EXPECT_EQ(match().CurrentMatchRuns, 4);
    EXPECT_EQ(field().striker().BatsmanRuns, 4);
    EXPECT_EQ(field().bowler().BowlerRuns, 4);
    EXPECT_EQ(field().striker().Fours, 1);
    EXPECT_EQ(match().RunsSequenceList, (std::vector<int>{4})); // the ball booked at four
}

TEST_F(ScoringTest, ACatchTakesBackTheRunsRunAndLeavesTheOverAMaiden) {
    field().balls(".....");
    field().release();
    field().run();
    field().caught();
    field().pitchView();
    EXPECT_EQ(match().CurrentMatchRuns, 0);
    EXPECT_EQ(field().striker().BatsmanRuns, 0);
    EXPECT_EQ(match().WicketCount, 1);
    EXPECT_EQ(match().NoOfOversDone, 1);
    // The over counts as a maiden although a run was completed in it, because the catch brought
    // its score back to 0.
    EXPECT_EQ(field().bowler().Maidens, 1);
    // The out batsman is replaced first; the bowler's choice waits for OverChange.
    EXPECT_TRUE(manager().OverChange);
    // Without a wicket the same six balls would have led to BOWLER_SELECT_SCREEN.
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

TEST_F(ScoringTest, TheEndsChangeWithTheOverWhateverWasRunOffTheLastBall) {
    // A pending strike change of the last ball's runs and the change of ends cancel out:
    // after an odd number of runs the same batsman faces the next over.
    struct Case {
        char lastBall;
        // The expected isStrikeChanged after the over. For '1' the run sets the flag and the
        // over's end clears it, giving false; for '2' the runs cancel out and the over's end sets
        // it, giving true; '4' clears it first, so it also ends true.
        bool swapAtTheStance;
    };
    for (const Case c :
         {Case{'.', true}, Case{'1', false}, Case{'2', true}, Case{'3', false}, Case{'4', true}}) {
        SCOPED_TRACE(std::string("last ball ") + c.lastBall);
        // All five cases share one match. Without this reset the overs would add up, and the fifth
        // case would reach TotalOversToPlay and end the innings.
        match().NoOfOversDone = 0;
        // The two are set equal so that the new over starts with no runs against it.
        match().CurrentMatchRuns = match().RunsAtStartOfOver = 0;
        // The previous case's completed over moved the state on to the choice of a bowler.
        match().currentState = INGAME_STATES::SHOW_PITCH;
        // Otherwise the second case would bring the bowler to his limit of two overs.
        field().bowler().OverCount = 0;
        batsman_->isStrikeChanged = false;
        field().balls(".....");
        field().ball(c.lastBall);
        ASSERT_EQ(match().NoOfOversDone, 1);
        EXPECT_EQ(batsman_->isStrikeChanged, c.swapAtTheStance);
    }
}

TEST_F(ScoringTest, AWicketIsTheBowlersUnlessItIsARunOut) {
    struct Case {
        HowOut how;
        const char* status;
        int bowlersWickets;
    };
    match().isPlayerBatting = false; // the player bowls: his lifetime wickets count
    prefs().setInt("TotalWicketCount", 0);
    for (const Case c :
         {Case{HowOut::BOWLED, "Bowled out", 1}, Case{HowOut::CAUGHT, "Caught out", 1},
          Case{HowOut::RUN_OUT, "Run out", 0}}) {
        SCOPED_TRACE(c.status);
        Player_Details& striker = field().striker();
        striker.isOut = false;
        const int wicketsBefore = match().WicketCount;
        const int bowlersBefore = field().bowler().Wickets;
        const int lifetimeBefore = prefs().getInt("TotalWicketCount");
        const int overBefore = match().THE_DESOLATOR_overWicketCount;
        field().release();
        static_cast<MatchEvents&>(match()).wicketTaken(c.how);

        EXPECT_EQ(match().WicketCount, wicketsBefore + 1);
        EXPECT_TRUE(striker.isOut);
        EXPECT_EQ(striker.outStatus, c.status);
        EXPECT_EQ(field().bowler().Wickets - bowlersBefore, c.bowlersWickets);
        EXPECT_EQ(prefs().getInt("TotalWicketCount") - lifetimeBefore, c.bowlersWickets);
        EXPECT_EQ(match().THE_DESOLATOR_overWicketCount - overBefore, c.bowlersWickets);
        EXPECT_EQ(match().WicketSequenceList.back(), c.bowlersWickets);
    }
}

// ---- Run rate.

TEST_F(ScoringTest, RunRateIsRunsPerSixLegalBallsOfTheInnings) {
    // Two completed overs stand for 12 legal balls. The script adds two more and 1 + 3 runs, so 17
    // becomes 21 and the rate is 21 / 14 * 6 = 9.
    match().NoOfOversDone = 2;
    match().CurrentMatchRuns = match().RunsAtStartOfOver = 17;
    field().balls(".w3"); // two legal balls and a wide: 21 runs off 14 balls
    EXPECT_FLOAT_EQ(match().RunRate, 21.0f / 14.0f * 6.0f);
}

TEST_F(ScoringTest, RunRateCountsTheBallThatCompletesAnOver) {
    field().balls(".....1");
    // By now the over has been counted and goodBallCnt is back at 0, so the rate must rest on six
    // balls in all: 1 / 6 * 6 = 1.
    ASSERT_EQ(match().NoOfOversDone, 1);
    EXPECT_FLOAT_EQ(match().RunRate, 1.0f);
}

TEST_F(ScoringTest, RunRateKeepsItsValueBeforeTheFirstLegalBall) {
    match().RunRate = 3.5f;
    // The wide scores a run with no legal ball bowled, so there is nothing to divide by; the
    // earlier rate stays instead of becoming infinite.
    field().ball('w');
    EXPECT_FLOAT_EQ(match().RunRate, 3.5f);
}

// ---- Innings and match.

TEST_F(ScoringTest, TheLastOverOfTheFirstInningsEndsTheInnings) {
    // Starts in the last of the five overs, so six dots use up the innings and lead to its end
    // instead of the choice of the next bowler.
    match().NoOfOversDone = 4;
    field().balls("......");
    EXPECT_EQ(match().NoOfOversDone, 5);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INNINGS_END);
    EXPECT_EQ(match().currentState, INGAME_STATES::INNING_END);
}

struct StatusCase {
    const char* name;
    bool battingBowling;
    bool secondInnings;
    bool funMode;
    int oversDone;
    int wickets;
    int runs;
    int target;
    GAME_STATE expected;
};

class StatusTest : public ScoringTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTest, EndsTheInningsOrTheMatchWhenItIsOver) {
    const StatusCase& c = GetParam();
    // The two modes are set as opposites, so a row that is not bat-and-bowl is bat-only.
    match().isBattingBowling = c.battingBowling;
    match().isBattingOnly = !c.battingBowling;
    match().inningChange = c.secondInnings;
    manager().isFunMode = c.funMode;
    match().NoOfOversDone = c.oversDone;
    match().WicketCount = c.wickets;
    match().CurrentMatchRuns = c.runs;
    match().TargetRuns = c.target;
    // Called directly, with no ball booked, so the row's counters alone decide the outcome.
    match().CheckGameStatus();
    EXPECT_EQ(GameStates::currentState, c.expected);
}

// An innings is over at ten wickets or when the overs are used up; nine wickets after four of five
// overs is neither. A chase ends once the runs equal the target, 41 of 41, but not at 40. With a
// target of 0 a bare comparison would call 0 runs enough, which is why the row without a target
// must stay in play.
INSTANTIATE_TEST_SUITE_P(
    Scoring, StatusTest,
    ::testing::Values(
        StatusCase{"FirstInningsOversUsedUp", true, false, false, 5, 3, 40, 0,
                   GAME_STATE::INNINGS_END},
        StatusCase{"FirstInningsAllOut", true, false, false, 2, 10, 40, 0, GAME_STATE::INNINGS_END},
        StatusCase{"FirstInningsGoingOn", true, false, false, 4, 9, 80, 0, GAME_STATE::INGAME},
        StatusCase{"ChaseReached", true, true, false, 3, 2, 41, 41, GAME_STATE::GAME_DECISION},
        StatusCase{"ChaseGoingOn", true, true, false, 3, 2, 40, 41, GAME_STATE::INGAME},
        StatusCase{"BatOnlyOversUsedUp", false, false, false, 5, 2, 30, 41,
                   GAME_STATE::GAME_DECISION},
        // A target below 1 has not been drawn yet: nothing has been reached.
        StatusCase{"NoTargetYet", false, false, false, 0, 0, 0, 0, GAME_STATE::INGAME},
        StatusCase{"HitAndScoreHasNoEnd", false, false, true, 5, 10, 30, 41, GAME_STATE::INGAME}),
    [](const auto& info) { return std::string(info.param.name); });

struct ResultCase {
    const char* name;
    bool playerBats;
    int runs;
    int target;
    int oversDone;
    int wickets;
    bool win;
    bool tie;
    int coins; // at difficulty 0, by the innings' run rate (runs per over here)
};

class ResultTest : public ScoringTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTest, DecidesTheMatchAndPaysOnlyForAWin) {
    const ResultCase& c = GetParam();
    prefs().setInt("DifficultyIndex", 0);
    const int coinsBefore = prefs().getInt("TotalCoinsEarned");
    match().inningChange = true;
    match().isPlayerBatting = c.playerBats;
    match().CurrentMatchRuns = c.runs;
    match().TargetRuns = c.target;
    match().NoOfOversDone = c.oversDone;
    match().WicketCount = c.wickets;

    match().CheckGameDecision();

    EXPECT_EQ(match().isPlayerTeamWin, c.win);
    EXPECT_EQ(match().isMatchDraw, c.tie);
    const int coins = c.coins;
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned") - coinsBefore, coins);
    EXPECT_EQ(match().CurrentCoinsEarned, coins);
    // The result outlives the match scene in the manager.
    EXPECT_EQ(manager().isPlayerTeamWin, c.win);
    EXPECT_EQ(manager().isMatchDraw, c.tie);
    EXPECT_EQ(manager().CurrentMatchRuns, c.runs);
    EXPECT_EQ(manager().TargetRuns, c.target);
    EXPECT_EQ(manager().WicketCount, c.wickets);
    EXPECT_EQ(manager().isPlayerBatting, c.playerBats);
    EXPECT_EQ(manager().CurrentCoinsEarned, coins);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
    EXPECT_EQ(match().currentState, INGAME_STATES::MATCH_END);
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, ResultTest,
    ::testing::Values(ResultCase{"ChaseReachedWithOversLeft", true, 50, 50, 3, 4, true, false, 125},
                      ResultCase{"ChaseEndsLevel", true, 49, 50, 5, 4, false, true, 0},
                      ResultCase{"ChaseEndsTwoShort", true, 48, 50, 5, 4, false, false, 0},
                      ResultCase{"ChasingSideAllOut", true, 30, 50, 3, 10, false, false, 0},
                      ResultCase{"DefendedByOneRun", false, 48, 50, 5, 6, true, false, 100},
                      // Level scores with the player bowling: a tie, and no coins for it.
                      ResultCase{"DefendedToATie", false, 49, 50, 5, 6, false, true, 0},
                      ResultCase{"TargetReachedAgainstThePlayer", false, 50, 50, 4, 3, false, false,
                                 0},
                      ResultCase{"OpponentBowledOut", false, 20, 50, 2, 10, true, false, 100},
                      ResultCase{"OpponentBowledOutCheaply", false, 8, 50, 2, 10, true, false, 75}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoringTest, TheCoinsGoByTheRateWithTheMatchsLastBall) {
    // A bat-only chase of 31 (27 needed off 17 balls is 9.5 an over, band 1) or 27: the
    // ball that ends it lifts the rate above 10 (band 2), whether it completes the over
    // or a boundary mid-over is checked straight away by the umpire.
    struct Case {
        const char* what;
        const char* before;
        int target;
        bool overEnds;
    };
    for (const Case c : {Case{"the over's last ball", "2221.", 31, true},
                         Case{"a boundary mid-over", "21", 27, false}}) {
        SCOPED_TRACE(c.what);
        prefs().setInt("DifficultyIndex", 0);
        const int coinsBefore = prefs().getInt("TotalCoinsEarned");
        match().MatchEnd = false;
        match().isBattingBowling = false;
        match().isBattingOnly = true;
        match().TargetRuns = c.target;
        match().NoOfOversDone = 2;
        match().CurrentMatchRuns = match().RunsAtStartOfOver = 20;
        match().currentState = INGAME_STATES::SHOW_PITCH;
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        field().balls(c.before);
        ASSERT_LE(match().RunRate, 10.0f);
        field().release();
        field().four();
        if (c.overEnds)
            field().pitchView();
        else
            match().CheckGameStatus();
        ASSERT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
        EXPECT_TRUE(match().isPlayerTeamWin);
        EXPECT_GT(match().RunRate, 10.0f);
        EXPECT_EQ(prefs().getInt("TotalCoinsEarned") - coinsBefore, 125);
        match().BallsTypeList.clear();
    }
}

TEST_F(ScoringTest, TheMatchIsDecidedOnlyOnce) {
    match().inningChange = true;
    // Runs equal to the target with the player batting, as the fixture sets it, make this a win.
    match().CurrentMatchRuns = match().TargetRuns = 50;
    match().RunRate = 7.5f;
    match().CheckGameDecision();
    const int coins = prefs().getInt("TotalCoinsEarned");
    ASSERT_TRUE(match().isPlayerTeamWin);

    // Another route to the end (the umpire, the exit-ground next) changes nothing.
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    // These figures would be a defeat, 10 of 50 with the overs used up, if the result were worked
    // out again.
    match().CurrentMatchRuns = 10;
    match().NoOfOversDone = 5;
    match().CheckGameDecision();
    match().CheckGameStatus();
    EXPECT_TRUE(match().isPlayerTeamWin);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), coins);
    // Neither call moved the game on, so a decided match no longer changes the top-level state.
    EXPECT_EQ(GameStates::currentState, GAME_STATE::INGAME);
}

// A plain TEST is enough: coinsForWin is static and gets everything it needs as arguments.
TEST(ScoringCoins, ByDifficultyAndTheRunRateBandOfTheLastInnings) {
    struct Case {
        int difficulty;
        float runRate;
        int coins;
    };
    // The upper edge belongs to the lower band: 5.0 still pays 75 at difficulty 0 and 5.01 pays
    // 100, while 10.0 pays 100 and 10.01 pays 125. Each difficulty has its own three amounts.
    for (const Case c :
         {Case{0, 0.0f, 75}, Case{0, 5.0f, 75}, Case{0, 5.01f, 100}, Case{0, 10.0f, 100},
          Case{0, 10.01f, 125}, Case{1, 5.0f, 150}, Case{1, 10.0f, 175}, Case{1, 12.0f, 200},
          Case{2, 4.0f, 300}, Case{2, 10.0f, 350}, Case{2, 18.0f, 400}}) {
        SCOPED_TRACE(std::to_string(c.difficulty) + " at " + std::to_string(c.runRate));
        EXPECT_EQ(InGamecontroller::coinsForWin(c.difficulty, c.runRate), c.coins);
    }
}

// ---- The second innings.

TEST_F(ScoringTest, TheInningsBreakSetsTheTargetAndSwapsTheSides) {
    // Stored flags start at 1 and the counters below start above zero, so that a reset left out
    // would show.
    prefs().setInt("QisPlayerBatting", 1);
    prefs().setInt("QisBatsManOutSET", 1);
    match().CurrentMatchRuns = 120;
    match().WicketCount = 6;
    match().NoOfOversDone = 5;
    match().TotalGameExtras = 7;
    match().RunRate = 24.0f;
    match().BallsTypeList = {BALL_TYPE::GOOD_BALL};
    match().HatrickCount = 1;
    manager().cameraCount = 1;

    match().SetInningEndVariables();

    EXPECT_TRUE(match().inningChange);
    // One more than the 120 just scored; the target has to be taken before the score is cleared.
    EXPECT_EQ(match().TargetRuns, 121);
    EXPECT_EQ(match().CurrentMatchRuns, 0);
    EXPECT_EQ(match().WicketCount, 0);
    EXPECT_EQ(match().NoOfOversDone, 0);
    EXPECT_EQ(match().TotalGameExtras, 0);
    EXPECT_FLOAT_EQ(match().RunRate, 0.0f);
    EXPECT_EQ(match().HatrickCount, 0);
    EXPECT_TRUE(match().BallsTypeList.empty());
    EXPECT_FALSE(match().isPlayerBatting);
    EXPECT_EQ(prefs().getInt("QisPlayerBatting"), 0);
    EXPECT_EQ(prefs().getInt("QisBatsManOutSET"), 0);
    // The sides have swapped, so the old bowler, batsman and runner no longer fit and new ones
    // must be chosen.
    EXPECT_EQ(bowler_->BowlerObject, nullptr);
    EXPECT_EQ(batsman_->BatsmanObject, nullptr);
    EXPECT_EQ(batsman_->RunnerObject, nullptr);
    EXPECT_TRUE(manager().selectBatsman);
    EXPECT_FALSE(manager().isBackview); // the player bowls now
    EXPECT_EQ(match().currentState, INGAME_STATES::START_BATSMAN_SELECT_SCREEN);
}

// ---- Saving and the lifetime counters.

TEST_F(ScoringTest, SavingWritesTheResumeKeysOfTheSlot) {
    match().DataPrefix = "stale"; // the slot is read afresh from the store
    prefs().setString("DataPrefix", "T");
    match().inningChange = true;
    match().TargetRuns = 88;
    match().TotalWicketCount = 12;
    match().runsRequireToWin = 30;
    match().ballsRemaining = 14;
    match().isPlayerBatting = false;
    // A run, a wide, a dot and a no-ball: 1 + 1 + 1 = 3 runs, two extras, four deliveries and two
    // legal balls, hence a rate of 3 / 2 * 6 = 9. The over stays incomplete, so its ball list is
    // still there to be saved.
    field().balls("1w.n");

    match().SaveIngameMatchPrefs();

    engine::Prefs& p = prefs();
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(p.getInt("TisPlayerBattingSET", -1), 0);
    EXPECT_EQ(p.getInt("TTotalOversToPlay"), 5);
    EXPECT_EQ(p.getInt("TTotalOversToPlaySET"), 5);
    // Many values are stored under two keys, with and without the SET ending, and both must agree.
    for (const char* key : {"TCurrentMatchRuns", "TCurrentMatchRunsSET"})
        EXPECT_EQ(p.getInt(key), 3) << key;
    EXPECT_EQ(p.getInt("TTargetRunsSET"), 88);
    EXPECT_EQ(p.getInt("TWicketCountSET", -1), 0);
    EXPECT_EQ(p.getInt("TTotalWicketCountSET"), 12);
    for (const char* key :
         {"TTotalGameExtras", "TTotalGameExtrasSET", "TOverExtras", "TOverExtrasSET"})
        EXPECT_EQ(p.getInt(key), 2) << key;
    for (const char* key : {"TgoodBallCnt", "TgoodBallCntSET"})
        EXPECT_EQ(p.getInt(key), 2) << key;
    for (const char* key : {"TNoOfBallsThrown", "TNoOfBallsThrownSET"})
        EXPECT_EQ(p.getInt(key), 4) << key;
    EXPECT_EQ(p.getInt("TinningChange"), 1);
    EXPECT_FLOAT_EQ(p.getFloat("TRunRate"), 9.0f);
    EXPECT_FLOAT_EQ(p.getFloat("TRunRateSET"), 9.0f);
    EXPECT_EQ(p.getInt("TrunsRequireToWin"), 30);
    EXPECT_EQ(p.getInt("TballsRemaining"), 14);
    // The list is stored as a count and one key per ball, with the index at the end. For "1w.n"
    // index 0 holds the good ball as 0, index 1 the wide as 2 and index 3 the no-ball as 1.
    EXPECT_EQ(p.getInt("TBallsTypeList.Count"), 4);
    EXPECT_EQ(p.getInt("TBallsTypeList.ToString()0", -1), 0);
    EXPECT_EQ(p.getInt("TBallsTypeList.ToString()1"), 2);
    EXPECT_EQ(p.getInt("TBallsTypeList.ToString()3"), 1);
    EXPECT_EQ(p.getInt("TisBattingBowlingSET"), 1);
    EXPECT_EQ(p.getInt("TisBattingOnlySET", -1), 0);
    EXPECT_FALSE(p.hasKey("FunModeCurrentMatchRunsSET")); // not the hit-and-score slot
}

TEST_F(ScoringTest, SavingInHitAndScoreAlsoWritesItsAttempt) {
    prefs().setString("DataPrefix", "H");
    // The stored flag alone turns on the extra keys here; the test doesn't set the manager's
    // isFunMode.
    prefs().setInt("isFunModeSET", 1);
    match().CurrentMatchRuns = 42;
    match().no_FunBallsPlayed = 9;
    match().no_oldFunBallPlayed = 12;
    match().no_oldMatchRuns = 60;
    match().SaveIngameMatchPrefs();
    // The attempt's keys carry no slot prefix, unlike the score under "H" checked last.
    EXPECT_EQ(prefs().getInt("FunModeCurrentMatchRunsSET"), 42);
    EXPECT_EQ(prefs().getInt("no_FunBallsPlayedSET"), 9);
    EXPECT_EQ(prefs().getInt("no_oldFunBallPlayedSET"), 12);
    EXPECT_EQ(prefs().getInt("no_oldMatchRunsSET"), 60);
    EXPECT_EQ(prefs().getInt("HCurrentMatchRunsSET"), 42);
}

TEST_F(ScoringTest, WicketsCountForThePlayerOnlyWhenHeBowls) {
    prefs().setInt("TotalWicketCount", 99);
    prefs().setInt("TournamentWicketCount", 5);
    manager().isPlayingTournament = true;

    match().isPlayerBatting = true; // the computer's wicket
    match().updateTotalWicketCount();
    match().updateTournamentWicketCount();
    EXPECT_EQ(prefs().getInt("TotalWicketCount"), 99);
    EXPECT_EQ(prefs().getInt("TournamentWicketCount"), 5);

    match().isPlayerBatting = false;
    match().updateTotalWicketCount();
    match().updateTournamentWicketCount();
    EXPECT_EQ(prefs().getInt("TotalWicketCount"), 100);
    // Only the stored total was set to 99, so 100 in the controller shows that it counts on from
    // the store.
    EXPECT_EQ(match().TotalWicketCount, 100);
    EXPECT_EQ(prefs().getInt("TournamentWicketCount"), 6);
    EXPECT_EQ(match().TournamentWicketCount, 6);

    manager().isPlayingTournament = false; // a quick match leaves the tournament's count
    match().updateTournamentWicketCount();
    EXPECT_EQ(prefs().getInt("TournamentWicketCount"), 6);
}

// A damaged store may hand back a lifetime total at the int limit, or below zero: a wicket
// or a reward stops at the limit and a total never goes negative.
TEST_F(ScoringTest, LifetimeTotalsStopAtTheLimitAndNeverGoNegative) {
    struct Case {
        int stored;
        int wickets; // both wicket totals after one more
        int coins;   // after 175 more
    };
    const Case cases[] = {
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX - 100, INT_MAX - 99, INT_MAX},
        {-5, 1, 175},
    };
    manager().isPlayingTournament = true;
    match().isPlayerBatting = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (const char* key : {"TotalWicketCount", "TournamentWicketCount", "TotalCoinsEarned"})
            prefs().setInt(key, c.stored);
        match().updateTotalWicketCount();
        match().updateTournamentWicketCount();
        manager().updateTotalcoinsEarned(175);
        EXPECT_EQ(prefs().getInt("TotalWicketCount"), c.wickets);
        EXPECT_EQ(prefs().getInt("TournamentWicketCount"), c.wickets);
        EXPECT_EQ(match().TotalWicketCount, c.wickets);
        EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), c.coins);
        EXPECT_EQ(manager().TotalCoinsEarned, c.coins);
    }
}

// ---- In the real match scene.

class ScoringMatchTest : public match_test::MatchFixture {};

TEST_F(ScoringMatchTest, AWonChaseEndsOnTheResultScreenAndNextGoesBackToTheMenu) {
    loadMatch({}); // bat only: the player chases a drawn target
    ASSERT_FALSE(HasFatalFailure());
    InGamecontroller& m = match();
    // Late in the chase: the target is reached with the next run.
    m.isBattingOnly = true;
    m.isBattingBowling = m.isBowlingOnly = false;
    m.isPlayerBatting = true;
    m.TargetRuns = 40;
    prefs().setInt("DifficultyIndex", 0);
    const int coinsBefore = prefs().getInt("TotalCoinsEarned");
    const int runsBefore = prefs().getInt("Total_Runs");
    m.CurrentMatchRuns = m.TargetRuns;
    m.NoOfOversDone = 1;
    m.RunRate = 12.0f; // difficulty 0, band 2

    m.CheckGameStatus();
    frames();

    EXPECT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
    EXPECT_EQ(m.currentState, INGAME_STATES::MATCH_END);
    EXPECT_TRUE(manager().isPlayerTeamWin);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned") - coinsBefore, 125);
    EXPECT_TRUE(drewText("BY 10 WICKETS"));

    const int runs = m.CurrentMatchRuns;
    tap({900, 600});
    ASSERT_TRUE(runUntil([this] { return engine_->world.sceneName() == "MainMenu"; }, 10));
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(prefs().getInt("Total_Runs"), runsBefore + runs);
}

} // namespace
