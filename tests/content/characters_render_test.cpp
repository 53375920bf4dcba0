// The cricketers in a line-up on the grass, against a committed picture: batsman, a
// left-handed runner and keeper in one kit, bowler, fielder and captain in another, the
// umpire between them.
#include "content/characters/rig.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "tests/support/reference_image.h"
#include "tests/support/render_engine.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using content::CricketerRole;

// Builds a small outdoor scene with one figure for each role and checks its screenshot against a
// stored picture. A table gives each figure's role, team, handedness and place; the builder turns
// it into cricketers facing the camera and bends the arms of the two who hold bats. The test loads
// the scene only once the renderer is known to be ready, draws a frame, asks for the shot and
// draws again, then compares after the engine has closed.
struct Standing {
    CricketerRole role;
    const char* team;
    bool leftHanded;
    // Place along the line in world units; the figures stand 2.4 apart, centred on the umpire at
    // 0.
    float x;
};

// Bends the bat arm so the bat is carried rather than planted in the ground.
void carryBat(engine::GameObject& figure) {
    engine::Transform* upper = figure.transform().find(content::rig::kPathUpperArmR);
    engine::Transform* forearm = figure.transform().find(content::rig::kPathForearmR);
    // A fatal assertion leaves only this helper, so with a bone missing the test is marked failed
    // but the rest of the line-up is still built.
    ASSERT_TRUE(upper && forearm);
    upper->setLocalEulerAngles({-15.0f, 0, 0});
    forearm->setLocalEulerAngles({-50.0f, 0, 0});
}

void buildLineUp(engine::World& world) {
    // The scene needs the renderer system in place, which is why the test checks rendererReady
    // before loading it.
    auto& renderer = *world.engine().system<engine::Renderer>();
    renderer.settings().shadowCenter = {0, 0, 0};
    renderer.settings().shadowRadius = 30.0f;

    engine::GameObject& ground = world.createObject("Grass");
    ground.addComponent<engine::MeshRenderer>(
        engine::Mesh::create(engine::shapes::plane({80, 40}), "grass"),
        engine::makeMaterial({0.33f, 0.58f, 0.22f, 1}));

    engine::GameObject& sun = world.createObject("Sun");
    sun.addComponent<engine::Light>();
    sun.transform().setLocalEulerAngles({50, 30, 0});

    engine::GameObject& eye = world.createObject("Main Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = 30.0f;
    eye.transform().setLocalPosition({-0.4f, 3.4f, -22});
    eye.transform().lookAt({-0.4f, 2.7f, 0});

    const Standing lineUp[] = {
        {CricketerRole::Batsman, "CHENNAI TEAM", false, -7.2f},
        {CricketerRole::Runner, "CHENNAI TEAM", true, -4.8f},
        {CricketerRole::Keeper, "CHENNAI TEAM", false, -2.4f},
        {CricketerRole::Umpire, "", false, 0.0f},
        {CricketerRole::Bowler, "MUMBAI TEAM", false, 2.4f},
        {CricketerRole::Fielder, "MUMBAI TEAM", false, 4.8f},
        {CricketerRole::TossFigure, "MUMBAI TEAM", false, 7.2f},
    };
    for (const Standing& s : lineUp) {
        content::CricketerLook look;
        look.team = s.team;
        look.leftHanded = s.leftHanded;
        // The tone grows by 0.1 for each place: x = -7.2 gives 0.15, the umpire at 0 gives 0.45
        // and x = 7.2 gives 0.75.
        look.skinTone = 0.15f + 0.1f * (s.x + 7.2f) / 2.4f; // a range of tones
        engine::GameObject& figure = content::buildCricketer(world, look, s.role);
        // Facing the camera (local +z toward -z); the mirrored runner already faces it.
        figure.transform().setLocalPosition({s.x, 0, 0});
        if (!s.leftHanded) figure.transform().setLocalEulerAngles({0, 180.0f, 0});
        // These are the two roles built with a bat, so the other figures keep their arms at rest.
        if (s.role == CricketerRole::Batsman || s.role == CricketerRole::Runner) carryBat(figure);
    }
}

TEST(CharactersRender, LineUpOfEveryRoleInTwoKitsMatchesItsReference) {
    testing_support::TempDir dir;
    const fs::path shot = dir / "characters.png";
    {
        const auto running = testing_support::renderEngine(480, 320);
        engine::Engine& e = *running;
        ASSERT_TRUE(testing_support::rendererReady(e));
        e.world.registerScene("line-up", buildLineUp);
        e.world.loadSceneNow("line-up");
        e.frame();
        e.requestScreenshot(shot);
        e.frame();
    }
    EXPECT_TRUE(testing_support::matchesReference(shot, "characters"));
    // Reached after the matcher has run, so a run that rewrites the reference reports a skip and
    // is not mistaken for a real comparison.
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

} // namespace
