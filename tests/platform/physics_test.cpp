// Rigid bodies, colliders, triggers, queries and the character controller on the real
// Bullet world, stepped the way the loop steps it.
#include "app/demo3d_ball.h"
#include "app/demo3d_scene.h"
#include "platform/app/engine.h"
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Collision;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody;
using engine::SphereCollider;

// Length of one fixed step in seconds. Expected distances below are speed times this value, so 60
// units/s covers 1.2 units a step. Changing it moves every landing point relative to the gates and
// walls placed around them.
constexpr float kStep = 0.02f;

// Switches off the window alone and leaves the other settings at their defaults, so the tests can
// run where there is no display.
engine::EngineConfig noWindow() {
    engine::EngineConfig c;
    c.window = false;
    return c;
}

// Writes "<who> enter <other's tag>" and the like for every physics callback it hears.
struct Recorder : engine::Component {
    // Borrowed, not owned. Several recorders write into the same list, so the order of lines
    // across different objects can be checked as well as their content.
    std::vector<std::string>* log;
    std::string who;
    Recorder(std::vector<std::string>* l, std::string w) : log(l), who(std::move(w)) {}
    void onTriggerEnter(Collider& other) override { log->push_back(who + " enter " + other.tag()); }
    void onTriggerExit(Collider& other) override { log->push_back(who + " exit " + other.tag()); }
    void onCollisionEnter(const Collision& c) override {
        log->push_back(who + " hit " + c.collider->tag());
    }
};

// gtest builds a new fixture for each test, so no body, layer setting or log line carries over.
// The engine is declared before the physics reference because that reference is obtained by
// calling into the engine.
struct PhysicsFixture : ::testing::Test {
    engine::Engine e{noWindow()};
    PhysicsWorld& physics = e.addSystem<PhysicsWorld>(e);
    std::vector<std::string> log;

    // Runs n fixed steps by hand rather than through e.frame(), so a test knows exactly how many
    // took place. The order matters: fixedUpdate() moves objects first, then the world steps over
    // those moves, then afterFixedStep() finishes the step.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            e.world.runFixedUpdate();
            physics.fixedStep(kStep);
            physics.afterFixedStep();
        }
    }
    // Sets tag and position before handing the object back, so components added by the caller
    // start out with both already in place.
    GameObject& object(const char* name, const char* tag, glm::vec3 at) {
        GameObject& g = e.world.createObject(name);
        g.tag = tag;
        g.transform().setPosition(at);
        return g;
    }
    // A ball of radius 0.1 with no gravity, flying along +z.
    Rigidbody& ball(glm::vec3 at, glm::vec3 velocity) {
        GameObject& g = object("ball", "Ball", at);
        g.addComponent<SphereCollider>(0.1f);
        auto& body = g.addComponent<Rigidbody>();
        body.setUseGravity(false);
        body.setVelocity(velocity);
        g.addComponent<Recorder>(&log, "ball");
        return body;
    }
    // A wall-like trigger 0.2 thick across the z axis.
    BoxCollider& gate(const char* tag, float z) {
        // Centred on z, the gate spans z - 0.1 to z + 0.1. A ball of radius 0.1 therefore touches
        // it while its centre lies between z - 0.2 and z + 0.2. The tag doubles as object name and
        // recorder name, which gives lines such as "A enter Ball".
        GameObject& g = object(tag, tag, {0, 0, z});
        auto& box = g.addComponent<BoxCollider>(glm::vec3(4, 4, 0.2f));
        box.setTrigger(true);
        g.addComponent<Recorder>(&log, tag);
        return box;
    }
    // Keeps the lines written by the ball's own recorder. The prefix includes the space, and lines
    // from the other side such as "A enter Ball" start with the gate's name and drop out. Order is
    // preserved.
    std::vector<std::string> ballLog() const {
        std::vector<std::string> out;
        for (const auto& line : log)
            if (line.rfind("ball ", 0) == 0) out.push_back(line);
        return out;
    }
};

