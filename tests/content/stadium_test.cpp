// The ground builder: one named root per ground, the look's sky, the menu camera's orbit.
#include "content/stadium/stadium.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

#include <gtest/gtest.h>

namespace {

using content::StadiumLook;

engine::EngineConfig noWindow() {
    engine::EngineConfig c;
    c.window = false;
    c.headless = true;
    return c;
}

TEST(Stadium, EveryPieceHangsBelowTheNamedRootSoHidingItHidesTheGround) {
    engine::Engine e(noWindow());
    engine::GameObject& root = content::buildStadium(e.world, StadiumLook::edgbaston());
    EXPECT_EQ(root.name, "EDGBASTON");
    EXPECT_EQ(e.world.find("EDGBASTON"), &root);
    for (const auto& o : e.world.objects())
        EXPECT_EQ(o->transform().root(), &root.transform()) << o->name << " is outside the ground";
    ASSERT_NE(e.world.find("Batting Stumps"), nullptr);
    ASSERT_NE(e.world.find("Bowling Stumps"), nullptr);
    EXPECT_FALSE(e.world.findObjectsOfType<engine::InstancedMeshRenderer>().empty()); // the crowd

    root.setActive(false);
    EXPECT_TRUE(e.world.findObjectsOfType<engine::MeshRenderer>().empty());
    EXPECT_TRUE(e.world.findObjectsOfType<engine::InstancedMeshRenderer>().empty());
}

TEST(Stadium, GroundsFollowTheGroundListAndMatchGroundsCanLeaveTheStumpsOut) {
    EXPECT_EQ(StadiumLook::forGround(0).name, "BRIT OVAL");
    EXPECT_EQ(StadiumLook::forGround(1).name, "EDGBASTON");
    EXPECT_EQ(StadiumLook::forGround(2).name, "SWALEC");
    EXPECT_EQ(StadiumLook::forGround(7).name, "BRIT OVAL");
    EXPECT_EQ(StadiumLook::forGround(-1).name, "BRIT OVAL");
    EXPECT_FALSE(StadiumLook::britOval().night);
    EXPECT_TRUE(StadiumLook::edgbaston().night);
    EXPECT_TRUE(StadiumLook::swalec().night);

    engine::Engine e(noWindow());
    StadiumLook look = StadiumLook::forGround(2);
    look.stumps = false;
    content::buildStadium(e.world, look);
    EXPECT_EQ(e.world.find("Batting Stumps"), nullptr);
    EXPECT_EQ(e.world.find("Middle Stump"), nullptr);
}

TEST(Stadium, TheLastGroundBuiltSetsTheSkyAndTheShadowArea) {
    engine::Engine e(noWindow());
    auto& renderer = e.addSystem<engine::Renderer>(e);
    content::buildStadium(e.world, StadiumLook::swalec());
    EXPECT_EQ(renderer.settings().sky, engine::SkyKind::StarryNight);
    EXPECT_GE(renderer.settings().shadowRadius, content::stadium::kStandRadius);
    content::buildStadium(e.world, StadiumLook::britOval());
    EXPECT_EQ(renderer.settings().sky, engine::SkyKind::Day);
    content::applyStadiumLighting(e, StadiumLook::edgbaston());
    EXPECT_EQ(renderer.settings().sky, engine::SkyKind::StarryNight);
}

TEST(MenuCamera, CirclesTheGroundWhileGameTimeIsFrozenAlwaysFacingThePitch) {
    engine::Engine e(noWindow());
    engine::Camera& camera = content::addMenuCamera(e.world, 30.0f);
    EXPECT_EQ(engine::Camera::main(e.world), &camera);
    e.time.timeScale = 0.0f;
    const glm::vec3 target(0, content::stadium::kMenuLookHeight, 0);
    glm::vec3 previous = camera.transform().position();
    for (int i = 0; i < 60; ++i)
        e.frame(); // one second
    const glm::vec3 now = camera.transform().position();
    const auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    EXPECT_NEAR(glm::length(flat(now)), content::stadium::kMenuOrbitRadius, 1e-2f);
    EXPECT_NEAR(now.y, content::stadium::kMenuOrbitHeight, 1e-3f);
    const float turned = glm::degrees(
        std::acos(glm::dot(glm::normalize(flat(previous)), glm::normalize(flat(now)))));
    EXPECT_NEAR(turned, 30.0f, 0.5f);
    EXPECT_GT(glm::dot(camera.transform().forward(), glm::normalize(target - now)), 0.9999f);
}

} // namespace
