// The innings break, the result and the scorecard, driven through the real dispatcher
// with mouse taps on a 960 x 640 screen, and what a finished or abandoned match adds to
// the lifetime runs and coins. The world: the main menu with its manager, then a small
// match scene holding an idle match controller whose score each test sets.
#include "framework/game_states.h"
#include "match/ingame_controller.h"
#include "platform/audio/audio_source.h"
#include "tests/framework/framework_fixture.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the global namespace
// next to GAME_STATE and not in the unnamed one below. Failed comparisons then print the state's
// name instead of a number.
static void PrintTo(GAME_STATE state, std::ostream* os) {
    *os << gameStateName(state);
}

namespace {

using namespace shell_test;

// Used on both the innings break and the result, which have their button at the same place.
constexpr glm::vec2 kNext{900, 600};
constexpr glm::vec2 kBack{40, 610};
constexpr glm::vec2 kCardSwitch{886, 607}; // the scorecard's Batting / Bowling button

// Each test starts inside the match scene with the same fixed match in the Q slot, sets the score
// it needs, opens a screen through open() and reads the last repaint.
class MatchScreensTest : public MenuSceneFixture {
  protected:
    MatchScreensTest() : MenuSceneFixture("boundary_match_screens_") {}

    void SetUp() override {
        // The base comes first: the engine and the folder root_ used below are its work.
        MenuSceneFixture::SetUp();
        for (const char* name :
             {"TOV_TEX_DECISION_WIN", "TOV_TEX_DECISION_LOSE", "TOV_TEX_DECISION_MATCH_TIE"})
            framework_test::writePng(root_ / "assets" / "TEXTURES" / (std::string(name) + ".png"),
                                     8, 8);
        engine_->world.loadSceneNow("InGame");
        frames();
        // Ends the set-up here if the scene made no controller; match() dereferences the pointer
        // without a check.
        ASSERT_NE(InGamecontroller::SharedInstance(), nullptr);

        // CHENNAI against DELHI over five overs at the first ground, the player batting
        // first.
        GameManager& gm = manager();
        // The slot's prefix is kept in the manager, in the store and in the controller. All three
        // are set to Q so that they agree on which keys belong to this match.
        gm.DataPrefix = "Q";
        gm.playerTeamIndex = 0;
        gm.opponentTeamIndex = 1;
        gm.GroundIndex = 0;
        gm.PlayerTeam = gm.GetTeamInfo(0);
        gm.OpponentTeam = gm.GetTeamInfo(1);
        prefs().setInt("QisPlayerBatting", 1);
        prefs().setString("DataPrefix", "Q");
        InGamecontroller& m = match();
        m.DataPrefix = "Q";
        m.isBattingBowling = true;
        m.isPlayerBatting = true;
        m.TotalOversToPlay = 5;
    }

    void registerOtherScenes(engine::World& world) override {
        world.registerScene("InGame", [](engine::World& w) {
            engine::GameObject& object = w.createObject("InGamecontroller");
            object.addComponent<engine::AudioSource>();
            // Disabled, the controller can still be reached through SharedInstance and holds its
            // fields, but does not play on and change the score a test has set.
            object.addComponent<InGamecontroller>().setEnabled(false); // its own cycle stays off
        });
    }

    InGamecontroller& match() { return *InGamecontroller::SharedInstance(); }