using Log = std::vector<std::string>;

// 120 units/s is 2.4 units a step: every gate below lies inside one step's path.
TEST_F(PhysicsFixture, FastBallMeetsEveryThinTriggerOnItsPathInOrder) {
    // The last gate sits at 1.9, so the ball is clear of it once its centre passes 2.1. The step
    // ends at 2.4, which is why all three exits are due in the same step as the enters.
    gate("A", 0.5f);
    gate("B", 1.2f);
    gate("C", 1.9f);
    ball({0, 0, 0}, {0, 0, 120});
    step();
    EXPECT_EQ(ballLog(), (Log{"ball enter A", "ball exit A", "ball enter B", "ball exit B",
                              "ball enter C", "ball exit C"}));
    // The gates hear it too, with the ball's tag.
    EXPECT_NE(std::find(log.begin(), log.end(), "B enter Ball"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "B exit Ball"), log.end());
    step(3);
    EXPECT_EQ(ballLog().size(), 6u) << "nothing more once past";
}

TEST_F(PhysicsFixture, BallStoppingInsideATriggerEntersNowAndExitsWhenItLeaves) {
    // One step at 120 units/s ends at 2.4, the very centre of this gate, so the first step has an
    // enter but no exit.
    gate("A", 2.4f);
    Rigidbody& body = ball({0, 0, 0}, {0, 0, 120});
    step();
    EXPECT_EQ(ballLog(), (Log{"ball enter A"}));
    body.setVelocity({0, 0, 0});
    step(3);
    EXPECT_EQ(ballLog(), (Log{"ball enter A"})) << "still inside: no second enter";
    body.setVelocity({0, 0, 120});
    step();
    EXPECT_EQ(ballLog(), (Log{"ball enter A", "ball exit A"}));
}

TEST_F(PhysicsFixture, KinematicBodyIgnoresGravityAndStillRaisesTriggers) {
    gate("A", 1.0f);
    GameObject& g = object("ball", "Ball", {0, 0, 0});
    g.addComponent<SphereCollider>(0.1f);
    auto& body = g.addComponent<Rigidbody>();
    body.setKinematic(true);
    g.addComponent<Recorder>(&log, "ball");
    // Ten steps of gravity would have moved a dynamic body visibly. The exact comparison also
    // shows that the unmoved position is not disturbed by being written back.
    step(10);
    EXPECT_EQ(g.transform().position(), glm::vec3(0, 0, 0));
    EXPECT_TRUE(log.empty());
    // Carried across by game code, 0.7 a step: in, then out.
    for (int i = 0; i < 3; ++i) {
        // The ball lands at 0.7, 1.4 and 2.1, while contact lasts from 0.8 to 1.2. No landing
        // point touches the gate, so both callbacks must come from the path between 0.7 and 1.4.
        g.transform().translate({0, 0, 0.7f}, true);
        step();
    }
    EXPECT_EQ(ballLog(), (Log{"ball enter A", "ball exit A"}));
    EXPECT_FLOAT_EQ(g.transform().position().y, 0.0f);
}

// The straight run of a delivery: the ball is moved by its Transform each step while its
// body stays dynamic, so gravity builds up in its velocity.
TEST_F(PhysicsFixture, DynamicBodyMovedByItsTransformKeepsGravityAndCrossesTriggers) {
    gate("A", 5.0f);
    GameObject& g = object("ball", "Ball", {0, 10, 0});
    g.addComponent<SphereCollider>(0.1f);
    auto& body = g.addComponent<Rigidbody>();
    g.addComponent<Recorder>(&log, "ball");
    struct Straight : engine::Component {
        void fixedUpdate() override { transform().translate({0, 0, 120 * kStep}, true); }
    };
    g.addComponent<Straight>();
    // The move from y = 10 comes after the components were added but before the first step, so the
    // body has to start from the Transform's latest position. At y = 10 it would pass well above
    // the gate, which reaches up to 2.
    g.transform().setPosition({0, 0, 0});
    step(5);
    // Five moves of 2.4 make 12. Gravity adds 9.81 * 0.02 to the downward speed in each step,
    // 0.981 in all, while the drop itself is only about 0.06, so the ball still passes through the
    // gate.
    EXPECT_NEAR(g.transform().position().z, 12.0f, 1e-3f);
    EXPECT_NEAR(body.velocity().y, -9.81f * 5 * kStep, 1e-3f);
    EXPECT_LT(g.transform().position().y, 0.0f);
    EXPECT_EQ(ballLog(), (Log{"ball enter A", "ball exit A"}));
}

