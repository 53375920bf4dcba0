// The settings, help and about screens as the player sees them, reached from the main
// menu by taps in the real game, against their committed pictures.
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ScreenShot {
    const char* name; // the reference picture
    const char* taps; // script lines that reach the screen from the main menu
};

// Renders the screen the taps lead to and returns the screenshot's path.
fs::path shoot(const testing_support::TempDir& dir, const ScreenShot& screen) {
    const fs::path shot = dir / (std::string(screen.name) + ".png");
    const fs::path script = dir / "script.txt";
    testing_support::writeFile(script, std::string(screen.taps) + "f90 screenshot " +
                                           shot.string() + "\nf91 quit\n");
    const auto run = testing_support::runBoundary(
        {"--headless", "--frames", "200", "--data-dir", (dir / "data").string(), "--assets",
         BOUNDARY_TEST_ASSETS, "--script", script.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return shot;
}

class ScreensRender : public ::testing::TestWithParam<ScreenShot> {};

TEST_P(ScreensRender, MatchesItsReference) {
    testing_support::TempDir dir;
    const fs::path shot = shoot(dir, GetParam());
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_TRUE(testing_support::matchesReference(shot, GetParam().name));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ScreensRender,
    ::testing::Values(ScreenShot{"settings", "f20 tap 111 601\n"},
                      ScreenShot{"help_batting", "f20 tap 41 601\n"},
                      ScreenShot{"help_bowling", "f20 tap 41 601\nf50 tap 414 187\n"},
                      ScreenShot{"about", "f20 tap 181 601\n"}),
    [](const ::testing::TestParamInfo<ScreenShot>& info) { return std::string(info.param.name); });

} // namespace