    void open(GAME_STATE state) {
        // The switch alone draws nothing; the frames after it make the last repaint that of the
        // new screen.
        GameStates::SetCurrent_State_TO(state);
        frames();
    }
    bool drew(IMAGE_TYPE image) {
        // Textures are compared by address. The null test in the loop matters because a command
        // without a picture would otherwise match a picture that failed to load.
        const engine::TexturePtr texture = Images::getTexture(image);
        for (const auto& command : engine_->gui().lastRepaint())
            if (texture && command.texture == texture.get()) return true;
        return false;
    }
    // Texts of the last repaint that start with `prefix`.
    std::vector<std::string> textsStartingWith(const std::string& prefix) {
        std::vector<std::string> found;
        // rfind with position 0 can only match at the very start of the text, which makes it a
        // test for the prefix.
        for (const auto& c : engine_->gui().lastRepaint())
            if (c.kind == engine::GuiDrawCommand::Kind::Text && c.text.rfind(prefix, 0) == 0)
                found.push_back(c.text);
        return found;
    }
    // The opponent's first bowler (any style but none).
    Player_Details& opponentBowler() {
        // Hands out a reference into the manager's own squad, so what a test writes to the record
        // is what the screens show.
        for (Player_Details& p : manager().OpponentTeam)
            if (p.BowlerBowlingType != BOWLER_TYPE::NONE) return p;
        // ADD_FAILURE marks the test as failed but does not leave the function, so a record still
        // has to be returned.
        ADD_FAILURE() << "the opponent has no bowler";
        return manager().OpponentTeam.back();
    }
    // Null when everyone in the squad can bowl; callers have to check before using it.
    Player_Details* opponentNonBowler() {
        for (Player_Details& p : manager().OpponentTeam)
            if (p.BowlerBowlingType == BOWLER_TYPE::NONE) return &p;
        return nullptr;
    }
};

// ---- The innings break.

TEST_F(MatchScreensTest, InningsBreakShowsTheInningsAndTheChase) {
    GameManager& gm = manager();
    gm.PlayerTeam[3].BatsmanRuns = 55;
    gm.PlayerTeam[3].BallsPlayed = 30;
    gm.PlayerTeam[0].BatsmanRuns = 20;
    gm.PlayerTeam[0].BallsPlayed = 15;
    Player_Details& bowler = opponentBowler();
    bowler.Wickets = 3;
    Player_Details* batsmanOnly = opponentNonBowler();
    if (batsmanOnly) batsmanOnly->Wickets = 5; // a record that never bowled is not listed
    InGamecontroller& m = match();
    m.CurrentMatchRuns = 120;
    m.WicketCount = 4;
    // Overs and balls are kept apart and joined for display: 4 complete overs and 2 good balls
    // read as 4.2.
    m.NoOfOversDone = 4;
    m.goodBallCnt = 2;

    open(GAME_STATE::INNINGS_END);

    EXPECT_TRUE(drewText("END OF INNINGS"));
    EXPECT_TRUE(drewText(gm.TempTeamName[0]));
    EXPECT_TRUE(drewText(gm.TempTeamName[1]));
    EXPECT_TRUE(drewText("5-over match at " + gm.TempGroundName[0]));
    EXPECT_TRUE(drewText(gm.TEAMS[0] + "  120/4 in 4.2 overs"));
    // The innings' rate over the overs of the match, not the overs bowled.
    EXPECT_TRUE(drewText("R/R :  24.0"));
    // The chase needs one run more than the innings made, 120 + 1. Spread over the 5 overs of the
    // match that is the required rate of 24.2 below.
    EXPECT_TRUE(drewText(gm.TEAMS[1] + " need 121 runs to win"));
    EXPECT_TRUE(drewText("Required R/R : 24.2"));
    EXPECT_TRUE(drewText(gm.PlayerTeam[3].Name));
    EXPECT_TRUE(drewText("55(30)"));
    EXPECT_TRUE(drewText("20(15)"));
    EXPECT_TRUE(drewText(bowler.Name));
    EXPECT_TRUE(drewText("3"));
    if (batsmanOnly) {
        EXPECT_FALSE(drewText(batsmanOnly->Name));
    }
}

TEST_F(MatchScreensTest, InningsBreakOfAMatchWithNoOversShowsNoRate) {
    // Both rates divide by the overs of the match, so with none they must fall back to 0.0 instead
    // of showing the result of a division by zero.
    match().TotalOversToPlay = 0;
    match().CurrentMatchRuns = 12;
    open(GAME_STATE::INNINGS_END);
    EXPECT_TRUE(drewText("R/R :  0.0"));
    EXPECT_TRUE(drewText("Required R/R : 0.0"));
}

TEST_F(MatchScreensTest, InningsBreakNextStartsTheSecondInnings) {
    match().CurrentMatchRuns = 120;
    open(GAME_STATE::INNINGS_END);
    // Confirms that opening the screen filled the list, so that finding it empty later is the
    // doing of the next button.
    ASSERT_FALSE(manager().playerSortedBattingTeamList.empty());
    tap(kNext);
    EXPECT_TRUE(match().inningChange);
    // The target is taken from the first innings before the score is cleared: 120 + 1 = 121, then
    // the runs start again at 0. In the other order the target would be 1.
    EXPECT_EQ(match().TargetRuns, 121);
    EXPECT_EQ(match().CurrentMatchRuns, 0);
    EXPECT_FALSE(match().isPlayerBatting);
    EXPECT_TRUE(manager().playerSortedBattingTeamList.empty());
    EXPECT_NE(GameStates::currentState, GAME_STATE::INNINGS_END);
}

TEST_F(MatchScreensTest, InningsBreakListsAreBuiltAfreshEachTimeItOpens) {
    manager().PlayerTeam[0].BatsmanRuns = 10;
    open(GAME_STATE::INNINGS_END);
    ASSERT_TRUE(drewText("10(0)"));

    // Leaves without the next button, so the lists are not cleared by it. The second opening must
    // still build them again from the squad, or the old 10 would show.
    open(GAME_STATE::INGAME);
    frames();
    manager().PlayerTeam[0].BatsmanRuns = 77;
    open(GAME_STATE::INNINGS_END);
    EXPECT_TRUE(drewText("77(0)"));
    EXPECT_FALSE(drewText("10(0)"));
}

// ---- The result.

struct ResultScreenCase {
    const char* name;
    bool win;
    bool tie;
    // Decides the kind of margin together with win: the side batting last wins by wickets, the
    // side bowling last wins by runs.
    bool playerBatting; // in the last innings
    int runs;
    // One more than the first innings made. A chase that stops at 98 against 120 is therefore lost
    // by 120 - 1 - 98 = 21 runs, and 119 against 120 is a tie.
    int target;
    // Lost by the side batting last. A successful chase is won by the rest of ten: 3 down gives 7
    // wickets.
    int wickets;
    const char* margin; // "" for none
    IMAGE_TYPE picture;
};

class ResultScreenTest : public MatchScreensTest,
                         public ::testing::WithParamInterface<ResultScreenCase> {};

TEST_P(ResultScreenTest, ShowsTheResultAndItsMargin) {
    const ResultScreenCase& c = GetParam();
    GameManager& gm = manager();
    // The verdict and score are set on the manager here, whereas the innings break tests set the
    // controller's.
    gm.isPlayerTeamWin = c.win;
    gm.isMatchDraw = c.tie;
    gm.isPlayerBatting = c.playerBatting;
    gm.CurrentMatchRuns = c.runs;
    gm.TargetRuns = c.target;
    gm.WicketCount = c.wickets;
    open(GAME_STATE::GAME_DECISION);

    EXPECT_TRUE(drew(c.picture));
    const std::vector<std::string> margins = textsStartingWith("BY ");
    // An empty margin means that no such line may appear. Otherwise the whole list is compared, so
    // a second margin line fails as well. The failure text reads the first element only when the
    // list is not empty, since the message is built on failure alone.
    if (*c.margin)
        EXPECT_EQ(margins, std::vector<std::string>{c.margin});
    else
        EXPECT_TRUE(margins.empty()) << margins.front();
}

// Wins and losses are each covered for both sides batting last, plus the tie and the two margins
// of one, which must read RUN and WICKET in the singular. The last argument names each case;
// GoogleTest needs these names unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    MatchScreens, ResultScreenTest,
    ::testing::Values(ResultScreenCase{"ChaseWon", true, false, true, 121, 121, 3, "BY 7 WICKETS",
                                       IMAGE_TYPE::TOV_TEX_DECISION_WIN},
                      ResultScreenCase{"Defended", true, false, false, 98, 120, 8, "BY 21 RUNS",
                                       IMAGE_TYPE::TOV_TEX_DECISION_WIN},
                      ResultScreenCase{"ChasedDown", false, false, false, 120, 120, 4,
                                       "BY 6 WICKETS", IMAGE_TYPE::TOV_TEX_DECISION_LOSE},
                      ResultScreenCase{"ChaseFellShort", false, false, true, 100, 120, 10,
                                       "BY 19 RUNS", IMAGE_TYPE::TOV_TEX_DECISION_LOSE},
                      ResultScreenCase{"DefendedByOneRun", true, false, false, 118, 120, 6,
                                       "BY 1 RUN", IMAGE_TYPE::TOV_TEX_DECISION_WIN},
                      ResultScreenCase{"ChaseWonWithOneWicketLeft", true, false, true, 121, 120, 9,
                                       "BY 1 WICKET", IMAGE_TYPE::TOV_TEX_DECISION_WIN},
                      ResultScreenCase{"Tied", false, true, true, 119, 120, 5, "",
                                       IMAGE_TYPE::TOV_TEX_DECISION_MATCH_TIE}),
    [](const auto& info) { return std::string(info.param.name); });

