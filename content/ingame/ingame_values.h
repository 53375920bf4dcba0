#pragma once
// Every value the match scene sets on its objects, with the reason for it. World units
// (one unit is about 0.34 m); the pitch runs along z, the batsman's end at +z, the
// bowler's at -z. A right-hander's off side is -x: facing the bowler (-z) his right hand
// is at -x, and that is the side his chest turns to in the stance.
#include "content/stadium/stadium_values.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace content::ingame {

namespace ground = content::stadium;

// ---- Delivery set-up (the pitching cursor and the pace meter) -------------------------
// Units per second of the ball's straight run. 120 u/s is 147 km/h: from the release
// (z -27) to the batsman (z +29) is 56 units, so a flat-out pace ball arrives in 0.47 s.
constexpr int bowlingMaxSpeed = 120;
// 85 u/s (104 km/h) is a gentle medium pace: the slowest the meter can bowl, 0.66 s.
constexpr int bowlingMinSpeed = 85;
// Height in canvas units of the pace meter's level bar: the bar art is 165 px tall.
constexpr int indicatorLength = 165;
// The cursor stays on the strip: the pitch is 5 units either side of the middle and a
// ball pitched wider than 4.2 is a wide by any umpire's eye.
constexpr float xLimit = 4.2f;
// The fullest ball pitches on the popping crease (z 25.87); beyond that it is a full toss.
constexpr float yLimit = ground::kStumpsZ - ground::kPoppingCrease;

// The five length markers along the pitch, in BALL_LENGTH_TYPES order (z of each; x 0).
// Distances are from the batsman's stumps: a yorker lands at his feet (1.3 m), a full
// ball at 3.4 m, a good length at 6 m (17.6 units), short at 7.5 m, a bouncer at 8.8 m,
// which is as far as the cursor goes (it stops 3 units short of the middle).
constexpr std::array<float, 5> kLengthMarkerZ = {
    ground::kStumpsZ - 3.8f,  // YORKER: on the batsman's toes
    ground::kStumpsZ - 10.0f, // FULL_PITCHED: a half-volley to drive
    ground::kStumpsZ - 17.6f, // GOOD_LENGTH: the "corridor" a seamer hits
    ground::kStumpsZ - 22.0f, // SHORT_PITCHED: rises to the ribs
    ground::kStumpsZ - 26.0f, // BOUNCER: rises over the shoulder
};
// Cursor sheet: 5 x 5 frames of a pulsing ring, 5 frames a second.
constexpr int kCursorSheetColumns = 5;
constexpr int kCursorSheetRows = 5;
constexpr int kCursorSheetFps = 5;
// The ring is seen from the bowler's end, 270 units off in the front view, and nearly
// edge-on: 5 units wide it reads there as a target about 40 pixels across.
constexpr float kCursorMarkerSize = 5.0f;

// ---- The ball ---------------------------------------------------------------------------
// A cricket ball is 72 mm across: radius 0.105 units; drawn a touch larger (0.2) so it
// reads on a phone at the front view's distance, with a collider of the same size.
constexpr float kBallRadius = 0.2f;
constexpr float kBallMass = 0.16f; // kg: 156 g, for throws and the bat's impulse
// A struck ball. The world's gravity of 9.81 units/s/s is a third of a real fall in these
// 0.34 m units, so a lofted drive would climb 30 m, hang for 7 s and land 150 m away: off
// the bat the ball gets the rest of a real ball's pull, a little air drag, and the grass's
// drag once it has landed (per second, the engine's linear drag). A full-blooded loft then
// carries 60-80 m, 8 m high, in under 3 s; a flat drive reaches the rope when it is hit
// hard. The delivery itself flies as before (its bounce heights are tuned to the world's).
constexpr float kStruckBallExtraGravity = 28.9f - 9.81f;
constexpr float kStruckBallAirDrag = 0.05f;
// A drive hit at 90 units/s runs 280 (95 m) on an open field.
constexpr float kStruckBallGrassDrag = 0.32f;
// Release point of a right-arm bowler over the wicket, head high beyond the stumps.
constexpr glm::vec3 kBallRelease{0.6f, 6.4f, -ground::kStumpsZ + 2.0f};
// The shadow is a dark disc on the grass, a little wider than the ball.
constexpr float kBallShadowRadius = 0.28f;
// The timing marker rides along the pitch axis with the ball, starting at the far stumps.
constexpr float kTimingMarkerStartZ = -ground::kStumpsZ;

