#pragma once
// The cricket grounds, built in code: outfield with mowing stripes, the marked pitch,
// stumps and bails, boundary rope and boards, tiered stands with a seated crowd, sight
// screens, floodlight towers, each ground's landmarks (a pavilion, a gasholder, a river
// end with trees), the sun (or the floodlights' light) and the sky, fog and ambient
// light the look asks for.
//
// Every object hangs below one root object named by the look, so a scene finds a ground
// by name and shows or hides it with setActive. Building a ground also sets the
// renderer's sky, ambient light, fog and shadow area when a Renderer is installed (the
// last ground built wins; applyStadiumLighting sets them again for another one).
//
// Static pieces are merged into one mesh per material, and the crowd is drawn instanced
// in a few sectors, so a whole ground costs a few dozen draw calls.
//
// The main menu, behind its screens:
//   content::buildStadium(world, content::StadiumLook::britOval());
//   content::addMenuCamera(world); // "Main Camera", a slow circle round the ground
// A match ground by its index in the game's ground list (0 "BRIT OVAL", 1 "EDGBASTON",
// 2 "SWALEC"), with its own named stumps rather than the ground's:
//   content::StadiumLook look = content::StadiumLook::forGround(index);
//   look.stumps = false;
//   content::buildStadium(world, look);
// Or by prefab name, once registerStadiumPrefabs has run (see stadium_prefabs.h).
#include "content/stadium/stadium_values.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Engine;
class GameObject;
class World;
} // namespace engine

namespace content {

enum class MowingPattern : int {
    AlongPitch = 0,   // broad stripes parallel to the pitch
    Checkerboard = 1, // mown both ways
    Diagonal = 2,     // stripes at 45 degrees
};

// One curved stand facing the middle: a lower tier of rows, optionally a steeper upper
// tier rising behind it above a fascia, optionally a roof over the back rows.
struct StandLayout {
    float centreDegrees = 0.0f; // from +z toward +x
    float halfArcDegrees = stadium::kStandHalfArc;
    int rows = stadium::kStandRows;
    float rowHeight = stadium::kStandRowHeight;
    int upperRows = 0; // 0: a single tier
    float upperRowHeight = 1.7f;
    float tierGap = 5.0f; // fascia height between the tiers
    bool roof = false;
    float roofHeight = stadium::kRoofHeightAboveTop; // above the top row
    glm::vec4 seats{0.2f, 0.36f, 0.7f, 1};
    glm::vec4 upperSeats{0.2f, 0.36f, 0.7f, 1};
};

struct StadiumLook {
    std::string name = "BRIT OVAL";                  // the root object's name
    bool night = false;                              // starry sky, floodlights lit
    bool stumps = true;                              // stumps and bails at both ends
    float boundaryRadius = stadium::kBoundaryRadius; // the rope
    MowingPattern mowing = MowingPattern::AlongPitch;
    float stripeWidth = 8.0f; // world units per mown stripe
    glm::vec3 grass{0.33f, 0.58f, 0.22f};
    std::array<glm::vec4, 2> boardColors{{{0.1f, 0.2f, 0.55f, 1}, {0.85f, 0.16f, 0.12f, 1}}};
    std::vector<StandLayout> stands = fourStands();
    // Landmarks outside the rope; a negative angle leaves one out.
    float pavilionDegrees = -1.0f;  // a brick pavilion in place of a stand
    float gasholderDegrees = -1.0f; // an old gasholder's frame looming behind the stands
    float riverDegrees = -1.0f;     // an open end: trees along a river bank
    float riverHalfArc = 40.0f;
    std::vector<float> floodlightDegrees{45.0f, 135.0f, 225.0f, 315.0f};
    float floodlightRadius = stadium::kFloodlightRadius;
    float floodlightHeight = stadium::kFloodlightHeight;
    std::uint32_t crowdSeed = 1; // the same crowd on every run and machine

    // Rings derived from the rope: boards just behind it, stands behind the boards.
    float boardRadius() const { return boundaryRadius + stadium::kBoardBehindRope; }
    float standRadius() const { return boundaryRadius + stadium::kStandsBehindRope; }
    // The sky resource the ground is shown under.
    std::string skyName() const;

    // Four equal stands, one per side, as a plain ground has.
    static std::vector<StandLayout> fourStands();
    // The three grounds of the game: a sunny oval, and two under lights.
    static StadiumLook britOval();
    static StadiumLook edgbaston();
    static StadiumLook swalec();
    // By index in the ground list; out-of-range indices give the first ground.
    static StadiumLook forGround(int index);
};

engine::GameObject& buildStadium(engine::World& world, const StadiumLook& look = {});

// The sky, ambient light, fog and shadow area of the look (no-op without a Renderer).
void applyStadiumLighting(engine::Engine& engine, const StadiumLook& look);

// "Main Camera" (tagged "MainCamera") circling the ground slowly on unscaled time, always
// looking at the pitch. A 0 speed holds it still at its start angle.
engine::Camera& addMenuCamera(engine::World& world,
                              float degreesPerSecond = stadium::kMenuOrbitDegreesPerSecond);

} // namespace content