// The match's runs were counted when it was decided; next adds them no second time.
TEST_F(MatchScreensTest, ResultNextOfAQuickMatchGoesToTheMainMenuAndCountsNothingAgain) {
    GameManager& gm = manager();
    gm.isPlayingTournament = false;
    gm.isBattingBowling = true;
    gm.isPlayerBatting = true; // batted second: the chase is his innings
    gm.CurrentMatchRuns = 60;
    gm.TargetRuns = 80;
    gm.Total_Runs = 1000;
    // Settling adds the 60 runs of the chase to the 1000. The total must still be 1060 after the
    // next button, where a second count would give 1120.
    gm.settleMatchResult();
    EXPECT_EQ(prefs().getInt("Total_Runs"), 1060);
    open(GAME_STATE::GAME_DECISION);
    tap(kNext);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(engine_->world.sceneName(), "MainMenu");
    EXPECT_EQ(prefs().getInt("Total_Runs"), 1060);
}

// The final shows no margin: what the tournament came to stands in its place.
TEST_F(MatchScreensTest, ResultOfTheFinalNamesTheChampionsOrTheRunnersUp) {
    GameManager& gm = manager();
    gm.isPlayingTournament = true;
    gm.CurrentMatchRuns = 60;
    gm.TargetRuns = 80;
    for (const bool won : {true, false}) {
        // Round 4 is the final. On the second pass the state is already GAME_DECISION, so opening
        // it again has to take up the new verdict.
        gm.tournamentRoundPlayed = 4;
        gm.isPlayerTeamWin = won;
        open(GAME_STATE::GAME_DECISION);
        // Compared with the verdict and not just checked for presence, so each pass also proves
        // that the other wording is missing.
        EXPECT_EQ(drewText("TOURNAMENT CHAMPIONS"), won);
        EXPECT_EQ(drewText("RUNNERS-UP"), !won);
        EXPECT_TRUE(textsStartingWith("BY ").empty());
    }
    gm.tournamentRoundPlayed = 3; // the semi-final has its margin
    open(GAME_STATE::GAME_DECISION);
    EXPECT_FALSE(drewText("TOURNAMENT CHAMPIONS"));
    EXPECT_EQ(textsStartingWith("BY ").size(), 1u);
}

