// The game manager on a real engine loop (no window) with a main-menu scene of its own:
// levels, the time switch, the surviving manager, the back key and its pop-ups, delayed
// switches, the main menu's buttons and the scene loads.
#include "shell/game_manager.h"

#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace shell_test;

// Gives the shared fixture a second scene to load into and short ways to the two components on the
// manager's object. Every TEST_F here starts from a freshly started engine.
class GameManagerTest : public MenuSceneFixture {
  protected:
    GameManagerTest() : MenuSceneFixture("boundary_gm_") {}

    // The manager's GroundObject is looked up under this name. Each load of the main menu has to
    // create it again, because the reload test compares the manager's pointer with what the world
    // finds afterwards.
    void addMenuObjects(engine::World& world) override { world.createObject("BRIT OVAL"); }
    void registerOtherScenes(engine::World& world) override {
        // A scene without a manager of its own, so a manager found after loading it can only be
        // the one carried over.
        world.registerScene("InGame", [](engine::World& world) { world.createObject("Pitch"); });
    }

    // The screens' dispatcher sits on the same game object as the manager. It is dereferenced
    // unchecked; the start-up test is the one that checks it exists.
    GUIManager& dispatcher() { return *manager().gameObject().getComponent<GUIManager>(); }
    // Counts objects, not components. After a scene load the answer must be 1: 0 would mean the
    // manager died with its scene, 2 that the new scene's manager stayed beside the first.
    int managerObjects() const {
        int n = 0;
        for (const auto& object : engine_->world.objects())
            if (object->getComponent<GameManager>()) ++n;
        return n;
    }
};

// ---- levels ---------------------------------------------------------------------------

