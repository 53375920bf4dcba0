#pragma once
// The camera director: the component on the main match camera that decides what the
// player sees. Other parts ask for a view by CAMERA_TYPES; the director switches the set
// of enabled cameras, places or animates the main camera, and runs the view's per-frame
// handler last of all, after every other lateUpdate has moved the ball and the actors.
//
// The match controller, the ball's holder and the batsman are reached through `hooks`;
// a hook left empty means that actor is not there, and the step that needs it is skipped.
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Animation;
} // namespace engine

enum class CAMERA_TYPES : int {
    SHOW_ENTIRE_GROUND_VIEW = 0,
    SHOW_PITCH = 1,
    SMOOTH_LOOK_AT_BALL = 2,
    FOLLOW_BOWLER = 3,
    SMOOTH_FOLLOW_BALL = 4,
    JUST_LOOK_AT_BALL = 5,
    SWITCH_TO_NEAREST_STADIUM_CAMERA = 6,
    SHOW_UMPIRE_DECISION = 7,
    STEADY = 8,
    WK_STUMPING_CAMERA = 9,
    DISSAPOINTMENT_Camera = 10,
    EXIT_GROUND_CAMERA = 11,
    BATSMAN_ENTRING_GROUND_CAMERA = 12,
    TOSS_CAMERA = 13,
    BOWLER_RETURN_BACK = 14,
    SHOW_CHEERS_GIRLS = 15,
};

// What the director reads from the rest of the match.
struct CameraDirectorHooks {
    std::function<void(int state)> setCurrentInGameStateTo;
    std::function<int()> currentInGameState; // -1 when unknown
    std::function<bool()> isPlayerBatting;
    std::function<bool()> isSpinBowler; // the bowler now bowling
    std::function<bool()> isFielderHoldingBall;
    std::function<bool()> stumpRightSide; // the keeper's side for the stumping
    std::function<bool()> isBatAndBallMode;
    std::function<bool()> isBackview; // the camera setting
    std::function<bool()> isFunMode;
    std::function<std::string()> groundName; // of the match being played
    std::function<engine::GameObject*()> batsman;
    std::function<engine::GameObject*()> fireworks; // the controller's firework effect
};

class CameraManager : public engine::Component {
  public:
    static CameraManager* SharedInstance();

    // The last requested view.
    CAMERA_TYPES cameraType = CAMERA_TYPES::SHOW_PITCH;

    std::vector<engine::GameObject*> Cameras;     // tagged "StadiumCamera"
    std::vector<engine::GameObject*> SideCameras; // tagged "sideCamera"
    glm::vec3 PitchCameraPosition{0.0f};
    glm::vec3 PitchCameraAngles{0.0f};
    glm::vec3 ExitCameraPosition{0.0f};
    glm::vec3 ExitCameraAngles{0.0f};

    engine::Camera* EntireGroundViewCamera = nullptr;
    engine::Camera* UmpireDecisionCamera = nullptr;
    engine::Camera* WK_RH_StumpingCamera = nullptr;
    engine::Camera* WK_LH_StumpingCamera = nullptr;
    engine::Camera* DissapointCamera = nullptr;
    engine::Camera* ExitCamera = nullptr;
    engine::Camera* BatsmanEnteringCamera = nullptr;
    engine::Camera* CheerGirlsCamera = nullptr;
    engine::Camera* TossCamera = nullptr;
    engine::Camera* FieldViewCamera = nullptr;
    engine::Camera* BatsManRunningCamera = nullptr;
    engine::Camera* BowlerReturnBackCamera = nullptr;
    engine::Camera* ShotAccuracyCamera = nullptr;
    engine::Camera* EndCamera = nullptr;
    engine::Camera* NewEffectsParticleCamera = nullptr;

    bool isBackView_Anim_playOnce = true;
    engine::GameObject* target = nullptr;
    float distance;
    float height;
    float damping;
    float heightDamping;
    float distanceDamping;
    float oldDistance;
    float currentDistance;
    glm::vec3 nearestTargetPos{0.0f};
    engine::GameObject* Ball = nullptr;

    CameraDirectorHooks hooks;

    CameraManager();

    void setCurrentCameraTypeTo(CAMERA_TYPES type);
    void setCurrentCameraTypeAfter(float seconds, CAMERA_TYPES type);
    // The nearest stadium or side mark to the ball (strictly nearer wins); none without
    // a ball or marks.
    engine::GameObject* getBallTransform();
    engine::GameObject* GetNearestStadiumCamera();
    engine::GameObject* GetSideStadiumCamera();
    void DisabledAllCameras();
    // The decision view hands the match back to the pitch view after a pause; an umpire
    // whose signal ends the delivery itself calls that hand-back off.
    void cancelDecisionHandBack();

    bool hasViewHandler() const { return static_cast<bool>(handler_); }
    engine::Camera* mainCamera() const { return main_; }

    int executionOrder() const override { return 10000; }
    void start() override;
    void lateUpdate() override;

  private:
    engine::GameObject* ball();
    engine::GameObject* nearestTo(const std::vector<engine::GameObject*>& marks);
    void collect();
    void deliveryView();
    void groundViewEnded();
    void followBall();
    void nearestStadiumView();
    void lookAtTarget();
    void easeFov(float toward, float rate);
    void enableMain(bool on);
    void setCamera(engine::Camera* camera, bool on);

    std::function<void()> handler_;
    engine::Camera* main_ = nullptr;
    engine::Animation* mainAnimation_ = nullptr;
    engine::Animation* groundAnimation_ = nullptr;
    std::string groundClip_;
    bool collected_ = false;
};

// On a camera that plays a clip: switches the camera off once its clip has stopped.
class CameraturnOff : public engine::Component {
  public:
    void update() override;

  private:
    bool sawPlaying_ = false;
};
