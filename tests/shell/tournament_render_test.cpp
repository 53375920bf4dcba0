// The tournament's team choice and its points table as the player sees them, reached
// from the main menu by taps in the real game, against their committed pictures.
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(TournamentRender, TheTeamChoiceAndThePointsTableMatchTheirReferences) {
    testing_support::TempDir dir;
    const fs::path teamChoice = dir / "select_team_tour.png";
    const fs::path table = dir / "group_points_table.png";
    const fs::path script = dir / "script.txt";
    // Tournament, one team on (DELHI TEAM), then next to the table.
    testing_support::writeFile(script, "f20 tap 730 342\n"
                                       "f50 tap 644 270\n"
                                       "f80 screenshot " +
                                           teamChoice.string() +
                                           "\n"
                                           "f90 tap 910 604\n"
                                           "f120 screenshot " +
                                           table.string() + "\nf121 quit\n");
    const auto run = testing_support::runBoundary(
        {"--headless", "--frames", "200", "--data-dir", (dir / "data").string(), "--assets",
         BOUNDARY_TEST_ASSETS, "--script", script.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(fs::exists(teamChoice));
    ASSERT_TRUE(fs::exists(table));
    EXPECT_TRUE(testing_support::matchesReference(teamChoice, "select_team_tour"));
    EXPECT_TRUE(testing_support::matchesReference(table, "group_points_table"));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "references rewritten";
}

} // namespace