// The seven timing markers, SHOT_ACCURACY order from VERY_EARLY: where the ball stands
// along z when the stroke starts. A perfect stroke starts with the ball 2.4 m (7 units)
// short of the batsman, which at 120 u/s leaves 0.06 s to the contact point in front of
// the pad; each step either side is 1.5 units (12 ms at top pace).
constexpr std::array<float, 7> kShotAccuracyZ = {
    ground::kStumpsZ - 15.5f, // VERY_EARLY
    ground::kStumpsZ - 13.0f, // EARLY
    ground::kStumpsZ - 10.5f, // GOOD_LEFT
    ground::kStumpsZ - 9.0f,  // PERFECT
    ground::kStumpsZ - 7.5f,  // GOOD_RIGHT
    ground::kStumpsZ - 5.0f,  // LATE
    ground::kStumpsZ - 2.5f,  // VERY_LATE
};
// The timing zone: strokes are live until the ball passes the stumps; the box is the width
// of the strip and head high. The computer picks its stroke as the ball enters it on its
// straight run, so it starts short of the bouncer's pitching point: every length gets one.
constexpr glm::vec3 kAccuracyZoneCenter{0, 3.0f, ground::kStumpsZ - 15.0f};
constexpr glm::vec3 kAccuracyZoneSize{10.0f, 6.0f, 26.0f};

// ---- Batting ----------------------------------------------------------------------------
// The stance: a right-hander stands just leg side of middle stump (+x is his leg side)
// with his back foot inside the popping crease; the left-hander is the mirror.
constexpr glm::vec3 kRightHandIdlePos{0.55f, 0, ground::kStumpsZ - 2.6f};
constexpr glm::vec3 kLeftHandIdlePos{-0.55f, 0, ground::kStumpsZ - 2.6f};
// The stance turns the striker's root to face his off side (yaw 270: the root's -x runs
// down the pitch toward the bowler, as the stroke colliders are laid out).
constexpr glm::vec3 kStanceEuler{0, 270.0f, 0};
// Clip speeds. The stance clip idles at three-quarter speed so the tap of the bat has the
// rhythm of a real stance rather than a twitch.
constexpr float idleAnimationSpeed = 0.75f;
// A joystick pushed no further than this (0 centred .. 1 at the rim) leaves the ball.
constexpr float minForceToHit = 0.25f;
constexpr float kRunAnimationSpeed = 1.2f;       // the run cycle at a sprint's 8 m/s
constexpr float kCancelRunAnimationSpeed = 1.0f; // the brake and turn of a run called off
// The batsman's body: a capsule as deep as a side-on body (0.3 m), head high, set back
// toward the leg side (root -z) so a ball on the line of the stumps gets through to them.
constexpr float kBatsmanBodyRadius = 0.45f;
constexpr float kBatsmanBodyHeight = 5.3f;
constexpr glm::vec3 kBatsmanBodyOffset{0, 0, -0.55f};

// ---- Creases, run positions and the walks on and off ------------------------------------
// Crease triggers: thin walls across the strip at the popping creases, and the run-through
// line a stride beyond the far crease.
constexpr float kCreaseWK = ground::kStumpsZ - ground::kPoppingCrease;        // keeper's end
constexpr float kCreaseUmpire = -(ground::kStumpsZ - ground::kPoppingCrease); // bowler's end
constexpr float kCreaseEndZ = -ground::kStumpsZ + 1.0f; // where the runner pulls up
constexpr glm::vec3 kCreaseTriggerSize{12.0f, 6.0f, 0.4f};
// The four run positions, a stride out of each popping crease: 0 and 1 at the keeper's end,
// 2 and 3 at the bowler's. The batsmen run either side of the strip, the non-striker on
// the side away from the bowler's run-up: 1 and 3 (+x) when the bowler comes from the left
// (-x), 0 and 2 (-x) when he comes from the right; the striker takes the other side.
constexpr std::array<glm::vec3, 4> kRunPositions = {{
    {-1.8f, 0, ground::kStumpsZ - 4.5f},
    {1.8f, 0, ground::kStumpsZ - 4.5f},
    {-1.8f, 0, -ground::kStumpsZ + 4.5f},
    {1.8f, 0, -ground::kStumpsZ + 4.5f},
}};
// The highlighted popping crease of the end being run to: a bright strip across the pitch.
constexpr glm::vec2 kCreaseLineMarkSize{10.0f, 0.35f};
constexpr glm::vec4 kCreaseLineMarkColor{1.0f, 0.86f, 0.2f, 1.0f};
// Where batsmen come on: the pavilion gate at square leg's side of the rope.
constexpr glm::vec3 kBatsManEnterPosition{60.0f, 0, 150.0f};
constexpr glm::vec3 kRunnerEnterPosition{55.0f, 0, 130.0f};
// An out batsman sets off from a few strides leg side of his crease, turned toward the
// gate; he walks forward from there, so the exit camera in front of him stays on the
// field.
constexpr glm::vec3 kExitPosition{4.0f, 0, ground::kStumpsZ - 4.0f};