TEST_F(MatchScreensTest, ResultOfALostTournamentShowsThePopUpInsteadOfNext) {
    GameManager& gm = manager();
    gm.isPlayingTournament = true;
    gm.isBattingBowling = true;
    // This flag is what puts the pop-up up. While it is there, a tap at the place of the next
    // button must neither change the state nor load the menu scene.
    gm.TournamentLoseFlag = true;
    open(GAME_STATE::GAME_DECISION);
    EXPECT_TRUE(drewText("You have not qualified for the next round."));
    tap(kNext);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
    EXPECT_EQ(engine_->world.sceneName(), "InGame");
}

// ---- The scorecard.

TEST_F(MatchScreensTest, ScorecardShowsBothCardsAndGoesBackToThePause) {
    GameManager& gm = manager();
    gm.PlayerTeam[0].BatsmanRuns = 34;
    gm.PlayerTeam[0].BallsPlayed = 21;
    gm.PlayerTeam[0].outStatus = "Caught out";
    Player_Details& bowler = opponentBowler();
    // The bowler's complete overs are a float and the balls of the unfinished one a separate
    // count; 1.0 and 3 are shown as 1.3.
    bowler.OverCount = 1.0f;
    bowler.goodBallsThrown = 3;
    bowler.BowlerRuns = 17;
    InGamecontroller& m = match();
    m.CurrentMatchRuns = 64;
    m.WicketCount = 2;
    m.NoOfOversDone = 3;
    m.goodBallCnt = 1;
    m.TotalGameExtras = 6; // 2 wides and no-balls, 4 leg byes
    m.LegByes = 4;
    // Chooses the card shown first, here the batting one; the button on it carries the name of the
    // other card.
    gm.battingScoreBoard = true;

    // The pause menu is opened first because that is where the back button has to return.
    open(GAME_STATE::PAUSE_MENU);
    open(GAME_STATE::SCORE_BOARD);
    EXPECT_TRUE(drewText(gm.TEAMS[0]));
    // The last of the eleven is listed too, although only two wickets have fallen.
    EXPECT_TRUE(drewText(gm.PlayerTeam[10].Name));
    EXPECT_TRUE(drewText("Caught out"));
    EXPECT_TRUE(drewText("34"));
    EXPECT_TRUE(drewText("21"));
    EXPECT_TRUE(drewText("Bowling"));
    EXPECT_TRUE(drewText(" 6"));
    EXPECT_TRUE(drewText("(b 0, lb 4)"));
    EXPECT_TRUE(drewText(" 3.1(5)"));
    EXPECT_TRUE(drewText(" 64/2"));

    tap(kCardSwitch);
    EXPECT_TRUE(drewText(gm.TEAMS[1]));
    EXPECT_TRUE(drewText(bowler.Name));
    EXPECT_TRUE(drewText("1.3"));
    EXPECT_TRUE(drewText("17"));
    EXPECT_TRUE(drewText("Batting"));

    tap(kBack);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
    // The card works on copies of the squads, and leaving by the back button drops them.
    EXPECT_TRUE(gm.TempBattingTeam.empty());
}

