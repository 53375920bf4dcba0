// A match left in the middle of an over and the game gone without a goodbye (the store
// copied as the disk held it after the last settled delivery): the next start offers it
// back with its mode and score, YES resumes it as it was, NO gives it up. Each save slot.
#include "tests/match/match_fixture.h"

#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

static void PrintTo(INGAME_STATES state, std::ostream* os) {
    *os << ingameStateName(state);
}
static void PrintTo(GAME_STATE state, std::ostream* os) {
    *os << gameStateName(state);
}

namespace {

using namespace match_test;
using S = INGAME_STATES;

class MatchResume : public MatchFixture {
  protected:
    // The process goes as a kill takes it: what the disk holds now is all the next
    // start sees (the engine's own goodbye writes to the folder left behind).
    void killAndRestart() {
        ASSERT_TRUE(prefs().flush());
        const fs::path after = root_ / ("after_kill_" + std::to_string(restarts_++));
        fs::create_directories(after);
        // The store keeps its latest saves in a write-ahead log beside it.
        if (data_.empty()) data_ = root_ / "data";
        for (const char* file : {"settings.db", "settings.db-wal"})
            if (fs::exists(data_ / file)) fs::copy_file(data_ / file, after / file);
        stopEngine();
        data_ = after;
        startEngine(BOUNDARY_TEST_ASSETS, data_);
        frames(2);
    }

    void loadTournamentMatch() {
        tap(shell_test::kMenuTournament);
        ASSERT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM_TOUR);
        tap(kSetupNext); // the first team
        ASSERT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE);
        tap(kSetupNext);
        ASSERT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
        tap(kSetupNext);
        ASSERT_TRUE(runUntil([] { return InGamecontroller::SharedInstance() != nullptr; }, 10));
        frames(2);
    }

    void loadHitAndScore() {
        GameManager& m = manager();
        m.DataPrefix = "H";
        m.isFunMode = true;
        m.isPlayingTournament = false;
        // What a set-up screen hands over (none leads to hit and score yet).
        prefs().setInt("HplayerTeamIndex", m.playerTeamIndex);
        prefs().setInt("HopponentTeamIndex", m.opponentTeamIndex);
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        m.LoadLevel("FunGame");
        ASSERT_TRUE(runUntil([] { return InGamecontroller::SharedInstance() != nullptr; }, 10));
        frames(2);
    }

    // The fourth ball of the third over: 57 for 3 with a wide in it, the fifth batsman
    // on 31 facing, the seventh man bowling his third over.
    void playToMidOver() {
        InGamecontroller& c = match();
        GameManager& m = manager();
        c.isPlayerBatting = true;
        c.CurrentMatchRuns = 57;
        if (!c.isBattingBowling) c.TargetRuns = 120;
        c.WicketCount = 3;
        c.NoOfOversDone = 2;
        c.BallsTypeList = {BALL_TYPE::GOOD_BALL, BALL_TYPE::WIDE_BALL, BALL_TYPE::GOOD_BALL,
                           BALL_TYPE::GOOD_BALL};
        c.goodBallCnt = 3;
        c.no_FunBallsPlayed = 17;
        m.BatsManIndex = 4;
        m.RunnerIndex = 5;
        m.BowlerIndex = 6;
        for (int i = 0; i < 3; ++i) {
            m.PlayerTeam[static_cast<std::size_t>(i)].isOut = true;
            m.PlayerTeam[static_cast<std::size_t>(i)].outStatus = "Bowled out";
        }
        m.PlayerTeam[4].BatsmanRuns = 31;
        m.PlayerTeam[4].Fours = 3;
        m.PlayerTeam[4].BallsPlayed = 22;
        m.OpponentTeam[6].Wickets = 2;
        m.OpponentTeam[6].BowlerRuns = 19;
        m.OpponentTeam[6].goodBallsThrown = 3;
        m.OpponentTeam[6].OverCount = 2.0f;
        c.deliveryCheckpoint();
    }

    int restarts_ = 0;
    fs::path data_; // the running game's folder, when not the first one
};

