// When the game offers a match back and what giving one up clears: the first main menu of
// a run asks for each slot that holds an undecided match, in turn; the discarding routines
// clear one slot or all of them and lead where the mode chosen before says.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "platform/prefs/prefs.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// GAME_STATE, outside the unnamed one below. A failed comparison then prints the state's name.
static void PrintTo(GAME_STATE state, std::ostream* os) {
    *os << gameStateName(state);
}

namespace {

using namespace shell_test;

class ResumePrompt : public MenuSceneFixture {
  protected:
    ResumePrompt() : MenuSceneFixture("boundary_resume_") {}

    // What a match that reached its pitch view leaves in its slot.
    void saveSlot(const std::string& slot, int runs = 45) {
        engine::Prefs& p = prefs();
        p.setInt(slot + "isShowGameSaveDataPopup", 1);
        p.setInt(slot + "FistSaveData", 1);
        // An overs count of 0 here marks a match that never reached its pitch view, and such a
        // slot is not offered.
        p.setInt(slot + "TotalOversToPlaySET", 5);
        p.setInt(slot + "CurrentMatchRunsSET", runs);
        p.setInt(slot + "WicketCountSET", 2);
        p.setInt(slot + "NoOfOversDoneSET", 3);
        p.setInt(slot + "goodBallCnt", 4);
        // A list is stored as its length plus one key per element, numbered from 0.
        p.setInt(slot + "BallsTypeList.Count", 2);
        p.setInt(slot + "BallsTypeList.ToString()0", 0);
        p.setInt(slot + "BallsTypeList.ToString()1", 1);
        // This key has no slot prefix; with it at 0 the tournament slot is not offered.
        if (slot == "T") p.setInt("isPlayingTournamentSET", 1);
        if (slot == "H") {
            // Hit and score shows figures of its own: with 23 runs and 1 ball the prompt reads "23
            // RUNS IN 1 BALL".
            p.setInt("isFunModeSET", 1);
            p.setInt("FunModeCurrentMatchRunsSET", runs);
            p.setInt("no_FunBallsPlayedSET", 1);
        }
    }
    void restart() {
        // The values have to be written out before the engine stops, because the new one reads
        // them back from storage.
        ASSERT_TRUE(prefs().flush());
        stopEngine();
        startEngine();
        frames(2);
    }
    // The slot the prompt offers, or "" when the main menu shows.
    std::string offered() {
        if (GameStates::currentState == GAME_STATE::MAIN_MENU) return "";
        // EXPECT, not ASSERT: an ASSERT macro returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_EQ(GameStates::currentState, GAME_STATE::GAMEDATASAVE_POPUP);
        return manager().DataPrefix;
    }
};

TEST_F(ResumePrompt, TheFirstMainMenuOffersEachUndecidedMatchInTurn) {
    struct Case {
        const char* what;
        std::vector<std::string> saved;
        void (*damage)(engine::Prefs&);
        std::vector<std::string> offers; // in order, NO answered to each
    };
    const Case cases[] = {
        {"nothing saved", {}, nullptr, {}},
        {"a quick match", {"Q"}, nullptr, {"Q"}},
        {"a decided match", {"Q"}, [](engine::Prefs& p) { p.setInt("QMatchEnd", 1); }, {}},
        {"a match before its first pitch view",
         {"Q"},
         [](engine::Prefs& p) { p.setInt("QTotalOversToPlaySET", 0); },
         {}},
        {"a tournament slot of a tournament given up",
         {"T"},
         [](engine::Prefs& p) { p.setInt("isPlayingTournamentSET", 0); },
         {}},
        {"hit and score", {"H"}, nullptr, {"H"}},
        {"every slot", {"H", "T", "Q"}, nullptr, {"Q", "T", "H"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store, or a slot left by the case before could be offered
        // too.
        prefs().deleteAll();
        for (const std::string& slot : c.saved)
            saveSlot(slot);
        if (c.damage) c.damage(prefs());
        restart();
        // NO clears the slot's offer flag and the game goes on to the next slot: Q, then T, then
        // H, even when they were saved the other way round, and the main menu after the last.
        for (const std::string& slot : c.offers) {
            ASSERT_EQ(offered(), slot);
            EXPECT_EQ(manager().popupShown, POPUP::GAMEDATASAVE_POPUP);
            tap(kNo);
            EXPECT_EQ(prefs().getInt(slot + "isShowGameSaveDataPopup"), 0);
        }
        EXPECT_EQ(offered(), "");
    }
}

TEST_F(ResumePrompt, NamesTheModeAndTheScoreAsSavedAndAsksOnlyOncePerRun) {
    saveSlot("T", 67);
    saveSlot("H", 23);
    restart();
    ASSERT_EQ(offered(), "T");
    EXPECT_TRUE(drewText("Do You Want to Continue with\nprevious TOURNAMENT played?"));
    // Put together from saveSlot's values: 67 runs, 2 wickets, 3 overs and 4 balls.
    EXPECT_TRUE(drewText("67/2 IN 3.4 OVERS"));
    gui::isBackKeyPressed = true;
    frames(2);
    EXPECT_EQ(offered(), "T") << "the back key does not skip the question";
    tap(kNo);
    ASSERT_EQ(offered(), "H");
    EXPECT_TRUE(drewText("Do You Want to Continue with\nprevious HIT AND SCORE played?"));
    EXPECT_TRUE(drewText("23 RUNS IN 1 BALL"));
    tap(kNo);
    ASSERT_EQ(offered(), "");

    saveSlot("Q"); // a match left later in the same run
    // Leaves the main menu first, so that coming back is a real second entry.
    GameStates::SetCurrent_State_TO(GAME_STATE::SETTINGS);
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    frames(2);
    EXPECT_EQ(offered(), "") << "only the first main menu of a run asks";
}

TEST_F(ResumePrompt, GivingUpATournamentMatchEndsTheTournament) {
    saveSlot("T");
    prefs().setInt("ShowTournamentTeamSelectScreen", 1);
    prefs().setInt("TournamentplayerTeamIndex", 5);
    restart();
    ASSERT_EQ(offered(), "T");
    tap(kNo);
    EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), 0);
    EXPECT_EQ(prefs().getInt("isPlayingTournamentSET"), 0);
    EXPECT_EQ(manager().TournamentplayerTeamIndex, 0);
    EXPECT_EQ(prefs().getInt("TCurrentMatchRunsSET"), 0);
    EXPECT_FALSE(prefs().hasKey("TBallsTypeList.ToString()1"));
}

TEST_F(ResumePrompt, ResettingClearsTheOfferedSlotOnlyOrEverySlotWhenNoneWasOffered) {
    for (const bool offeredOne : {true, false}) {
        SCOPED_TRACE(offeredOne ? "after the prompt" : "without a prompt");
        // All three are saved anew on each pass, as the pass before cleared at least one.
        for (const char* slot : {"Q", "T", "H"})
            saveSlot(slot);
        prefs().setInt("ShowTournamentTeamSelectScreen", 1);
        manager().DataPrefix = "T";
        manager().IngameFlag = offeredOne;
        manager().ResetNormalMatchPrefs();
        EXPECT_EQ(prefs().getInt("TCurrentMatchRunsSET"), 0);
        // With IngameFlag set, only the slot in DataPrefix goes: T drops to 0 while Q keeps the 45
        // that saveSlot writes by default. Without it, all three slots and the tournament's screen
        // flag are cleared.
        EXPECT_EQ(prefs().getInt("QCurrentMatchRunsSET"), offeredOne ? 45 : 0);
        EXPECT_EQ(prefs().getInt("HFistSaveData"), offeredOne ? 1 : 0);
        EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), offeredOne ? 1 : 0);
    }
}

