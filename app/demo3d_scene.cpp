#include "app/demo3d_scene.h"

#include "app/demo3d_ball.h"
#include "content/stadium/stadium.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/scene/world.h"

#include <array>
#include <string>

namespace app {
namespace {

using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshPtr;
using engine::Transform;
using engine::World;
namespace shapes = engine::shapes;
namespace values = content::stadium;

// Where the demo's pieces stand, in world units.
constexpr glm::vec3 kBallStart{0.4f, 6.6f, -26.0f}; // the bowler's hand at release
constexpr float kGateZ = 12.0f;        // a good length: the ball pitches just before it
constexpr float kGateHalfWidth = 3.6f; // wider than the stumps, inside the return creases
constexpr float kGateHeight = 5.0f;    // above a batsman's head
// The clip is keyed in metres; a unit is 0.34 m, so the figure is scaled up to life size.
constexpr float kFigureScale = 2.9f;
constexpr glm::vec3 kFigureSpot{0.9f, 0.0f, values::kStumpsZ - values::kPoppingCrease - 0.9f};

MeshPtr mesh(engine::MeshData data, const char* name) {
    return engine::Mesh::create(std::move(data), name);
}

GameObject& place(World& world, std::string name, const glm::vec3& position,
                  Transform* parent = nullptr) {
    GameObject& object = world.createObject(std::move(name), parent);
    object.transform().setLocalPosition(position);
    return object;
}

engine::MeshRenderer& draw(GameObject& object, MeshPtr mesh, MaterialPtr material) {
    return object.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

void buildGate(World& world) {
    // Where the trigger goes: a thin frame over the pitch and a faint panel across it.
    auto post = engine::makeMaterial({0.95f, 0.75f, 0.15f, 1});
    auto panelLook = engine::makeMaterial({0.3f, 0.85f, 1.0f, 0.22f}, false);
    panelLook->blend = engine::BlendMode::Alpha;
    panelLook->doubleSided = true;
    GameObject& gate = place(world, "Gate", {0, 0, kGateZ});
    auto postMesh = mesh(shapes::box({0.18f, kGateHeight, 0.18f}), "gate post");
    for (float x : {-kGateHalfWidth, kGateHalfWidth})
        draw(place(world, "Gate Post", {x, kGateHeight * 0.5f, 0}, &gate.transform()), postMesh,
             post);
    draw(place(world, "Gate Bar", {0, kGateHeight, 0}, &gate.transform()),
         mesh(shapes::box({2 * kGateHalfWidth + 0.18f, 0.18f, 0.18f}), "gate bar"), post);
    auto& panel =
        draw(place(world, "Gate Panel", {0, kGateHeight * 0.5f, 0}, &gate.transform()),
             mesh(shapes::quad({2 * kGateHalfWidth, kGateHeight - 0.1f}), "gate panel"), panelLook);
    panel.castShadows = false;
    panel.receiveShadows = false;
}

// A limb or body part: a capsule hanging from its bone (the bone sits at the top end).
void limb(World& world, Transform& bone, const char* name, float radius, float length,
          const MaterialPtr& material) {
    GameObject& part = place(world, name, {0, -length * 0.5f, 0}, &bone);
    draw(part, mesh(shapes::capsule(radius, length, 10, 3), name), material);
}

// The batsman as a stick figure of primitives, bones named as the clip keys them:
// Hips, Hips/Spine, Hips/Spine/Head, Hips/Spine/Arm_L, Hips/Spine/Arm_R,
// Hips/Spine/Arm_R/Forearm_R (and legs, which this clip leaves alone). In metres,
// facing -z (toward the bowler).
void buildFigure(World& world) {
    auto kit = engine::makeMaterial({0.95f, 0.95f, 0.92f, 1}); // whites
    auto skin = engine::makeMaterial({0.72f, 0.52f, 0.38f, 1});
    auto helmet = engine::makeMaterial({0.1f, 0.2f, 0.55f, 1});
    helmet->specular = 0.5f;
    auto pads = engine::makeMaterial({0.98f, 0.98f, 0.98f, 1});

    GameObject& figure = place(world, "Figure", kFigureSpot);
    figure.transform().setLocalScale(glm::vec3(kFigureScale));
    figure.transform().setLocalEulerAngles({0, 180.0f, 0});

    GameObject& hips = place(world, "Hips", {0, 1.0f, 0}, &figure.transform());
    draw(place(world, "Pelvis", {0, 0, 0}, &hips.transform()),
         mesh(shapes::box({0.34f, 0.16f, 0.2f}), "pelvis"), kit);
    auto pad = mesh(shapes::capsule(0.075f, 0.96f, 10, 3), "pad");
    for (float side : {-1.0f, 1.0f}) {
        GameObject& leg =
            place(world, side < 0 ? "Leg_L" : "Leg_R", {side * 0.1f, -0.04f, 0}, &hips.transform());
        draw(place(world, "Pad", {0, -0.48f, 0}, &leg.transform()), pad, pads);
    }
    GameObject& spine = place(world, "Spine", {0, 0.08f, 0}, &hips.transform());
    draw(place(world, "Torso", {0, 0.27f, 0}, &spine.transform()),
         mesh(shapes::capsule(0.15f, 0.6f, 12, 4), "torso"), kit);
    GameObject& head = place(world, "Head", {0, 0.62f, 0}, &spine.transform());
    draw(place(world, "Face", {0, 0.12f, 0}, &head.transform()),
         mesh(shapes::sphere(0.11f, 14, 10), "head"), skin);
    draw(place(world, "Helmet", {0, 0.15f, 0.01f}, &head.transform()),
         mesh(shapes::sphere(0.12f, 14, 8), "helmet"), helmet);

    GameObject& armL = place(world, "Arm_L", {-0.21f, 0.5f, 0}, &spine.transform());
    limb(world, armL.transform(), "Arm", 0.045f, 0.6f, kit);
    GameObject& armR = place(world, "Arm_R", {0.21f, 0.5f, 0}, &spine.transform());
    limb(world, armR.transform(), "Upper Arm", 0.045f, 0.32f, kit);
    GameObject& forearm = place(world, "Forearm_R", {0, -0.3f, 0}, &armR.transform());
    limb(world, forearm.transform(), "Forearm", 0.04f, 0.3f, skin);

    auto& animation = figure.addComponent<engine::Animation>();
    engine::Engine& e = world.engine();
    animation.addClip(engine::loadAnimationClip(e.resources, "AnimationClips/Demo_Wave"), "Wave");
    animation.defaultClip = "Wave";
    animation.play("Wave");
}

void buildFielders(World& world) {
    auto kit = engine::makeMaterial({0.15f, 0.3f, 0.75f, 1});
    auto skin = engine::makeMaterial({0.78f, 0.58f, 0.44f, 1});
    auto whites = engine::makeMaterial({0.93f, 0.88f, 0.74f, 1});
    GameObject& team = place(world, "Fielders", {0, 0, 0});
    auto body = mesh(shapes::capsule(0.55f, 4.6f, 10, 3), "fielder body");
    auto head = mesh(shapes::sphere(0.42f, 10, 6), "fielder head");
    const std::array<glm::vec2, 11> spots = {{{0.4f, 38.0f},    // keeper
                                              {4.5f, 41.0f},    // slip
                                              {-38.0f, 30.0f},  // point
                                              {-52.0f, 2.0f},   // cover
                                              {-22.0f, -22.0f}, // mid-off
                                              {20.0f, -24.0f},  // mid-on
                                              {54.0f, 8.0f},    // midwicket
                                              {44.0f, 34.0f},   // square leg
                                              {70.0f, 150.0f},  // fine leg
                                              {-90.0f, 140.0f}, // third man
                                              {4.5f, -31.0f}}}; // the bowler, following through
    int n = 0;
    for (const glm::vec2& spot : spots) {
        GameObject& f =
            place(world, "Fielder " + std::to_string(++n), {spot.x, 0, spot.y}, &team.transform());
        draw(place(world, "Body", {0, 2.3f, 0}, &f.transform()), body, kit);
        draw(place(world, "Head", {0, 4.95f, 0}, &f.transform()), head, skin);
    }
    // The non-striker waits by the bowler's stumps.
    GameObject& nonStriker =
        place(world, "Non-striker", {-1.6f, 0, -values::kStumpsZ + values::kPoppingCrease + 0.6f});
    draw(place(world, "Body", {0, 2.3f, 0}, &nonStriker.transform()), body, whites);
    draw(place(world, "Head", {0, 4.95f, 0}, &nonStriker.transform()), head, skin);
}

void buildCameras(World& world) {
    // The bowler view from the game's camera list, tilted down onto the pitch.
    GameObject& main = place(world, "Main Camera", {0, 42.5f, -126.2f});
    main.tag = "MainCamera";
    main.transform().setLocalEulerAngles({15.0f, 0, 0});
    auto& broadcast = main.addComponent<engine::Camera>();
    broadcast.fieldOfView = 34.0f;
    broadcast.nearClip = 1.0f;
    broadcast.farClip = 2000.0f;

    // The field from straight above, batsman's end at the top, over the top-right corner.
    GameObject& top = place(world, "Field Camera", {0, 400.0f, 0});
    top.transform().setLocalEulerAngles({90.0f, 0, 0});
    auto& field = top.addComponent<engine::Camera>();
    field.orthographic = true;
    field.orthographicSize = 215.0f;
    field.nearClip = 10.0f;
    field.farClip = 600.0f;
    field.rect = {0.7f, 0.7f, 0.28f, 0.28f};
    field.depth = 1.0f;
    field.cullingMask = ~(1u << values::kCrowdLayer);
    field.clear = engine::CameraClear::SolidColor;
    field.background = {0.1f, 0.14f, 0.12f, 1.0f};
}

} // namespace

void buildDemo3dScene(World& world) {
    content::buildStadium(world, content::StadiumLook::britOval());
    buildGate(world);
    buildFigure(world);
    buildFielders(world);
    buildCameras(world);

    auto ballLook = engine::makeMaterial({0.72f, 0.06f, 0.05f, 1});
    ballLook->specular = 0.6f;
    ballLook->shininess = 60.0f;
    draw(place(world, "Ball", kBallStart), mesh(shapes::sphere(0.2f, 16, 10), "ball"), ballLook);
    // Thrown at the batsman: bounces on the pitch and flies through the gate.
    attachDemo3dPhysics(world);
    world.engine().stateLog.publishForScene("scene", "demo3d");
}

} // namespace app
