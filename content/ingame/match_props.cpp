#include "content/ingame/match_props.h"

#include "content/ingame/cursor_sheet.h"
#include "content/ingame/ingame_values.h"
#include "content/ingame/scene_parts.h"
#include "platform/app/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/mesh_shapes.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

#include <array>
#include <cmath>
#include <string>

namespace content::ingame {
namespace {

namespace shapes = engine::shapes;
using engine::GameObject;
using engine::World;

engine::MeshRenderer& draw(GameObject& object, engine::MeshData data, const char* name,
                           engine::MaterialPtr material) {
    return object.addComponent<engine::MeshRenderer>(engine::Mesh::create(std::move(data), name),
                                                     std::move(material));
}

constexpr std::array<const char*, 7> kShotAccuracyNames = {
    "VERY_EARLY", "EARLY", "GOOD_LEFT", "PERFECT", "GOOD_RIGHT", "LATE", "VERY_LATE"};
constexpr std::array<const char*, 5> kLengthNames = {"YORKER", "FULL_PITCHED", "GOOD_LENGTH",
                                                     "SHORT_PITCHED", "BOUNCER"};

// Three stumps and two bails; `tag` goes on the one box round them.
GameObject& buildStumps(World& world, const char* name, float z, const char* tag) {
    namespace g = content::stadium;
    GameObject& stumps = place(world, name, {0, 0, z});
    stumps.tag = tag;
    // One box over the three stumps and bails: a ball that clips a bail breaks the wicket.
    addBoxCollider(stumps, glm::vec3(2 * g::kStumpSpacing + 0.3f, g::kStumpHeight + 0.1f, 0.3f),
                   true, {0, (g::kStumpHeight + 0.1f) * 0.5f, 0});
    auto wood = engine::makeMaterial({0.93f, 0.86f, 0.66f, 1});
    wood->specular = 0.3f;
    auto stumpMesh =
        engine::Mesh::create(shapes::cylinder(g::kStumpRadius, g::kStumpHeight, 10), "stump");
    const char* names[] = {"Off Stump", "Middle Stump", "Leg Stump"};
    for (int i = 0; i < 3; ++i)
        place(world, names[i], {(i - 1) * g::kStumpSpacing, g::kStumpHeight * 0.5f, 0},
              &stumps.transform())
            .addComponent<engine::MeshRenderer>(stumpMesh, wood);
    auto bailMesh =
        engine::Mesh::create(shapes::capsule(0.035f, g::kStumpSpacing + 0.02f, 8, 2), "bail");
    for (int i = 0; i < 2; ++i) {
        GameObject& bail =
            place(world, i == 0 ? "Bail_Off" : "Bail_Leg",
                  {(i - 0.5f) * g::kStumpSpacing, g::kStumpHeight + 0.04f, 0}, &stumps.transform());
        bail.transform().setLocalEulerAngles({0, 0, 90});
        bail.addComponent<engine::MeshRenderer>(bailMesh, wood);
    }
    return stumps;
}

void buildColliders(World& world) {
    namespace g = content::stadium;
    // The whole outfield: a slab whose top is the grass, reaching well past the rope and
    // boards of the biggest ground (rope 214) so a ball carried over the rope lands on it.
    constexpr float kOutfieldHalfWidth = 2 * g::kBoardRadius;
    GameObject& ground = placeTagged(world, "Ground", {0, -1.0f, 0});
    addBoxCollider(ground, glm::vec3(2 * kOutfieldHalfWidth, 2.0f, 2 * kOutfieldHalfWidth), false);
    // The first landing: the strip alone, switched on at the release and off at the bounce.
    GameObject& pitch = place(world, "PitchCollider", {0, -0.5f, 0});
    pitch.tag = "Ground";
    addBoxCollider(pitch, glm::vec3(2 * g::kPitchHalfWidth, 1.0f, 2 * g::kPitchHalfLength), false,
                   glm::vec3(0), false);
}

void buildBall(World& world) {
    GameObject& ball = placeTagged(world, "Ball", kBallRelease);
    auto look = engine::makeMaterial({0.74f, 0.06f, 0.05f, 1});
    look->specular = 0.7f;
    look->shininess = 64.0f;
    // Hidden, as every ball reset leaves it, until the bowler lets it go.
    draw(ball, shapes::sphere(kBallRadius, 16, 10), "ball", look).setEnabled(false);
    addSphereCollider(ball, kBallRadius);
    addKinematicBody(ball, kBallMass); // the bowler's release makes it fly

    // The lofted-shot trail: a thin glowing streak behind the ball, shown by the match.
    GameObject& trail = place(world, "Ball_Trail", {0, 0, -1.2f}, &ball.transform());
    auto glow = engine::makeMaterial({1.0f, 0.85f, 0.4f, 0.45f}, false);
    glow->blend = engine::BlendMode::Alpha;
    auto& streak = draw(trail, shapes::capsule(kBallRadius * 0.7f, 2.4f, 8, 2), "trail", glow);
    streak.castShadows = false;
    trail.transform().setLocalEulerAngles({90, 0, 0});
    trail.setActive(false);

    GameObject& shadow = place(world, "BallShadow", {kBallRelease.x, 0.03f, kBallRelease.z});
    auto dark = engine::makeMaterial({0, 0, 0, 0.45f}, false);
    dark->blend = engine::BlendMode::Alpha;
    auto& disc = draw(shadow, shapes::disc(kBallShadowRadius, 20), "ball shadow", dark);
    disc.castShadows = false;
    disc.receiveShadows = false;
    disc.setEnabled(false);

    // The timing marker rides the pitch axis with the ball; never drawn.
    place(world, "Accuracy_Ball", {0, kBallRadius, kTimingMarkerStartZ});
    GameObject& markers = place(world, "ShotAccuracyTypes", {0, 0, 0});
    for (std::size_t i = 0; i < kShotAccuracyNames.size(); ++i)
        place(world, std::string("ShotAccuracy - ") + kShotAccuracyNames[i],
              {0, kBallRadius, kShotAccuracyZ[i]}, &markers.transform());
    GameObject& zone = placeTagged(world, "AccuracyZone", kAccuracyZoneCenter);
    addBoxTrigger(zone, kAccuracyZoneSize);
}

void buildCursor(World& world) {
    GameObject& cursor = placeTagged(world, "Ball_Cursor", {0, 0, kLengthMarkerZ[2]});
    addKinematicBody(cursor, 1.0f);
    // The marker is its child so the match can hide it without losing the cursor.
    GameObject& marker = place(world, "Ball_Cursor_Marker", {0, 0.04f, 0}, &cursor.transform());
    auto sheet = engine::makeMaterial({1, 1, 1, 1}, false);
    sheet->texture = makeCursorSheet(kCursorSheetColumns, kCursorSheetRows);
    sheet->blend = engine::BlendMode::Alpha;
    sheet->textureScale = {1.0f / kCursorSheetColumns, 1.0f / kCursorSheetRows};
    sheet->textureOffset = {0, 1.0f - 1.0f / kCursorSheetRows};
    auto& markerLook = addGroundMark(marker, glm::vec2(kCursorMarkerSize), {1, 1, 1, 1});
    markerLook.material = sheet;
    markerLook.setEnabled(false); // shown from the run-up on

    GameObject& lengths = place(world, "BallLengthTypes", {0, 0, 0});
    for (std::size_t i = 0; i < kLengthNames.size(); ++i)
        place(world, std::string("BallLength - ") + kLengthNames[i], {0, 0, kLengthMarkerZ[i]},
              &lengths.transform());
}

void buildAids(World& world) {
    // The stroke-direction arrow at the striker's feet: hidden until a swipe turns it.
    GameObject& arrow = place(world, "Swipe_Direction_Indicator", kSwipeIndicatorPos);
    GameObject& shaft = place(world, "Arrow", {0, 0, 2.2f}, &arrow.transform());
    auto& look = addGroundMark(shaft, {0.5f, 4.4f}, {1.0f, 0.95f, 0.3f, 0.8f});
    look.setEnabled(false);
    place(world, "Controllers_MJ", {0, 0, 0});
    place(world, "FireBallHitPoint", kFireBallHitPoint);
    // The fielders' reference for an interception line: the striker's stance.
    place(world, "Swipe", kRightHandIdlePos);
}

void buildFireworks(World& world) {
    // Bursts over the stands for a win, a six or a wicket; the match switches them on.
    GameObject& fireworks = place(world, "Fireworks", {0, 0, 0});
    const std::array<glm::vec4, 4> colours{
        {{1, 0.35f, 0.2f, 1}, {1, 0.85f, 0.25f, 1}, {0.4f, 0.8f, 1, 1}, {0.9f, 0.4f, 1, 1}}};
    auto spark = engine::Mesh::create(shapes::sphere(1.2f, 8, 6), "spark");
    for (int b = 0; b < 8; ++b) {
        const float a = b * 0.785398f;
        GameObject& burst = place(world, "Burst " + std::to_string(b + 1),
                                  {230 * std::sin(a), 90.0f + 15 * (b % 3), 230 * std::cos(a)},
                                  &fireworks.transform());
        auto colour = engine::makeMaterial(colours[b % 4], false);
        for (int s = 0; s < 12; ++s) {
            const float t = s * 0.5236f;
            auto& piece =
                place(world, "Spark", {9 * std::sin(t), 9 * std::cos(t), 0}, &burst.transform())
                    .addComponent<engine::MeshRenderer>(spark, colour);
            piece.castShadows = false;
        }
    }
    fireworks.setActive(false);
    place(world, "NewEffectsParticles", {0, 20.0f, 0}).setActive(false);
}

} // namespace

GameObject& buildStrikerStumps(World& world) {
    return buildStumps(world, "Stumps_Batsman(Clone)", content::stadium::kStumpsZ, "Stumps");
}

void buildMatchProps(World& world) {
    buildColliders(world);
    world.engine().resources.instantiate(kStumpsPrefab, world);
    // The non-striker's wicket stays as it is all match.
    buildStumps(world, "Stumps_Bowler", -content::stadium::kStumpsZ, "Untagged");
    buildBall(world);
    buildCursor(world);
    buildAids(world);
    buildFireworks(world);
}

} // namespace content::ingame