TEST_F(MatchScreensTest, ScorecardCopiesTheSquadsAgainEachTimeItOpens) {
    manager().PlayerTeam[0].BatsmanRuns = 34;
    open(GAME_STATE::SCORE_BOARD);
    // Makes sure the first copy was taken and shown; without it the later absence of 34 would say
    // nothing.
    ASSERT_TRUE(drewText("34"));

    // Left by another way than its back button: the copies must not stay stale.
    open(GAME_STATE::INGAME);
    frames();
    manager().PlayerTeam[0].BatsmanRuns = 41;
    open(GAME_STATE::SCORE_BOARD);
    EXPECT_TRUE(drewText("41"));
    EXPECT_FALSE(drewText("34"));
}

// ---- Lifetime runs and coins.

TEST_F(MatchScreensTest, TheFinishedMatchAddsThePlayersOwnInnings) {
    struct Case {
        const char* name;
        // One of the first three flags is set per case to choose the mode; battedSecond tells
        // whether the current innings or the target holds the player's runs.
        bool battingOnly, bowlingOnly, battingBowling, battedSecond;
        int added;
    };
    // Batting second, his runs are the current 60. Batting first, they are in the target, which is
    // one more than he made: 80 - 1 = 79. With bowling only he has no innings, so nothing is
    // added.
    for (const Case c : {Case{"bat only", true, false, false, true, 60},
                         Case{"bat and bowl, batted second", false, false, true, true, 60},
                         Case{"bat and bowl, batted first", false, false, true, false, 79},
                         Case{"bowl only", false, true, false, false, 0}}) {
        SCOPED_TRACE(c.name);
        GameManager& gm = manager();
        gm.isBattingOnly = c.battingOnly;
        gm.isBowlingOnly = c.bowlingOnly;
        gm.isBattingBowling = c.battingBowling;
        gm.isPlayerBatting = c.battedSecond;
        gm.CurrentMatchRuns = 60;
        gm.TargetRuns = 80;
        // Placed just under 5000 so that the same call also tests the star: 4990 + 60 = 5050
        // passes the mark and earns one, while the bowling-only case stays at 4990 and earns none.
        gm.Total_Runs = 4990;
        gm.StarCount = 0;
        gm.GetTotalRuns();
        EXPECT_EQ(gm.Total_Runs, 4990 + c.added);
        EXPECT_EQ(prefs().getInt("Total_Runs"), 4990 + c.added);
        EXPECT_EQ(gm.StarCount, 4990 + c.added > 5000 ? 1 : 0);
    }
}