TEST_F(ResumePrompt, TheModeChosenBeforeLeadsOnOnceTheSnapshotIsGone) {
    struct Case {
        const char* what;
        const char* slot;
        const char* selectedKey;
        int coins;
        GAME_STATE next;
    };
    // The quick match stake needs 100 coins: 99 falls back to the main menu and 100 goes on to
    // team selection. With neither key set, even 500 coins lead nowhere.
    const Case cases[] = {
        {"a quick match without the coins for a stake", "Q", "QuickMatchSelected", 99,
         GAME_STATE::MAIN_MENU},
        {"a quick match", "Q", "QuickMatchSelected", 100, GAME_STATE::SELECT_TEAM},
        {"a tournament", "T", "TournamentSelected", 100, GAME_STATE::SELECT_TEAM_TOUR},
        {"nothing chosen", "Q", nullptr, 500, GAME_STATE::ABOUT_US},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // None of the modes leads to this state, so finding it again in the last case means the
        // routine moved to no other screen.
        GameStates::SetCurrent_State_TO(GAME_STATE::ABOUT_US);
        prefs().setInt("QuickMatchSelected", 0);
        prefs().setInt("TournamentSelected", 0);
        if (c.selectedKey) prefs().setInt(c.selectedKey, 1);
        manager().DataPrefix = c.slot;
        manager().Total_Coins = c.coins;
        manager().isPlayingTournament = false;
        manager().LoadSelectedPlayMode();
        EXPECT_EQ(GameStates::currentState, c.next);
        // Wrapped in std::string because == on two C strings compares addresses.
        if (std::string(c.slot) == "T") {
            EXPECT_TRUE(manager().isPlayingTournament);
            EXPECT_EQ(prefs().getInt("TBetValue"), 1000) << "the tournament's first stake";
            EXPECT_EQ(prefs().getInt("TisBattingBowling"), 1);
        }
    }
}

} // namespace