TEST(GameManagerLevels, RunsGiveTheLevelOfTheirBandAndBandEdgesKeepThePreviousOne) {
    // The level passed in as previous matters only where runs falls exactly on a band edge;
    // elsewhere the runs alone decide.
    struct Case {
        int runs, previous, level;
    };
    // At 100 runs a player of level 7 stays at 7, while 101 gives level 2 whatever came before.
    // Zero and negative totals are not edges: they give level 1 even after level 9. Above 2700 the
    // level stays at 15.
    const Case cases[] = {
        {-20, 9, 1},   {0, 9, 1},      {99, 9, 1},    {100, 7, 7},   {101, 7, 2},   {199, 1, 2},
        {200, 2, 2},   {200, 9, 9},    {201, 1, 3},   {499, 1, 5},   {500, 3, 3},   {501, 1, 6},
        {699, 1, 6},   {700, 4, 4},    {701, 1, 7},   {1100, 2, 2},  {1101, 1, 9},  {1499, 1, 10},
        {1501, 1, 11}, {1800, 6, 6},   {2099, 1, 12}, {2101, 1, 13}, {2699, 1, 14}, {2700, 14, 14},
        {2701, 1, 15}, {99999, 1, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::levelForRuns(c.runs, c.previous), c.level)
            << c.runs << " runs after level " << c.previous;
}

TEST_F(GameManagerTest, TheMainMenuStoresAndShowsTheLevelOfTheRunsScored) {
    // The total lives both in the manager's field and in the stored key, so the test sets both to
    // the same figure. 250 lies above the edge at 200, which makes it level 3.
    manager().Total_Runs = 250;
    prefs().setInt("Total_Runs", 250);
    frames(2);
    EXPECT_EQ(manager().Total_level, 3);
    EXPECT_EQ(prefs().getInt("Total_Level"), 3);
    EXPECT_TRUE(drewText("LEVEL 3"));
    EXPECT_TRUE(drewText("250"));
}

TEST_F(GameManagerTest, ALaterRunOnABandEdgeKeepsTheStoredLevel) {
    // The player reached level 3 with 201 runs, then a run was taken back to exactly 200.
    manager().Total_level = 3;
    // 200 is the edge between levels 2 and 3, so the runs cannot settle the level:
    // levelForRuns(200, 3) gives 3 only if the restarted game read the stored level back before
    // working it out. A lost level would show here as a different number.
    manager().Total_Runs = 200;
    prefs().setInt("Total_Runs", 200);
    stopEngine(); // quitting stores the level
    startEngine();
    EXPECT_EQ(manager().Total_level, 3);
    EXPECT_TRUE(drewText("LEVEL 3"));
}

// ---- start-up and the surviving manager -----------------------------------------------

TEST_F(GameManagerTest, StartUpRegistersTheScreensAndShowsTheMainMenu) {
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_TRUE(GameStates::_currentState);
    // The object must outlive scene loads; the tests that reload the menu or enter a match rely on
    // it.
    EXPECT_TRUE(manager().gameObject().persistent());
    EXPECT_NE(manager().gameObject().getComponent<GUIManager>(), nullptr);
    EXPECT_EQ(GameManager::SharedInstance(), &manager());
    // The first run's keys are written (and the menu shows level 1).
    EXPECT_EQ(prefs().getInt("FirstTime"), 1);
    EXPECT_EQ(prefs().getInt("TotalCoinsEarned"), 2000);
    EXPECT_EQ(prefs().getInt("Total_Level"), 1);
    // Every switch leaves the slide idle.
    manager().setX = 0;
    // Both slide values are moved off their idle figures first, so the checks below prove that the
    // switch reset them. The switch goes to the state that is already current, which must not be
    // skipped as a change of nothing.
    manager().moveOut = 1;
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    EXPECT_EQ(manager().setX, -724.0f);
    EXPECT_EQ(manager().moveOut, -1);
}

TEST_F(GameManagerTest, AReloadedMainMenuKeepsTheFirstManagerAndItsScreens) {
    GameManager* first = &manager();
    // Checked for null only. After a reload this pointer refers to a destroyed object, so the
    // later comparison uses what the world finds by name instead.
    engine::GameObject* firstGround = manager().GroundObject;
    ASSERT_NE(firstGround, nullptr);
    // Two rounds, so that a manager that survives the first reload but is replaced or doubled by
    // the second is caught too.
    for (int reload = 0; reload < 2; ++reload) {
        engine_->world.loadScene("MainMenu");
        frames(3);
        // Compares addresses: a new manager holding the same values would not do, since other
        // objects may still point to the first.
        EXPECT_EQ(&manager(), first);
        EXPECT_EQ(managerObjects(), 1);
        EXPECT_EQ(GameManager::SharedInstance(), first);
    }
    // The new scene's ground is picked up, not the destroyed one.
    EXPECT_EQ(manager().GroundObject, engine_->world.find("BRIT OVAL"));
    // The screens still answer: the back key opens the exit pop-up.
    backKey();
    EXPECT_TRUE(manager().store_popup_exit);
}

TEST_F(GameManagerTest, TheTimeScaleIsLeftAloneOutsideAMatch) {
    for (float scale : {0.0f, 0.5f, 1.0f}) {
        // The state is still MAIN_MENU, so the request must be dropped whole. Asking for 0.0
        // leaves both the engine's scale and the manager's own copy at 1; otherwise the menu's
        // clock would stop.
        manager().setTimeScale(scale);
        EXPECT_EQ(engine_->time.timeScale, 1.0f);
        EXPECT_EQ(manager().TimeScale, 1.0f);
    }
}

// ---- the back key on the main menu ----------------------------------------------------

TEST_F(GameManagerTest, BackOpensTheExitPopUpAndASecondBackClosesIt) {
    backKey();
    EXPECT_TRUE(manager().store_popup_exit);
    // The dispatcher's count tells the first press, which opens the pop-up, from the second, which
    // closes it. It has to be 1 while the pop-up is up and 0 once it has gone.
    EXPECT_EQ(dispatcher().backkeypresscount, 1);
    // The press is used up by the frame that answers it. A flag left set could be taken for a
    // second press in the next frame and close the pop-up at once.
    EXPECT_FALSE(gui::isBackKeyPressed);
    EXPECT_EQ(*engine_->stateLog.value("exitPopup"), 1);
    EXPECT_EQ(*engine_->stateLog.value("popup"), "EXIT_POPUP");
    // Frames without input, to show that neither time nor a leftover press closes the pop-up.
    frames(10);
    EXPECT_TRUE(manager().store_popup_exit) << "the pop-up stays until answered";

    backKey();
    EXPECT_FALSE(manager().store_popup_exit);
    EXPECT_EQ(dispatcher().backkeypresscount, 0);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(*engine_->stateLog.value("exitPopup"), 0);
    EXPECT_EQ(*engine_->stateLog.value("popup"), "");

    backKey();
    EXPECT_TRUE(manager().store_popup_exit) << "a third back opens it again";
}

TEST_F(GameManagerTest, TheExitPopUpMakesTheMenuInertAndNoClosesIt) {
    backKey();
    ASSERT_TRUE(manager().store_popup_exit);
    // The same tap opens team selection when no pop-up is up, as the quick match test shows, so an
    // unchanged state here means the pop-up held it back.
    tap(kMenuQuickMatch);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU) << "the menu below is inert";

    tap(kNo);
    EXPECT_FALSE(manager().store_popup_exit);
    // NO has to reset the count just as a second back does. Were it still 1, the next press would
    // count as the second one and close a pop-up that is not there.
    EXPECT_EQ(dispatcher().backkeypresscount, 0);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);

    backKey();
    EXPECT_TRUE(manager().store_popup_exit) << "the next back opens it again";
    EXPECT_EQ(dispatcher().backkeypresscount, 1);
}

