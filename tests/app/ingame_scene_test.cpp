// The match scenes carry every object, tag, volume and camera the match looks up, placed
// where the match's rules assume them.
#include "app/ingame_scene.h"

#include "content/batting/stroke_colliders.h"
#include "content/ingame/ingame_values.h"
#include "content/ingame/match_cameras.h"
#include "content/stadium/stadium.h"
#include "fielding/fielder.h"
#include "platform/app/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace values = content::ingame;
namespace ground = content::stadium;

class InGameScene : public ::testing::Test {
  protected:
    void load(const char* scene, int groundIndex = 0, app::SceneOptions viewer = {}) {
        engine::EngineConfig c;
        c.headless = true;
        c.window = false;
        c.assetRoot = BOUNDARY_TEST_ASSETS;
        engine_ = std::make_unique<engine::Engine>(c);
        app::sceneOptions() = viewer;
        app::sceneOptions().ground = groundIndex;
        engine_->world.registerScene("InGame", app::buildInGameScene);
        engine_->world.registerScene("FunGame", app::buildFunGameScene);
        engine_->world.loadSceneNow(scene);
    }
    engine::World& world() { return engine_->world; }
    std::unique_ptr<engine::Engine> engine_;
};

// How a tagged object must be made for its role.
enum class Volume { Any, Trigger, Solid };
// One row of the tag check. Both bounds are inclusive, so equal bounds ask for an exact count, and
// the volume applies to each object found, not just to one of them.
struct TagCase {
    const char* tag;
    int atLeast;
    int atMost;
    // Any means here that no collider is asked for at all, as with the camera and position tags.
    Volume volume;
};

// Every tag the ball, batsmen, fielders, keeper and camera director recognise, with how
// many active objects carry it.
const std::vector<TagCase> kTags = {
    {"Ball", 1, 1, Volume::Solid},
    {"Ball_Cursor", 1, 1, Volume::Any},
    {"Ground", 2, 2, Volume::Solid}, // the outfield and the pitch's first landing
    {"Stumps", 1, 1, Volume::Trigger},
    {"BatsMan", 1, 1, Volume::Solid}, // the shown batsman only
    {"Bat", 14, 60, Volume::Trigger},
    {"AccuracyZone", 1, 1, Volume::Trigger},
    {"Wk_Body", 1, 1, Volume::Trigger},
    {"WK_catchPos", 1, 1, Volume::Trigger},
    {"WK_RightSide", 1, 1, Volume::Trigger},
    {"WK_LeftSide", 1, 1, Volume::Trigger},
    {"Wide", 2, 2, Volume::Trigger},
    {"StadiumBoundary", 16, 200, Volume::Any},
    {"Fielder_DeadZone", 1, 1, Volume::Trigger},
    {"cameraDeadZone", 1, 1, Volume::Trigger},
    {"CameraBoundary", 1, 1, Volume::Trigger},
    {"CreasePoint", 2, 2, Volume::Trigger},
    {"CreaseLine_WK", 1, 1, Volume::Trigger},
    {"CreaseLine_Umpire", 1, 1, Volume::Trigger},
    {"CreaseEnd", 2, 2, Volume::Trigger},
    {"RH_BatsMan_idle_Pos", 1, 1, Volume::Any},
    {"LH_BatsMan_idle_Pos", 1, 1, Volume::Any},
    {"Fielder_Body", 10, 10, Volume::Trigger}, // nine fielders and the bowler-fielder
    {"NearPointToBall", 10, 10, Volume::Any},
    {"StadiumCamera", 4, 16, Volume::Any},
    {"sideCamera", 2, 8, Volume::Any},
    {"Stadium", 1, 1, Volume::Any},
    {"MainCamera", 1, 1, Volume::Any},
};

