// The 3D demo wired to every system: the clip from the resources moves the figure's
// bones, the thrown ball bounces and goes through the gate, the corner camera is set.
#include "app/demo3d_scene.h"
#include "platform/animation/animation.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

TEST(Demo3dScene, FigureWavesBallBouncesThroughTheGateAndTheFieldViewSitsInACorner) {
    engine::EngineConfig c;
    c.headless = true;
    c.window = false;
    c.assetRoot = BOUNDARY_TEST_ASSETS;
    engine::Engine e(c);
    engine::installStandardSystems(e);
    e.world.registerScene("demo3d", app::buildDemo3dScene);
    e.world.loadSceneNow("demo3d");

    engine::GameObject* figure = e.world.find("Figure");
    ASSERT_NE(figure, nullptr);
    auto* animation = figure->getComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->state("Wave"), nullptr);
    EXPECT_GT(animation->state("Wave")->length(), 0.0f) << "the clip did not load";
    engine::Transform* forearm = figure->transform().find("Hips/Spine/Arm_R/Forearm_R");
    ASSERT_NE(forearm, nullptr);

    e.frame();
    const glm::quat before = forearm->localRotation();
    for (int i = 0; i < 24; ++i)
        e.frame(); // 0.4 s: the wave's first top
    EXPECT_TRUE(animation->isPlaying("Wave"));
    EXPECT_LT(std::abs(glm::dot(before, forearm->localRotation())), 0.99f) << "the forearm stayed";

    for (int i = 0; i < 35; ++i)
        e.frame(); // a second in all
    auto count = [&](const char* key) {
        const nlohmann::json* v = e.stateLog.value(key);
        return v ? v->get<int>() : 0;
    };
    EXPECT_GE(count("bounces"), 1);
    EXPECT_EQ(count("gate enters"), 1);
    EXPECT_EQ(count("gate exits"), 1);
    EXPECT_GT(e.world.find("Ball")->transform().position().z, 12.0f); // past the gate

    const engine::Camera* field = e.world.find("Field Camera")->getComponent<engine::Camera>();
    const engine::Camera* main = engine::Camera::main(e.world);
    ASSERT_NE(main, nullptr);
    EXPECT_GT(field->depth, main->depth);
    EXPECT_GE(field->rect.x + field->rect.width, 0.95f);
    EXPECT_LE(field->rect.width, 0.4f);
}

} // namespace