TEST_F(GameManagerTest, ExitYesSavesEverythingAndEndsTheRun) {
    backKey();
    // Leaves a change waiting to be written, so that finding nothing unsaved after YES proves the
    // exit path wrote the store.
    prefs().setInt("Total_Runs", 42);
    tap(kYes);
    EXPECT_TRUE(engine_->quitRequested());
    EXPECT_FALSE(prefs().hasUnsavedChanges());
    // The fallback is "0" as well, so a timer key that was not written at all fails this check
    // too.
    EXPECT_NE(prefs().getString("unbiasedTimer", "0"), "0");
}

TEST_F(GameManagerTest, BackIsIgnoredWhileLoadingAndOnHelpAndSettings) {
    for (GAME_STATE state : {GAME_STATE::HELP, GAME_STATE::SETTINGS, GAME_STATE::LOADING}) {
        GameStates::SetCurrent_State_TO(state);
        frames();
        // The count must stand still, not just the pop-ups stay away: a press that is counted but
        // unanswered would be left over for the next screen.
        const int counted = gui::backKeycount;
        backKey();
        EXPECT_FALSE(gui::isBackKeyPressed) << gameStateName(state);
        EXPECT_EQ(gui::backKeycount, counted) << gameStateName(state);
        EXPECT_FALSE(manager().store_popup_exit) << gameStateName(state);
        EXPECT_FALSE(dispatcher().mainMenuPopupShowing) << gameStateName(state);
    }
}

// ---- the return-to-main-menu pop-up ---------------------------------------------------

TEST_F(GameManagerTest, BackElsewhereAsksToReturnUntilAnswered) {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    // With 5 already counted, a single back must still raise the question, and answering it must
    // bring the count down to 0.
    gui::backKeycount = 5; // presses left over from earlier screens
    backKey();
    EXPECT_TRUE(dispatcher().mainMenuPopupShowing);
    frames(10);
    EXPECT_TRUE(dispatcher().mainMenuPopupShowing) << "it stays up until answered";
    EXPECT_TRUE(drewText("Do you want to return to the main menu?"));
    EXPECT_EQ(*engine_->stateLog.value("popup"), "MAIN_MENU_POPUP");

    backKey(); // a second back answers NO
    EXPECT_FALSE(dispatcher().mainMenuPopupShowing);
    EXPECT_EQ(*engine_->stateLog.value("popup"), "");
    // Answering NO only takes the question away; the player stays on the screen he was on.
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
    EXPECT_EQ(gui::backKeycount, 0);
}

TEST_F(GameManagerTest, ReturnYesGoesBackToTheMainMenuScene) {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    backKey();
    // Stops here if the question is not up, because the tap for YES would then land on whatever
    // team selection has at that place.
    ASSERT_TRUE(dispatcher().mainMenuPopupShowing);
    tap(kYes);
    EXPECT_FALSE(dispatcher().mainMenuPopupShowing);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    // The key begins with the prefix of the save slot in use, here Q, and marks that slot as one
    // that was left.
    EXPECT_EQ(prefs().getInt("QisShowGameSaveDataPopup"), 1);
    // This flag also drops delayed switches still waiting, so none of them can pull the player off
    // the main menu later.
    EXPECT_TRUE(manager().stopAllCoroutine);
    EXPECT_EQ(managerObjects(), 1);
}

// ---- delayed switches -----------------------------------------------------------------

TEST_F(GameManagerTest, ADelayedSwitchWaitsItsTimeAndNeverLeavesTheResultScreen) {
    manager().setGameStateAfter(GAME_STATE::SELECT_TEAM, 0.5f);
    // The first 20 frames must end before the half second is over and the next 20 after it. With
    // steps of a sixtieth that is 0.33 s and 0.67 s.
    frames(20);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    frames(20);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);

    manager().setGameStateAfter(GAME_STATE::SELECT_TEAM_TOUR, 0.5f);
    // The result screen opens while the switch is still waiting. Once its time comes, the switch
    // must give way, or the player would lose the result before answering it.
    GameStates::SetCurrent_State_TO(GAME_STATE::GAME_DECISION);
    frames(60);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::GAME_DECISION);
}

