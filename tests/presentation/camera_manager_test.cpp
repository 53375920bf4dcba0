// The camera director in the real match scene: which cameras each view switches on, where
// the delivery views put the main camera, and how the tracking views and fly-overs move it.
#include "presentation/camera_manager.h"

#include "app/ingame_scene.h"
#include "content/ingame/camera_values.h"
#include "content/ingame/ingame_values.h"
#include "content/ingame/match_cameras.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace cv = content::ingame::camera;

// The fixture loads the real match scene headless, runs one frame and takes the director from its
// shared instance. A test replaces some of the director's hooks with lambdas to set the match
// situation, asks for a view, and then reads the enabled cameras, the main camera's pose or the
// state changes the director asked for. Switching and delivery poses are checked straight after
// the request; tracking views, clips and delays need frames, counted at 60 to the second.
constexpr float kNear = 1e-3f;

class CameraManagerTest : public ::testing::Test {
  protected:
    // The order matters: the animation system and the scene builder are in place before the load,
    // and the director is fetched only after a frame has started the components. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        engine::EngineConfig c;
        c.headless = true;
        c.window = false;
        c.assetRoot = BOUNDARY_TEST_ASSETS;
        engine_ = std::make_unique<engine::Engine>(c);
        engine_->addSystem<engine::AnimationSystem>(*engine_);
        engine_->world.registerScene("InGame", app::buildInGameScene);
        engine_->world.loadSceneNow("InGame");
        engine_->frame(); // every component starts
        director = CameraManager::SharedInstance();
        ASSERT_NE(director, nullptr);
        // The default for every test, which makes the stumping view choose the right-hand camera.
        director->hooks.stumpRightSide = [] { return true; };
    }

    engine::World& world() { return engine_->world; }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_->frame();
    }
    engine::GameObject& object(const char* name) {
        engine::GameObject* o = world().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Every camera of the match, by object name.
    std::vector<engine::Camera*> cameras() {
        return world().findObjectsOfType<engine::Camera>(true);
    }
    // Names go into a sorted set, so the comparisons do not depend on the order in which the world
    // returns the cameras.
    std::set<std::string> enabledCameras() {
        std::set<std::string> on;
        for (engine::Camera* c : cameras())
            if (c->enabled()) on.insert(c->gameObject().name);
        return on;
    }
    // The director sits on the main camera's own object, so its transform is the view's position
    // and direction.
    engine::Transform& mainTransform() { return director->transform(); }
    // Looked up by tag on each call. Lookups skip inactive objects, so the ball has to be active.
    engine::GameObject& ball() { return *world().findWithTag("Ball"); }

    std::unique_ptr<engine::Engine> engine_;
    // Not owned: the component belongs to the scene inside engine_.
    CameraManager* director = nullptr;
};

struct SwitchCase {
    CAMERA_TYPES type;
    std::set<std::string> on; // with every camera on before the request
};

