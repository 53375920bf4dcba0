#pragma once
// The keeper's marks and clip speeds in the match scene, with the reason for each. World
// units; the striker's stumps stand at z = +kStumpsZ and the keeper behind them faces the
// bowler (-z), so his right hand is at -x.
#include "content/stadium/stadium_values.h"

#include <glm/vec3.hpp>

#include <array>

namespace content::ingame::keeper {

namespace ground = content::stadium;

// The marks' object names, as the keeper looks them up.
inline constexpr const char* kKeeperObject = "WicketKeeper";
inline constexpr const char* kIdlePositionName = "WK_IdlePosition";
inline constexpr const char* kRightSidePositionName = "WK_RightSidePosition";
inline constexpr const char* kLeftSidePositionName = "WK_LeftSidePosition";
inline constexpr const char* kRightStumpingName = "WK_RH_StumpingPosition";
inline constexpr const char* kLeftStumpingName = "WK_LH_StumpingPosition";
inline constexpr const char* kStumpPositionName = "WK_StumpPosition";
inline constexpr const char* kGloveBallName = "WK_BallPosition";
inline constexpr const char* kUmpireName = "Umpire";

// Where he takes throws: a stride behind the middle stump, on the grass.
constexpr glm::vec3 kStumpPosition{0, 0, ground::kStumpsZ + 1.2f};
// The stumping stances: half a stride to his right (-x) or left (+x) of the stumps, so
// the gloves sweep across the bails as he turns.
constexpr glm::vec3 kRightStumpingPosition{-0.9f, 0, ground::kStumpsZ + 1.0f};
constexpr glm::vec3 kLeftStumpingPosition{0.9f, 0, ground::kStumpsZ + 1.0f};
// Every mark faces the bowler.
constexpr float kFacingYaw = 180.0f;

// Clip speeds. The crouch breathes at its own pace; a dive is quickened so he is back on
// his feet (2.2 s clip) in 1.7 s; the stumping whips the bails off at 0.74 of the clip,
// 0.6 s in at 1.5; the run-up cycle is sped up to the 42 units/s sprint.
constexpr float kIdleAnimationSpeed = 1.0f;
constexpr float kCatchAnimationSpeed = 1.3f;
constexpr float kStumpingAnimationSpeed = 1.5f;
constexpr float kRunAnimationSpeed = 1.4f;

// The clip of each keeper state, by state value ("AnimationClips/<name>").
constexpr std::array<const char*, 13> kClipNames = {
    "Keeper_Idle",      "Keeper_CatchRight", "Keeper_CatchLeft",  "Keeper_DiveRight",
    "Keeper_DiveLeft",  "Keeper_StumpRight", "Keeper_StumpLeft",  "Keeper_PickThrowBall",
    "Keeper_GetReady",  "Keeper_Appeal",     "Keeper_SitToStand", "Keeper_RunTowardsStump",
    "Keeper_CatchJump",
};

} // namespace content::ingame::keeper