// Objects the match finds by name.
std::vector<std::string> namesLookedUp() {
    // The names are matched letter for letter, including "(Clone)", the spaces and the dashes, so
    // renaming an object in the scene builder has to be followed here.
    std::vector<std::string> names = {"Ball_Cursor",
                                      "Ball",
                                      "BallShadow",
                                      "Accuracy_Ball",
                                      "PitchCollider",
                                      "Ground",
                                      "Stumps_Batsman(Clone)",
                                      "Stumps_Bowler",
                                      "Swipe_Direction_Indicator",
                                      "Controllers_MJ",
                                      "FireBallHitPoint",
                                      "Swipe",
                                      "AccuracyZone",
                                      "Wk_Body",
                                      "WK_catchPos",
                                      "WicketKeeper",
                                      "WK_RightSidePosition",
                                      "WK_LeftSidePosition",
                                      "Umpire",
                                      "Runner",
                                      "Bowler",
                                      "BowlerFielder",
                                      "Batsman - Player",
                                      "BatPoint",
                                      "BatsManEnterPosition",
                                      "RunnerEnterPosition",
                                      "ExitPosition",
                                      "Main Camera",
                                      "FrontViewPose",
                                      "BowlerViewPose",
                                      "PitchCameraPose",
                                      "RunPosition 0",
                                      "RunPosition 1",
                                      "RunPosition 2",
                                      "RunPosition 3",
                                      "BallLength - YORKER",
                                      "BallLength - BOUNCER",
                                      "ShotAccuracy - VERY_EARLY",
                                      "ShotAccuracy - PERFECT",
                                      "ShotAccuracy - VERY_LATE"};
    // Cameras and stroke colliders are taken from the content tables, so a new entry there is
    // looked up without a change to this list.
    for (std::string_view camera : values::kAuxiliaryCameras)
        names.emplace_back(camera);
    for (const char* zone :
         {"WK_OFF_SIDE", "WK_FRONT_SIDE", "WK_LEG_SIDE", "WK_LONG_OFF_SIDE", "WK_LONG_LEG_SIDE"})
        names.emplace_back(zone);
    for (const auto& stroke : content::batting::strokeColliders())
        names.push_back(content::batting::strokeColliderName(stroke.state));
    return names;
}

// True as soon as one collider fits, so an object with both a trigger and a solid collider passes
// for either. An object without colliders fails even for Any, which here means a collider of
// either kind.
bool hasCollider(const engine::GameObject& o, Volume volume) {
    for (const engine::Collider* c : o.getComponents<engine::Collider>())
        if (volume == Volume::Any || c->isTrigger() == (volume == Volume::Trigger)) return true;
    return false;
}

// Missing names and wrong counts are noted without stopping, so one run lists all the gaps. The
// layouts are the exception, as they are read right after the lookup.
TEST_F(InGameScene, EveryNameAndTagTheMatchLooksUpIsThere) {
    load("InGame");
    for (const std::string& name : namesLookedUp())
        EXPECT_NE(world().find(name), nullptr) << "no active object named \"" << name << "\"";
    for (const TagCase& t : kTags) {
        const auto tagged = world().findAllWithTag(t.tag);
        EXPECT_GE(static_cast<int>(tagged.size()), t.atLeast) << t.tag;
        EXPECT_LE(static_cast<int>(tagged.size()), t.atMost) << t.tag;
        // The count is the whole check for these tags; going on would demand a collider from plain
        // markers and cameras.
        if (t.volume == Volume::Any) continue;
        for (const engine::GameObject* o : tagged)
            EXPECT_TRUE(hasCollider(*o, t.volume))
                << o->name << " (" << t.tag << ") needs a "
                << (t.volume == Volume::Trigger ? "trigger" : "solid collider");
    }
    // The rope's pieces are the triggers; their parent only groups them.
    int ropeTriggers = 0;
    // Each piece adds one when it has a trigger. The tag row's own minimum of 16 could be met with
    // an object that has none, so the triggers are counted apart.
    for (const engine::GameObject* o : world().findAllWithTag("StadiumBoundary"))
        ropeTriggers += hasCollider(*o, Volume::Trigger);
    EXPECT_GE(ropeTriggers, 16);
    // Twenty layouts of nine places.
    for (int i = 1; i <= 20; ++i) {
        // The numbers run from 1 to 20 without a leading zero, as in "Fielding - Type7".
        const engine::GameObject* layout = world().find("Fielding - Type" + std::to_string(i));
        ASSERT_NE(layout, nullptr) << i;
        // Only direct children count as places, so anything nested deeper, or an extra helper
        // object directly under the layout, would upset or escape the nine.
        EXPECT_EQ(layout->transform().children().size(), 9u) << i;
    }
    // The keeper's take zones answer only rays on layer 9.
    for (const char* zone :
         {"WK_OFF_SIDE", "WK_FRONT_SIDE", "WK_LEG_SIDE", "WK_LONG_OFF_SIDE", "WK_LONG_LEG_SIDE"})
        if (const auto* z = world().find(zone)) {
            // A zone that is missing was already reported by the name check above, so it is passed
            // over here instead of being read through a null pointer.
            EXPECT_EQ(z->layer, 9) << zone;
            EXPECT_TRUE(hasCollider(*z, Volume::Any)) << zone;
        }
    // The fun mode's volumes are not in a normal match.
    for (const char* tag : {"Run_1", "Run_2", "FunRun", "BackSide"})
        EXPECT_EQ(world().findWithTag(tag), nullptr) << tag;
}