TEST_F(MatchResume, AMidOverMatchOfEachSlotComesBackAsItWasLeft) {
    struct Case {
        const char* slot;
        const char* question;
        const char* score;
    };
    const Case cases[] = {
        {"Q", "Do You Want to Continue with\nprevious QUICK MATCH played?", "57/3 IN 2.3 OVERS"},
        {"T", "Do You Want to Continue with\nprevious TOURNAMENT played?", "57/3 IN 2.3 OVERS"},
        {"H", "Do You Want to Continue with\nprevious HIT AND SCORE played?",
         "57 RUNS IN 17 BALLS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const std::string slot = c.slot;
        if (slot == "T")
            loadTournamentMatch();
        else if (slot == "H")
            loadHitAndScore();
        else
            loadMatch();
        ASSERT_NE(controller(), nullptr);
        const int player = manager().playerTeamIndex;
        const int opponent = manager().opponentTeamIndex;
        playToMidOver();
        killAndRestart();

        ASSERT_EQ(GameStates::currentState, GAME_STATE::GAMEDATASAVE_POPUP);
        EXPECT_EQ(manager().DataPrefix, c.slot);
        EXPECT_EQ(manager().popupShown, POPUP::GAMEDATASAVE_POPUP);
        EXPECT_TRUE(drewText(c.question));
        EXPECT_TRUE(drewText(c.score));
        EXPECT_TRUE(drew(IMAGE_TYPE::TOV_TEX_SETTINGS_BG));

        tap(shell_test::kYes);
        ASSERT_TRUE(runUntil([] { return InGamecontroller::SharedInstance() != nullptr; }, 10));
        frames(3);
        const InGamecontroller& r = match();
        const GameManager& m = manager();
        EXPECT_EQ(r.CurrentMatchRuns, 57);
        EXPECT_EQ(m.playerTeamIndex, player);
        EXPECT_EQ(m.opponentTeamIndex, opponent);
        EXPECT_EQ(m.PlayerTeam[4].BatsmanRuns, 31);
        EXPECT_EQ(m.PlayerTeam[4].Fours, 3);
        EXPECT_EQ(m.PlayerTeam[4].BallsPlayed, 22);
        EXPECT_TRUE(m.PlayerTeam[0].isOut);
        EXPECT_EQ(m.PlayerTeam[2].outStatus, "Bowled out");
        EXPECT_FALSE(m.PlayerTeam[4].isOut);
        if (slot == "H") {
            EXPECT_TRUE(m.isFunMode);
            EXPECT_EQ(r.no_FunBallsPlayed, 17);
            EXPECT_EQ(engine_->world.sceneName(), "FunGame");
        } else {
            EXPECT_EQ(m.isPlayingTournament, slot == "T");
            EXPECT_EQ(m.BatsManIndex, 4); // hit and score always opens with the first two
            EXPECT_EQ(m.RunnerIndex, 5);
            EXPECT_EQ(r.WicketCount, 3);
            EXPECT_EQ(r.NoOfOversDone, 2);
            EXPECT_EQ(r.goodBallCnt, 3);
            EXPECT_EQ(r.BallsTypeList.size(), 4u);
            EXPECT_EQ(m.BowlerIndex, 6);
            EXPECT_EQ(m.OpponentTeam[6].Wickets, 2);
            EXPECT_EQ(m.OpponentTeam[6].BowlerRuns, 19);
            EXPECT_EQ(m.OpponentTeam[6].goodBallsThrown, 3);
            EXPECT_EQ(m.OpponentTeam[6].OverCount, 2.0f);
            EXPECT_EQ(r.currentState, S::SHOW_PITCH) << "the next delivery's pitch view";
        }
        // The next case starts from the main menu with nothing else saved.
        manager().GoTOMainMenu();
        frames(3);
        manager().ResetMatchData();
        manager().isFunMode = false;
    }
}

TEST_F(MatchResume, AMatchSetUpAfterAResumedOneIsANewMatch) {
    loadMatch();
    playToMidOver();
    killAndRestart();
    tap(shell_test::kYes);
    ASSERT_TRUE(runUntil([] { return InGamecontroller::SharedInstance() != nullptr; }, 10));
    manager().GoTOMainMenu();
    frames(3);
    ASSERT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    loadMatch();
    EXPECT_EQ(ingameState(), S::SHOW_ENTIRE_GROUND_VIEW);
    EXPECT_EQ(match().CurrentMatchRuns, 0);
}

// Between the run-up and the settling of a delivery nothing reaches the disk: a game killed
// then comes back at the delivery before, never at half of this one.
TEST_F(MatchResume, ADeliveryUnderWayIsNotSavedUntilItIsSettled) {
    loadMatch();
    InGamecontroller& c = match();
    c.CurrentMatchRuns = 10;
    c.deliveryCheckpoint();
    frames(2);
    c.deliveryUnderWay = true; // the run-up has started
    c.CurrentMatchRuns = 14;   // a boundary, saved as it is signalled
    c.SaveIngameMatchPrefs();
    frames(5);
    {
        const engine::Prefs disk = engine::Prefs::open(root_ / "data");
        EXPECT_EQ(disk.getInt("QCurrentMatchRunsSET"), 10);
    }
    c.CurrentMatchRuns = 15; // and a run off the last ball of it
    c.deliveryCheckpoint();
    frames(1);
    const engine::Prefs disk = engine::Prefs::open(root_ / "data");
    EXPECT_EQ(disk.getInt("QCurrentMatchRunsSET"), 15);
    EXPECT_EQ(disk.getString("Qplayer0").empty(), false) << "the players go with the score";
}

// Left through the main-menu question with a boundary of the delivery under way already
// counted: the slot keeps the match as the delivery found it, which a resume bowls again.
TEST_F(MatchResume, AMatchLeftWithADeliveryUnderWayIsKeptAtItsLastSettledDelivery) {
    loadMatch();
    playToMidOver();
    InGamecontroller& c = match();
    c.deliveryUnderWay = true;
    c.CurrentMatchRuns = 61;
    manager().PlayerTeam[4].BatsmanRuns = 35;
    c.SaveIngameMatchPrefs(); // as the boundary's signal saves
    manager().GoTOMainMenu();
    frames(3);
    EXPECT_EQ(prefs().getInt("QCurrentMatchRunsSET"), 57);
    killAndRestart();
    ASSERT_EQ(GameStates::currentState, GAME_STATE::GAMEDATASAVE_POPUP);
    EXPECT_TRUE(drewText("57/3 IN 2.3 OVERS"));
    tap(shell_test::kYes);
    ASSERT_TRUE(runUntil([] { return InGamecontroller::SharedInstance() != nullptr; }, 10));
    frames(3);
    EXPECT_EQ(match().CurrentMatchRuns, 57);
    EXPECT_EQ(match().goodBallCnt, 3);
    EXPECT_EQ(manager().PlayerTeam[4].BatsmanRuns, 31);
}

TEST_F(MatchResume, NoGivesTheMatchUpAndItsBattingRunsStillCount) {
    loadMatch(); // bat only: the player's runs are his
    const int careerRuns = prefs().getInt("Total_Runs");
    playToMidOver();
    killAndRestart();
    ASSERT_EQ(GameStates::currentState, GAME_STATE::GAMEDATASAVE_POPUP);
    tap(shell_test::kNo);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_FALSE(manager().IngameFlag) << "the next match starts afresh";
    EXPECT_EQ(prefs().getInt("Total_Runs"), careerRuns + 57);
    for (const char* key : {"QisShowGameSaveDataPopup", "QFistSaveData", "QCurrentMatchRunsSET",
                            "QTotalOversToPlaySET", "QBallsTypeList.Count"})
        EXPECT_EQ(prefs().getInt(key), 0) << key;
    EXPECT_FALSE(prefs().hasKey("QBallsTypeList.ToString()0"));

    killAndRestart();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU) << "nothing is offered twice";
}