struct ForceCase {
    engine::ForceMode mode;
    float expectedSpeed; // after one step, from rest, for 10 units on a 2-unit mass
    bool split;          // flying fast past a floor, so the world steps in parts
};

// Runs the fixture's world once for each row of the force table, so the whole and the split step
// are held to the same expected speeds.
class ForceModes : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByTheRightAmountInOneStep) {
    const ForceCase& c = GetParam();
    GameObject& g = object("body", "Untagged", {0, 0, 0});
    g.addComponent<SphereCollider>(0.5f);
    auto& body = g.addComponent<Rigidbody>(2.0f);
    body.setUseGravity(false);
    if (c.split) {
        // Close below the path but never touched.
        object("floor", "Ground", {0, -1.2f, 0}).addComponent<BoxCollider>(glm::vec3(40, 1, 40));
        // The floor's top is at -0.7 and the body's underside at -0.5, a gap of 0.2. This step
        // settles both in the world at rest before the speed of 100, or 2 units a step, is set.
        // The force must still add up to one step's worth across the parts, not be applied in full
        // in each.
        step();
        body.setVelocity({0, 0, 100});
    }
    body.addForce({10, 0, 0}, c.mode);
    step();
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f);
    if (!c.split) {
        // The new speed already carries the body within the same step. For Force that is 0.1 *
        // 0.02 = 0.002 units.
        EXPECT_NEAR(g.transform().position().x, c.expectedSpeed * kStep, 1e-4f);
    }
    // No force is added before this second step, so a speed that changes here would mean the first
    // one was kept and applied again.
    step();
    EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-4f) << "applied once only";
    EXPECT_NEAR(g.transform().position().y, 0.0f, 1e-4f);
}

// Builds the readable test name. The array is indexed by the enum's numeric value, so its order
// has to match ForceMode. The suffix keeps names unique, which gtest requires, because Force,
// Acceleration and Impulse each appear both whole and in parts.
std::string forceCaseName(const ::testing::TestParamInfo<ForceCase>& info) {
    const char* names[] = {"Force", "Acceleration", "Impulse", "VelocityChange"};
    return std::string(names[static_cast<int>(info.param.mode)]) +
           (info.param.split ? "InParts" : "");
}

// For 10 units on mass 2, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration leaves out the mass,
// giving 0.2. Impulse leaves out the time, giving 5, and VelocityChange leaves out both, giving
// 10.
INSTANTIATE_TEST_SUITE_P(
    Physics, ForceModes,
    ::testing::Values(ForceCase{engine::ForceMode::Force, 10.0f / 2 * kStep, false},
                      ForceCase{engine::ForceMode::Acceleration, 10.0f * kStep, false},
                      ForceCase{engine::ForceMode::Impulse, 10.0f / 2, false},
                      ForceCase{engine::ForceMode::VelocityChange, 10.0f, false},
                      ForceCase{engine::ForceMode::Force, 10.0f / 2 * kStep, true},
                      ForceCase{engine::ForceMode::Acceleration, 10.0f * kStep, true},
                      ForceCase{engine::ForceMode::Impulse, 10.0f / 2, true}),
    forceCaseName);

