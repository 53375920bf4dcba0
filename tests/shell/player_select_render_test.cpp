// The opening-pair and next-bowler screens as they look in a match, rendered in-process
// on the software GL (no match scene exists to reach them by taps), against their
// committed pictures.
#include "tests/shell/game_manager_fixture.h"
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class PlayerSelectRender : public shell_test::GameManagerFixture {
  protected:
    PlayerSelectRender() : GameManagerFixture(10) {}

    void SetUp() override {
        startEngine(BOUNDARY_TEST_ASSETS, dir_ / "data", /*drawn=*/true);
        manager().PlayerTeam = manager().GetTeamInfo(0);
        manager().OpponentTeam = manager().GetTeamInfo(3);
        manager().playerTeamIndex = 0;
        manager().opponentTeamIndex = 3;
    }
    void setUpWorld() override {
        engine_->world.registerScene("MainMenu", [](engine::World& world) {
            world.createObject("Main Camera").addComponent<engine::AudioSource>();
            addManagerObject(world);
        });
        engine_->world.loadSceneNow("MainMenu");
    }

    // The screen after a few frames, compared with its reference.
    void expectMatchesReference(GAME_STATE state, const char* name) {
        // Ten frames let the screen settle before the shot. A failed ASSERT here leaves only this
        // helper, not the calling test, so it is best called last.
        GameStates::SetCurrent_State_TO(state);
        frames(10);
        const fs::path shot = dir_ / (std::string(name) + ".png");
        ASSERT_TRUE(engine_->saveScreenshot(shot));
        EXPECT_TRUE(testing_support::matchesReference(shot, name));
        if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
    }

    testing_support::TempDir dir_;
};

TEST_F(PlayerSelectRender, TheOpeningPairWithTheStrikerChosen) {
    prefs().setInt("QisPlayerBatting", 1);
    GameStates::SetCurrent_State_TO(GAME_STATE::START_BATSMAN_SELECT_SCREEN);
    frames(2);
    tap({200, 141 + 35 * 2 + 10}); // the third in the order takes strike
    expectMatchesReference(GAME_STATE::START_BATSMAN_SELECT_SCREEN, "opening_pair");
}

TEST_F(PlayerSelectRender, TheNextBowlerWithFiguresAndOneBowledOut) {
    prefs().setInt("QisPlayerBatting", 0);
    manager().OverLimit = 2;
    auto& team = manager().PlayerTeam;
    // Columns are overs, maidens, runs and wickets. The first bowler's 2 overs reach the limit of
    // 2, so his is the bowled-out row.
    const int figures[][4] = {{2, 0, 17, 1}, {1, 1, 3, 0}, {1, 0, 9, 2}};
    int k = 0;
    for (auto& player : team) {
        // Stopping at k == 3 keeps the index inside the three rows of figures; later bowlers keep
        // their own values.
        if (player.BowlerBowlingType == BOWLER_TYPE::NONE || k == 3) continue;
        player.OverCount = static_cast<float>(figures[k][0]);
        player.Maidens = figures[k][1];
        player.BowlerRuns = figures[k][2];
        player.Wickets = figures[k][3];
        ++k;
    }
    expectMatchesReference(GAME_STATE::BOWLER_SELECT_SCREEN, "bowler_select");
}

} // namespace
