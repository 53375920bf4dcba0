// The quick-match selection screen as the player first sees it: the real game, headless
// on the software GL, against its committed picture.
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(SelectTeamRender, TheQuickMatchSelectionScreenMatchesItsReference) {
    testing_support::TempDir dir;
    const fs::path screen = dir / "select_team.png";
    testing_support::writeFile(dir / "input.txt", "0.5 tap 730 217\n"
                                                  "1.2 screenshot " +
                                                      screen.string() +
                                                      "\n"
                                                      "1.4 quit\n");
    const auto result = testing_support::runBoundary(
        {"--headless", "--fast", "--data-dir", (dir / "data").string(), "--script",
         (dir / "input.txt").string(), "--assets", BOUNDARY_TEST_ASSETS});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    ASSERT_TRUE(fs::exists(screen)) << result.output;
    EXPECT_TRUE(testing_support::matchesReference(screen, "select_team"));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "references rewritten";
}

} // namespace