TEST_F(GameManagerTest, ADelayedSwitchToTheMainMenuReloadsItsSceneAndStopsTheRest) {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    // Moves to another scene first. Without this the world would already be in MainMenu and the
    // scene check below would prove nothing about a reload.
    engine_->world.loadSceneNow("InGame");
    manager().setGameStateAfter(GAME_STATE::MAIN_MENU, 0.2f);
    // Due well after the first switch. The 30 frames let only the switch to the main menu happen;
    // the 60 that follow run past this one's second, so it would show if it had not been stopped.
    manager().setGameStateAfter(GAME_STATE::SELECT_TEAM_TOUR, 1.0f);
    frames(30);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(engine_->world.sceneName(), "MainMenu");
    EXPECT_TRUE(manager().stopAllCoroutine);
    frames(60);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU) << "the later switch was stopped";
}

// ---- the main menu's buttons ----------------------------------------------------------

TEST_F(GameManagerTest, QuickMatchOpensTeamSelectionInTheQuickSlot) {
    // Tournament values are set beforehand so that the tap has something to undo: a quick match
    // must not write into the tournament's slot.
    manager().DataPrefix = "T";
    manager().isPlayingTournament = true;
    tap(kMenuQuickMatch);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
    EXPECT_EQ(manager().DataPrefix, "Q");
    EXPECT_FALSE(manager().isPlayingTournament);
}

TEST_F(GameManagerTest, TournamentStartsANewOneOrResumesTheOneUnderWay) {
    // The first two fields are the stored keys that the tournament button reads; the other two are
    // what the tap has to lead to.
    struct Case {
        int underWay, round;
        GAME_STATE next;
        bool popUpFlag;
    };
    // The round counts only while a tournament is under way. Round 4 with none under way still
    // starts a new one, round 2 of a running one opens the points table, and round 4 goes to team
    // selection.
    const Case cases[] = {
        {0, 0, GAME_STATE::SELECT_TEAM_TOUR, false},
        {0, 4, GAME_STATE::SELECT_TEAM_TOUR, false},
        {1, 2, GAME_STATE::GROUP_POINTS_TABLE, true},
        {1, 4, GAME_STATE::SELECT_TEAM, true},
    };
    for (const Case& c : cases) {
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
        prefs().setInt("ShowTournamentTeamSelectScreen", c.underWay);
        prefs().setInt("playerTournamentRoundIndex", c.round);
        // Starts from the opposite value, so a tap that leaves the flag untouched fails in every
        // row.
        manager().Tournament_PopUp_Flag = !c.popUpFlag;
        tap(kMenuTournament);
        SCOPED_TRACE(std::to_string(c.underWay) + " round " + std::to_string(c.round));
        EXPECT_EQ(GameStates::currentState, c.next);
        EXPECT_EQ(manager().Tournament_PopUp_Flag, c.popUpFlag);
        EXPECT_EQ(manager().DataPrefix, "T");
        EXPECT_TRUE(manager().isPlayingTournament);
    }
}

// ---- the small screens ----------------------------------------------------------------