TEST_F(InGameScene, StrokeCollidersStartOffAndSitOnTheBallsPathInFrontOfTheStriker) {
    load("InGame");
    int checked = 0;
    for (const auto& stroke : content::batting::strokeColliders()) {
        const engine::GameObject* o =
            world().find(content::batting::strokeColliderName(stroke.state));
        ASSERT_NE(o, nullptr) << stroke.state;
        const auto* box = o->getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << stroke.state;
        // The component has to be there but switched off; a collider enabled from the start could
        // meet the ball with no stroke played.
        EXPECT_FALSE(box->enabled()) << stroke.state << " is live before its stroke";
        // Within reach of a right-hander standing at his crease: over the strip, between a
        // stride down the pitch and the stumps.
        const glm::vec3 p = o->transform().position();
        // The window is 12 wide around the middle of the pitch and 15 long, from 12 before the
        // striker's stumps to 3 beyond them. The ball comes along +z, so smaller z is further down
        // the pitch.
        EXPECT_LT(std::abs(p.x), 6.0f) << stroke.state;
        EXPECT_GT(p.z, ground::kStumpsZ - 12.0f) << stroke.state;
        EXPECT_LT(p.z, ground::kStumpsZ + 3.0f) << stroke.state;
        ++checked;
    }
    // Guards the loop itself: an empty or shortened stroke table would otherwise pass with little
    // or nothing checked.
    EXPECT_GE(checked, 14);

    // The colliders are laid out for a ball running along the root's +x: the striker's
    // stance must turn that onto the pitch (world +z), with his off side at -x.
    const engine::GameObject* rig = world().find("Batsman - Player");
    ASSERT_NE(rig, nullptr);
    // Turns the world's +z into the rig's own axes. The result has length one, so an x of 1 within
    // 0.001 leaves less than about 2.6 degrees of error in the facing.
    const glm::vec3 along = glm::inverse(rig->transform().rotation()) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(along.x, 1.0f, 1e-3f);
    const auto worldX = [&](const char* state) {
        return world().find(content::batting::strokeColliderName(state))->transform().position().x;
    };
    // The facing check alone would still allow the rig to be rolled over about that axis, with off
    // and leg side swapped. Comparing an off-side stroke with a leg-side one settles the side.
    EXPECT_LT(worldX("SQUARE_CUT"), worldX("ON_DRIVE")) << "the cut is played on the leg side";
}

TEST_F(InGameScene, PrefabsTheMatchCreatesAreRegistered) {
    load("InGame");
    struct PrefabCase {
        const char* prefab;
        const char* object;
    };
    // Each made object is named after the last part of its path plus "(Clone)", and later lookups
    // use that full name. The uneven spacing in "Toss -Opponent_Captain" is part of the key.
    const PrefabCase prefabs[] = {
        {"Toss/Toss - Umpire", "Toss - Umpire(Clone)"},
        {"Toss/Toss - Player_Captain", "Toss - Player_Captain(Clone)"},
        {"Toss/Toss -Opponent_Captain", "Toss -Opponent_Captain(Clone)"},
        {"Prefabs/caughtsound", "caughtsound(Clone)"},
        {"Prefabs/Stumps_Batsman", "Stumps_Batsman(Clone)"},
    };
    for (const PrefabCase& p : prefabs) {
        engine::GameObject* made = engine_->resources.instantiate(p.prefab, world());
        ASSERT_NE(made, nullptr) << p.prefab;
        EXPECT_EQ(made->name, p.object);
    }
}

// The counterpart of the normal match's check that these four tags are absent: here each must
// exist and carry a trigger.
TEST_F(InGameScene, FunGameAddsItsRunRingsAndTheZoneBehindTheKeeper) {
    load("FunGame");
    for (const char* tag : {"Run_1", "Run_2", "FunRun", "BackSide"}) {
        const engine::GameObject* o = world().findWithTag(tag);
        ASSERT_NE(o, nullptr) << tag;
        EXPECT_TRUE(hasCollider(*o, Volume::Trigger)) << tag;
    }
    // Leaving the first ring must come before leaving the second, and both inside the rope.
    const auto* ring1 = world().find("Run_1")->getComponent<engine::SphereCollider>();
    const auto* ring2 = world().find("Run_2")->getComponent<engine::SphereCollider>();
    ASSERT_TRUE(ring1 && ring2);
    // Only the radii are compared, which gives the order for rings around a common centre: a ball
    // running outwards crosses the smaller one first.
    EXPECT_LT(ring1->radius(), ring2->radius());
    EXPECT_LT(ring2->radius(), ground::kBoundaryRadius);
    // Larger z is further behind the striker's stumps, so the zone's centre has to lie beyond the
    // keeper's place.
    EXPECT_GT(world().find("BackSide")->transform().position().z, values::kKeeperRightHand.z);
    EXPECT_NE(world().find("Fielding - Type20"), nullptr); // the match's own pieces are there too
}

