#include "content/ingame/match_field.h"

#include "content/ingame/funmode_values.h"
#include "content/ingame/ingame_values.h"
#include "content/ingame/scene_parts.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

#include <array>
#include <cmath>
#include <string>

namespace content::ingame {
namespace {

using engine::GameObject;
using engine::World;
namespace g = content::stadium;

void buildCreases(World& world) {
    GameObject& creases = place(world, "Creases", {0, 0, 0});
    auto crease = [&](const std::string& tag, float z) {
        GameObject& line =
            placeTagged(world, tag, {0, kCreaseTriggerSize.y * 0.5f, z}, &creases.transform());
        addBoxTrigger(line, kCreaseTriggerSize);
    };
    crease("CreaseLine_WK", kCreaseWK);
    crease("CreaseLine_Umpire", kCreaseUmpire);
    // A stride short of each crease the runner stretches his bat over the line.
    crease("CreasePoint", kCreaseWK - 2.0f);
    crease("CreasePoint", kCreaseUmpire + 2.0f);
    // The run-through: beyond each popping crease, where a batsman pulls up.
    crease("CreaseEnd", g::kStumpsZ - 1.0f);
    crease("CreaseEnd", kCreaseEndZ);
    // The popping crease of the end being run to lights up; both are dark until a run.
    auto mark = [&](const char* name, float z) {
        GameObject& line = place(world, name, {0, 0.03f, z}, &creases.transform());
        addGroundMark(line, kCreaseLineMarkSize, kCreaseLineMarkColor);
        line.setActive(false);
    };
    mark("CreaseLineAtWK", kCreaseWK);
    mark("CreaseLineAtUmpire", kCreaseUmpire);
}

void buildRunPoints(World& world) {
    GameObject& runs = place(world, "RunPositions", {0, 0, 0});
    for (std::size_t i = 0; i < kRunPositions.size(); ++i)
        place(world, "RunPosition " + std::to_string(i), kRunPositions[i], &runs.transform());
    GameObject& rh = placeTagged(world, "RH_BatsMan_idle_Pos", kRightHandIdlePos);
    GameObject& lh = placeTagged(world, "LH_BatsMan_idle_Pos", kLeftHandIdlePos);
    // Both stance points turn the striker side-on; the left-hander's mirror (scale z -1)
    // turns the same yaw into a stance facing the other way.
    rh.transform().setLocalEulerAngles(kStanceEuler);
    lh.transform().setLocalEulerAngles(kStanceEuler);
    auto walkPoint = [&](const char* name, const glm::vec3& at) {
        GameObject& p = place(world, name, at);
        p.transform().lookAt({0, 0, 0}); // toward the middle
    };
    walkPoint("BatsManEnterPosition", kBatsManEnterPosition);
    walkPoint("RunnerEnterPosition", kRunnerEnterPosition);
    place(world, "ExitPosition", kExitPosition).transform().lookAt(kBatsManEnterPosition);
}

// Where the bowler waits before his run-up: the pace bowlers' mark and the spinners'.
void buildBowlerMarks(World& world) {
    place(world, "FastBowlerPos", kBowlerMark);
    place(world, "SpinBowlerPos", kSpinBowlerMark);
}

void buildWideAndKeeperVolumes(World& world) {
    for (float side : {-1.0f, 1.0f}) {
        GameObject& wide =
            place(world, side < 0 ? "Wide Off" : "Wide Leg",
                  {side * (kWideLineX + kWideSize.x * 0.5f), kWideSize.y * 0.5f, kWideZ});
        wide.tag = "Wide";
        addBoxTrigger(wide, kWideSize);
    }
    // The throw's arrival: which side of the stumps the ball comes in on, as the keeper
    // behind them sees it (he faces the bowler, so his right is -x).
    for (float side : {-1.0f, 1.0f}) {
        const char* tag = side < 0 ? "WK_RightSide" : "WK_LeftSide";
        GameObject& zone = placeTagged(world, tag,
                                       {side * kStumpSideSize.x * 0.5f, kStumpSideSize.y * 0.5f,
                                        g::kStumpsZ + kStumpSideSize.z * 0.5f});
        addBoxTrigger(zone, kStumpSideSize);
    }
}

// A ball over the rope at any height is a boundary: the walls reach far above the
// highest hit (30 units let a lofted six sail over them uncounted).
constexpr float kRopeWallHeight = 300.0f;

void buildRopeAndZones(World& world, float ropeRadius) {
    // The rope: a ring of thin walls just inside the boards, one trigger each.
    GameObject& rope = placeTagged(world, "StadiumBoundary", {0, 0, 0});
    constexpr int kPieces = 64;
    const float piece = 2 * 3.14159265f * ropeRadius / kPieces + 1.0f;
    for (int i = 0; i < kPieces; ++i) {
        const float a = 360.0f * i / kPieces;
        const float r = glm::radians(a);
        GameObject& wall =
            place(world, "Rope " + std::to_string(i + 1),
                  {ropeRadius * std::sin(r), kRopeWallHeight * 0.5f, ropeRadius * std::cos(r)},
                  &rope.transform());
        wall.tag = "StadiumBoundary";
        wall.transform().setLocalEulerAngles({0, a, 0});
        addBoxTrigger(wall, {piece, kRopeWallHeight, 1.0f});
    }
    GameObject& dead = placeTagged(world, "Fielder_DeadZone", kRightHandIdlePos);
    addSphereTrigger(dead, kFielderDeadZoneRadius);
    GameObject& cam = placeTagged(world, "cameraDeadZone", kRightHandIdlePos);
    addSphereTrigger(cam, kCameraDeadZoneRadius);
    GameObject& boundary = placeTagged(world, "CameraBoundary", {0, 0, 0});
    addSphereTrigger(boundary, kCameraBoundaryRadius);
}

// A painted circle on the outfield, centred on the middle.
void paintRing(World& world, GameObject& parent, float radius) {
    const float half = content::funmode::kRingLineWidth * 0.5f;
    GameObject& line = place(world, "Ring Line", {0, 0.03f, 0}, &parent.transform());
    addGroundRing(line, radius - half, radius + half, {1, 1, 1, 0.55f});
}

} // namespace

void buildMatchField(World& world, float ropeRadius) {
    buildCreases(world);
    buildRunPoints(world);
    buildBowlerMarks(world);
    buildWideAndKeeperVolumes(world);
    buildRopeAndZones(world, ropeRadius);
}

void buildFunModeField(World& world) {
    namespace f = content::funmode;
    for (int ring = 0; ring < 2; ++ring) {
        const float radius = ring == 0 ? f::kRun1Radius : f::kRun2Radius;
        GameObject& run = placeTagged(world, ring == 0 ? "Run_1" : "Run_2", {0, 0, 0});
        addSphereTrigger(run, radius);
        paintRing(world, run, radius);
    }
    GameObject& net = placeTagged(world, "FunRun", f::kFunRunCenter);
    addBoxTrigger(net, f::kFunRunSize);
    GameObject& back = placeTagged(world, "BackSide", kBackSideCenter);
    addBoxTrigger(back, f::kBackSideSize);
}

} // namespace content::ingame
