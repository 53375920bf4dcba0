#include "content/ingame/match_cameras.h"

#include "content/ingame/ingame_values.h"
#include "content/ingame/scene_parts.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

#include <cmath>
#include <string>

namespace content::ingame {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::World;
namespace g = content::stadium;

// Where each auxiliary camera stands and what it looks at.
struct AuxShot {
    std::string_view name;
    glm::vec3 position;
    glm::vec3 target;
    float fov;
};

constexpr glm::vec3 kStriker{0, 3.0f, g::kStumpsZ - 2.6f};
constexpr glm::vec3 kMiddle{0, 0, 0};

const std::array<AuxShot, 14>& auxShots() {
    static const std::array<AuxShot, 14> shots{{
        // The fly-over starts high over long-on and sweeps the ground (its move is a clip).
        {"EntireGroundViewCamera", {120, 140, -260}, kMiddle, 50},
        // Square of the bowler's stumps, close on the umpire.
        {"UmpireDecisionCamera", {-16, 6, -g::kStumpsZ - 14}, {0, 4.5f, -g::kStumpsZ - 6}, 30},
        // Low behind the keeper's stumps on each side, for the stumping.
        {"WK_RH_StumpingCamera", {-10, 4, g::kStumpsZ + 12}, {0, 1.5f, g::kStumpsZ}, 40},
        {"WK_LH_StumpingCamera", {10, 4, g::kStumpsZ + 12}, {0, 1.5f, g::kStumpsZ}, 40},
        // A close-up of the striker's face, from mid-on's side.
        {"DissapointCamera", {8, 5, g::kStumpsZ - 12}, kStriker + glm::vec3(0, 1.5f, 0), 25},
        // Behind the out batsman as he walks off (the match attaches it to him).
        {"ExitCamera", {0, 7, g::kStumpsZ + 10}, kStriker, 45},
        // The incoming batsman from the pavilion gate.
        {"BatsmanEnteringCamera", {45, 8, 120}, {60, 3, 150}, 40},
        {"CheerGirlsCamera", {150, 12, 60}, {185, 8, 80}, 35},
        // The toss in the middle of the pitch.
        {"TossCamera", {0, 6, -14}, {0, 3.5f, 0.5f}, 40},
        // Side-on to the pitch for the run between the wickets.
        {"BatsManRunningCamera", {-80, 22, 0}, kMiddle, 38},
        {"BowlerReturnBackCamera", {20, 10, -g::kStumpsZ - 40}, {1, 3, -g::kStumpsZ - 30}, 40},
        // Square of the striker, level with the ball: how early or late the stroke was.
        {"ShotAccuracyCamera", {-26, 4, g::kStumpsZ - 4}, kStriker, 34},
        // The end of the match: the whole ground from above the sight screen.
        {"EndCamera", {0, 90, -230}, kMiddle, 45},
        {"NewEffectsParticleCamera", {0, 40, -120}, {0, 10, 0}, 50},
    }};
    return shots;
}

Camera& addCamera(GameObject& object, float fov) {
    auto& camera = object.addComponent<Camera>();
    camera.fieldOfView = fov;
    camera.nearClip = 0.5f;
    camera.farClip = 2500.0f;
    return camera;
}

void placePose(World& world, std::string_view name, const CameraPose& pose) {
    GameObject& mark = place(world, std::string(name), pose.position);
    mark.transform().setLocalEulerAngles(pose.euler);
}

} // namespace

const CameraPose* broadcastPose(std::string_view markName) {
    if (markName == kFrontViewPose) return &kFrontView;
    if (markName == kBowlerViewPose) return &kBowlerView;
    if (markName == kPitchCameraPose) return &kBackView;
    return nullptr;
}

GameObject& buildMatchCameras(World& world) {
    GameObject& main = place(world, "Main Camera", kFrontView.position);
    main.tag = "MainCamera";
    main.transform().setLocalEulerAngles(kFrontView.euler);
    addCamera(main, kFrontView.fieldOfView);
    main.addComponent<engine::AudioSource>(); // crowd and commentary play from the camera

    for (const AuxShot& shot : auxShots()) {
        GameObject& object = place(world, std::string(shot.name), shot.position);
        object.transform().lookAt(shot.target);
        Camera& camera = addCamera(object, shot.fov);
        camera.depth = 1.0f; // over the main camera while it is on
        camera.setEnabled(false);
    }
    // The field from straight above in a small map at the right, above the score strip
    // (canvas 768, 403, 110 x 130, clear of the pause and ready buttons), batsman's end
    // at the top; the crowd is left out so the fielders' dots read. The match scene puts
    // the GUI's field map on it (presentation/field_map.h) in place of its own picture.
    GameObject& top = place(world, "FieldViewCamera", {0, kFieldViewHeight, 0});
    top.transform().setLocalEulerAngles({90, 0, 0});
    Camera& field = addCamera(top, 60);
    field.orthographic = true;
    field.orthographicSize = kFieldViewSize;
    field.nearClip = 10.0f;
    field.farClip = kFieldViewHeight + 50.0f;
    field.rect = {768.0f / 960.0f, 107.0f / 640.0f, 110.0f / 960.0f, 130.0f / 640.0f};
    field.depth = 2.0f;
    field.cullingMask = ~(1u << g::kCrowdLayer);
    field.clear = engine::CameraClear::SolidColor;
    field.background = {0.1f, 0.14f, 0.12f, 1.0f};
    field.setEnabled(false);

    placePose(world, kFrontViewPose, kFrontView);
    placePose(world, kBowlerViewPose, kBowlerView);
    placePose(world, kPitchCameraPose, kBackView);

    // Stadium camera marks on the stand fronts, and the lower side marks.
    for (int i = 0; i < kStadiumCameraCount; ++i) {
        const float a = 6.2831853f * (i + 0.5f) / kStadiumCameraCount;
        GameObject& mark = place(world, "StadiumCamera " + std::to_string(i + 1),
                                 {kStadiumCameraRadius * std::sin(a), kStadiumCameraHeight,
                                  kStadiumCameraRadius * std::cos(a)});
        mark.tag = "StadiumCamera";
        mark.transform().lookAt(kMiddle);
    }
    const std::array<float, 4> sideAngles = {90, 270, 150, 210}; // square both sides, fine
    for (std::size_t i = 0; i < sideAngles.size(); ++i) {
        const float a = glm::radians(sideAngles[i]);
        GameObject& mark = place(
            world, "SideCamera " + std::to_string(i + 1),
            {kSideCameraRadius * std::sin(a), kSideCameraHeight, kSideCameraRadius * std::cos(a)});
        mark.tag = "sideCamera";
        mark.transform().lookAt(kMiddle);
    }
    return main;
}

} // namespace content::ingame
