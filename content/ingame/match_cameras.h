#pragma once
// The match's cameras: the main camera (the director moves it between the delivery, follow
// and back views), the auxiliary cameras the director switches on for each phase, the
// field view in the corner, the stadium and side camera marks the ball is watched from,
// and the named poses of the three broadcast views.
#include <array>
#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace content::ingame {

// The auxiliary cameras, by object name (all start switched off).
inline constexpr std::array<std::string_view, 15> kAuxiliaryCameras = {"EntireGroundViewCamera",
                                                                       "UmpireDecisionCamera",
                                                                       "WK_RH_StumpingCamera",
                                                                       "WK_LH_StumpingCamera",
                                                                       "DissapointCamera",
                                                                       "ExitCamera",
                                                                       "BatsmanEnteringCamera",
                                                                       "CheerGirlsCamera",
                                                                       "TossCamera",
                                                                       "FieldViewCamera",
                                                                       "BatsManRunningCamera",
                                                                       "BowlerReturnBackCamera",
                                                                       "ShotAccuracyCamera",
                                                                       "EndCamera",
                                                                       "NewEffectsParticleCamera"};

// Marks with the pose of each broadcast view (position, rotation): the main camera is put
// on one of them.
inline constexpr std::string_view kFrontViewPose = "FrontViewPose";
inline constexpr std::string_view kBowlerViewPose = "BowlerViewPose";
inline constexpr std::string_view kPitchCameraPose = "PitchCameraPose"; // the back view

struct CameraPose;
// The broadcast view a pose mark stands for, or nullptr for any other name.
const CameraPose* broadcastPose(std::string_view markName);

// Returns the main camera, which the scene gives the camera director.
engine::GameObject& buildMatchCameras(engine::World& world);

} // namespace content::ingame
