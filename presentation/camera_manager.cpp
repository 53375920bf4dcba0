/*
 * Turns a requested view into a set of enabled cameras, a pose or clip for the main camera and,
 * for some views, a handler that lateUpdate runs each frame. setCurrentCameraTypeTo is the entry
 * point: it gathers the scene's cameras on first use, drops the old handler and sets up the new
 * view. The handlers share target, distance, height and the nearest mark's position, which the
 * request fills in before the first frame runs. Match state comes in through hooks, and two views
 * hand control back by setting a new game state: the ground view when its clip ends, the umpire's
 * decision after a timed hold. Clip cameras switch themselves off through CameraturnOff.
 */
#include "presentation/camera_manager.h"

#include "content/ingame/camera_values.h"
#include "framework/shared_instance.h"
#include "platform/animation/animation.h"
#include "platform/animation/clip_file.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

using engine::Animation;
using engine::Camera;
using engine::GameObject;
namespace cv = content::ingame::camera;

namespace {

// The decision view's timed hand-back to the pitch view.
constexpr const char* kDecisionHandBack = "DecisionHandBack";

// Gives the hook's answer, or the stated default when the hook is empty, so each call site chooses
// its own fallback.
bool ask(const std::function<bool()>& hook, bool otherwise) {
    return hook ? hook() : otherwise;
}

// A clip that fails to load is skipped. The others are stored under their bare name, without the
// folder, and that is the name restart must be given.
void addClip(engine::Engine& engine, Animation& animation, std::string_view name) {
    if (auto clip =
            engine::loadAnimationClip(engine.resources, "AnimationClips/" + std::string(name)))
        animation.addClip(clip, std::string(name));
}

// Reuses the object's Animation if it has one, with its settings untouched. A new one gets
// automatic play turned off, so its clips wait for restart.
Animation& animationOn(GameObject& object) {
    if (Animation* existing = object.getComponent<Animation>()) return *existing;
    Animation& animation = object.addComponent<Animation>();
    animation.playAutomatically = false;
    return animation;
}

void restart(Animation* animation, std::string_view clip) {
    if (!animation) return;
    // Rewinding first makes a clip that was stopped partway begin again from its first frame.
    animation->rewind(clip);
    animation->play(clip);
}

} // namespace

CameraManager* CameraManager::SharedInstance() {
    return SharedInstanceCache<CameraManager>::get();
}

// The three distances start equal, so the blend between oldDistance and currentDistance yields the
// plain follow distance until one of them is changed.
CameraManager::CameraManager()
    : distance(cv::kFollowDistance), height(cv::kFollowHeight), damping(cv::kFollowDamping),
      heightDamping(cv::kFollowHeightDamping), distanceDamping(cv::kFollowDistanceDamping),
      oldDistance(cv::kFollowDistance), currentDistance(cv::kFollowDistance) {}

void CameraManager::start() {
    collect();
}