// Every row starts with all cameras on, so the expected set shows what the request switches off. A
// row that expects all of them means the view leaves the switches alone.
TEST_F(CameraManagerTest, EachRequestSwitchesExactlyItsCameras) {
    // Collected from the scene and not typed out, so the rows that use it compare against the
    // cameras really there.
    const std::set<std::string> all = [&] {
        std::set<std::string> names;
        for (engine::Camera* c : cameras())
            names.insert(c->gameObject().name);
        return names;
    }();
    // Gives the complement of a set: leaving out two names of the sixteen expects the other
    // fourteen to be on.
    auto allBut = [&](std::set<std::string> off) {
        std::set<std::string> on;
        for (const std::string& n : all)
            if (!off.count(n)) on.insert(n);
        return on;
    };
    // Cameras the auxiliary switch-off leaves alone: the main, field-view, running and end.
    const std::vector<SwitchCase> cases = {
        {CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW,
         {"Main Camera", "EntireGroundViewCamera", "FieldViewCamera", "EndCamera"}},
        {CAMERA_TYPES::SHOW_PITCH, {"Main Camera", "FieldViewCamera", "EndCamera"}},
        {CAMERA_TYPES::SMOOTH_LOOK_AT_BALL, all},
        {CAMERA_TYPES::FOLLOW_BOWLER, all},
        {CAMERA_TYPES::SMOOTH_FOLLOW_BALL, all},
        {CAMERA_TYPES::JUST_LOOK_AT_BALL, all},
        {CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA, all},
        {CAMERA_TYPES::SHOW_UMPIRE_DECISION, allBut({"FieldViewCamera", "BatsManRunningCamera"})},
        {CAMERA_TYPES::STEADY, all},
        {CAMERA_TYPES::WK_STUMPING_CAMERA,
         {"Main Camera", "WK_RH_StumpingCamera", "FieldViewCamera", "BatsManRunningCamera",
          "EndCamera"}},
        {CAMERA_TYPES::DISSAPOINTMENT_Camera,
         allBut({"Main Camera", "FieldViewCamera", "BatsManRunningCamera"})},
        {CAMERA_TYPES::EXIT_GROUND_CAMERA, {"ExitCamera", "EndCamera"}},
        {CAMERA_TYPES::BATSMAN_ENTRING_GROUND_CAMERA,
         {"Main Camera", "BatsmanEnteringCamera", "FieldViewCamera", "BatsManRunningCamera",
          "EndCamera"}},
        {CAMERA_TYPES::TOSS_CAMERA,
         {"TossCamera", "FieldViewCamera", "BatsManRunningCamera", "EndCamera"}},
        {CAMERA_TYPES::BOWLER_RETURN_BACK,
         {"Main Camera", "BowlerReturnBackCamera", "FieldViewCamera", "BatsManRunningCamera",
          "EndCamera"}},
        {CAMERA_TYPES::SHOW_CHEERS_GIRLS,
         {"Main Camera", "CheerGirlsCamera", "FieldViewCamera", "BatsManRunningCamera",
          "EndCamera"}},
    };
    ASSERT_EQ(all.size(), 16u); // the main camera and the fifteen auxiliary ones
    for (const SwitchCase& c : cases) {
        // Undoes the previous row's switching. The director itself is not reset, so row order
        // counts: a nearest-stadium request straight after STEADY would be refused and the type
        // check would fail.
        for (engine::Camera* camera : cameras())
            camera->setEnabled(true);
        director->setCurrentCameraTypeTo(c.type);
        EXPECT_EQ(director->cameraType, c.type);
        EXPECT_EQ(enabledCameras(), c.on) << "view " << static_cast<int>(c.type);
    }
}

// The hook is replaced after the scene has started and still decides, so the side is asked for
// when the view is requested and not remembered from the start.
TEST_F(CameraManagerTest, StumpingCameraFollowsTheKeepersSide) {
    director->hooks.stumpRightSide = [] { return false; };
    director->setCurrentCameraTypeTo(CAMERA_TYPES::WK_STUMPING_CAMERA);
    const auto on = enabledCameras();
    EXPECT_TRUE(on.count("WK_LH_StumpingCamera"));
    EXPECT_FALSE(on.count("WK_RH_StumpingCamera"));
}

TEST_F(CameraManagerTest, DisabledAllCamerasLeavesNoAuxiliaryCameraOn) {
    for (engine::Camera* camera : cameras())
        camera->setEnabled(true);
    // Starts off while all others are on, so finding it enabled afterwards proves the call
    // switches the main camera on and does not merely spare it.
    director->mainCamera()->setEnabled(false);
    engine::GameObject& fireworks = object("ShotAccuracyCamera"); // any live object stands in
    director->hooks.fireworks = [&] { return &fireworks; };
    director->DisabledAllCameras();
    // Twelve of the sixteen go out. The field-view, running and end cameras keep the state they
    // had.
    EXPECT_EQ(enabledCameras(), (std::set<std::string>{"Main Camera", "FieldViewCamera",
                                                       "BatsManRunningCamera", "EndCamera"}));
    // The object was found by name, so it was active before; the director must have switched it
    // off through the hook.
    EXPECT_FALSE(fireworks.activeSelf());
}

