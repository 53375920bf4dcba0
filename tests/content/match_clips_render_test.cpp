// Key poses of the match clips, held on the cricketer figures in a row on the grass and
// compared with committed pictures: the umpire's signals, and the bowler, fielder and
// keeper at the moments the game acts on.
#include "content/characters/rig.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "tests/support/reference_image.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using content::CricketerRole;

constexpr int kShotWidth = 720;
constexpr int kShotHeight = 270;
constexpr float kAspect = static_cast<float>(kShotWidth) / kShotHeight;

struct HeldPose {
    CricketerRole role;
    const char* clip;
    float seconds;
};

void buildRow(engine::World& world, const std::vector<HeldPose>& row, float yaw) {
    auto& renderer = *world.engine().system<engine::Renderer>();
    renderer.settings().shadowCenter = {0, 0, 0};
    renderer.settings().shadowRadius = 30.0f;

    engine::GameObject& ground = world.createObject("Grass");
    ground.addComponent<engine::MeshRenderer>(
        engine::Mesh::create(engine::shapes::plane({100, 40}), "grass"),
        engine::makeMaterial({0.33f, 0.58f, 0.22f, 1}));
    engine::GameObject& sun = world.createObject("Sun");
    sun.addComponent<engine::Light>();
    sun.transform().setLocalEulerAngles({50, 30, 0});

    const float spacing = 5.0f;
    const float width = spacing * static_cast<float>(row.size() - 1);
    engine::GameObject& eye = world.createObject("Main Camera");
    eye.tag = "MainCamera";
    eye.addComponent<engine::Camera>().fieldOfView = 30.0f;
    // Far enough back for the row and a figure's reach either side of it.
    const float halfWidthPerUnit = 0.268f * kAspect; // tan 15 degrees times the aspect
    eye.transform().setLocalPosition({0, 3.5f, -(width / 2 + 3.0f) / halfWidthPerUnit});
    eye.transform().lookAt({0, 2.8f, 0});

    for (std::size_t i = 0; i < row.size(); ++i) {
        content::CricketerLook look;
        look.team = "MUMBAI TEAM";
        engine::GameObject& figure = content::buildCricketer(world, look, row[i].role);
        figure.transform().setLocalPosition({-width / 2 + spacing * static_cast<float>(i), 0, 0});
        figure.transform().setLocalEulerAngles({0, yaw, 0});
        auto& anim = figure.addComponent<engine::Animation>();
        const std::string file =
            std::string(BOUNDARY_SOURCE_DIR) + "/content/clips/" + row[i].clip + ".json";
        anim.addClip(engine::loadAnimationClipFile(world.engine().resources, file), row[i].clip);
        anim.playAutomatically = false;
        anim.play(row[i].clip);
        anim.state(row[i].clip)->setTime(row[i].seconds);
        anim.sample();
        anim.setEnabled(false); // held: the frame must not move it on
    }
}

void expectRowMatches(const std::vector<HeldPose>& row, float yaw, const char* reference) {
    testing_support::TempDir dir;
    const fs::path shot = dir / (std::string(reference) + ".png");
    {
        engine::EngineConfig c;
        c.headless = true;
        c.width = kShotWidth;
        c.height = kShotHeight;
        c.assetRoot = BOUNDARY_TEST_ASSETS;
        engine::Engine e(c);
        engine::installStandardSystems(e);
        auto* renderer = e.system<engine::Renderer>();
        ASSERT_TRUE(renderer && renderer->ready());
        e.world.registerScene("row", [&](engine::World& w) { buildRow(w, row, yaw); });
        e.world.loadSceneNow("row");
        e.frame();
        e.requestScreenshot(shot);
        e.frame();
    }
    EXPECT_TRUE(testing_support::matchesReference(shot, reference));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

// Facing the camera: six, out, no-ball, wide, four, free hit.
TEST(MatchClipsRender, UmpireSignalsMatchTheirReference) {
    const CricketerRole u = CricketerRole::Umpire;
    expectRowMatches({{u, "Umpire_Six", 1.3f},
                      {u, "Umpire_Out", 1.3f},
                      {u, "Umpire_NoBall", 1.3f},
                      {u, "Umpire_Wide", 1.3f},
                      {u, "Umpire_Four", 0.4f},
                      {u, "Umpire_FreeHit", 1.3f}},
                     180.0f, "match_poses_umpire");
}

// Side on (facing the picture's left): the bowler at the gather and at the release, the
// fielder at the pick and the release of his throw, the keeper's take and stumping.
TEST(MatchClipsRender, BowlerFielderAndKeeperMomentsMatchTheirReference) {
    expectRowMatches({{CricketerRole::Bowler, "Bowler_Pace_Delivery", 0.3f},
                      {CricketerRole::Bowler, "Bowler_Pace_Delivery", 0.79f},
                      {CricketerRole::Fielder, "Fielder_PickAndThrow", 0.376f},
                      {CricketerRole::Fielder, "Fielder_PickAndThrow", 0.613f},
                      {CricketerRole::Keeper, "Keeper_CatchRight", 0.471f},
                      {CricketerRole::Keeper, "Keeper_StumpRight", 0.888f}},
                     90.0f, "match_poses_actors");
}

// Side on: the run-up and the walk back, a fielder's dive and leap, the keeper settling
// and appealing.
TEST(MatchClipsRender, RunsDivesAndAppealsMatchTheirReference) {
    expectRowMatches({{CricketerRole::Bowler, "Bowler_Pace_RunCycle", 0.0f},
                      {CricketerRole::Bowler, "Bowler_WalkBack", 0.0f},
                      {CricketerRole::Fielder, "Fielder_DiveRight", 0.8f},
                      {CricketerRole::Fielder, "Fielder_CatchJump", 0.6f},
                      {CricketerRole::Keeper, "Keeper_GetReady", 1.0f},
                      {CricketerRole::Fielder, "Fielder_Appeal", 0.5f}},
                     90.0f, "match_poses_motion");
}

} // namespace
