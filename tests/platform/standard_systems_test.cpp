// The systems every run installs: all there, and a window-less engine still runs frames.
#include "platform/animation/animation_system.h"
#include "platform/app/engine.h"
#include "platform/app/standard_systems.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

namespace {

TEST(StandardSystems, InstallsPhysicsAnimationAudioAndTheRendererWithOrWithoutAWindow) {
    for (bool window : {false, true}) {
        SCOPED_TRACE(window ? "window" : "no window");
        engine::EngineConfig c;
        // Headless holds in both rounds and only the window flag changes, so a difference in
        // ready() can come from nothing else. The renderer is installed either way.
        c.headless = true;
        c.window = window;
        c.width = 64;
        c.height = 64;
        engine::Engine e(c);
        engine::installStandardSystems(e);
        EXPECT_NE(e.system<engine::PhysicsWorld>(), nullptr);
        EXPECT_NE(e.system<engine::AnimationSystem>(), nullptr);
        EXPECT_NE(e.system<engine::AudioSystem>(), nullptr);
        // Fatal, unlike its neighbours, because the next line dereferences the pointer.
        ASSERT_NE(e.system<engine::Renderer>(), nullptr);
        EXPECT_EQ(e.system<engine::Renderer>()->ready(), window);
        for (int i = 0; i < 3; ++i)
            e.frame();
        // Each round builds a new engine, so the count starts from 0 and three frames give exactly
        // 3.
        EXPECT_EQ(e.time.frameCount, 3);
    }
}

} // namespace