// No step() runs in this test, so the queries have to see colliders, layers and trigger flags as
// soon as they are set.
TEST_F(PhysicsFixture, RaycastSeesOnlyLayersInItsMaskAndTriggersWhenAsked) {
    GameObject& near = object("near", "Near", {0, 0, 5});
    near.layer = 3;
    near.addComponent<BoxCollider>();
    GameObject& far = object("far", "Far", {0, 0, 10});
    far.layer = 5;
    far.addComponent<BoxCollider>();
    GameObject& zone = object("zone", "Zone", {0, 0, 2});
    zone.addComponent<BoxCollider>().setTrigger(true);

    engine::RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, engine::layerBit(5), hit));
    EXPECT_EQ(hit.collider->tag(), "Far");
    // The default box is one unit wide, so the face of the box at 10 lies at 9.5. The normal
    // points back towards the ray's start.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider->tag(), "Near") << "triggers are skipped by default";
    // The nearest solid face is at 4.5, just beyond a ray of length 4.
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 4, engine::kAllLayers, hit)) << "too short";
    EXPECT_FALSE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, engine::layerBit(7), hit));

    const auto all = physics.raycastAll({0, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers,
                                        engine::QueryTriggers::Collide);
    // Results come nearest first, with faces at 1.5, 4.5 and 9.5. The zone appears because this
    // call asks for triggers.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->tag(), "Zone");
    EXPECT_EQ(all[1].collider->tag(), "Near");
    EXPECT_EQ(all[2].collider->tag(), "Far");

    // A ball of radius 0.5 rolled alongside the boxes still clips the near one.
    ASSERT_TRUE(physics.sphereCast({0.9f, 0, 0}, 0.5f, {0, 0, 1}, 100, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider->tag(), "Near");
    // The boxes reach x = 0.5. From x = 0.9 the ball's edge is at 0.4 and clips them, while from
    // 1.1 it is at 0.6 and passes by.
    EXPECT_FALSE(physics.sphereCast({1.1f, 0, 0}, 0.5f, {0, 0, 1}, 100, engine::kAllLayers, hit));
    const auto around = physics.overlapSphere({0, 0, 3.8f}, 1.0f, engine::kAllLayers,
                                              engine::QueryTriggers::Collide);
    // The sphere covers z from 2.8 to 4.8. That reaches the near box, which starts at 4.5, but not
    // the zone, which ends at 2.5, even though triggers are included.
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0]->tag(), "Near");
    EXPECT_TRUE(physics.overlapSphere({0, 0, 2}, 0.2f, engine::kAllLayers).empty()) << "a trigger";
}