// A decided match is not offered; neither is a slot whose match never reached its first
// pitch view. A match left and the next one started in the same slot offer only the new one.
TEST_F(MatchResume, OnlyAnUndecidedMatchIsOfferedAndANewOneReplacesTheOld) {
    loadMatch();
    playToMidOver();
    match().CheckGameDecision(); // the result, before the result screen's next
    killAndRestart();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);

    loadMatch(); // the same slot again: its fly-over, not yet a pitch view
    killAndRestart();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
}

// The result holds from the moment the match is decided: a game killed on the result
// screen, before its next, comes back with the match's runs and coins counted once and a
// tournament one match further on, its standings next.
TEST_F(MatchResume, AResultIsKeptWhenTheGameIsKilledOnTheResultScreen) {
    // The chase reached, with 12 an over at difficulty 0: 125 coins.
    const auto winTheChase = [this](int runs) {
        InGamecontroller& c = match();
        prefs().setInt("DifficultyIndex", 0);
        c.inningChange = true;
        c.isPlayerBatting = true;
        c.TargetRuns = runs;
        c.CurrentMatchRuns = runs;
        c.NoOfOversDone = 2;
        c.RunRate = 12.0f;
        c.CheckGameStatus();
        frames(2);
        ASSERT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
    };

    loadMatch(); // bat only
    int coins = prefs().getInt("TotalCoinsEarned");
    int careerRuns = prefs().getInt("Total_Runs");
    ASSERT_NO_FATAL_FAILURE(winTheChase(44));
    killAndRestart();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU) << "a decided match is not offered";
    EXPECT_EQ(prefs().getInt("Total_Runs"), careerRuns + 44);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), coins + 125);
    EXPECT_EQ(prefs().getInt("QCoinsAdded"), 1);

    ASSERT_NO_FATAL_FAILURE(loadTournamentMatch());
    coins = prefs().getInt("TotalCoinsEarned");
    careerRuns = prefs().getInt("Total_Runs");
    ASSERT_NO_FATAL_FAILURE(winTheChase(30)); // Chennai beat Mumbai in the first round
    killAndRestart();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(prefs().getInt("Total_Runs"), careerRuns + 30);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), coins + 125);
    EXPECT_EQ(prefs().getInt("playerTournamentRoundIndex"), 1);
    EXPECT_EQ(prefs().getInt("playerTournamentWinCount"), 1);
    const GroupTableGrid table = tournament::loadGroupTable(prefs());
    EXPECT_EQ(table[0][static_cast<int>(GROUP_TABLE::POINTS)], 2) << "Chennai's win";
    EXPECT_EQ(table[3][static_cast<int>(GROUP_TABLE::LOST)], 1) << "Mumbai's loss";

    // The tournament button carries on with it: the standings of the second round.
    tap(shell_test::kMenuTournament);
    ASSERT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE);
    tap(shell_test::kYes);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GROUP_POINTS_TABLE);
    EXPECT_EQ(manager().playerTournamentRoundIndex, 1);
    EXPECT_EQ(manager().GroupTable, table);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), coins + 125) << "counted once";
}

} // namespace
