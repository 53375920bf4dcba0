#pragma once
// Where each stroke meets the ball: one trigger box per stroke, named
// "Collider - <state name>" and tagged "Bat", placed relative to the striker's root.
//
// The frame is the root's own (a right-hander; the scene mirrors the root for a
// left-hander, and a child of the root mirrors with it). The striker stands side-on:
// his root faces his off side, so in root space
//   -x points down the pitch at the bowler, +x back at the keeper,
//   +z is the off side, -z the leg side, y is up, the feet are at y = 0.
// With the stance's world yaw of 270 degrees the root's -x is the world's -z.
//
// Each stroke's blade point is the blade's centre in the stroke clip's contact pose (the
// clip at the stroke's normalized contact time). The ball runs along +x through the boxes;
// their depth along x is thin so the contact comes where the pose meets the ball, and
// their height and width are what the stroke can reach (strokeReach).
#include <glm/vec3.hpp>

#include <span>
#include <string>
#include <string_view>

namespace content::batting {

struct StrokeCollider {
    std::string_view state; // the BATSMAN_STATES member name, e.g. "COVER_DRIVE"
    glm::vec3 center;       // the blade point, root space, world units
    float line;             // root z of the middle of the line across the ball it reaches
    float lowest, highest;  // the heights of the balls it is played at
};

// What a stroke can reach around its blade point: the trigger box itself, as an offset of
// its centre from the blade point and its full extents (root space). The blade sweeps an
// arc, not a point: the box spans the heights of the balls the stroke is played at and,
// across the line, from the blade to kReachWidth around the line the stroke is played on.
struct StrokeReach {
    glm::vec3 offset;
    glm::vec3 size;
};
inline constexpr float kReachWidth = 4.0f;
inline constexpr float kStrokeDepth = 1.4f; // along the ball's path
StrokeReach strokeReach(const StrokeCollider& stroke);

// Every stroke that has a collider (the fourteen strokes and the six bounce strokes).
std::span<const StrokeCollider> strokeColliders();

// The entry for a state name, or nullptr for a state that has no collider.
const StrokeCollider* findStrokeCollider(std::string_view state);

// "Collider - " + state: the object name the batsman looks its colliders up by.
std::string strokeColliderName(std::string_view state);

inline constexpr std::string_view kStrokeColliderPrefix = "Collider - ";
inline constexpr std::string_view kStrokeColliderTag = "Bat";

} // namespace content::batting