// Runs its body once. start, setCurrentCameraTypeTo and DisabledAllCameras all call it, so a view
// requested before start still finds its cameras.
void CameraManager::collect() {
    if (collected_) return;
    collected_ = true;
    engine::World& w = world();
    Cameras = w.findAllWithTag("StadiumCamera");
    SideCameras = w.findAllWithTag("sideCamera");
    main_ = gameObject().getComponent<Camera>();

    // A name missing from the scene gives null, and the camera fields may stay null; setCamera and
    // the null tests in the views rely on that.
    auto camera = [&](std::string_view name) -> Camera* {
        GameObject* object = w.find(name);
        return object ? object->getComponent<Camera>() : nullptr;
    };
    EntireGroundViewCamera = camera("EntireGroundViewCamera");
    UmpireDecisionCamera = camera("UmpireDecisionCamera");
    WK_RH_StumpingCamera = camera("WK_RH_StumpingCamera");
    WK_LH_StumpingCamera = camera("WK_LH_StumpingCamera");
    DissapointCamera = camera("DissapointCamera");
    ExitCamera = camera("ExitCamera");
    BatsmanEnteringCamera = camera("BatsmanEnteringCamera");
    CheerGirlsCamera = camera("CheerGirlsCamera");
    TossCamera = camera("TossCamera");
    FieldViewCamera = camera("FieldViewCamera");
    BatsManRunningCamera = camera("BatsManRunningCamera");
    BowlerReturnBackCamera = camera("BowlerReturnBackCamera");
    ShotAccuracyCamera = camera("ShotAccuracyCamera");
    EndCamera = camera("EndCamera");
    NewEffectsParticleCamera = camera("NewEffectsParticleCamera");

    // The scene object's pose is copied once; without the object both vectors stay zero.
    if (GameObject* pose = w.find("PitchCameraPose")) {
        PitchCameraPosition = pose->transform().position();
        PitchCameraAngles = pose->transform().eulerAngles();
    }
    // The exit camera is later attached to the batsman and carried along, so its original pose is
    // recorded here for each exit to start from.
    if (ExitCamera) {
        ExitCameraPosition = ExitCamera->transform().position();
        ExitCameraAngles = ExitCamera->transform().eulerAngles();
    }

    // The clips each camera plays, and the switch that turns a clip camera off at its end.
    engine::Engine& e = engine();
    mainAnimation_ = &animationOn(gameObject());
    for (auto clip : {cv::kPaceMoveClip, cv::kSpinMoveClip, cv::kBackViewMoveClip})
        addClip(e, *mainAnimation_, clip);
    if (EntireGroundViewCamera) {
        groundAnimation_ = &animationOn(EntireGroundViewCamera->gameObject());
        // Clips for all the listed grounds are loaded, because the ground is not asked for until
        // the view is requested.
        for (std::string_view ground : cv::kGroundNames)
            addClip(e, *groundAnimation_, std::string(ground) + std::string(cv::kGroundViewSuffix));
    }
    const std::pair<Camera*, std::string_view> clipCameras[] = {
        {BatsmanEnteringCamera, cv::kEnteringClip},
        {BowlerReturnBackCamera, cv::kBowlerReturnClip},
        {CheerGirlsCamera, cv::kCheerGirlsClip}};
    for (auto [cam, clip] : clipCameras) {
        if (!cam) continue;
        addClip(e, animationOn(cam->gameObject()), clip);
        // Checked first so that a camera which already has the switch does not get a second one.
        // The ground view camera is not in this list: groundViewEnded watches its clip.
        if (!cam->gameObject().getComponent<CameraturnOff>())
            cam->gameObject().addComponent<CameraturnOff>();
    }
}

void CameraManager::lateUpdate() {
    if (handler_) {
        // groundViewEnded clears handler_, and a hook it calls may request another view. Running a
        // copy keeps the closure alive until the call returns.
        auto run = handler_; // a handler may replace itself
        run();
    }
}

void CameraManager::setCamera(Camera* camera, bool on) {
    if (camera) camera->setEnabled(on);
}

void CameraManager::enableMain(bool on) {
    setCamera(main_, on);
}

// The tag search repeats until a ball is found; after that the pointer is kept and not looked up
// again.
GameObject* CameraManager::ball() {
    if (!Ball) Ball = world().findWithTag("Ball");
    return Ball;
}

GameObject* CameraManager::nearestTo(const std::vector<GameObject*>& marks) {
    GameObject* b = ball();
    if (!b) return nullptr;
    const glm::vec3 at = b->transform().position();
    GameObject* best = nullptr;
    // Starting from infinity lets the first mark win. With marks at 30, 20 and 20 units the second
    // is returned, and an empty list gives null.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (GameObject* mark : marks) {
        const float d = glm::distance(mark->transform().position(), at);
        if (d < bestDistance) { // strictly nearer: a tie keeps the earlier mark
            bestDistance = d;
            best = mark;
        }
    }
    return best;
}

// Returns the stadium mark nearest to the ball, not the ball itself.
GameObject* CameraManager::getBallTransform() {
    return nearestTo(Cameras);
}
GameObject* CameraManager::GetNearestStadiumCamera() {
    return nearestTo(Cameras);
}
GameObject* CameraManager::GetSideStadiumCamera() {
    return nearestTo(SideCameras);
}

