// The opening of a match in the real match scene: the start-up of a new match, the
// fly-over, the toss and the target screen; saving the slot and resuming from it; and the
// reward of a hit-and-score attempt.
#include "tests/match/match_fixture.h"

#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <string>
#include <vector>

// Drives a real match scene through its opening with taps, direct state changes and frames, then
// reads the outcome from the match controller, the game manager and the stored preferences. These
// three are shared with the running scene, so a test can plant values in them and see what the
// scene makes of them. A match has to be loaded before its controller is used, and a resume
// replaces that controller with a new one. The two printers let a failed comparison show a state
// by name.
static void PrintTo(INGAME_STATES state, std::ostream* os) {
    *os << ingameStateName(state);
}
static void PrintTo(GAME_STATE state, std::ostream* os) {
    *os << gameStateName(state);
}

namespace {

using namespace match_test;
using S = INGAME_STATES;

constexpr glm::vec2 kNext{929, 610};
constexpr glm::vec2 kTossBall{575, 368}; // the BOWL choice of a won toss
constexpr int kFiveOvers = 1;            // the set-up's over choice: 3, 5, 10, 20

// The helpers lean on the loaded controller: match() dereferences the shared instance, so
// loadMatch comes first in each test that uses it.
class MatchOpening : public MatchFixture {
  protected:
    // Enters a state without going through the screens before it. The entry work is done inside
    // the call, which is why tests read its results with no frame in between.
    void to(S state) { match().setCurrentInGameStateTo(state); }

    // Everything else stays at its default: team 0 against team 1, ground 0, 3 overs, difficulty
    // 0.
    MatchSetup batAndBall() {
        MatchSetup setup;
        setup.mode = MatchSetup::BatAndBall;
        return setup;
    }
    // Five overs make 30 balls; the target bounds in the tests below are worked out for this
    // length.
    MatchSetup batOnlyFiveOvers() {
        MatchSetup setup;
        setup.mode = MatchSetup::BatOnly;
        setup.overIndex = kFiveOvers;
        return setup;
    }

    // The match left in the middle and opened again from its slot, the way the resume
    // prompt reopens it (the squads and the manager's indices stay as they are).
    // `afterSave` changes the store or the manager between the save and the reopening.
    void resumeSavedMatch(const std::function<void()>& afterSave = {}) {
        // Both halves of the slot are written while the old controller still holds the match: its
        // own figures first, then the manager's.
        match().SaveIngameMatchPrefs();
        manager().SaveInGameData();
        if (afterSave) afterSave();
        // Set before the level loads, so that the new controller's start-up already finds it and
        // takes up the slot instead of opening a new match.
        manager().IngameFlag = true;
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        manager().LoadLevel("InGame");
        frames(3); // the old scene goes, the new one is built, woken and started
        // From here on match() is another object. A reference to the controller taken before the
        // resume must not be used again.
        ASSERT_NE(controller(), nullptr);
    }

