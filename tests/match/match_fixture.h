#pragma once
// A windowless engine running the game's own scenes: the real main menu with its game
// manager, then the real match scene "InGame" opened the way a player opens it (QUICK
// MATCH, the set-up choices, next). Tests reach the match controller and the actors
// through their accessors and run frames; every test has a data folder of its own.
#include "app/ingame_scene.h"
#include "app/scenes.h"
#include "batting/batsman_script.h"
#include "bowling/bowler_script.h"
#include "economy/store.h"
#include "framework/game_states.h"
#include "framework/shared_instance.h"
#include "match/ingame_controller.h"
#include "platform/app/standard_systems.h"
#include "presentation/camera_manager.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace match_test {

namespace fs = std::filesystem;

// The choices of the set-up screen; indices as the screen keeps them.
struct MatchSetup {
    enum Mode { BatOnly = 0, BallOnly = 1, BatAndBall = 2 };
    int playerTeam = 0;   // 0-7
    int opponentTeam = 1; // 0-7, not the player's
    int ground = 0;       // 0-2
    int overIndex = 0;    // 0-3: 3, 5, 10 or 20 overs
    int difficulty = 0;   // 0-2
    int mode = BatOnly;
};

// The set-up screen's next control.
constexpr glm::vec2 kSetupNext{929, 610};

class MatchFixture : public shell_test::GameManagerFixture {
  protected:
    MatchFixture() : GameManagerFixture(2) {}

    void SetUp() override {
        static int run = 0;
        root_ = fs::temp_directory_path() /
                ("boundary_match_" + std::to_string(getpid()) + "_" + std::to_string(run++));
        // A folder left behind by a killed run whose process id this one now has would
        // bring its saved match (and the resume question) back.
        fs::remove_all(root_);
        startEngine(BOUNDARY_TEST_ASSETS, root_ / "data");
        ASSERT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    }
    void TearDown() override {
        stopEngine();
        fs::remove_all(root_);
    }

    void setUpWorld() override {
        engine::installStandardSystems(*engine_);
        app::registerScenes(*engine_);
        engine_->world.loadSceneNow("MainMenu");
    }

    // Opens a quick match with `setup` through the menu and the set-up screen and runs
    // frames until the match controller has started (its start-up has run).
    void loadMatch(const MatchSetup& setup = {}) {
        tap(shell_test::kMenuQuickMatch);
        ASSERT_EQ(GameStates::currentState, GAME_STATE::SELECT_TEAM);
        GameManager& m = manager();
        m.playerTeamIndex = setup.playerTeam;
        m.opponentTeamIndex = setup.opponentTeam;
        m.GroundIndex = setup.ground;
        m.OverIndex = setup.overIndex;
        m.DifficultyIndex = setup.difficulty;
        m.TempMode = setup.mode;
        tap(kSetupNext);
        ASSERT_TRUE(runUntil([this] { return engine_->world.sceneName() == "InGame"; }, 10))
            << "the match scene did not load";
        ASSERT_TRUE(runUntil([] { return InGamecontroller::SharedInstance() != nullptr; }, 5))
            << "no match controller in the match scene";
        frames(2); // wake and start have run
    }

    // A match loaded (loadMatch) and stopped at its opening: the controller's timers
    // stopped and the camera steady, so the fly-over moves nothing on; the test drives
    // what it needs itself.
    void loadStoppedMatch(const MatchSetup& setup = {}) {
        ASSERT_NO_FATAL_FAILURE(loadMatch(setup));
        ASSERT_NE(controller(), nullptr);
        match().stopControllerTimers();
        if (CameraManager* camera = CameraManager::SharedInstance())
            camera->setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
    }
    // A match loaded and carried by its Next controls through the fly-over, the target,
    // the openers and the walk-in to the first pitch view.
    void openToFirstPitchView(const MatchSetup& setup = {}) {
        ASSERT_NO_FATAL_FAILURE(loadMatch(setup));
        for (int screen = 0; screen < 4; ++screen) {
            frames(30);
            tap(kSetupNext);
        }
        ASSERT_TRUE(runUntil([] { return GameStates::currentState == GAME_STATE::INGAME; }, 400));
        ASSERT_EQ(ingameState(), INGAME_STATES::SHOW_PITCH);
    }

    // Runs frames until `done` holds (checked before each frame); false after `maxFrames`.
    bool runUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frames();
        }
        return done();
    }
    // Runs `seconds` of game time at 60 frames a second.
    void runSeconds(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    InGamecontroller* controller() { return InGamecontroller::SharedInstance(); }
    // The controller, for tests that have asserted a match is loaded.
    InGamecontroller& match() { return *InGamecontroller::SharedInstance(); }
    INGAME_STATES ingameState() {
        InGamecontroller* c = controller();
        return c ? c->currentState : INGAME_STATES::NONE;
    }

    fs::path root_;
};

} // namespace match_test
