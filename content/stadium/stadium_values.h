#pragma once
// Where everything of a ground sits, in world units (one unit is about 0.34 m). The pitch
// runs along z with the batsman's end at +z; the ground is a circle around the middle.
namespace content::stadium {

// Pitch and creases.
constexpr float kStumpsZ = 29.46f;           // each wicket; the timing marker clamps to it
constexpr float kPoppingCrease = 3.59f;      // 4 ft in front of the stumps
constexpr float kReturnCreaseX = 3.88f;      // 4 ft 4 in either side of the middle stump
constexpr float kReturnCreaseLength = 7.18f; // 8 ft behind the popping crease
constexpr float kPitchHalfWidth = 5.0f;      // 10 ft strip, a little wider than the creases
constexpr float kPitchHalfLength = 33.0f;    // the creases plus a little worn grass
constexpr float kStumpHeight = 2.1f;         // 28 in
constexpr float kStumpSpacing = 0.3f;        // three stumps across 9 in
constexpr float kStumpRadius = 0.06f;

// The ring of the ground, from the middle out.
constexpr float kBoundaryRadius = 190.0f; // the rope: about 65 m, a mid-size T20 ground
constexpr float kBoardRadius = 200.0f;    // advert boards just behind the rope
constexpr float kBoardBehindRope = kBoardRadius - kBoundaryRadius;
constexpr float kStandsBehindRope = 22.0f; // the stands' front wall, behind the boards
constexpr float kBoardHeight = 2.4f;
constexpr float kStandRadius = kBoundaryRadius + kStandsBehindRope; // on a 190-unit ground
constexpr float kConcourseRadius = 900.0f;      // ground beyond the stands, so gaps show no sky
constexpr float kSightscreenBehindRope = 16.0f; // behind both wickets, in front of the stands

// Stands: four curved blocks, one per side, with gaps for the floodlights.
constexpr int kStandCount = 4;
constexpr float kStandHalfArc = 34.0f; // degrees either side of the stand's centre
constexpr int kStandRows = 24;
constexpr float kStandRowDepth = 2.5f;
constexpr float kStandRowHeight = 1.25f;
constexpr float kStandFrontHeight = 3.5f; // so the front row sees over the boards
constexpr int kStandSegments = 16;        // straight pieces along a stand's arc: 4.25 degrees each
constexpr float kRoofHeightAboveTop = 12.0f;
constexpr float kRoofInset = 22.0f; // the roof covers the back rows only

// Crowd.
constexpr float kSeatPitch = 1.75f; // along a row
constexpr float kOccupancy = 0.62f; // a well-sold match, not a full house
constexpr int kCrowdLayer = 8;      // cameras that leave the crowd out (field view) mask it
constexpr int kStandsLayer = 9;     // the stands and structures: still, their shadow drawn once

// Floodlights: four towers in the gaps between the stands, heads turned to the middle.
constexpr float kFloodlightRadius = 250.0f;
constexpr float kFloodlightHeight = 124.0f;
constexpr float kFloodlightTilt = 30.0f; // degrees down toward the pitch

// The shadow map covers the stands too, so the crowd sits in their shade.
constexpr float kShadowRadius = 280.0f;

// The main menu's camera: a slow circle inside the rope at the height of the lower tiers,
// looking a little down across the pitch so the far stand and the sky fill the top half.
constexpr float kMenuOrbitRadius = 130.0f;
constexpr float kMenuOrbitHeight = 28.0f;
constexpr float kMenuLookHeight = 12.0f;           // above the middle of the pitch
constexpr float kMenuOrbitDegreesPerSecond = 3.0f; // a full turn in two minutes
constexpr float kMenuCameraFov = 40.0f;

} // namespace content::stadium
