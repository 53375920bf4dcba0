#pragma once
// The camera director's own numbers: the follow view's defaults, the eased fields of view,
// the fixed delivery poses and the clips each camera plays.
#include <glm/glm.hpp>

#include <array>
#include <string_view>

namespace content::ingame::camera {

// Follow view: how far behind, how high (absolute), and how quickly it settles.
inline constexpr float kFollowDistance = 6.0f;
inline constexpr float kFollowHeight = 55.0f;
inline constexpr float kFollowDamping = 6.0f;
inline constexpr float kFollowHeightDamping = 5.0f;
inline constexpr float kFollowDistanceDamping = 1.5f;

// Fields of view the views set or ease toward, and the easing rates per second.
inline constexpr float kTrackingFov = 40.0f;     // on starting to look at or follow the ball
inline constexpr float kFollowFovTarget = 55.0f; // the follow view settles wide
inline constexpr float kFollowFovRate = 0.5f;
inline constexpr float kLookFovTarget = 60.0f; // the side-camera look
inline constexpr float kLookFovRate = 0.2f;
inline constexpr float kNearestFov = 60.0f;       // on cutting to a stadium camera
inline constexpr float kNearestFovTarget = 30.0f; // then zooming in on the ball
inline constexpr float kNearestFovRate = 0.5f;
inline constexpr float kSmoothLookRate = 4.0f; // slerp share per second

// Delivery views.
inline constexpr float kBackViewBattingFov = 65.0f;
inline constexpr glm::vec3 kBackViewRestPosition{-0.02f, 14.5f, 51.5f}; // the back-view move's end
inline constexpr glm::vec3 kBackViewRestEuler{11.53f, 180.0f, 0.0f};
inline constexpr glm::vec3 kBowlingBackPosition{-0.00002357762f, 42.53251f, -126.2274f};
inline constexpr glm::vec3 kBowlingBackEuler{18.09499f, 0.0f, 0.0f};
inline constexpr float kBowlingBackFov = 18.0f;
inline constexpr glm::vec3 kFrontPosition{-2.0f, 63.0f, -245.0f};
inline constexpr glm::vec3 kFrontEuler{10.0f, 0.0f, 0.0f};
inline constexpr float kFrontFov = 18.0f;
// The top view turned for the player batting (batsman's end at the top) or not.
inline constexpr glm::vec3 kTopViewBattingEuler{90.0f, 180.0f, 0.0f};
inline constexpr glm::vec3 kTopViewEuler{90.0f, 0.0f, 0.0f};
// Where the top view stands across the ground (x, z); its height stays as built. Both
// turns hang it over the middle, so the corner map always shows this ground's field.
inline constexpr glm::vec2 kTopViewBattingXZ{0.0f, 0.0f};
inline constexpr glm::vec2 kTopViewXZ{0.0f, 0.0f};
// The top view counts as turned for batting when its rotation's y component is this.
inline constexpr float kTopViewBattingQuatY = 0.7071068f;
inline constexpr float kTopViewQuatTolerance = 1e-4f; // float noise from the Euler round trip

// The umpire's decision holds this long before the next delivery's pitch view.
inline constexpr float kUmpireDecisionHold = 1.5f;

// The match states the director moves the match to (the controller's values).
inline constexpr int kStateShowPitch = 3;
inline constexpr int kStateTossScreen = 4;
inline constexpr int kStateTargetScreen = 16;

// Clips, as "AnimationClips/<name>".
inline constexpr std::string_view kGroundViewSuffix = "_GroundView";
inline constexpr std::string_view kPaceMoveClip = "Camera_PaceRunUp";
inline constexpr std::string_view kSpinMoveClip = "Camera_SpinRunUp";
inline constexpr std::string_view kBackViewMoveClip = "Camera_BackView";
inline constexpr std::string_view kEnteringClip = "Camera_BatsmanEntering";
inline constexpr std::string_view kBowlerReturnClip = "Camera_BowlerReturnBack";
inline constexpr std::string_view kCheerGirlsClip = "Camera_CheerGirls";
// The grounds with a fly-over, by their names in the ground list.
inline constexpr std::array<std::string_view, 3> kGroundNames = {"BRIT OVAL", "EDGBASTON",
                                                                 "SWALEC"};

} // namespace content::ingame::camera
