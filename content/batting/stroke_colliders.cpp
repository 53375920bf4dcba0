// The stroke boxes. Centres are the blade's centre in each clip's contact pose
// (tools/clips/batsman_clips.py authors the poses; the clip tests check they agree).
#include "content/batting/stroke_colliders.h"

#include <algorithm>
#include <array>

namespace content::batting {
namespace {

// The stroke's line across the ball's path, as the root z a ball passing at world x has
// (a right-hander at the stance point), and the heights a stroke is played at: a drive or
// a pull from the toes to the ribs, a stroke to a bouncer from the ribs to above the head.
// The lines follow the computer's own choices (a pull to a ball a yard down the leg side,
// a cut to one a yard and more wide of off), so every stroke meets the balls it is chosen
// for.
constexpr float kStanceLine = 0.55f; // the stance point's line from middle stump (world x)
constexpr float lineOf(float worldX) {
    return kStanceLine - worldX;
}
constexpr float kGroundTop = 3.6f; // a ball at the ribs
constexpr float kBounceLow = 2.2f; // a short ball at the hip
constexpr float kBounceTop = 8.2f; // a bouncer over the head, the arms at full stretch

constexpr std::array<StrokeCollider, 20> kColliders = {{
    // Back foot, bat swung flat at a head-high ball in front of the chest.
    {"HOOK", {-1.5f, 4.4f, 1.0f}, lineOf(2.7f), 0.0f, 5.0f},
    // Bat angled down in front of the front pad, face turned to fine leg.
    {"LEG_GLANCE", {-1.4f, 1.3f, 0.5f}, lineOf(2.6f), 0.0f, kGroundTop},
    // The paddle sweep: down on the back knee, bat flat across the line at shin height.
    {"BYE_AREA", {-1.9f, 0.9f, 1.1f}, lineOf(2.6f), 0.0f, kGroundTop},
    // The scoop: crouched, bat face up at the ball's line just in front of the pads.
    {"SCOOP", {-1.6f, 1.35f, 0.75f}, lineOf(0.0f), 0.0f, kGroundTop},
    // Late and wide of off: the bat runs down past the body toward third man.
    {"LATE_CUT", {0.3f, 2.0f, 1.9f}, lineOf(-2.4f), 0.0f, kGroundTop},
    // Across on the back foot, bat flat at waist height, wide of off stump.
    {"SQUARE_CUT", {-0.5f, 2.65f, 2.45f}, lineOf(-3.2f), 0.0f, kGroundTop},
    // A long stride out, bat through the line of a full ball outside off.
    {"FRONTFOOT_COVER_DRIVE", {-2.6f, 1.1f, 1.3f}, lineOf(-1.9f), 0.0f, kGroundTop},
    // Front foot to the pitch of the ball, bat straight through cover.
    {"COVER_DRIVE", {-2.3f, 1.0f, 1.2f}, lineOf(-1.9f), 0.0f, kGroundTop},
    // A lofted drive from a long stride, bat through the off-stump line.
    {"FRONTFOOT_OFF_DRIVE", {-2.6f, 1.2f, 0.9f}, lineOf(-1.1f), 0.0f, kGroundTop},
    // A compact push on the front foot past mid-off.
    {"OFF_DRIVE", {-2.2f, 1.0f, 0.8f}, lineOf(-1.1f), 0.0f, kGroundTop},
    // Head over the ball, bat straight down the line of middle stump.
    {"STRAIGHT_DRIVE", {-2.5f, 1.1f, 0.5f}, lineOf(-0.3f), 0.0f, kGroundTop},
    // Front foot, bat closing toward mid-on on the leg-stump line.
    {"ON_DRIVE", {-2.3f, 1.0f, 0.3f}, lineOf(0.3f), 0.0f, kGroundTop},
    // Front leg cleared, a full swing through a ball in the arc at knee height.
    {"BIG_SHOT", {-1.9f, 1.6f, 0.6f}, lineOf(1.0f), 0.0f, kGroundTop},
    // Back foot, bat flat at a waist-high ball in front of the body.
    {"PULL", {-1.6f, 3.1f, 1.3f}, lineOf(2.0f), 0.0f, kGroundTop},
    // The hook to a bouncer: the bat above the head.
    {"HOOK_BOUNCE", {-1.3f, 5.3f, 0.8f}, lineOf(2.4f), kBounceLow, kBounceTop},
    // The pull to a ball climbing to the chest.
    {"PULL_BOUNCE", {-1.6f, 3.9f, 1.3f}, lineOf(0.7f), kBounceLow, kBounceTop},
    // A glance off the hip: the bat upright in front of the ribs.
    {"LEG_GLANCE_BOUNCE", {-1.0f, 2.9f, 0.6f}, lineOf(3.0f), kBounceLow, kBounceTop},
    // The cut to a ball at the ribs outside off.
    {"SQUARE_CUT_BOUNCE", {-0.5f, 3.6f, 2.2f}, lineOf(-2.6f), kBounceLow, kBounceTop},
    // The late cut to a ball that kicks up outside off.
    {"LATE_CUT_BOUNCE", {0.3f, 3.0f, 1.9f}, lineOf(-1.2f), kBounceLow, kBounceTop},
    // Over the slips: the bat rising under a bouncer wide of off.
    {"UPPER_CUT", {-0.4f, 4.6f, 2.0f}, lineOf(-2.4f), kBounceLow, kBounceTop},
}};

} // namespace

StrokeReach strokeReach(const StrokeCollider& stroke) {
    // Across the line: from a little beyond the blade's own line to the stroke's line and
    // kReachWidth / 2 beyond it either way (the blade never sits on the box's edge); along
    // the ball's path, thin.
    constexpr float kBeyondBlade = 0.25f;
    const float half = kReachWidth * 0.5f;
    const glm::vec3 low{0, stroke.lowest,
                        std::min(stroke.center.z - kBeyondBlade, stroke.line - half)};
    const glm::vec3 high{0, stroke.highest,
                         std::max(stroke.center.z + kBeyondBlade, stroke.line + half)};
    const glm::vec3 middle = (low + high) * 0.5f;
    return {{0, middle.y - stroke.center.y, middle.z - stroke.center.z},
            {kStrokeDepth, high.y - low.y, high.z - low.z}};
}

std::span<const StrokeCollider> strokeColliders() {
    return kColliders;
}

const StrokeCollider* findStrokeCollider(std::string_view state) {
    for (const StrokeCollider& collider : kColliders)
        if (collider.state == state) return &collider;
    return nullptr;
}

std::string strokeColliderName(std::string_view state) {
    return std::string(kStrokeColliderPrefix) + std::string(state);
}

} // namespace content::batting