struct DeliveryCase {
    bool backView;
    bool batting;
    glm::vec3 position; // NaN x: the back-view pitch pose mark
    float fov;
    float topViewX; // where the field view stands across the ground
};

// The front view uses one pose for both sides. The back view differs: batting takes its position
// from a mark in the scene, bowling from fixed values. Only batting in the back view sends the
// field view to the batting spot.
TEST_F(CameraManagerTest, DeliveryViewPicksThePoseForViewAndSide) {
    // Read from the scene, so moving the mark moves the expectation with it.
    const glm::vec3 pitchMark = object("PitchCameraPose").transform().position();
    const std::vector<DeliveryCase> cases = {
        {false, true, cv::kFrontPosition, cv::kFrontFov, cv::kTopViewXZ.x},
        {false, false, cv::kFrontPosition, cv::kFrontFov, cv::kTopViewXZ.x},
        {true, true, pitchMark, cv::kBackViewBattingFov, cv::kTopViewBattingXZ.x},
        {true, false, cv::kBowlingBackPosition, cv::kBowlingBackFov, cv::kTopViewXZ.x},
    };
    engine::Transform& top = object("FieldViewCamera").transform();
    for (const DeliveryCase& c : cases) {
        SCOPED_TRACE(std::string(c.backView ? "back" : "front") + (c.batting ? " bat" : " bowl"));
        director->hooks.isBackview = [&] { return c.backView; };
        director->hooks.isPlayerBatting = [&] { return c.batting; };
        // Puts the field view back at the centre, keeping its height. Without this a position left
        // by the previous row could pass for a fresh move, and the row that expects no move could
        // not be told apart.
        top.setLocalPosition({0, top.localPosition().y, 0});
        director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_PITCH);
        const glm::vec3 p = mainTransform().position();
        EXPECT_NEAR(glm::distance(p, c.position), 0.0f, kNear);
        EXPECT_FLOAT_EQ(director->mainCamera()->fieldOfView, c.fov);
        // The only combination that does not place the field view, so x must still be the 0 set
        // above.
        if (c.backView && !c.batting) {
            EXPECT_NEAR(top.localPosition().x, 0.0f, kNear); // the bowling top view stays put
        } else {
            EXPECT_NEAR(top.localPosition().x, c.topViewX, kNear);
        }
        EXPECT_TRUE(director->mainCamera()->enabled());
    }
}

// The first request plays the move as a clip and ends on the resting pose. The second goes to that
// pose directly, with no clip running.
TEST_F(CameraManagerTest, FunModeBackViewMovePlaysOnlyOnce) {
    director->hooks.isBackview = [] { return true; };
    director->hooks.isPlayerBatting = [] { return true; };
    director->hooks.isFunMode = [] { return true; };
    auto* animation = director->gameObject().getComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);

    director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_PITCH);
    EXPECT_TRUE(animation->isPlaying(cv::kBackViewMoveClip));
    EXPECT_FALSE(object("FieldViewCamera").getComponent<engine::Camera>()->enabled());
    frames(120); // the move ends on its resting pose
    // A wider tolerance than for the second request, since this pose comes out of a played clip
    // and the later one is set outright.
    EXPECT_NEAR(glm::distance(mainTransform().position(), cv::kBackViewRestPosition), 0.0f, 0.05f);

    // Moves the camera away, so the pose found below has to come from the second request and not
    // from the end of the clip.
    mainTransform().setPosition({0, 0, 0});
    director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_PITCH);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_NEAR(glm::distance(mainTransform().position(), cv::kBackViewRestPosition), 0.0f, kNear);
}

