// The main menu and its exit pop-up as the player sees them: the real game, headless on
// the software GL, against their committed pictures.
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs the game from a fresh data folder with `script` and returns its output.
std::string runGame(const testing_support::TempDir& dir, const std::string& script) {
    testing_support::writeFile(dir / "input.txt", script);
    const auto result = testing_support::runBoundary(
        {"--headless", "--fast", "--data-dir", (dir / "data").string(), "--script",
         (dir / "input.txt").string(), "--assets", BOUNDARY_TEST_ASSETS});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    return result.output;
}

TEST(MainMenuRender, TheMainMenuAndTheExitPopUpMatchTheirReferences) {
    testing_support::TempDir dir;
    const fs::path menu = dir / "main_menu.png";
    const fs::path exitPopup = dir / "exit_popup.png";
    runGame(dir, "1.0 screenshot " + menu.string() + "\n" +
                     "1.2 back\n"
                     "1.5 screenshot " +
                     exitPopup.string() + "\n" + "1.7 quit\n");
    ASSERT_TRUE(fs::exists(menu));
    ASSERT_TRUE(fs::exists(exitPopup));
    EXPECT_TRUE(testing_support::matchesReference(menu, "main_menu"));
    EXPECT_TRUE(testing_support::matchesReference(exitPopup, "exit_popup"));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "references rewritten";
}

} // namespace
