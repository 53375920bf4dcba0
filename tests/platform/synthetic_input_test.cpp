// Synthetic input: gestures in canvas coordinates reach game code as a mouse would.
#include "platform/app/engine.h"
#include "platform/input/synthetic_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Seen {
    bool down, held, up;
    glm::vec2 at; // top-left origin, pixels
    bool space;
};

struct Spy : engine::Component {
    std::vector<Seen> frames;
    void update() override {
        const engine::Input& in = engine().input;
        const glm::vec2 p = in.mousePosition();
        frames.push_back({in.mouseButtonDown(0),
                          in.mouseButton(0),
                          in.mouseButtonUp(0),
                          {p.x, static_cast<float>(engine().screenHeight()) - p.y},
                          in.keyHeld(engine::Key::Space)});
    }
};

struct Hands : engine::InputSource {
    engine::GesturePlayer player;
    void feed(engine::Engine& e) override { player.feed(e); }
};

TEST(GesturePlayer, GesturesArriveFrameByFrameInScreenPixels) {
    engine::EngineConfig config;
    config.window = false;
    config.width = 1920; // twice the canvas: every canvas point doubles
    config.height = 1280;
    engine::Engine e(config);
    auto& spy = e.world.createObject("spy").addComponent<Spy>();
    auto hands = std::make_unique<Hands>();
    engine::GesturePlayer& player = hands->player;
    e.addInputSource(std::move(hands));

    player.tap({100, 50});
    player.swipe({200, 300}, {400, 300}, 2);
    player.key(engine::Key::Space);
    EXPECT_FALSE(player.idle());
    for (int i = 0; i < 9; ++i)
        e.frame();
    EXPECT_TRUE(player.idle());
    const auto& f = spy.frames;
    ASSERT_EQ(f.size(), 9u);
    // The tap: pressed on one frame, let go on the next, where it was pressed.
    EXPECT_TRUE(f[0].down);
    EXPECT_EQ(f[0].at, glm::vec2(200, 100));
    EXPECT_TRUE(f[1].up);
    EXPECT_EQ(f[1].at, glm::vec2(200, 100));
    // The swipe: pressed at its start, half way, at its end, let go there.
    EXPECT_TRUE(f[2].down);
    EXPECT_EQ(f[2].at, glm::vec2(400, 600));
    EXPECT_TRUE(f[3].held);
    EXPECT_EQ(f[3].at, glm::vec2(600, 600));
    EXPECT_EQ(f[4].at, glm::vec2(800, 600));
    EXPECT_TRUE(f[5].up);
    // The key: held for one frame.
    EXPECT_TRUE(f[6].space);
    EXPECT_FALSE(f[7].space);
    EXPECT_FALSE(f[8].down || f[8].held);
}

TEST(GesturePlayer, AHeldPointerFollowsItsMovesUntilReleased) {
    engine::EngineConfig config;
    config.window = false;
    engine::Engine e(config);
    auto& spy = e.world.createObject("spy").addComponent<Spy>();
    auto hands = std::make_unique<Hands>();
    engine::GesturePlayer& player = hands->player;
    e.addInputSource(std::move(hands));

    player.press({480, 470});
    EXPECT_TRUE(player.holding());
    e.frame();
    player.moveTo({470, 455});
    e.frame();
    e.frame(); // nothing queued: still held where it was
    player.release();
    EXPECT_FALSE(player.holding());
    e.frame();
    ASSERT_EQ(spy.frames.size(), 4u);
    EXPECT_TRUE(spy.frames[0].down);
    EXPECT_EQ(spy.frames[1].at, glm::vec2(470, 455));
    EXPECT_TRUE(spy.frames[2].held);
    EXPECT_TRUE(spy.frames[3].up);
    EXPECT_EQ(spy.frames[3].at, glm::vec2(470, 455));
}

} // namespace
