// The three grounds as the main menu's camera sees them, against committed pictures, and
// what they cost to draw from the match's cameras.
#include "content/stadium/stadium.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "tests/support/reference_image.h"
#include "tests/support/render_engine.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The reference name does double duty: it picks the picture to compare with and becomes the suffix
// of the test's name.
struct GroundCase {
    const char* reference;
    int index;
};
// gtest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// GroundCase. Without it a failing parameter prints as raw bytes.
void PrintTo(const GroundCase& c, std::ostream* os) {
    *os << c.reference;
}

class StadiumRender : public testing::TestWithParam<GroundCase> {};

TEST_P(StadiumRender, GroundFromTheMenuCameraMatchesItsReference) {
    // Declared outside the inner block so that the directory is still there when the picture is
    // compared, after the engine has gone.
    testing_support::TempDir dir;
    const fs::path shot = dir / "ground.png";
    {
        const auto running = testing_support::renderEngine(480, 320);
        engine::Engine& e = *running;
        ASSERT_TRUE(testing_support::rendererReady(e));
        e.world.registerScene("ground", [&](engine::World& world) {
            content::buildStadium(world, content::StadiumLook::forGround(GetParam().index));
            content::addMenuCamera(world, 0.0f);
        });
        e.world.loadSceneNow("ground");
        // A first frame runs before the request, so the picture comes from the second one.
        e.frame();
        e.requestScreenshot(shot);
        e.frame();
    }
    EXPECT_TRUE(testing_support::matchesReference(shot, GetParam().reference));
    // While references are being rewritten the comparison proves nothing, so the run is reported
    // as skipped, not passed.
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

// A match frame has room for under 100 calls with the players, the ball and the HUD; the
// ground takes at most 60 of them from either of the match's main views.
TEST_P(StadiumRender, GroundLeavesRoomForTheMatchInTheDrawCallBudget) {
    const auto running = testing_support::renderEngine(480, 320);
    engine::Engine& e = *running;
    ASSERT_TRUE(testing_support::rendererReady(e));
    // Filled in by the scene builder, which runs inside loadSceneNow. The world owns the camera,
    // so the pointer is good only while the engine lives.
    engine::Camera* camera = nullptr;
    e.world.registerScene("ground", [&](engine::World& world) {
        content::buildStadium(world, content::StadiumLook::forGround(GetParam().index));
        engine::GameObject& object = world.createObject("Main Camera");
        object.tag = "MainCamera";
        camera = &object.addComponent<engine::Camera>();
        camera->fieldOfView = 40.0f;
        // The front view stands about 252 units from its target, and the far stands lie beyond
        // that, so the clip distance has to be generous.
        camera->farClip = 2500.0f;
    });
    e.world.loadSceneNow("ground");
    ASSERT_NE(camera, nullptr);
    struct View {
        const char* name;
        glm::vec3 at, target;
    };
    for (const View& view : {View{"front view", {-2, 63, -245}, {0, 5, 0}},
                             View{"bowler view", {0, 42.5f, -126.2f}, {0, 3, 29}},
                             View{"from the batsman's end", {0, 30, 150}, {0, 10, -100}}}) {
        camera->transform().setPosition(view.at);
        camera->transform().lookAt(view.target);
        e.frame();
        // Read after the frame drawn from the new pose, so the count belongs to this view and not
        // to the one before.
        const engine::RenderStats& stats = e.system<engine::Renderer>()->stats();
        // The lower bound gives the upper one its meaning: an empty picture would also stay under
        // 60.
        EXPECT_GT(stats.drawCalls, 10) << view.name; // the ground is really drawn
        EXPECT_LE(stats.drawCalls, 60) << view.name;
    }
}

// gtest allows only letters, digits and underscores in these names. The reference names keep to
// that, so the lambda can return them unchanged.
INSTANTIATE_TEST_SUITE_P(Grounds, StadiumRender,
                         testing::Values(GroundCase{"stadium_brit_oval", 0},
                                         GroundCase{"stadium_edgbaston", 1},
                                         GroundCase{"stadium_swalec", 2}),
                         [](const auto& info) { return std::string(info.param.reference); });

} // namespace