TEST_F(CameraManagerTest, FollowViewTracksTheMovingBallFromAboveAndBehind) {
    director->setCurrentCameraTypeTo(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
    EXPECT_EQ(director->target, &ball());
    // The second place is far from the first, and one frame has to be enough: the camera keeps its
    // exact offset and does not drift after the ball.
    for (const glm::vec3 at : {glm::vec3(30, 1, 40), glm::vec3(-50, 4, 10)}) {
        ball().transform().setPosition(at);
        frames(1);
        // Read back after the frame, so the check uses the ball's actual place even if the scene
        // moved it.
        const glm::vec3 b = ball().transform().position();
        const glm::vec3 cam = mainTransform().position();
        // The height is measured from the ground and not from the ball: it is the same for a ball
        // at 1 and at 4.
        EXPECT_NEAR(cam.y, director->height, kNear);
        // The distance counts in the ground plane only, leaving out the difference in height.
        EXPECT_NEAR(glm::distance(glm::vec2(cam.x, cam.z), glm::vec2(b.x, b.z)), director->distance,
                    kNear);
        // A dot product above 0.9999 allows less than one degree between the view direction and
        // the ball.
        EXPECT_GT(glm::dot(mainTransform().forward(), glm::normalize(b - cam)), 0.9999f);
    }
}

TEST_F(CameraManagerTest, NearestStadiumViewWatchesFromTheClosestMark) {
    ASSERT_GE(director->Cameras.size(), 3u);
    engine::GameObject* mark = director->Cameras[2];
    const glm::vec3 m = mark->transform().position();
    // Six tenths of the way from the centre to the mark, at height 5, which keeps this mark the
    // closest.
    ball().transform().setPosition({m.x * 0.6f, 5, m.z * 0.6f});
    EXPECT_EQ(director->GetNearestStadiumCamera(), mark);

    director->setCurrentCameraTypeTo(CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA);
    frames(1);
    const glm::vec3 cam = mainTransform().position();
    // The mark gives x and z only; the height comes from the director.
    EXPECT_NEAR(glm::distance(cam, glm::vec3(m.x, director->height, m.z)), 0.0f, kNear);
    EXPECT_LT(director->mainCamera()->fieldOfView, cv::kNearestFov); // zooming in

    // Once a fielder has it the steady shot holds against a late nearest-camera request.
    director->setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
    director->setCurrentCameraTypeTo(CAMERA_TYPES::SWITCH_TO_NEAREST_STADIUM_CAMERA);
    // A refused request leaves the current type as it was.
    EXPECT_EQ(director->cameraType, CAMERA_TYPES::STEADY);
}

TEST_F(CameraManagerTest, SideCameraViewStartsFromTheClosestSideMark) {
    ASSERT_FALSE(director->SideCameras.empty());
    engine::GameObject* side = director->SideCameras.back();
    // Eight tenths of the way out towards the last side mark, so that one is the closest.
    ball().transform().setPosition(side->transform().position() * 0.8f);
    director->setCurrentCameraTypeTo(CAMERA_TYPES::JUST_LOOK_AT_BALL);
    // No frame has run, so the request itself places the camera. Unlike the stadium view, it takes
    // the mark's own height.
    EXPECT_NEAR(glm::distance(mainTransform().position(), side->transform().position()), 0.0f,
                kNear);
}

// One flight: the ground whose clip plays, the mode and state the hooks report, and the state
// changes expected by its end.
struct FlyOverCase {
    const char* ground;
    bool batAndBall;
    int stateBefore;
    std::vector<int> statesAsked;
};

// When the flight ends, the bat-and-ball mode moves on to the toss screen and any other mode to
// the target screen. If the match already reports the toss state, nothing is asked.
TEST_F(CameraManagerTest, GroundFlyOverPlaysToItsEndAndMovesTheMatchOn) {
    const std::vector<FlyOverCase> cases = {
        {"BRIT OVAL", true, 0, {cv::kStateTossScreen}},
        {"EDGBASTON", false, 0, {cv::kStateTargetScreen}},
        {"SWALEC", true, cv::kStateTossScreen, {}}, // already at the toss: no second switch
    };
    auto* flyOver = object("EntireGroundViewCamera").getComponent<engine::Animation>();
    ASSERT_NE(flyOver, nullptr);
    for (const FlyOverCase& c : cases) {
        SCOPED_TRACE(c.ground);
        std::vector<int> asked;
        director->hooks.groundName = [&] { return std::string(c.ground); };
        director->hooks.isBatAndBallMode = [&] { return c.batAndBall; };
        // Always reports the state from the row, even after the director has asked for another
        // one.
        director->hooks.currentInGameState = [&] { return c.stateBefore; };
        director->hooks.setCurrentInGameStateTo = [&](int s) { asked.push_back(s); };
        director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_ENTIRE_GROUND_VIEW);
        // The clip is found by the ground's name, as in BRIT OVAL_GroundView, so each ground needs
        // a clip named that way.
        const std::string clip = std::string(c.ground) + "_GroundView";
        ASSERT_TRUE(flyOver->isPlaying(clip));
        frames(60 * 4);
        EXPECT_TRUE(asked.empty()); // still flying
        frames(60 * 6);
        // Checked after 600 frames, ten seconds in all. Comparing the whole list also catches a
        // state asked for twice.
        EXPECT_EQ(asked, c.statesAsked);
        EXPECT_FALSE(director->hasViewHandler());
        EXPECT_FALSE(flyOver->isPlaying());
        // Every fly-over comes down on the front view the match picks up from.
        const glm::vec3 end = object("EntireGroundViewCamera").transform().position();
        EXPECT_NEAR(glm::distance(end, content::ingame::kFrontView.position), 0.0f, 0.05f);
    }
}