    // A count of 2 would mean that a second ground was built beside the one already in the scene.
    int stadiumCount() { return static_cast<int>(engine_->world.findAllWithTag("Stadium").size()); }
    std::string stadiumName() {
        // With no ground in the scene the name is empty, so a comparison fails with a readable
        // message instead of a null dereference.
        engine::GameObject* stadium = engine_->world.findWithTag("Stadium");
        return stadium ? stadium->name : "";
    }
    engine::SkyKind sky() { return engine_->system<engine::Renderer>()->settings().sky; }
};

// ---- A new match.

TEST_F(MatchOpening, ANewMatchLoadsItsGroundClipsAndFieldAndOpensOnTheFlyOver) {
    // Ground 1 is not the default, so a scene that ignored the choice would show the wrong stadium
    // and sky.
    MatchSetup setup = batAndBall();
    setup.ground = 1;
    loadMatch(setup);
    // No tap is needed for this: the frames at the end of loadMatch are enough to bring the match
    // to the fly-over.
    EXPECT_EQ(ingameState(), S::SHOW_ENTIRE_GROUND_VIEW);
    EXPECT_EQ(prefs().getInt("QisShowGameSaveDataPopup"), 1);
    EXPECT_EQ(prefs().getInt("GroupNormal"), 1);
    EXPECT_TRUE(match().isBattingBowling);
    EXPECT_FALSE(manager().isLoading);

    EXPECT_EQ(stadiumCount(), 1) << "the scene's ground is the match's ground";
    EXPECT_EQ(stadiumName(), "EDGBASTON");
    EXPECT_EQ(sky(), engine::SkyKind::StarryNight);

    // Fatal on purpose, because the loop indexes the list up to 52. The index doubles as the
    // batsman state's value, which lets a failure name the state.
    ASSERT_EQ(match().BatsmanAnimationClips.size(), 53u);
    for (std::size_t i = 0; i < 53; ++i)
        EXPECT_NE(match().BatsmanAnimationClips[i], nullptr)
            << "no clip for " << batsmanStateName(static_cast<BATSMAN_STATES>(i));
    for (engine::GameObject* layout : match().FieldingPositions)
        EXPECT_NE(layout, nullptr);
    EXPECT_FALSE(match().Fielders.empty());
    EXPECT_NE(match().StumpsObject, nullptr);
}

TEST_F(MatchOpening, TheFirstGroundIsShownUnderTheSunnySky) {
    loadMatch();
    EXPECT_EQ(stadiumName(), "BRIT OVAL");
    EXPECT_EQ(sky(), engine::SkyKind::Day);
}

// ---- The toss.

TEST_F(MatchOpening, NextLeadsABatAndBowlMatchToTheTossWhichMovesOnWhenTheCoinIsDown) {
    loadMatch(batAndBall());
    tap(kNext);
    ASSERT_EQ(ingameState(), S::TOSS_SCREEN);
    ASSERT_NE(match().TossUmpireObject, nullptr);
    EXPECT_NE(match().TossPlayerCaptain, nullptr);
    EXPECT_NE(match().TossOpponentCaptain, nullptr);
    EXPECT_LT(engine_->world.findWithTag("Stadium")->transform().position().x, -700.0f)
        << "the ground stays out of the toss camera's view";

    // 180 frames, then 90 more: the coin has to come down between 3.0 and 4.5 seconds after the
    // toss screen opens.
    runSeconds(3.0f);
    EXPECT_EQ(ingameState(), S::TOSS_SCREEN) << "the umpire is still tossing";
    runSeconds(1.5f);
    EXPECT_EQ(ingameState(), S::TOSS_RESULT);
}

TEST_F(MatchOpening, ThePlayerWinsSixTossesInTenAndAComputerThatWinsMostlyBats) {
    loadMatch(batAndBall());
    to(S::TOSS_SCREEN);
    // Seeded after the match has loaded, so that random draws during start-up cannot shift the
    // sequence counted here.
    engine_->random.setSeed(2026);
    int won = 0, lost = 0, computerBats = 0;
    for (int i = 0; i < 2000; ++i) {
        to(S::TOSS_RESULT);
        // A lost toss starts a countdown to the openers. It is dropped after each draw so that
        // 2000 entries leave none behind.
        match().stopControllerTimers();
        if (match().playerWinToss) {
            ++won;
            continue;
        }
        ++lost;
        if (match().opponentSelectToBat) ++computerBats;
        // The computer's choice is the slot's batting side.
        ASSERT_EQ(match().isPlayerBatting, !match().opponentSelectToBat);
        ASSERT_EQ(prefs().getInt("QisPlayerBatting"), match().opponentSelectToBat ? 0 : 1);
    }
    // With 2000 draws at 0.6 the standard deviation of the share is about 0.011, so 0.04 leaves
    // more than three of them on either side.
    EXPECT_NEAR(won / 2000.0, 0.6, 0.04);
    // Divided by the lost tosses, not by 2000, because the computer chooses only when it wins.
    // About 800 draws remain, hence the wider margin.
    EXPECT_NEAR(computerBats / static_cast<double>(lost), 0.6, 0.05);
}

TEST_F(MatchOpening, ALostTossMovesOnToTheOpenersAfterFourSecondsOfGameTime) {
    loadMatch(batAndBall());
    to(S::TOSS_SCREEN);
    engine_->random.setSeed(11);
    for (int i = 0; i < 50 && (i == 0 || match().playerWinToss); ++i)
        to(S::TOSS_RESULT);
    ASSERT_FALSE(match().playerWinToss) << "no lost toss in 50 draws";
    EXPECT_TRUE(match().showPlayerSelectScreenAtStart);
    EXPECT_TRUE(manager().selectBatsman);

    runSeconds(3.8f);
    EXPECT_EQ(ingameState(), S::TOSS_RESULT);
    EXPECT_TRUE(drewText("YOU LOST THE TOSS"));
    runSeconds(0.4f);
    EXPECT_EQ(ingameState(), S::START_BATSMAN_SELECT_SCREEN);
}

TEST_F(MatchOpening, AWonTossLetsThePlayerChooseToBowl) {
    loadMatch(batAndBall());
    to(S::TOSS_SCREEN);
    engine_->random.setSeed(11);
    for (int i = 0; i < 50 && (i == 0 || !match().playerWinToss); ++i) {
        match().stopControllerTimers();
        to(S::TOSS_RESULT);
    }
    ASSERT_TRUE(match().playerWinToss) << "no won toss in 50 draws";
    frames(2);
    EXPECT_TRUE(drewText("YOU WON THE TOSS"));

    tap(kTossBall);
    EXPECT_EQ(match().TossCount, 1);
    runSeconds(5.0f);
    EXPECT_EQ(ingameState(), S::TOSS_RESULT) << "a won toss waits for the player";
    tap(kNext);
    EXPECT_FALSE(match().isBat);
    EXPECT_FALSE(match().isPlayerBatting);
    EXPECT_EQ(prefs().getInt("QisPlayerBatting"), 0);
    EXPECT_EQ(ingameState(), S::START_BATSMAN_SELECT_SCREEN);
}

// ---- The target of a one-innings match.

// A five-over match of one innings, bat only or ball only, at the chosen difficulty.
struct OneInningsCase {
    const char* name;
    int mode;
    const char* task; // the target screen's verb
    int runsShown;    // of the target: all of it with the bat, a run less with the ball
};

class OneInningsTarget : public MatchOpening, public ::testing::WithParamInterface<OneInningsCase> {
  protected:
    MatchSetup fiveOvers(int difficulty) {
        MatchSetup setup;
        setup.mode = GetParam().mode;
        setup.overIndex = kFiveOvers;
        setup.difficulty = difficulty;
        return setup;
    }
};

TEST_P(OneInningsTarget, TheTargetScreenSaysWhatThePlayerMustDoThenTheOpenersCome) {
    const OneInningsCase& c = GetParam();
    constexpr int kHard = 2;
    loadMatch(fiveOvers(kHard));
    tap(kNext);
    ASSERT_EQ(ingameState(), S::TARGET_SCREEN);
    // The hard range over 5 overs: 12.0 to 19.0 an over.
    EXPECT_GE(match().TargetRuns, 60);
    EXPECT_LE(match().TargetRuns, 95);
    EXPECT_EQ(prefs().getInt("DifficultyIndex"), kHard) << "the chosen difficulty holds";
    frames(1);
    EXPECT_TRUE(drewText(c.task));
    EXPECT_TRUE(drewText("in"));
    EXPECT_TRUE(
        drewText(std::to_string(match().TargetRuns + c.runsShown) + " RUNS          30 BALLS"));
    EXPECT_FALSE(drewText(c.mode == MatchSetup::BatOnly ? "DEFEND" : "SCORE"));
    tap(kNext);
    EXPECT_EQ(ingameState(), S::START_BATSMAN_SELECT_SCREEN);
}

// The difficulty chosen at set-up picks the run rate whatever the career level, and the
// level computed on the way is stored for the main menu: a target over 5 overs spans the
// difficulty's whole band, its top end included.
TEST_P(OneInningsTarget, TheTargetFollowsTheChosenDifficulty) {
    struct Band {
        int difficulty, lowest, highest;
    };
    const Band bands[] = {
        {0, 37, 47}, // 7.4 - 9.5 an over
        {1, 44, 55}, // 8.8 - 11.0
        {2, 60, 95}, // 12.0 - 19.0
    };
    loadMatch(fiveOvers(0));
    engine_->random.setSeed(5);
    for (const Band& b : bands) {
        SCOPED_TRACE("difficulty " + std::to_string(b.difficulty));
        prefs().setInt("DifficultyIndex", b.difficulty); // as the set-up screen stores it
        prefs().setInt("Total_Level", 1);
        manager().Total_Runs = 2600; // a career well past the first level
        int low = 1000, high = 0;
        for (int i = 0; i < 400; ++i) {
            const int target = match().drawTarget();
            low = std::min(low, target);
            high = std::max(high, target);
        }
        EXPECT_EQ(prefs().getInt("DifficultyIndex"), b.difficulty);
        EXPECT_GT(manager().Total_level, 1);
        EXPECT_EQ(prefs().getInt("Total_Level"), manager().Total_level);
        EXPECT_GE(low, b.lowest);
        EXPECT_LE(high, b.highest);
        EXPECT_LE(low, b.lowest + 1);
        EXPECT_GE(high, b.highest - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MatchOpening, OneInningsTarget,
    ::testing::Values(OneInningsCase{"BatOnly", MatchSetup::BatOnly, "SCORE", 0},
                      OneInningsCase{"BallOnly", MatchSetup::BallOnly, "DEFEND", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Saving the slot.

TEST_F(MatchOpening, SaveDataWritesTheSlotAndEveryPlayerAsTwentySixValues) {
    GameManager& m = manager();
    // The prefix leads the slot's keys: "T" here, where the quick matches of the other tests use
    // "Q". Initial_coin and Bat1 carry none and are shared by all slots.
    m.DataPrefix = "T";
    m.isPlayingTournament = true;
    // The two ground indices differ so that the saved value tells which was used: in a tournament
    // it is TourGroundIndex, 2, and not GroundIndex, 0.
    m.TourGroundIndex = 2;
    m.GroundIndex = 0;
    m.BatsManIndex = 3;
    m.RunnerIndex = 5;
    m.BowlerIndex = 9;
    m.OverChange = true;
    m.Total_Coins = 1234;
    m.Bat1 = "true";
    // The team index is taken from this preference, not from the manager, and copied to the key
    // ending in SET.
    prefs().setInt("TplayerTeamIndex", 6);

    Player_Details striker;
    striker.batsManType = BATSMAN_TYPE::LH_BATSMAN;
    striker.PlayerId = 4;
    striker.BatsmanRuns = 34;
    striker.Fours = 3;
    striker.Sixes = 1;
    striker.BallsPlayed = 21;
    striker.isOut = true;
    striker.Name = "R SHARMA (C)";
    striker.outStatus = "Caught out";
    striker.BatsmanTypeLabel = "LH";
    striker.BowlerBowlingType = BOWLER_TYPE::SPIN_BOWLER;
    striker.BowlerBowlingTypeLabel = "Spin";
    striker.Wickets = 2;
    striker.BowlerRuns = 17;
    striker.goodBallsThrown = 4;
    striker.Bowler_average = 1.5f;
    striker.OverCount = 2.0f;
    // Only the id and the name are filled in, so the saved text shows what the untouched fields
    // turn into.
    Player_Details keeper;
    keeper.PlayerId = 7;
    keeper.Name = "K DAS";
    m.PlayerTeam = {striker};
    m.OpponentTeam = {keeper};
    m.SaveData();

    // The key ends in the PlayerId, 4, not in the position in the team, which is 0. Flags are
    // written as True or False, and 2.0 as plain 2.
    EXPECT_EQ(prefs().getString("Tplayer4"), "LH_BATSMAN-4-34-0-0-3-1-21-True-True-R SHARMA (C)-"
                                             "Caught out-LH--True-SPIN_BOWLER-Spin-2-0-0-17-4-0-"
                                             "1.5-2-True");
    // Empty texts keep their place between the dashes: the three after the name give four dashes
    // in a row, and the count stays at 26.
    EXPECT_EQ(prefs().getString("Topponent7"), "RH_BATSMAN-7-0-0-0-0-0-0-False-True-K DAS---"
                                               "-True-NONE--0-0-0-0-0-0-0-0-True");
    EXPECT_EQ(prefs().getInt("TplayerTeamIndexSET"), 6);
    EXPECT_EQ(prefs().getInt("TGroundIndexSET"), 2) << "the tournament round's ground";
    EXPECT_EQ(prefs().getInt("TBatsmanIndexSET"), 3);
    EXPECT_EQ(prefs().getInt("TRunnerIndexSET"), 5);
    EXPECT_EQ(prefs().getInt("TBowlerIndexSET"), 9);
    EXPECT_EQ(prefs().getInt("TOverChange"), 1);
    EXPECT_EQ(prefs().getInt("Initial_coin"), 1234);
    EXPECT_EQ(prefs().getString("Bat1"), "true");
    EXPECT_FALSE(prefs().hasKey("Qplayer4")) << "only the current slot is written";
}

TEST_F(MatchOpening, SaveInGameDataKeepsTheStoredCareerRuns) {
    GameManager& m = manager();
    prefs().setInt("Total_Runs", 321);
    // The manager's 5 must lose to the stored 321, which is also copied back into the manager.
    // Total_PowerUp goes the other way, from the manager to the store.
    m.Total_Runs = 5;
    m.Total_PowerUp = 3;
    m.SaveInGameData();
    EXPECT_EQ(m.Total_Runs, 321);
    EXPECT_EQ(prefs().getInt("Total_Runs"), 321);
    EXPECT_EQ(prefs().getInt("Total_PowerUp"), 3);
}

// ---- Resuming.

TEST_F(MatchOpening, ASavedMatchResumesWithItsScoreOverPlayersAndGround) {
    MatchSetup setup = batAndBall();
    setup.playerTeam = 3;
    setup.opponentTeam = 5;
    setup.overIndex = kFiveOvers;
    loadMatch(setup);
    InGamecontroller& c = match();
    // The toss is skipped, so the batting side is set by hand in both places where a toss result
    // puts it.
    prefs().setInt("QisPlayerBatting", 1);
    c.isPlayerBatting = true;
    c.inningChange = true;
    c.TargetRuns = 120;
    c.CurrentMatchRuns = 57;
    c.WicketCount = 3;
    c.NoOfOversDone = 2;
    // The figures belong together: two good balls, a wide and a no-ball make 4 thrown, 2 good and
    // 2 extras.
    c.BallsTypeList = {BALL_TYPE::GOOD_BALL, BALL_TYPE::WIDE_BALL, BALL_TYPE::GOOD_BALL,
                       BALL_TYPE::NO_BALL};
    c.goodBallCnt = 2;
    c.OverExtras = 2;
    c.NoOfBallsThrown = 4;
    c.TotalGameExtras = 5;
    // Two overs and two good balls are 14 balls, so 57 runs give about 24.4 an over.
    c.RunRate = 57.0f / 14.0f * 6.0f;
    GameManager& m = manager();
    m.BatsManIndex = 4;
    m.RunnerIndex = 2;
    m.BowlerIndex = 7;
    m.GroundIndex = 2;
    // With no finished over and a striker who is not out, no selection is pending and the resume
    // may go straight to the pitch.
    m.OverChange = false;

    resumeSavedMatch([&] {
        m.playerTeamIndex = 0; // the resume takes the saved teams
        m.opponentTeamIndex = 1;
    });
    // A new name for the new controller; c belonged to the scene that has gone.
    InGamecontroller& r = match();
    EXPECT_EQ(ingameState(), S::SHOW_PITCH) << "the over goes on from the pitch view";
    EXPECT_TRUE(r.isBattingBowling);
    EXPECT_TRUE(r.isPlayerBatting);
    EXPECT_TRUE(r.inningChange);
    EXPECT_EQ(r.TotalOversToPlay, 5);
    EXPECT_EQ(r.TargetRuns, 120);
    EXPECT_EQ(r.CurrentMatchRuns, 57);
    EXPECT_EQ(r.WicketCount, 3);
    EXPECT_EQ(r.NoOfOversDone, 2);
    EXPECT_EQ(r.goodBallCnt, 2);
    EXPECT_EQ(r.OverExtras, 2);
    EXPECT_EQ(r.NoOfBallsThrown, 4);
    EXPECT_EQ(r.TotalGameExtras, 5);
    EXPECT_FLOAT_EQ(r.RunRate, 57.0f / 14.0f * 6.0f);
    EXPECT_EQ(r.BallsTypeList, (std::vector<BALL_TYPE>{BALL_TYPE::GOOD_BALL, BALL_TYPE::WIDE_BALL,
                                                       BALL_TYPE::GOOD_BALL, BALL_TYPE::NO_BALL}));
    EXPECT_EQ(m.BatsManIndex, 4);
    EXPECT_EQ(m.RunnerIndex, 2);
    EXPECT_EQ(m.BowlerIndex, 7);
    EXPECT_EQ(m.playerTeamIndex, 3);
    EXPECT_EQ(m.opponentTeamIndex, 5);
    EXPECT_EQ(m.CurrentMatchRuns, 57);
    EXPECT_EQ(stadiumCount(), 1);
    EXPECT_EQ(stadiumName(), "SWALEC") << "the saved ground, not the last one chosen";
    EXPECT_EQ(sky(), engine::SkyKind::StarryNight);
}

// A damaged slot: every figure is read back inside what a match can hold, so overs x 6 and
// the chase sums cannot overflow and a huge ball list does not stall the resume.
TEST_F(MatchOpening, ADamagedSavedMatchIsReadBackInsideWhatAMatchCanHold) {
    loadMatch(batOnlyFiveOvers());
    match().SaveIngameMatchPrefs();
    manager().SaveInGameData();
    engine_->world.loadScene("MainMenu"); // the match saves its slot as it goes
    frames(2);
    ASSERT_EQ(controller(), nullptr);
    {
        engine::Prefs& p = prefs();
        p.setInt("QTotalOversToPlaySET", INT_MAX);
        p.setInt("QTotalOversToPlay", INT_MAX);
        p.setInt("QNoOfOversDoneSET", INT_MIN);
        p.setInt("QWicketCountSET", 99);
        p.setInt("QgoodBallCnt", -7);
        p.setInt("QCurrentMatchRunsSET", INT_MAX);
        p.setInt("QTargetRunsSET", INT_MAX);
        p.setInt("QrunsRequireToWin", INT_MIN);
        p.setInt("QballsRemaining", INT_MAX);
        p.setInt("QTotalWicketCountSET", -3);
        p.setInt("QBallsTypeList.Count", 10000000);
    }
    manager().IngameFlag = true;
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    manager().LoadLevel("InGame");
    const auto start = std::chrono::steady_clock::now();
    frames(10); // the HUD works out the balls left on every pass
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    const InGamecontroller& r = match();
    EXPECT_EQ(r.TotalOversToPlay, 3000);
    EXPECT_GE(r.NoOfOversDone, 0);
    EXPECT_LE(r.NoOfOversDone, 1) << "the restored list holds at most one over's good balls";
    EXPECT_EQ(r.WicketCount, 10);
    EXPECT_GE(r.goodBallCnt, 0);
    EXPECT_LE(r.goodBallCnt, 5);
    EXPECT_GE(r.TotalWicketCount, 0);
    EXPECT_LE(r.CurrentMatchRuns, 1000000);
    EXPECT_LE(r.TargetRuns, 1000000);
    EXPECT_GE(r.ballsRemaining, 0);
    EXPECT_LE(r.BallsTypeList.size(), 1000u);
}

// Where a resumed match lands: a striker out when it was left (on either side) waits for
// the next batsman, a finished over for the next bowler, anything else bowls on.
TEST_F(MatchOpening, AResumeOffersTheSelectionTheSavedMatchWasWaitingFor) {
    struct Case {
        const char* what;
        bool playerBats, strikerOut, overChange;
        GAME_STATE screen;
        S state;
    };
    const std::vector<Case> cases = {
        {"the player's striker out", true, true, false, GAME_STATE::BATSMAN_SELECT_SCREEN,
         S::BATSMAN_SELECT_SCREEN},
        {"the computer's striker out", false, true, false, GAME_STATE::BATSMAN_SELECT_SCREEN,
         S::BATSMAN_SELECT_SCREEN},
        {"an over just finished", true, false, true, GAME_STATE::BOWLER_SELECT_SCREEN,
         S::BOWLER_SELECT_SCREEN},
        {"the middle of an over", true, false, false, GAME_STATE::INGAME, S::SHOW_PITCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets an engine and a data folder of its own, so nothing saved by the case
        // before can decide where this one lands. The first pass also discards the engine the
        // framework had set up.
        TearDown();
        SetUp();
        MatchSetup setup = batAndBall();
        setup.overIndex = kFiveOvers;
        loadMatch(setup);
        prefs().setInt("QisPlayerBatting", c.playerBats ? 1 : 0);
        match().isPlayerBatting = c.playerBats;
        match().WicketCount = 2;
        match().NoOfOversDone = 1;
        GameManager& m = manager();
        // Index 2 names the striker, and the out flag set below goes to entry 2 of whichever team
        // is batting.
        m.BatsManIndex = 2;
        m.RunnerIndex = 3;
        m.OverChange = c.overChange;
        (c.playerBats ? m.PlayerTeam : m.OpponentTeam)[2].isOut = c.strikerOut;
        resumeSavedMatch();
        // Two states must agree: the game's, which selects the screen, and the match's own.
        EXPECT_EQ(GameStates::currentState, c.screen);
        EXPECT_EQ(ingameState(), c.state);
    }
}

// A resumed one-innings match whose target was lost gets a new one and keeps it; the first
// innings of a bat-and-bowl match has no target to lose.
TEST_F(MatchOpening, AResumedChaseWithNoSavedTargetDrawsANewOne) {
    loadMatch(batOnlyFiveOvers());
    // Zero stands for a lost target; the save then writes it to the slot.
    match().TargetRuns = 0;
    resumeSavedMatch();
    EXPECT_GE(match().TargetRuns, 37);
    EXPECT_LE(match().TargetRuns, 47);
    // The new target is in both keys, so another resume finds it and does not draw again.
    EXPECT_EQ(prefs().getInt("QTargetRuns"), match().TargetRuns);
    EXPECT_EQ(prefs().getInt("QTargetRunsSET"), match().TargetRuns);

    TearDown();
    SetUp();
    loadMatch(batAndBall());
    match().TargetRuns = 0;
    // Only the first innings may go without a target, so the flag is set explicitly before the
    // save.
    match().inningChange = false;
    resumeSavedMatch();
    EXPECT_EQ(match().TargetRuns, 0);
}

TEST_F(MatchOpening, ASlotWithIndicesOutsideTheirListsResumesOnTheNearestValidOnes) {
    loadMatch(batOnlyFiveOvers());
    // Leaving the scene saves the slot again, from the manager and the set-up's keys.
    resumeSavedMatch([this] {
        GameManager& m = manager();
        m.GroundIndex = 9;
        m.BatsManIndex = -3;
        m.BowlerIndex = 99;
        prefs().setInt("QplayerTeamIndex", 42);
        prefs().setInt("QopponentTeamIndex", -1);
    });
    EXPECT_EQ(stadiumName(), "SWALEC") << "ground 9 read as the last one, not the one chosen";
    EXPECT_EQ(prefs().getInt("QGroundIndexSET"), 2) << "the pitch view saves the slot repaired";
    EXPECT_EQ(manager().GroundIndex, 2);
    EXPECT_EQ(manager().playerTeamIndex, 7);
    EXPECT_EQ(manager().opponentTeamIndex, 0);
    EXPECT_EQ(manager().BatsManIndex, 0);
    EXPECT_EQ(manager().BowlerIndex, 10);
    EXPECT_EQ(ingameState(), S::SHOW_PITCH);
}

// ---- Hit and score's reward.

// Runs times the best bat's multiplier; a new best adds its margin over the old best,
// except on the very first attempt, and becomes the best to beat.
TEST_F(MatchOpening, AnAttemptEarnsItsRunsTimesTheBatAndANewBestItsMargin) {
    // firstTimeFlag is 0 until a best has been set. coins is what the attempt adds, not the total.
    struct Case {
        const char* what;
        int runs, balls, oldBest, firstTimeFlag;
        const char *bat1, *bat2;
        int coins, best;
        bool newBest;
    };
    // The multiplier is 2 with Bat0 alone, 4 with Bat1 and 8 with Bat2. For 50 runs over a best of
    // 30 with Bat1: 50 x 4 = 200, plus a margin of 20, gives 220. With flag 0 the margin is left
    // out: 50 x 2 = 100.
    const std::vector<Case> cases = {
        {"below the best", 20, 15, 30, 1, "false", "false", 40, 30, false},
        {"a new best", 50, 30, 30, 1, "true", "false", 50 * 4 + 20, 50, true},
        {"the first best ever", 50, 30, 30, 0, "false", "false", 100, 50, true},
        {"the best bat", 10, 6, 0, 1, "true", "true", 10 * 8 + 10, 10, true},
    };
    loadMatch();
    GameManager& m = manager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.Bat0 = "true";
        m.Bat1 = c.bat1;
        m.Bat2 = c.bat2;
        m.Total_Coins = 1000;
        // All cases share one match, so every input, this flag included, is put back before each
        // attempt is scored.
        prefs().setInt("FirstTimeHITMode", c.firstTimeFlag);
        match().CurrentMatchRuns = c.runs;
        match().no_FunBallsPlayed = c.balls;
        match().no_oldMatchRuns = c.oldBest;
        match().no_oldFunBallPlayed = 99;
        // Cleared first, so that a true value afterwards can only come from this attempt.
        match().facebookpostflag = false;
        to(S::RESET_FUN_MODE);
        EXPECT_EQ(m.Total_Coins, 1000 + c.coins);
        EXPECT_EQ(prefs().getInt("Initial_coin"), m.Total_Coins);
        EXPECT_EQ(match().no_oldMatchRuns, c.best);
        EXPECT_EQ(match().facebookpostflag, c.newBest);
        // The first best turns the flag to 1, and from then on a new best earns its margin. An
        // attempt below the best leaves it as it was.
        EXPECT_EQ(prefs().getInt("FirstTimeHITMode"), c.newBest ? 1 : c.firstTimeFlag);
        if (c.newBest) {
            EXPECT_EQ(prefs().getInt("no_oldMatchRunsSET"), c.runs);
            EXPECT_EQ(prefs().getInt("no_oldFunBallPlayedSET"), c.balls);
        }
        EXPECT_FALSE(match().isDisplayHud);
    }
}

// "Try Again ?" keeps the best and starts a fresh attempt; leaving ends the mode. Either
// way the attempt's runs go into the career total.
TEST_F(MatchOpening, TheResultOfAnAttemptOffersAnotherOrTheWayOut) {
    constexpr glm::vec2 kYesAgain{367, 439};
    constexpr glm::vec2 kNoLeave{610, 439};
    loadMatch();
    GameManager& m = manager();
    m.isFunMode = true;
    m.Total_Runs = 100;
    prefs().setInt("no_oldMatchRunsSET", 30); // the best so far, as it was stored
    match().CurrentMatchRuns = 12;
    match().no_oldMatchRuns = 30;
    to(S::RESET_FUN_MODE);
    frames(1);
    EXPECT_EQ(engine_->time.timeScale, 0.0f) << "the result freezes the match";
    EXPECT_TRUE(drewText("Try Again ?"));
    EXPECT_TRUE(drewText(" 12 RUNS IN 0 BALL "));

    // The new attempt starts from 0 runs with time running again, and the 12 just scored take the
    // career total from 100 to 112.
    tap(kYesAgain);
    EXPECT_EQ(ingameState(), S::SHOW_PITCH);
    EXPECT_EQ(engine_->time.timeScale, 1.0f);
    EXPECT_EQ(match().CurrentMatchRuns, 0);
    EXPECT_EQ(match().no_oldMatchRuns, 30);
    EXPECT_EQ(m.Total_Runs, 112);
    EXPECT_EQ(prefs().getInt("Total_Runs"), 112);

    match().CurrentMatchRuns = 5;
    to(S::RESET_FUN_MODE);
    // Half a second between the two taps, so that they count as separate ones.
    frames(30); // not a double tap
    tap(kNoLeave);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(ingameState(), S::MATCH_END);
    EXPECT_FALSE(m.isFunMode);
    // 112 + 5: only the second attempt's runs are added, so the first one's are not counted twice.
    EXPECT_EQ(m.Total_Runs, 117);
}

// An attempt saved after its batsman was out is scored on the way back in, from its saved
// runs.
TEST_F(MatchOpening, AResumedAttemptThatHadEndedIsScoredFromItsSavedRuns) {
    loadMatch();
    GameManager& m = manager();
    m.isFunMode = true;
    // Marks the entry below as a resume, so that it reads the saved attempt instead of starting a
    // fresh one.
    m.IngameFlag = true;
    m.Total_Coins = 0;
    m.Bat0 = "true";
    m.Bat1 = m.Bat2 = "false";
    prefs().setInt("FirstTimeHITMode", 1);
    prefs().setInt("FunModeCurrentMatchRunsSET", 25);
    prefs().setInt("no_FunBallsPlayedSET", 14);
    prefs().setInt("no_oldMatchRunsSET", 40);
    // This flag sends the resumed attempt on to its result within the same call; no frame runs
    // before the checks.
    prefs().setInt("QisBatsManOutSET", 1);
    to(S::SET_FUN_MODE);
    EXPECT_EQ(ingameState(), S::RESET_FUN_MODE);
    EXPECT_EQ(match().CurrentMatchRuns, 25);
    EXPECT_EQ(match().no_FunBallsPlayed, 14);
    // 25 runs x 2 for Bat0. The saved best of 40 is not beaten, so no margin is added.
    EXPECT_EQ(m.Total_Coins, 50);
}
} // namespace