// ---- The keeper ---------------------------------------------------------------------------
// To medium pace he stands 5.5 m back, a touch to the off side of the stumps, level with
// first slip.
constexpr glm::vec3 kKeeperRightHand{-1.0f, 0, ground::kStumpsZ + 16.0f};
constexpr glm::vec3 kKeeperLeftHand{1.0f, 0, ground::kStumpsZ + 16.0f};
constexpr glm::vec3 kKeeperBodySize{2.4f, 5.5f, 1.2f};
// The gloves' catch point at waist height in front of him.
constexpr glm::vec3 kKeeperCatchOffset{0, 2.4f, -0.8f};
// A ball reaches him anywhere within his reach: as wide as his take zones (a full-length
// dive either side), in the plane of his gloves, from the grass to well over his head.
// Narrower, a ball down the leg side would beat him and run away for four; lower, the
// fastest bouncer (13.5 units up as it passes him) would fly on out of the ground with
// nobody to end the delivery. Anything over the jump height is his jumping take, called a
// shoulder-high no-ball.
constexpr glm::vec3 kKeeperCatchSize{21.0f, 16.0f, 0.8f};
constexpr glm::vec3 kKeeperCatchCenter{0, 5.6f, 0}; // from the gloves' point: grass up
// Take zones around him on layer 9 (the keeper's ray only sees these): off, front, leg,
// and the long takes beyond each side. They stand just behind his gloves' plane, so the
// look along the ball's line when he chooses his take (at his gloves or at the wide
// line) finds the zone it is about to pass through.
constexpr int kKeeperZoneLayer = 9;
constexpr float kKeeperZoneWidth = 3.0f;
constexpr float kKeeperZoneHeight = 8.0f;
constexpr float kKeeperZoneZ = -1.2f; // in his frame: +z toward the bowler
// The throw's arrival sides at the stumps: a box either side of the keeper's wicket.
constexpr glm::vec3 kStumpSideSize{4.0f, 6.0f, 6.0f};

// ---- Field and camera volumes ------------------------------------------------------------
// Fielders stay put until the ball is 7.5 m from the bat: a block at his feet does not set
// off the whole field. The computer's batsmen call their run 0.7 s after it leaves this.
constexpr float kFielderDeadZoneRadius = 22.0f;
// The camera keeps its delivery view while the ball is within 20 m of the batsman.
constexpr float kCameraDeadZoneRadius = 60.0f;
// Beyond 45 m the ball is followed by the stadium cameras.
constexpr float kCameraBoundaryRadius = 130.0f;
// The "Wide" volumes: outside the wide guide lines (about 3.0 units from middle) behind
// the popping crease, where a wide passes the batsman.
constexpr float kWideLineX = 3.2f;
constexpr glm::vec3 kWideSize{6.0f, 8.0f, 2.0f};
constexpr float kWideZ = ground::kStumpsZ + 1.5f;
// Behind the keeper: in the fun mode a missed ball ends the ball here.
constexpr glm::vec3 kBackSideCenter{0, 5.0f, ground::kStumpsZ + 24.0f};
constexpr glm::vec3 kBackSideSize{60.0f, 10.0f, 4.0f};

