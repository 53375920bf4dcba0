// The 3D demo ground on Mesa's software GL, headless, against its committed picture.
#include "app/demo3d_scene.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/renderer.h"
#include "tests/support/reference_image.h"
#include "tests/support/render_engine.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Renders `frames` frames of the scene at 480 x 320 and keeps the last one.
void screenshotDemo(const fs::path& shot, int frames) {
    const auto running = testing_support::renderEngine(480, 320);
    engine::Engine& e = *running;
    ASSERT_TRUE(testing_support::rendererReady(e));
    e.world.registerScene("demo3d", app::buildDemo3dScene);
    e.world.loadSceneNow("demo3d");
    for (int i = 1; i < frames; ++i)
        e.frame();
    e.requestScreenshot(shot);
    e.frame();
}

// Frame 18: the ball has bounced and flies toward the gate, the figure is mid-wave.
TEST(Demo3dRender, GroundWithTheBallInFlightMatchesItsReference) {
    testing_support::TempDir dir;
    const fs::path shot = dir / "demo3d.png";
    screenshotDemo(shot, 18);
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_TRUE(testing_support::matchesReference(shot, "demo3d"));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

TEST(Demo3dRender, TheSameFramesGiveTheSamePixels) {
    testing_support::TempDir dir;
    screenshotDemo(dir / "a.png", 18);
    screenshotDemo(dir / "b.png", 18);
    EXPECT_TRUE(testing_support::samePixels(dir / "a.png", dir / "b.png"));
}

} // namespace
