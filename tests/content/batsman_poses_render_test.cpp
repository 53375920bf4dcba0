// A contact sheet of the striker's strokes against a committed picture: twenty batsmen
// in four rows, each held at his stroke's moment of contact, with a ball on the point
// where the collider is. Seen from between the bowler and point (the bowler's side is on
// the right), so the drives reach right and the cross-bat strokes show their flat bat.
#include "content/batting/stroke_colliders.h"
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
#include "tests/support/render_engine.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

namespace fs = std::filesystem;

// Draws every stroke's contact pose in one picture and compares it with a stored one. The table
// pairs each clip with its contact time; the scene builder turns each entry into a posed batsman
// at a grid place and hangs a ball on him at the centre of his stroke's collider. The test
// registers that builder, loads the scene, takes a screenshot and passes the file to the matcher.
// Poses must be sampled before the frames run, and the engine is gone before the picture is
// compared.
struct Contact {
    const char* state;
    // Normalized time: 0 is the clip's start and 1 its end, so 0.525 is a little past half way
    // whatever the clip's length.
    float contactTime;
};

// In sheet order: front-foot drives, the leg side, the off side, the bounce strokes.
constexpr std::array<Contact, 20> kSheet = {{
    {"COVER_DRIVE", 0.525f},
    {"FRONTFOOT_COVER_DRIVE", 0.704f},
    {"OFF_DRIVE", 0.435f},
    {"FRONTFOOT_OFF_DRIVE", 0.689f},
    {"STRAIGHT_DRIVE", 0.575f},
    {"ON_DRIVE", 0.509f},
    {"BIG_SHOT", 0.663f},
    {"PULL", 0.81f},
    {"HOOK", 0.81f},
    {"LEG_GLANCE", 0.642f},
    {"BYE_AREA", 0.678f},
    {"SCOOP", 0.536f},
    {"SQUARE_CUT", 0.718f},
    {"LATE_CUT", 0.809f},
    {"UPPER_CUT", 0.549f},
    {"HOOK_BOUNCE", 0.484f},
    {"PULL_BOUNCE", 0.502f},
    {"LEG_GLANCE_BOUNCE", 0.547f},
    {"SQUARE_CUT_BOUNCE", 0.565f},
    {"LATE_CUT_BOUNCE", 0.561f},
}};
// With twenty entries this gives four full rows; the camera's middle point below assumes four rows
// as well.
constexpr int kColumns = 5;
constexpr float kColumnStep = 7.5f;
constexpr float kRowStep = 8.0f;

// Runs when the test loads the "contacts" scene.
void buildSheet(engine::World& world) {
    engine::Engine& e = world.engine();
    engine::GameObject& sun = world.createObject("Sun");
    sun.addComponent<engine::Light>();
    sun.transform().setLocalEulerAngles({40, -30, 0});

    engine::GameObject& eye = world.createObject("Main Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.addComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 17.0f;
    camera.clear = engine::CameraClear::SolidColor;
    camera.background = {0.36f, 0.55f, 0.3f, 1};
    // The grid's centre: x is 4 * 7.5 / 2 = 15. The rows stand at 0, -8, -16 and -24, so their
    // mean is -12, and 2.6 more aims near the middle of the bodies instead of at the feet, giving
    // -9.4.
    const glm::vec3 middle{(kColumns - 1) * kColumnStep * 0.5f, -kRowStep * 1.5f + 2.6f, 0};
    eye.transform().setLocalPosition(middle + glm::vec3(-45, 15, 45));
    eye.transform().lookAt(middle);

    const auto ballMaterial = engine::makeMaterial({0.8f, 0.1f, 0.1f, 1});
    const auto ballMesh = engine::Mesh::create(engine::shapes::sphere(0.2f, 12, 8), "ball");
    for (std::size_t i = 0; i < kSheet.size(); ++i) {
        const Contact& c = kSheet[i];
        // Entry 7, PULL, has column 7 % 5 = 2 and row 7 / 5 = 1, so it stands at (15, -8, 0).
        const glm::vec3 at{static_cast<float>(i % kColumns) * kColumnStep,
                           -static_cast<float>(i / kColumns) * kRowStep, 0};
        content::CricketerLook look;
        look.name = c.state;
        engine::GameObject& batsman =
            content::buildCricketer(world, look, content::CricketerRole::Batsman);
        batsman.transform().setLocalPosition(at);
        auto& anim = batsman.addComponent<engine::Animation>();
        anim.playAutomatically = false;
        anim.addClip(
            engine::loadAnimationClip(e.resources, std::string("AnimationClips/") + c.state),
            c.state);
        anim.play(c.state);
        // Speed zero keeps the frames drawn later from carrying the clip past the moment of
        // contact.
        anim[c.state].setSpeed(0.0f);
        anim[c.state].setNormalizedTime(c.contactTime);
        anim.sample();

        if (const auto* box = content::batting::findStrokeCollider(c.state)) {
            // As a child of the batsman the ball takes the collider's centre in his own space, so
            // it follows him to his place in the grid.
            engine::GameObject& ball = world.createObject("Ball", &batsman.transform());
            ball.transform().setLocalPosition(box->center);
            ball.addComponent<engine::MeshRenderer>(ballMesh, ballMaterial);
        }
    }
}

TEST(BatsmanPosesRender, ContactPosesOfEveryStrokeMatchTheirReference) {
    testing_support::TempDir dir;
    const fs::path shot = dir / "batsman_contacts.png";
    {
        const auto running = testing_support::renderEngine(960, 640);
        engine::Engine& e = *running;
        ASSERT_TRUE(testing_support::rendererReady(e));
        e.world.registerScene("contacts", buildSheet);
        e.world.loadSceneNow("contacts");
        e.frame();
        e.requestScreenshot(shot);
        // The screenshot is asked for before this frame, so the frame can deliver it.
        e.frame();
    }
    EXPECT_TRUE(testing_support::matchesReference(shot, "batsman_contacts"));
    if (testing_support::updatingReferences()) GTEST_SKIP() << "reference rewritten";
}

} // namespace