TEST_F(InGameScene, TheChosenGroundIsBuiltAndTagged) {
    const char* grounds[] = {"BRIT OVAL", "EDGBASTON", "SWALEC"};
    for (int i = 0; i < 3; ++i) {
        load("InGame", i);
        const engine::GameObject* stadium = world().findWithTag("Stadium");
        ASSERT_NE(stadium, nullptr);
        EXPECT_EQ(stadium->name, grounds[i]);
        // The boundary volumes stand on this ground's own rope, not a common radius.
        const engine::GameObject* rope = world().find("Rope 1");
        ASSERT_NE(rope, nullptr);
        const glm::vec3 p = rope->transform().position();
        EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)),
                    content::StadiumLook::forGround(i).boundaryRadius, 0.01f)
            << grounds[i];
        // So do the fielders' slides and their catches carried over it.
        EXPECT_NEAR(Fielder::ropeRadius, glm::length(glm::vec2(p.x, p.z)), 0.01f) << grounds[i];
    }
}

// Each broadcast view frames both wickets; the front and bowler views look down the pitch
// at the striker, the back view from behind him at the bowler.
TEST_F(InGameScene, BroadcastViewsFrameThePitch) {
    load("InGame");
    engine::GameObject* main = world().find("Main Camera");
    ASSERT_NE(main, nullptr);
    engine::Camera* camera = main->getComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    for (std::string_view mark :
         {values::kFrontViewPose, values::kBowlerViewPose, values::kPitchCameraPose}) {
        SCOPED_TRACE(std::string(mark));
        const engine::GameObject* poseMark = world().find(std::string(mark));
        ASSERT_NE(poseMark, nullptr);
        const engine::Transform& pose = poseMark->transform();
        camera->transform().setPosition(pose.position());
        camera->transform().setRotation(pose.rotation());
        // The mark holds just a place and a rotation, so the field of view comes from the table
        // entry of the same name. Without it the camera would keep the previous view's and the
        // framing limits would mean little.
        camera->fieldOfView = values::broadcastPose(mark)->fieldOfView;
        // The wickets stand at equal distances either side of the world's centre, and both are
        // tested at a height of 1.
        for (float z : {-ground::kStumpsZ, ground::kStumpsZ}) {
            const glm::vec3 v = camera->worldToViewportPoint({0, 1.0f, z});
            // Depth is checked as well, because a point behind the camera can still project to x
            // and y inside the picture.
            EXPECT_GT(v.z, 0.0f) << "wicket at " << z << " behind the camera";
            // Viewport coordinates run from 0 to 1, so each wicket must fall in the middle 40
            // percent of the width and, below, the middle 80 percent of the height.
            EXPECT_GT(v.x, 0.3f) << z;
            EXPECT_LT(v.x, 0.7f) << z;
            EXPECT_GT(v.y, 0.1f) << z;
            EXPECT_LT(v.y, 0.9f) << z;
        }
    }
}

// The viewer: one camera draws, full screen; a pose mark carries the main camera; the
// batsman holds the clip's pose at the asked time; a wrong name is reported.
TEST_F(InGameScene, ViewerShowsOneCameraAndHoldsThePose) {
    app::SceneOptions viewer;
    viewer.view = "TossCamera";
    load("InGame", 0, viewer);
    EXPECT_EQ(app::sceneOptions().problem, "");
    std::vector<const engine::Camera*> drawing;
    // Disabled cameras stay in the scene and are found too, so they are sorted out by their
    // enabled state. The count must be one before the first entry is read.
    for (const engine::Camera* c : world().findObjectsOfType<engine::Camera>())
        if (c->enabled()) drawing.push_back(c);
    ASSERT_EQ(drawing.size(), 1u);
    EXPECT_EQ(drawing[0]->gameObject().name, "TossCamera");
    EXPECT_EQ(drawing[0]->rect.width, 1.0f);
    EXPECT_EQ(engine::Camera::main(world()), drawing[0]);

    viewer.view = std::string(values::kPitchCameraPose);
    // The cameras collected above belong to the engine this call destroys, so the main camera is
    // looked up afresh.
    load("InGame", 0, viewer);
    const engine::Camera* main = engine::Camera::main(world());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name, "Main Camera");
    EXPECT_LT(glm::distance(main->transform().position(), values::kBackView.position), 1e-3f);

    // The pose: the spine sways from -3 to +3 degrees over the first 0.8 s of the clip.
    const auto spineRoll = [&](float at) {
        app::SceneOptions pose;
        pose.poseClip = "Demo_Wave";
        pose.poseTime = at;
        load("InGame", 0, pose);
        EXPECT_EQ(app::sceneOptions().problem, "");
        const engine::GameObject* rig = world().find("Batsman - Player");
        const engine::Transform* spine = rig ? rig->transform().find("Hips/Spine") : nullptr;
        return spine ? spine->localEulerAngles().z : 1000.0f;
    };
    // Euler angles may come back as 0 to 360: a roll of -3 read as 357 becomes -3 again, while 3
    // is left alone.
    const auto wrapped = [](float degrees) { return degrees > 180 ? degrees - 360 : degrees; };
    EXPECT_NEAR(wrapped(spineRoll(0.0f)), -3.0f, 0.2f);
    EXPECT_NEAR(wrapped(spineRoll(0.8f)), 3.0f, 0.2f);

    viewer.view = "NoSuchCamera";
    load("InGame", 0, viewer);
    // The load itself must get through with a wrong name; the complaint is kept as text that
    // includes the name.
    EXPECT_NE(app::sceneOptions().problem.find("NoSuchCamera"), std::string::npos);
}

