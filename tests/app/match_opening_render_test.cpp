// The opening of a match as the player sees it, played by the real game from the main
// menu with an input script and compared with committed pictures: the toss won, and the
// pitch view of the first delivery with the HUD from the front (bat and ball, the player
// batting) and from behind the batsman (the back-view setting, a bat-only match).
#include "platform/prefs/prefs.h"
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Runs the game over `data` with the script; true when it exits cleanly.
::testing::AssertionResult play(const TempDir& dir, const std::string& script,
                                const std::string& seed) {
    testing_support::writeFile(dir / "input.txt", script);
    const auto run = testing_support::runBoundary({"--headless", "--fast", "--seed", seed,
                                                   "--data-dir", (dir / "data").string(),
                                                   "--script", (dir / "input.txt").string()});
    if (run.exitCode != 0)
        return ::testing::AssertionFailure() << "exit " << run.exitCode << ": " << run.output;
    return ::testing::AssertionSuccess();
}

TEST(MatchOpeningRender, TheTossWonAndThePitchViewFromTheFront) {
    TempDir dir;
    // Quick match, the mode arrow to bat and ball, next; the fly-over runs out; the toss
    // is won (seed 3): bat, next; the openers, next; the walk-in, next; the computer's
    // bowler after 4 s.
    ASSERT_TRUE(play(dir,
                     "f20 tap 730 217\nf40 tap 388 529\nf60 tap 930 610\n"
                     "14.6 screenshot " +
                         (dir / "toss_won.png").string() +
                         "\n15.0 tap 364 368\n15.5 tap 930 610\n17.5 tap 930 610\n"
                         "19.5 tap 930 610\n25.0 screenshot " +
                         (dir / "pitch_front.png").string() + "\n25.1 quit\n",
                     "3"));
    EXPECT_TRUE(testing_support::matchesReference(dir / "toss_won.png", "toss_won"));
    EXPECT_TRUE(testing_support::matchesReference(dir / "pitch_front.png", "pitch_front_hud"));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "references rewritten";
}

TEST(MatchOpeningRender, ThePitchViewFromBehindTheBatsman) {
    TempDir dir;
    {
        // The back view, as the settings screen stores it.
        engine::Prefs prefs = engine::Prefs::open(dir / "data");
        prefs.setInt("cameraCount", 2);
        ASSERT_TRUE(prefs.flush());
    }
    // A bat-only quick match: next through the fly-over, the target, the openers and the
    // walk-in; the computer's bowler after 4 s.
    ASSERT_TRUE(play(dir,
                     "f20 tap 730 217\nf40 tap 930 610\n2.5 tap 930 610\n4.0 tap 930 610\n"
                     "5.5 tap 930 610\n7.0 tap 930 610\n12.5 screenshot " +
                         (dir / "pitch_back.png").string() + "\n12.6 quit\n",
                     "3"));
    EXPECT_TRUE(testing_support::matchesReference(dir / "pitch_back.png", "pitch_back_hud"));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

} // namespace