// Resets to the main camera: it is switched on and the listed ones off. FieldViewCamera,
// BatsManRunningCamera and EndCamera are not in the list, so a view that cares about them must set
// them itself, and a view without the main camera must disable it after this call.
void CameraManager::DisabledAllCameras() {
    collect();
    enableMain(true);
    for (Camera* c :
         {EntireGroundViewCamera, UmpireDecisionCamera, WK_RH_StumpingCamera, WK_LH_StumpingCamera,
          DissapointCamera, ExitCamera, BatsmanEnteringCamera, TossCamera, BowlerReturnBackCamera,
          CheerGirlsCamera, ShotAccuracyCamera, NewEffectsParticleCamera})
        setCamera(c, false);
    // Stopping the clips keeps them from running on behind a camera that is now off.
    for (Camera* c : {EntireGroundViewCamera, BowlerReturnBackCamera, CheerGirlsCamera})
        if (c)
            if (Animation* a = c->gameObject().getComponent<Animation>()) a->stop();
    if (hooks.fireworks)
        if (GameObject* fireworks = hooks.fireworks()) fireworks->setActive(false);
}

void CameraManager::cancelDecisionHandBack() {
    // Removes the call that SHOW_UMPIRE_DECISION scheduled under this name. Choosing another view
    // does not cancel it.
    cancelInvoke(kDecisionHandBack);
}

void CameraManager::setCurrentCameraTypeAfter(float seconds, CAMERA_TYPES type) {
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its frame, while captures would belong to the temporary lambda and be gone
    // after the first wait.
    startRoutine([](CameraManager* self, float wait, CAMERA_TYPES next) -> engine::Routine {
        co_await engine::wait(wait);
        self->setCurrentCameraTypeTo(next);
    }(this, seconds, type));
}

void CameraManager::lookAtTarget() {
    if (target) transform().lookAt(target->transform().position());
}

// Closes a fraction of the remaining gap each frame, so the zoom slows as it nears its goal. From
// 60 toward 20 with rate 2 and a 0.05 s frame, the first step gives 56 and the next 52.4. Scaled
// time holds it still while timeScale is 0.
void CameraManager::easeFov(float toward, float rate) {
    if (main_)
        main_->fieldOfView = glm::mix(main_->fieldOfView, toward, rate * engine().time.deltaTime);
}

