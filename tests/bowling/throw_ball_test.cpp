// The small lob and the ballistic launch: the launch lands on its target whatever the
// height difference, the lob covers its path in 1/speed seconds along an arc of its
// height, and the ball's own lob to the gloves does the same.
#include "bowling/ball_script.h"
#include "bowling/throw_ball.h"
#include "platform/app/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr float kGravity = 9.81f;

// Where a body launched from `from` with `v` is when it has flown the horizontal
// distance to `to`.
glm::vec3 arrivalOverTarget(const glm::vec3& from, const glm::vec3& to, const glm::vec3& v) {
    const float r = std::hypot(to.x - from.x, to.z - from.z);
    const float t = r / std::hypot(v.x, v.z);
    return from + v * t + glm::vec3(0, -0.5f * kGravity * t * t, 0);
}

struct LaunchCase {
    const char* name;
    glm::vec3 from, to;
    float angle;
};

class ThrowBallLaunch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(ThrowBallLaunch, TheArcPassesThroughTheTargetAtTheGivenAngle) {
    const LaunchCase& c = GetParam();
    const glm::vec3 v = ThrowBall::BallisticVel(c.from, c.to, c.angle, kGravity);
    ASSERT_GT(glm::length(v), 0.0f);
    EXPECT_NEAR(glm::degrees(std::atan2(v.y, std::hypot(v.x, v.z))), c.angle, 0.01f);
    const glm::vec3 arrival = arrivalOverTarget(c.from, c.to, v);
    EXPECT_NEAR(glm::distance(arrival, c.to), 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ThrowBallLaunch,
    ::testing::Values(LaunchCase{"Level", {0, 1, 0}, {30, 1, 40}, 35.0f},
                      LaunchCase{"UpToTheKeeper", {60, 0.2f, 80}, {0, 2.4f, 45}, 25.0f},
                      LaunchCase{"DownFromAHighCatch", {10, 12, 5}, {-20, 1, 30}, 10.0f},
                      LaunchCase{"Steep", {0, 0, 0}, {3, 0, 4}, 80.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThrowBallLaunchLimits, NoArcAtAnAngleBelowTheTargetOrFlatOrStraightUp) {
    // The target sits above the 10-degree line from the ball: no such arc reaches it.
    EXPECT_EQ(ThrowBall::BallisticVel({0, 0, 0}, {0, 10, 20}, 10.0f, kGravity), glm::vec3(0));
    EXPECT_EQ(ThrowBall::BallisticVel({0, 0, 0}, {0, 0, 20}, 0.0f, kGravity), glm::vec3(0));
    EXPECT_EQ(ThrowBall::BallisticVel({0, 0, 0}, {0, 5, 0}, 45.0f, kGravity), glm::vec3(0));
}

TEST(ThrowBallLaunchLimits, ElevationIsSignedByWhetherTheTargetIsHigher) {
    EXPECT_NEAR(ThrowBall::ElevationAngle({0, 0, 0}, {10, 10, 0}), 45.0f, 1e-4f);
    EXPECT_NEAR(ThrowBall::ElevationAngle({0, 5, 0}, {0, 0, 5}), -45.0f, 1e-4f);
    EXPECT_NEAR(ThrowBall::ElevationAngle({1, 2, 3}, {4, 2, 7}), 0.0f, 1e-4f);
}

// A bare world with physics: a thrower, a ball and a target.
class ThrowBallWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::EngineConfig c;
        c.headless = true;
        c.window = false;
        engine_ = std::make_unique<engine::Engine>(c);
        engine_->addSystem<engine::PhysicsWorld>(*engine_);
    }
    engine::GameObject& object(const char* name, const glm::vec3& at) {
        engine::GameObject& o = engine_->world.createObject(name);
        o.transform().setPosition(at);
        return o;
    }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(ThrowBallWorld, TheLobTakesOneOverSpeedSecondsAndPeaksAtItsHeightHalfWay) {
    engine::GameObject& ball = object("Ball", {0, 1, 0});
    engine::GameObject& target = object("Target", {20, 1, 10});
    ThrowBall& lob = object("Thrower", {-5, 0, 0}).addComponent<ThrowBall>();
    lob.speed = 2.0f; // half a second end to end
    const float dt = 0.02f;
    for (int i = 0; i < 12; ++i)
        lob.LobTrajectory(ball.transform(), target.transform(), dt);
    // 0.24 s: the share of the way is 0.48 and the arc stands near its top.
    const glm::vec3 mid = ball.transform().position();
    EXPECT_NEAR(mid.x, 20 * 0.48f, 1e-3f);
    EXPECT_NEAR(mid.y, 1 + 10 * std::sin(0.48f * 3.14159265f), 1e-3f);
    for (int i = 0; i < 13; ++i)
        lob.LobTrajectory(ball.transform(), target.transform(), dt);
    EXPECT_NEAR(glm::distance(ball.transform().position(), target.transform().position()), 0.0f,
                1e-3f);
    lob.LobTrajectory(ball.transform(), target.transform(), dt);
    EXPECT_NEAR(glm::distance(ball.transform().position(), target.transform().position()), 0.0f,
                1e-3f)
        << "the lob holds at its target";
}

TEST_F(ThrowBallWorld, BallThrowSetsTheBallFlyingOnAnArcToThePlayer) {
    engine::GameObject& ball = object("Ball", {30, 1, 60});
    ball.addComponent<engine::Rigidbody>(0.16f);
    engine::GameObject& player = object("Keeper", {0, 2.4f, 45});
    ThrowBall& thrower = object("Fielder", {30, 0, 60}).addComponent<ThrowBall>();
    thrower.ballToThrow = &ball.transform();
    thrower.player = &player.transform();
    thrower.ballThrow();
    const glm::vec3 v = ball.getComponent<engine::Rigidbody>()->velocity();
    const float expected =
        ThrowBall::ElevationAngle(ball.transform().position(), player.transform().position()) + 15;
    EXPECT_NEAR(glm::degrees(std::atan2(v.y, std::hypot(v.x, v.z))), expected, 0.01f);
    EXPECT_NEAR(glm::distance(arrivalOverTarget({30, 1, 60}, {0, 2.4f, 45}, v), {0, 2.4f, 45}),
                0.0f, 0.01f);
}

TEST_F(ThrowBallWorld, TheBallsLobToTheGlovesTakesOneSecondWithItsDefaults) {
    engine::GameObject& ballObject = object("Ball", {30, 1, 40});
    BallScript& ball = ballObject.addComponent<BallScript>();
    engine::GameObject& gloves = object("Gloves", {0, 2.4f, 45});
    const float dt = engine_->time.fixedDeltaTime;
    for (int i = 0; i < 25; ++i)
        ball.LobTrajectory(ballObject.transform(), gloves.transform());
    EXPECT_NEAR(ballObject.transform().position().y, glm::mix(1.0f, 2.4f, 25 * dt) + 10.0f, 1e-3f)
        << "ten units over the line half way";
    for (int i = 0; i < 25; ++i)
        ball.LobTrajectory(ballObject.transform(), gloves.transform());
    EXPECT_NEAR(glm::distance(ballObject.transform().position(), gloves.transform().position()),
                0.0f, 1e-3f);

    // A fielder's own pace and height for his throw: a little slower than asked.
    ball.setNearLobTrajectoryVariables(1.2f, 6.0f);
    EXPECT_FLOAT_EQ(ball.speed, 1.0f);
    EXPECT_FLOAT_EQ(ball.trajectoryHeight, 6.0f);
}

} // namespace