// The delivery's numbers fit together: a flat-out ball reaches the striker in about half a
// second, every length marker is a place the cursor can reach, and the timing markers lie
// inside the timing zone and short of where the bat meets the ball.
TEST_F(InGameScene, DeliveryMarkersAndTimingZoneFitTheStroke) {
    load("InGame");
    const float striker = values::kRightHandIdlePos.z;
    const float flight = (striker - values::kBallRelease.z) / values::bowlingMaxSpeed;
    EXPECT_GT(flight, 0.4f);
    EXPECT_LT(flight, 0.6f);
    EXPECT_GT(values::bowlingMaxSpeed, values::bowlingMinSpeed);

    float previous = 1e9f;
    for (const char* length :
         {"YORKER", "FULL_PITCHED", "GOOD_LENGTH", "SHORT_PITCHED", "BOUNCER"}) {
        const engine::GameObject* marker = world().find(std::string("BallLength - ") + length);
        ASSERT_NE(marker, nullptr) << length;
        const glm::vec3 p = marker->transform().position();
        EXPECT_GE(p.z, 3.0f) << length << ": the cursor cannot get there";
        EXPECT_LE(p.z, values::yLimit) << length;
        EXPECT_LE(std::abs(p.x), values::xLimit) << length;
        EXPECT_LT(p.z, previous) << length << " is not further from the striker than the last";
        previous = p.z;
    }
    // A ball on the line of the stumps reaches them past the striker's body.
    const engine::GameObject* body = world().find("BatsMan");
    ASSERT_NE(body, nullptr);
    const auto* capsule = body->getComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    const float bodyNearX = body->transform().position().x - capsule->radius();
    EXPECT_GT(bodyNearX, ground::kStumpSpacing + ground::kStumpRadius + values::kBallRadius);

    const float good = world().find("BallLength - GOOD_LENGTH")->transform().position().z;
    EXPECT_NEAR(ground::kStumpsZ - good, 17.6f, 1.0f) << "a good length is about 6 m";

    const engine::GameObject* zone = world().find("AccuracyZone");
    ASSERT_NE(zone, nullptr);
    const auto* box = zone->getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const float zoneNear = zone->transform().position().z - box->size().z * 0.5f;
    const float zoneFar = zone->transform().position().z + box->size().z * 0.5f;
    float nearestBat = 1e9f;
    for (const auto& stroke : content::batting::strokeColliders())
        nearestBat =
            std::min(nearestBat, world()
                                     .find(content::batting::strokeColliderName(stroke.state))
                                     ->transform()
                                     .position()
                                     .z);
    for (const char* timing :
         {"VERY_EARLY", "EARLY", "GOOD_LEFT", "PERFECT", "GOOD_RIGHT", "LATE", "VERY_LATE"}) {
        const engine::GameObject* marker = world().find(std::string("ShotAccuracy - ") + timing);
        ASSERT_NE(marker, nullptr) << timing;
        const float z = marker->transform().position().z;
        EXPECT_GT(z, zoneNear) << timing << " lies before the timing zone";
        EXPECT_LT(z, zoneFar) << timing;
        if (std::string_view(timing) != "VERY_LATE" && std::string_view(timing) != "LATE") {
            EXPECT_LT(z, nearestBat) << timing << ": the ball would already be past the bat";
        }
    }
}

} // namespace