void CameraManager::setCurrentCameraTypeTo(CAMERA_TYPES type) {
    collect();
    // Must come before cameraType and handler_ are overwritten, since it tests the view still in
    // force. Requests for other views do leave the steady shot.
    if (type == CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA && handler_ &&
        cameraType == CAMERA_TYPES::STEADY)
        return; // a ball taken by a fielder keeps its steady shot
    cameraType = type;
    // Views that set no handler below get no per-frame work, so the previous view's handler must
    // not survive into them.
    handler_ = nullptr;
    switch (type) {
    case CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW:
        DisabledAllCameras();
        setCamera(EntireGroundViewCamera, true);
        // The name must be built the same way as in collect, or restart finds no such clip. It is
        // stored because groundViewEnded asks whether this very clip is still playing. Without a
        // hook the first listed ground is used.
        groundClip_ = (hooks.groundName ? hooks.groundName() : std::string(cv::kGroundNames[0])) +
                      std::string(cv::kGroundViewSuffix);
        if (groundAnimation_) restart(groundAnimation_, groundClip_);
        setCamera(BatsManRunningCamera, false);
        handler_ = [this] { groundViewEnded(); };
        break;
    case CAMERA_TYPES::SHOW_PITCH:
        deliveryView();
        // The pose is set once by deliveryView; the handler just switches the main camera back on
        // each frame, should other code turn it off.
        handler_ = [this] { enableMain(true); };
        break;
    case CAMERA_TYPES::SMOOTH_LOOK_AT_BALL:
        enableMain(true);
        if (main_) main_->fieldOfView = cv::kTrackingFov;
        target = ball();
        handler_ = [this] {
            if (!target) return;
            // The current rotation must be read before lookAtTarget snaps to the ball. The slerp
            // then goes just part of the way from the old rotation to the new, so the camera turns
            // smoothly while its position stays put.
            const glm::quat from = transform().rotation();
            lookAtTarget();
            const glm::quat to = transform().rotation();
            transform().setRotation(
                glm::slerp(from, to, cv::kSmoothLookRate * engine().time.deltaTime));
        };
        break;
    case CAMERA_TYPES::FOLLOW_BOWLER:
        // The clip moves the main camera. Without the hook the pace clip is played.
        restart(mainAnimation_,
                ask(hooks.isSpinBowler, false) ? cv::kSpinMoveClip : cv::kPaceMoveClip);
        handler_ = [this] { enableMain(true); };
        break;
    case CAMERA_TYPES::SMOOTH_FOLLOW_BALL:
        target = ball();
        // Equal ends make followBall's blend start from the present distance without a jump.
        currentDistance = oldDistance = distance;
        enableMain(true);
        if (main_) main_->fieldOfView = cv::kTrackingFov;
        handler_ = [this] { followBall(); };
        break;
    case CAMERA_TYPES::JUST_LOOK_AT_BALL:
        target = ball();
        enableMain(true);
        // The side mark is chosen once, at the request, and the camera stays there while the ball
        // moves. Without a mark it keeps its present pose.
        if (GameObject* side = GetSideStadiumCamera()) {
            transform().setPosition(side->transform().position());
            transform().setRotation(side->transform().rotation());
        }
        handler_ = [this] {
            // Once a fielder holds the ball, aim and zoom freeze where they are.
            if (ask(hooks.isFielderHoldingBall, false)) return;
            lookAtTarget();
            easeFov(cv::kLookFovTarget, cv::kLookFovRate);
        };
        break;
    case CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA:
        target = ball();
        enableMain(true);
        if (main_) main_->fieldOfView = cv::kNearestFov;
        // Chosen once per request, so the shot does not hop between marks as the ball travels. If
        // none is found, the earlier position stays in use.
        if (GameObject* nearest = GetNearestStadiumCamera())
            nearestTargetPos = nearest->transform().position();
        handler_ = [this] { nearestStadiumView(); };
        break;
    case CAMERA_TYPES::SHOW_UMPIRE_DECISION:
        enableMain(true);
        setCamera(FieldViewCamera, false);
        setCamera(BatsManRunningCamera, false);
        // The game state hook is looked up when the hold ends, not now. cancelDecisionHandBack can
        // stop this call before then.
        invoke(kDecisionHandBack, cv::kUmpireDecisionHold, [this] {
            if (hooks.setCurrentInGameStateTo) hooks.setCurrentInGameStateTo(cv::kStateShowPitch);
        });
        break;
    case CAMERA_TYPES::STEADY:
        enableMain(true);
        // Having a handler is also part of what the check at the top needs to ignore a
        // nearest-stadium request.
        handler_ = [this] { enableMain(true); };
        break;
    case CAMERA_TYPES::WK_STUMPING_CAMERA:
        DisabledAllCameras();
        // Without the hook the side is unknown, so neither stumping camera is switched on and the
        // main camera keeps the picture.
        if (hooks.stumpRightSide)
            setCamera(hooks.stumpRightSide() ? WK_RH_StumpingCamera : WK_LH_StumpingCamera, true);
        break;
    case CAMERA_TYPES::DISSAPOINTMENT_Camera:
        enableMain(false);
        setCamera(DissapointCamera, true);
        setCamera(FieldViewCamera, false);
        setCamera(BatsManRunningCamera, false);
        break;
    case CAMERA_TYPES::EXIT_GROUND_CAMERA:
        DisabledAllCameras();
        // DisabledAllCameras has just switched the main camera on, so this has to come after it.
        enableMain(false);
        if (ExitCamera) {
            engine::Transform& exit = ExitCamera->transform();
            // The order matters: detach from the batsman of an earlier exit, restore the recorded
            // pose, then attach to the present one. Otherwise each exit would start from wherever
            // the last one carried the camera.
            exit.setParent(nullptr);
            exit.setPosition(ExitCameraPosition);
            exit.setEulerAngles(ExitCameraAngles);
            if (hooks.batsman)
                if (GameObject* batsman = hooks.batsman()) exit.setParent(&batsman->transform());
            ExitCamera->setEnabled(true);
        }
        setCamera(FieldViewCamera, false);
        setCamera(BatsManRunningCamera, false);
        break;
    case CAMERA_TYPES::BATSMAN_ENTRING_GROUND_CAMERA:
        target = hooks.batsman ? hooks.batsman() : nullptr;
        DisabledAllCameras();
        // The main camera stays enabled as well, so when CameraturnOff ends this shot there is
        // still a picture. The bowler return and cheer views work the same way.
        setCamera(BatsmanEnteringCamera, true);
        if (BatsmanEnteringCamera)
            restart(BatsmanEnteringCamera->gameObject().getComponent<Animation>(),
                    cv::kEnteringClip);
        break;
    case CAMERA_TYPES::TOSS_CAMERA:
        DisabledAllCameras();
        enableMain(false);
        setCamera(TossCamera, true);
        break;
    case CAMERA_TYPES::BOWLER_RETURN_BACK:
        DisabledAllCameras();
        setCamera(BowlerReturnBackCamera, true);
        if (BowlerReturnBackCamera)
            restart(BowlerReturnBackCamera->gameObject().getComponent<Animation>(),
                    cv::kBowlerReturnClip);
        break;
    case CAMERA_TYPES::SHOW_CHEERS_GIRLS:
        DisabledAllCameras();
        setCamera(CheerGirlsCamera, true);
        if (CheerGirlsCamera)
            restart(CheerGirlsCamera->gameObject().getComponent<Animation>(), cv::kCheerGirlsClip);
        break;
    }
}

