// The match scene from the three broadcast views on each ground, against committed
// pictures: the front view from behind the bowler's sight screen, the bowler's-end view
// and the batting back view from behind the keeper.
#include "app/ingame_scene.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "tests/support/reference_image.h"
#include "tests/support/render_engine.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// One ground seen from one view. `ground` and `view` are handed to the scene options, while
// `groundName` and `viewName` only build test and picture names.
struct ViewCase {
    int ground;
    const char* groundName;
    const char* view;
    const char* viewName;
};
// GoogleTest finds this by argument lookup, so a failing case prints as "edgbaston_bowler" instead
// of raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.groundName << "_" << c.viewName;
}

std::vector<ViewCase> allViews() {
    std::vector<ViewCase> cases;
    const char* grounds[] = {"brit_oval", "edgbaston", "swalec"};
    const std::pair<const char*, const char*> views[] = {
        {"FrontViewPose", "front"}, {"BowlerViewPose", "bowler"}, {"PitchCameraPose", "back"}};
    // The index doubles as the ground number given to the scene, so the order of `grounds` must
    // match the scene's own numbering.
    for (int g = 0; g < 3; ++g)
        for (const auto& [view, name] : views)
            cases.push_back({g, grounds[g], view, name});
    return cases;
}

class InGameViewsRender : public testing::TestWithParam<ViewCase> {};

TEST_P(InGameViewsRender, ViewMatchesItsReference) {
    const ViewCase& v = GetParam();
    testing_support::TempDir dir;
    const fs::path shot = dir / "view.png";
    {
        const auto running = testing_support::renderEngine(480, 320);
        engine::Engine& e = *running;
        ASSERT_TRUE(testing_support::rendererReady(e));
        // The options are shared state that must be set before the scene loads; each case sets
        // both, so nothing carries over from the one before.
        app::sceneOptions().ground = v.ground;
        app::sceneOptions().view = v.view;
        e.world.registerScene("InGame", app::buildInGameScene);
        e.world.loadSceneNow("InGame");
        EXPECT_EQ(app::sceneOptions().problem, "");
        // One frame runs on the loaded scene before the request, and the next one serves it.
        e.frame();
        e.requestScreenshot(shot);
        e.frame();
    }
    // Ground 2 from the back view is compared with "ingame_swalec_back".
    const std::string name = std::string("ingame_") + v.groundName + "_" + v.viewName;
    EXPECT_TRUE(testing_support::matchesReference(shot, name));
    // A run that rewrites pictures is reported as skipped, so it can't be mistaken for a passed
    // comparison.
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

INSTANTIATE_TEST_SUITE_P(GroundsAndViews, InGameViewsRender, testing::ValuesIn(allViews()),
                         [](const auto& info) {
                             return std::string(info.param.groundName) + "_" + info.param.viewName;
                         });

} // namespace