TEST_F(PhysicsFixture, RaycastHitsTheRightChildColliderOfABody) {
    GameObject& root = object("body", "Root", {0, 0, 10});
    auto& body = root.addComponent<Rigidbody>();
    body.setKinematic(true);
    GameObject& arm = e.world.createObject("arm", &root.transform());
    arm.tag = "Arm";
    arm.transform().setLocalPosition({3, 0, 0});
    arm.addComponent<BoxCollider>();
    root.addComponent<BoxCollider>();
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.raycast({3, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider->tag(), "Arm");
    // The hit names two different owners: the collider is the child's own, while the rigidbody is
    // the one on the parent that carries it.
    EXPECT_EQ(hit.rigidbody, &body);
    ASSERT_TRUE(physics.raycast({0, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider->tag(), "Root");
    // The arm swings out: its shape follows it within the body.
    arm.transform().setLocalPosition({6, 0, 0});
    // The step takes the arm's new local position into the body's shape. Afterwards the arm covers
    // x from 5.5 to 6.5, so the ray at 3 finds nothing there.
    step();
    EXPECT_FALSE(physics.raycast({3, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, hit));
    ASSERT_TRUE(physics.raycast({6, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider->tag(), "Arm");
}

TEST_F(PhysicsFixture, DisabledColliderRaisesNoCallbacksNotEvenAnExit) {
    BoxCollider& a = gate("A", 1.0f);
    a.setEnabled(false);
    Rigidbody& body = ball({0, 0, 0}, {0, 0, 120});
    step();
    EXPECT_TRUE(log.empty()) << "passed through a switched-off trigger";

    // Switched off while the ball sits inside: no exit on either side.
    body.setVelocity({0, 0, 0});
    body.transform().setPosition({0, 0, 1.0f});
    a.setEnabled(true);
    step();
    // Sorted because this test does not care which side hears the enter first.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log{"A enter Ball", "ball enter A"}));
    a.setEnabled(false);
    body.transform().setPosition({0, 0, 5.0f});
    // The ball is now far from the gate, so a remembered overlap would show up here as a third
    // line.
    step(2);
    EXPECT_EQ(log.size(), 2u);
}

// A trigger of its own (no body under it), switched off and on again, is back in the
// world: the batsman's stroke boxes go off after each stroke and on for the next.
TEST_F(PhysicsFixture, TriggerSwitchedOffAndOnAgainTriggersEveryTime) {
    BoxCollider& a = gate("A", 1.0f);
    Rigidbody& body = ball({0, 0, 0}, {0, 0, 0});
    for (int round = 0; round < 3; ++round) {
        log.clear();
        body.transform().setPosition({0, 0, 0});
        body.setVelocity({0, 0, 0});
        // In the second and third rounds the gate is still off while the ball jumps back to the
        // start, so the return trip adds no lines. The switch to on below then has to put the gate
        // back in the world.
        step();
        a.setEnabled(true);
        step();
        body.setVelocity({0, 0, 60});
        // At 1.2 units a step the ball stands at 1.2 and then 2.4, so the second step leaves it
        // clear of the gate.
        step(2);
        a.setEnabled(false);
        step();
        EXPECT_EQ(ballLog(), (Log{"ball enter A", "ball exit A"})) << "round " << round;
    }
}

TEST_F(PhysicsFixture, ColliderSwitchedOffInACallbackHearsNothingMore) {
    gate("A", 0.5f);
    BoxCollider& b = gate("B", 1.5f);
    struct SwitchOff : engine::Component {
        Collider* target;
        explicit SwitchOff(Collider* t) : target(t) {}
        void onTriggerEnter(Collider& other) override {
            if (other.tag() == "A") target->setEnabled(false);
        }
    };
    ball({0, 0, 0}, {0, 0, 120}).gameObject().addComponent<SwitchOff>(&b);
    // Both gates lie within this one step of 2.4 units. A's enter switches B off halfway through
    // the callbacks, so anything already found for B must be dropped for the ball's side as well
    // as B's.
    step();
    for (const auto& line : log)
        EXPECT_TRUE(line.rfind("B ", 0) != 0 && line != "ball enter B" && line != "ball exit B")
            << line;
    EXPECT_EQ(ballLog(), (Log{"ball enter A", "ball exit A"}));
}

TEST_F(PhysicsFixture, BallDestroyedInItsOwnCallbackRaisesNothingMore) {
    gate("A", 0.5f);
    gate("B", 1.5f);
    struct SelfDestruct : engine::Component {
        void onTriggerEnter(Collider&) override { world().destroy(gameObject()); }
    };
    ball({0, 0, 0}, {0, 0, 120}).gameObject().addComponent<SelfDestruct>();
    step();
    // The object was marked for destruction while callbacks were running. After this flush the
    // counts show its body and collider gone, leaving the two gates.
    e.world.flushDestroyed();
    step(3);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log{"A enter Ball", "ball enter A"})) << "the first enter only";
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.colliderCount(), 2u);
}

TEST_F(PhysicsFixture, BallDroppedOnABoxBouncesThenRestsAndBothSidesHearTheContact) {
    GameObject& ground = object("ground", "Ground", {0, -0.5f, 0});
    ground.addComponent<BoxCollider>(glm::vec3(20, 1, 20));
    ground.addComponent<Recorder>(&log, "ground");
    GameObject& g = object("ball", "Ball", {0, 2, 0});
    auto& sphere = g.addComponent<SphereCollider>(0.25f);
    engine::PhysicMaterial bouncy;
    bouncy.bounciness = 0.6f;
    // Maximum takes the larger of the two bounciness values, so the ground's own material cannot
    // lower the 0.6.
    bouncy.bounceCombine = engine::MaterialCombine::Maximum;
    sphere.setMaterial(bouncy);
    auto& body = g.addComponent<Rigidbody>();
    g.addComponent<Recorder>(&log, "ball");

    bool wentUp = false;
    // The centre falls from 2 to 0.25, which takes about 30 steps and ends near 5.9 units/s. A
    // bounce of 0.6 returns roughly 3.5, well over the threshold of 1, so 60 steps leave ample
    // room.
    for (int i = 0; i < 60 && !wentUp; ++i) {
        step();
        wentUp = body.velocity().y > 1.0f;
    }
    EXPECT_TRUE(wentUp) << "bounced";
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(std::find(log.begin(), log.end(), "ball hit Ground"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "ground hit Ball"), log.end());
    // Eight seconds for the bounces to die out. At rest the centre stands one radius, 0.25, above
    // the top face at 0.
    step(400);
    EXPECT_NEAR(g.transform().position().y, 0.25f, 0.03f) << "at rest on the top face";
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST_F(PhysicsFixture, FastBallBouncesOffAThinWallWithoutTunnellingOrLosingItsBounce) {
    GameObject& wall = object("wall", "Wall", {0, 0, 10});
    wall.addComponent<BoxCollider>(glm::vec3(10, 10, 0.2f));
    Rigidbody& body = ball({0, 0, 0}, {0, 0, 120});
    engine::PhysicMaterial rubber;
    rubber.bounciness = 1.0f;
    rubber.friction = 0.0f;
    rubber.bounceCombine = engine::MaterialCombine::Maximum;
    body.gameObject().getComponent<SphereCollider>()->setMaterial(rubber);
    // After four steps the ball is at 9.6, and a fifth free step would put it at 12, beyond the
    // wall's far face at 10.1. Checking end positions alone would miss the wall, so the hit must
    // be found along the path.
    step(10);
    EXPECT_LT(body.transform().position().z, 9.9f);
    EXPECT_NE(std::find(log.begin(), log.end(), "ball hit Wall"), log.end());
    EXPECT_NEAR(body.velocity().z, -120.0f, 6.0f) << "came back as fast as it went";
}

TEST_F(PhysicsFixture, TriggerOnAChildObjectRidesWithTheBodyAndTellsTheBodysObject) {
    GameObject& fielder = object("fielder", "Fielder", {0, 0, 0});
    auto& body = fielder.addComponent<Rigidbody>();
    body.setUseGravity(false);
    fielder.addComponent<Recorder>(&log, "fielder");
    GameObject& hands = e.world.createObject("hands", &fielder.transform());
    hands.tag = "Hands";
    hands.transform().setLocalPosition({0, 0, 1});
    auto& reach = hands.addComponent<SphereCollider>(0.5f);
    reach.setTrigger(true);
    object("ball", "Ball", {0, 0, 6}).addComponent<SphereCollider>(0.1f);

    body.setVelocity({0, 0, 50}); // one step carries the hands past the ball
    step();
    EXPECT_EQ(reach.attachedRigidbody(), &body);
    EXPECT_NEAR(hands.transform().position().z, 2.0f, 1e-3f);
    // Hands of radius 0.5 and a ball of radius 0.1 touch while the hands are between 5.4 and 6.6.
    // The move ends at 7, so enter and exit fall in one step. The recorder sits on the parent,
    // which shows who gets the callbacks.
    body.setVelocity({0, 0, 250}); // hands from 2 to 7, through the ball at 6
    step();
    EXPECT_EQ(log, (Log{"fielder enter Ball", "fielder exit Ball"}));
}

TEST_F(PhysicsFixture, KinematicMovePositionIsSweptAndWrittenBack) {
    gate("A", 1.5f);
    GameObject& g = object("ball", "Ball", {0, 0, 0});
    g.addComponent<SphereCollider>(0.1f);
    auto& body = g.addComponent<Rigidbody>();
    body.setKinematic(true);
    g.addComponent<Recorder>(&log, "ball");
    step(); // a body new to the world is placed, not moved, at its first step
    body.movePosition({0, 0, 2.9f}); // a move, not a jump: swept
    step();
    // movePosition() only sets a target: the step carries the body there and writes the result to
    // the Transform.
    EXPECT_NEAR(g.transform().position().z, 2.9f, 1e-5f);
    EXPECT_EQ(ballLog(), (Log{"ball enter A", "ball exit A"}));
    // A jump further than a body can move in a step only looks where it lands.
    g.transform().setPosition({0, 0, -10});
    step();
    // The way from 2.9 back to -10 leads through the gate at 1.5, yet the count stays at two.
    EXPECT_EQ(ballLog().size(), 2u);
}

TEST_F(PhysicsFixture, LayersSwitchedApartNeitherTouchNorTrigger) {
    // Set before the objects exist, and the layers themselves are assigned after the colliders are
    // added, so the rule has to hold for whatever layer an object has when the step runs.
    physics.setLayerCollision(2, 4, false);
    BoxCollider& a = gate("A", 1.0f);
    a.gameObject().layer = 4;
    GameObject& floor = object("floor", "Ground", {0, -1, 0});
    floor.layer = 4;
    floor.addComponent<BoxCollider>(glm::vec3(20, 0.5f, 20));
    Rigidbody& body = ball({0, 0, 0}, {0, 0, 60});
    body.gameObject().layer = 2;
    body.setUseGravity(true);
    // In 0.6 seconds the ball falls about 1.8 units. Resting on the floor, whose top is at -0.75,
    // it would stop at -0.65, so a height below -1.5 proves there was no contact.
    step(30);
    EXPECT_TRUE(log.empty());
    EXPECT_LT(body.transform().position().y, -1.5f) << "fell through the floor";
}

TEST_F(PhysicsFixture, CharacterControllerLandsOnTheGroundAndStopsAtWalls) {
    GameObject& ground = object("ground", "Ground", {0, -0.5f, 0});
    ground.addComponent<BoxCollider>(glm::vec3(40, 1, 40));
    GameObject& wall = object("wall", "Wall", {0, 1, 5});
    wall.addComponent<BoxCollider>(glm::vec3(10, 2, 1));
    GameObject& runner = object("runner", "Runner", {0, 3, 0});
    auto& cc = runner.addComponent<engine::CharacterController>(0.5f, 2.0f);
    cc.setCenter({0, 1, 0}); // the capsule stands on the object's origin
    struct Walker : engine::Component {
        glm::vec3 speed{0.0f};
        void update() override { getCharacter().simpleMove(speed); }
        engine::CharacterController& getCharacter() {
            return *gameObject().getComponent<engine::CharacterController>();
        }
    };
    auto& walker = runner.addComponent<Walker>();
    EXPECT_FALSE(cc.isGrounded());
    // Uses e.frame() because Walker moves in update(), which step() does not run. simpleMove() is
    // called even at zero speed, and it is what brings the runner down from 3 to the ground.
    for (int i = 0; i < 180; ++i)
        e.frame();
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(runner.transform().position().y, 0.0f, 0.05f);

    walker.speed = {0, 0, 6};
    for (int i = 0; i < 120; ++i)
        e.frame();
    EXPECT_TRUE(hasFlag(cc.collisionFlags(), engine::CollisionFlags::Sides));
    EXPECT_TRUE(cc.isGrounded()) << "still standing while pushing the wall";
    EXPECT_NEAR(runner.transform().position().z, 4.5f - 0.5f, 0.06f) << "stopped at the wall";
}

TEST_F(PhysicsFixture, CharacterControllerRaisesTriggersItWalksThrough) {
    gate("A", 2.0f);
    GameObject& runner = object("runner", "Runner", {0, 0, 0});
    auto& cc = runner.addComponent<engine::CharacterController>(0.3f, 1.8f);
    runner.addComponent<Recorder>(&log, "runner");
    // The capsule has radius 0.3, so contact with the gate lasts from 1.6 to 2.4. The moves end at
    // 1.5 and 3.0, both outside, so the second has to report what it passed through.
    cc.move({0, 0, 1.5f});
    step();
    cc.move({0, 0, 1.5f});
    step();
    EXPECT_NE(std::find(log.begin(), log.end(), "runner enter A"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "runner exit A"), log.end());
}

TEST(PhysicsWithoutWorld, ComponentsWorkWithNoPhysicsSystem) {
    engine::Engine e(noWindow());
    GameObject& g = e.world.createObject("ball");
    auto& sphere = g.addComponent<SphereCollider>(0.5f);
    auto& body = g.addComponent<Rigidbody>(2.0f);
    body.setVelocity({1, 2, 3});
    body.addForce({2, 0, 0}, engine::ForceMode::Impulse);
    // With no step and no world, the impulse acts at once: 2 on a mass of 2 adds 1 to the x
    // velocity.
    EXPECT_EQ(body.velocity(), glm::vec3(2, 2, 3));
    EXPECT_EQ(sphere.attachedRigidbody(), &body);
    g.transform().setPosition({1, 0, 0});
    EXPECT_NEAR(sphere.bounds().min.x, 0.5f, 1e-5f);
    auto& cc = e.world.createObject("walker").addComponent<engine::CharacterController>();
    cc.move({0, 0, 1});
    EXPECT_EQ(cc.transform().position(), glm::vec3(0, 0, 1));
    e.frame();
    // A physics world installed later takes in what is already there.
    auto& physics = e.addSystem<PhysicsWorld>(e);
    EXPECT_EQ(physics.bodyCount(), 1u);
    // The character controller counts as a collider beside the sphere, but not as a body.
    EXPECT_EQ(physics.colliderCount(), 2u);
    physics.fixedStep(kStep);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);
}

TEST(PhysicsDemo, BallBouncesOnThePitchThenPassesTheGate) {
    engine::Engine e(noWindow());
    e.world.registerScene("demo3d", [](engine::World& w) {
        app::buildDemo3dScene(w);
        app::attachDemo3dPhysics(w);
    });
    e.world.loadSceneNow("demo3d");
    // The engine was made without a physics system, so finding one here shows that loading the
    // scene installed it.
    ASSERT_NE(e.system<PhysicsWorld>(), nullptr);
    // Reads a counter from the state log. A key that has not been written yet counts as 0.
    auto count = [&](const char* key) {
        const auto* v = e.stateLog.value(key);
        return v ? v->get<int>() : 0;
    };
    // Stays at -1 until the first frame that shows a gate enter, then keeps the bounce count of
    // that moment. Bounces after the gate therefore cannot change the result.
    int bouncesAtGate = -1;
    for (int frame = 0; frame < 60; ++frame) {
        e.frame();
        if (bouncesAtGate < 0 && count("gate enters") > 0) bouncesAtGate = count("bounces");
    }
    EXPECT_EQ(count("gate enters"), 1);
    EXPECT_EQ(count("gate exits"), 1);
    ASSERT_NE(e.stateLog.value("gate"), nullptr);
    EXPECT_EQ(e.stateLog.value("gate")->get<std::string>(), "exited");
    EXPECT_EQ(bouncesAtGate, 1) << "bounced once on the pitch before the gate";
}

} // namespace