// ---- Cameras --------------------------------------------------------------------------------
struct CameraPose {
    glm::vec3 position;
    glm::vec3 euler; // degrees: x pitches down, y turns right
    float fieldOfView;
};
// The front (delivery) view from high behind the bowler's sight screen on a long lens:
// the strip fills the middle third of the picture, the striker above its centre.
constexpr CameraPose kFrontView{{-2.0f, 63.0f, -245.0f}, {11.5f, 0.45f, 0}, 17.0f};
// The bowler's-end view, lower and closer, as the run-up is followed.
constexpr CameraPose kBowlerView{{0, 42.5f, -126.2f}, {16.0f, 0, 0}, 28.0f};
// The batting back view: behind and above the keeper, looking down the pitch at the
// bowler; keeper and striker in the lower half, the bowler's run-up above the middle.
constexpr CameraPose kBackView{{0, 15.0f, ground::kStumpsZ + 52.0f}, {10.0f, 180.0f, 0}, 38.0f};
// The follow view behind a struck ball.
constexpr float kFollowDistance = 6.0f;      // close behind: the ball stays big on screen
constexpr float kFollowHeight = 55.0f;       // high: the fielders converging are in frame
constexpr float kFollowDamping = 6.0f;       // turns fast enough for a pulled six
constexpr float kFollowHeightDamping = 5.0f; // settles its height within about 0.2 s
constexpr float kFollowDistanceDamping = 1.5f;
// Stadium cameras ring the ground on the stand fronts, eight of them 45 degrees apart,
// 25 units up; side cameras sit square on both sides and at fine leg and third man.
constexpr int kStadiumCameraCount = 8;
constexpr float kStadiumCameraRadius = 205.0f;
constexpr float kStadiumCameraHeight = 25.0f;
constexpr float kSideCameraRadius = 160.0f;
constexpr float kSideCameraHeight = 12.0f;
// The field map of the delivery view: the ground from above, the rope (190) inside the
// map's narrow width (110 / 130 of its height).
constexpr float kFieldViewHeight = 400.0f;
constexpr float kFieldViewSize = 235.0f;

// ---- Characters -----------------------------------------------------------------------------
// The bowler waits at the top of his mark: 20 m run-up behind the bowler's stumps.
constexpr glm::vec3 kBowlerMark{1.2f, 0, -ground::kStumpsZ - 55.0f};
// The spinner's mark: a 7.5 m approach, where the spin run-up clips start.
constexpr glm::vec3 kSpinBowlerMark{0.8f, 0, -ground::kStumpsZ - 22.0f};
// The umpire at the bowler's end, a step behind the stumps.
constexpr glm::vec3 kUmpirePos{0.0f, 0, -ground::kStumpsZ - 6.0f};
// The non-striker at the bowler's end as the scene is built; the match puts him on his run
// position before every delivery.
constexpr glm::vec3 kRunnerPos{-2.2f, 0, -ground::kStumpsZ + 4.0f};
// Each fielder's body volume, a 20-unit (7 m) dive-and-pick circle: a grounded ball gets
// to the fielder within 20 units, so the chase ends in a pick-up.
constexpr float kFielderBodyRadius = 3.0f;
constexpr float kFielderBodyHeight = 6.0f;
// The bowler-fielder steps off at the bowler's follow-through.
constexpr glm::vec3 kBowlerFielderPos{2.5f, 0, -ground::kStumpsZ + 8.0f};

// ---- Toss -------------------------------------------------------------------------------------
// The toss on the pitch: the umpire between the captains, the toss camera facing them.
constexpr glm::vec3 kTossUmpire{0, 0, 2.0f};
constexpr glm::vec3 kTossPlayerCaptain{-3.0f, 0, 0};
constexpr glm::vec3 kTossOpponentCaptain{3.0f, 0, 0};

// ---- Swipe indicator and the fire-ball --------------------------------------------------------
// The stroke-direction arrow sits at the batsman's feet, turned by the gesture.
constexpr glm::vec3 kSwipeIndicatorPos{0, 0.05f, ground::kStumpsZ - 3.5f};
// The fire-ball power homes on the top of middle stump.
constexpr glm::vec3 kFireBallHitPoint{0, 2.0f, ground::kStumpsZ};

} // namespace content::ingame