TEST_F(CameraManagerTest, UmpireDecisionHandsBackToThePitchViewAfterAPause) {
    std::vector<int> asked;
    director->hooks.setCurrentInGameStateTo = [&](int s) { asked.push_back(s); };
    // Gives the director a per-frame handler, so the check after the next request shows that the
    // decision view drops it at once.
    director->setCurrentCameraTypeTo(CAMERA_TYPES::SMOOTH_FOLLOW_BALL);
    director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
    EXPECT_FALSE(director->hasViewHandler());
    frames(80);
    EXPECT_TRUE(asked.empty());
    frames(20);
    // Nothing after 80 frames and one request by 100, so the pause lies between about 1.3 and 1.7
    // seconds.
    EXPECT_EQ(asked, std::vector<int>{cv::kStateShowPitch});

    // An umpire who ends the delivery himself calls the hand-back off.
    asked.clear();
    director->setCurrentCameraTypeTo(CAMERA_TYPES::SHOW_UMPIRE_DECISION);
    frames(30);
    director->cancelDecisionHandBack();
    // Makes 150 frames since the request, well past the point where the hand-back came above.
    frames(120);
    EXPECT_TRUE(asked.empty());
}

TEST_F(CameraManagerTest, DelayedRequestAndClipCamerasSwitchThemselvesOff) {
    // Half a second is 30 frames: the view is still the old one after 20 and changed after 40.
    director->setCurrentCameraTypeAfter(0.5f, CAMERA_TYPES::SHOW_CHEERS_GIRLS);
    frames(20);
    EXPECT_NE(director->cameraType, CAMERA_TYPES::SHOW_CHEERS_GIRLS);
    frames(20);
    EXPECT_EQ(director->cameraType, CAMERA_TYPES::SHOW_CHEERS_GIRLS);
    auto* cheer = object("CheerGirlsCamera").getComponent<engine::Camera>();
    EXPECT_TRUE(cheer->enabled());
    frames(60 * 4); // the 3 s pan ends, and the camera with it
    EXPECT_FALSE(cheer->enabled());
}

} // namespace