void CameraManager::groundViewEnded() {
    // Waits while the ground's clip plays. Without an animation the view ends on its first
    // lateUpdate.
    if (groundAnimation_ && groundAnimation_->isPlaying(groundClip_)) return;
    if (groundAnimation_) groundAnimation_->stop();
    // Cleared before the state changes, because the hook may request a new view; clearing
    // afterwards would wipe out that view's handler.
    handler_ = nullptr;
    if (!hooks.setCurrentInGameStateTo) return;
    const int now = hooks.currentInGameState ? hooks.currentInGameState() : -1;
    // Bat-and-ball mode is assumed when the hook is empty, which leads to the toss screen.
    const int next =
        ask(hooks.isBatAndBallMode, true) ? cv::kStateTossScreen : cv::kStateTargetScreen;
    // Skips the change if the match is already in that state. An unknown state counts as -1.
    if (now != next) hooks.setCurrentInGameStateTo(next);
}

// Places the main camera for a delivery: behind or in front by the camera setting, and for the
// back view by whether the player bats. It also arranges the field view camera and hides the
// running camera.
void CameraManager::deliveryView() {
    const bool batting = ask(hooks.isPlayerBatting, false);
    const bool funMode = ask(hooks.isFunMode, false);
    engine::Transform& self = transform();
    if (ask(hooks.isBackview, false)) {
        if (batting) {
            self.setPosition(PitchCameraPosition);
            self.setEulerAngles(PitchCameraAngles);
            if (main_) main_->fieldOfView = cv::kBackViewBattingFov;
            // In fun mode the move clip plays for the first delivery and clears the flag; later
            // ones go straight to the rest pose. Outside fun mode the flag is left alone and the
            // clip plays for each delivery.
            if (funMode && !isBackView_Anim_playOnce) {
                // Stopped before the pose is set, since a running clip would keep moving the
                // camera away from it.
                if (mainAnimation_) mainAnimation_->stop();
                self.setPosition(cv::kBackViewRestPosition);
                self.setEulerAngles(cv::kBackViewRestEuler);
            } else {
                restart(mainAnimation_, cv::kBackViewMoveClip);
                if (funMode) isBackView_Anim_playOnce = false;
            }
        } else {
            if (mainAnimation_) mainAnimation_->stop();
            self.setPosition(cv::kBowlingBackPosition);
            self.setEulerAngles(cv::kBowlingBackEuler);
            if (main_) main_->fieldOfView = cv::kBowlingBackFov;
        }
        DisabledAllCameras();
        if (FieldViewCamera) {
            engine::Transform& top = FieldViewCamera->transform();
            top.setLocalEulerAngles(batting ? cv::kTopViewBattingEuler : cv::kTopViewEuler);
            // This compares the quaternion's y part, not an angle: a plain 90 degree turn about y
            // has 0.707 there. The camera is moved only if its rotation is close to the batting
            // one. Its height is kept, and the y of the two-part constant supplies z.
            if (std::abs(top.rotation().y - cv::kTopViewBattingQuatY) < cv::kTopViewQuatTolerance) {
                const glm::vec3 p = top.localPosition();
                top.setLocalPosition({cv::kTopViewBattingXZ.x, p.y, cv::kTopViewBattingXZ.y});
            }
            // Fun mode hides the field view in the back view; the front view below shows it in
            // either mode.
            FieldViewCamera->setEnabled(!funMode);
        }
        if (BatsManRunningCamera) {
            BatsManRunningCamera->transform().setLocalEulerAngles(cv::kTopViewBattingEuler);
            BatsManRunningCamera->setEnabled(false);
        }
    } else {
        if (mainAnimation_) mainAnimation_->stop();
        self.setPosition(cv::kFrontPosition);
        self.setEulerAngles(cv::kFrontEuler);
        if (BatsManRunningCamera)
            BatsManRunningCamera->transform().setLocalEulerAngles(cv::kTopViewEuler);
        if (FieldViewCamera) {
            engine::Transform& top = FieldViewCamera->transform();
            top.setLocalEulerAngles(cv::kTopViewEuler);
            const glm::vec3 p = top.localPosition();
            top.setLocalPosition({cv::kTopViewXZ.x, p.y, cv::kTopViewXZ.y});
        }
        DisabledAllCameras();
        // DisabledAllCameras touches neither the field of view nor the field view camera, so both
        // are set here.
        if (main_) main_->fieldOfView = cv::kFrontFov;
        setCamera(FieldViewCamera, true);
        setCamera(BatsManRunningCamera, false);
    }
    // The field view keeps the corner viewport the scene gives it.
}