TEST_F(GameManagerTest, SmallScreensLeaveWhereTheyShould) {
    // One way out of one screen: act does what the player does, or just lets time pass, and next
    // is the state it must end in.
    struct Case {
        const char* what;
        GAME_STATE screen;
        std::function<void()> act;
        GAME_STATE next;
    };
    const Case cases[] = {
        {"coming soon, back button", GAME_STATE::TOV_COMMINGSOON,
         [&] {
             tap({40, 605});
         },
         GAME_STATE::SELECT_TEAM},
        {"warning, NO", GAME_STATE::WARN_POP_UP, [&] { tap(kNo); }, GAME_STATE::SELECT_TEAM},
        {"warning, the back key", GAME_STATE::WARN_POP_UP, [&] { backKey(); },
         GAME_STATE::SELECT_TEAM},
        {"warning, YES", GAME_STATE::WARN_POP_UP, [&] { tap(kYes); }, GAME_STATE::MAIN_MENU},
        {"game centre, the back key", GAME_STATE::GAMECENTER, [&] { backKey(); },
         GAME_STATE::MAIN_MENU},
        {"promotion outside a match, close", GAME_STATE::TOV_GAME_DOWNLOAD_POPUP,
         [&] {
             tap({804, 149});
         },
         GAME_STATE::SELECT_TEAM},
        {"loading, after 5 s", GAME_STATE::LOADING, [&] { frames(310); }, GAME_STATE::SOUND_ONOFF},
        {"sound switch, On", GAME_STATE::SOUND_ONOFF,
         [&] {
             tap({595, 85});
         },
         GAME_STATE::SPLASH_SCREEN},
    };
    for (const Case& c : cases) {
        GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
        // The engine's clock runs on from case to case. The loading screen ends after 5 s, so its
        // start is set to now; the 310 frames of its case are then just over that time at sixty a
        // second.
        manager().StartTime = engine_->time.time;
        GameStates::SetCurrent_State_TO(c.screen);
        frames(2);
        // Checked before acting, so that a screen that moves on by itself is not taken for one
        // that answered the tap or key.
        EXPECT_EQ(GameStates::currentState, c.screen) << c.what << ": left on its own";
        c.act();
        EXPECT_EQ(GameStates::currentState, c.next) << c.what;
        // A back press that a small screen answers itself must not raise the return question as
        // well.
        EXPECT_FALSE(dispatcher().mainMenuPopupShowing) << c.what;
    }
}

TEST_F(GameManagerTest, EnteringAMatchMarksItsSaveSlot) {
    manager().DataPrefix = "H";
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    frames(2);
    EXPECT_EQ(prefs().getInt("HFistSaveData"), 1);
    // Only the slot in use is marked; the key of another slot, not written here, still reads 0.
    EXPECT_EQ(prefs().getInt("QFistSaveData"), 0);
}

// ---- scene loads ----------------------------------------------------------------------

TEST_F(GameManagerTest, LoadingAMatchSavesTheSlotAndShowsTheLoadingOverlay) {
    manager().DataPrefix = "T";
    manager().isPlayingTournament = true;
    prefs().setInt("TisBowlingOnly", 1);
    prefs().setInt("TisPlayerBatting", 0);
    // A stale value that differs from the current TisPlayerBatting of 0. Loading has to overwrite
    // it, otherwise the slot would resume with the earlier match's batting side.
    prefs().setInt("TisPlayerBattingSET", 1); // from an earlier match of the slot
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    // The checks that follow run before any frame, so marking, copying and writing the store must
    // all be done inside this call; the scene itself changes only in the frames after it.
    manager().LoadLevel("InGame");
    // The slot is marked as the one being left and its mode keys copied to their twins.
    EXPECT_EQ(prefs().getInt("TisShowGameSaveDataPopup"), 1);
    EXPECT_EQ(prefs().getInt("isPlayingTournamentSET"), 1);
    EXPECT_EQ(prefs().getInt("GroupNormal"), 1);
    EXPECT_EQ(prefs().getInt("TisBowlingOnlySET"), 1);
    EXPECT_EQ(prefs().getInt("TisPlayerBattingSET"), 0);
    EXPECT_TRUE(manager().isLoading);
    EXPECT_EQ(prefs().getString("DataPrefix"), "T");
    EXPECT_FALSE(prefs().hasUnsavedChanges());
    frames(2);
    EXPECT_EQ(engine_->world.sceneName(), "InGame");
    // The match scene creates no manager, so this one has come across from the menu.
    EXPECT_EQ(managerObjects(), 1);
    EXPECT_TRUE(drewText("LOADING..."));
}

TEST_F(GameManagerTest, TheStoredTimerSurvivesARestartAndADamagedOneIsReplaced) {
    const std::int64_t end = manager().unbiasedTimerEndTimestamp;
    EXPECT_GT(end, 0);
    // Pausing is what puts the timer into the store here; the restarted game must carry on with
    // the same end instead of beginning a new period.
    manager().OnApplicationPause(true);
    stopEngine();
    startEngine();
    EXPECT_EQ(manager().unbiasedTimerEndTimestamp, end);

    // Each value has to be refused as a whole. Reading just the leading digits of "12x" would give
    // 12, and "-5" is a proper number but no possible end time.
    for (const char* stored : {"", "abc", "12x", "-5"}) {
        prefs().setString("unbiasedTimer", stored);
        manager().OnApplicationPause(false);
        // A replacement only has to be about as late as the first timer, with 10 to spare.
        // Accepting 12 or -5 would land far below that bound.
        EXPECT_GT(manager().unbiasedTimerEndTimestamp, end - 10) << '"' << stored << '"';
    }
}

} // namespace