TEST_F(MatchScreensTest, AnAbandonedMatchAddsTheRunsTheSlotSaved) {
    GameManager& gm = manager();
    engine::Prefs& p = prefs();
    // An abandoned match is counted from the slot's SET keys, not from the manager's live score,
    // so the test fills in those.
    p.setInt("QCurrentMatchRunsSET", 45);
    p.setInt("QisBattingBowlingSET", 1);

    // The player was bowling: his innings is in the target, not in the saved runs.
    gm.Total_Runs = 100;
    p.setInt("QisPlayerBattingSET", 0);
    gm.GetTotal_Runs_InGame();
    EXPECT_EQ(p.getInt("Total_Runs"), 100);
    // The mode is taken over from the slot's SET key too; the test has not set it on this manager.
    EXPECT_TRUE(gm.isBattingBowling);

    p.setInt("QisPlayerBattingSET", 1);
    // Differs from its SET twin on purpose: the call has to copy the 1 back over this 0, besides
    // adding the 45 saved runs to 100.
    p.setInt("QisPlayerBatting", 0);
    gm.GetTotal_Runs_InGame();
    EXPECT_EQ(p.getInt("Total_Runs"), 145);
    EXPECT_EQ(p.getInt("QisPlayerBatting"), 1);

    // Hit and score counts its own attempt.
    gm.DataPrefix = "H";
    // These two keys carry no slot prefix. With H selected the 30 runs come from here, giving 145
    // + 30 = 175, and the 45 of the Q slot are not added again.
    p.setInt("isFunModeSET", 1);
    p.setInt("FunModeCurrentMatchRunsSET", 30);
    gm.GetTotal_Runs_InGame();
    EXPECT_EQ(p.getInt("Total_Runs"), 175);
}

TEST_F(MatchScreensTest, CoinsAreAddedToTheStoreAndReportedToTheMatch) {
    prefs().setInt("TotalCoinsEarned", 500);
    // The sum starts from the stored 500, as the test leaves the manager's field alone: 500 + 175
    // = 675 goes to both. The match is told only the 175 just earned.
    manager().updateTotalcoinsEarned(175);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 675);
    EXPECT_EQ(manager().TotalCoinsEarned, 675);
    EXPECT_EQ(match().CurrentCoinsEarned, 175);
}

} // namespace