void CameraManager::followBall() {
    enableMain(true);
    if (!target) return;
    const float dt = engine().time.deltaTime;
    // Blends from oldDistance, not from the last result, so this does not build up from frame to
    // frame.
    distance = glm::mix(oldDistance, currentDistance, distanceDamping * dt);
    easeFov(cv::kFollowFovTarget, cv::kFollowFovRate);
    const float yaw = glm::radians(transform().eulerAngles().y);
    // Steps back from the ball along the camera's own heading. At yaw 0 and distance 10, a ball at
    // z 30 puts the camera at z 20; at yaw 90 it sits 10 units lower in x instead.
    glm::vec3 at =
        target->transform().position() - distance * glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw));
    // A fixed height replaces the ball's, so the camera does not bob with a bounce or climb with a
    // high shot.
    at.y = height;
    transform().setPosition(at);
    // Aimed after the move, so that the direction is taken from the new position.
    lookAtTarget();
}

void CameraManager::nearestStadiumView() {
    enableMain(true);
    // The main camera is kept on even when a held ball or missing target stops the tracking.
    if (!target || ask(hooks.isFielderHoldingBall, false)) return;
    distance = glm::mix(oldDistance, currentDistance, distanceDamping * engine().time.deltaTime);
    // Takes x and z from the chosen mark but the height from the follow setting, so the mark's own
    // height has no effect.
    transform().setPosition({nearestTargetPos.x, height, nearestTargetPos.z});
    easeFov(cv::kNearestFovTarget, cv::kNearestFovRate);
    lookAtTarget();
}

// Remembers that a clip was playing and switches the camera off on the first update that finds
// none. The flag is cleared then, ready for the next shot.
void CameraturnOff::update() {
    Animation* animation = gameObject().getComponent<Animation>();
    Camera* camera = gameObject().getComponent<Camera>();
    if (!animation || !camera) return;
    // Only a clip that has played ends the shot: a camera switched on without one stays on.
    if (animation->isPlaying()) {
        sawPlaying_ = true;
    } else if (sawPlaying_) {
        sawPlaying_ = false;
        camera->setEnabled(false);
    }
}
