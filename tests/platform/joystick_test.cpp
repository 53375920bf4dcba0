// The on-screen joystick widget: which finger it takes, how the knob follows it and lets
// go, and what it draws. Touches come in screen pixels with the bottom-left origin.
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/gui/joystick.h"
#include "platform/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Joystick;
using engine::Touch;
using engine::TouchPhase;

// The base is 100 across at (100, 300) on the canvas; the screen shows the canvas at
// twice its size (1920 x 1280), so a canvas point p is the pixel (2 p.x, 1280 - 2 p.y).
constexpr float kScreenHeight = 1280.0f;
const glm::mat4 kDoubled = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f, 2.0f, 1.0f));
constexpr glm::vec2 kCentre{150.0f, 350.0f};

Touch touchAt(int finger, glm::vec2 canvas, TouchPhase phase) {
    Touch t;
    t.fingerId = finger;
    t.position = {canvas.x * 2.0f, kScreenHeight - canvas.y * 2.0f};
    t.phase = phase;
    return t;
}

class JoystickWidget : public ::testing::Test {
  protected:
    JoystickWidget() {
        stick.setArea({100.0f, 300.0f, 100.0f, 100.0f});
        stick.setTravel(0.6f); // the knob's centre travels 30 canvas units
        stick.setJoyStick_ON();
    }
    void feed(std::vector<Touch> touches) { stick.handleTouches(touches, kDoubled, kScreenHeight); }

    Joystick stick;
};

TEST_F(JoystickWidget, AFingerDownOnTheBaseDrivesTheKnobClampedToItsTravel) {
    struct Case {
        const char* name;
        glm::vec2 finger; // canvas offset from the centre, y down
        glm::vec2 direction;
        float strength;
    };
    // The reading's y points up the screen.
    const std::vector<Case> cases{
        {"half way right", {15, 0}, {1, 0}, 0.5f},
        {"up to the travel", {0, -30}, {0, 1}, 1.0f},
        {"past the rim, down left", {-80, 80}, {-0.70710678f, -0.70710678f}, 1.0f},
        {"on the middle", {0, 0}, {0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stick.ResetJoystickPosition();
        feed({touchAt(3, kCentre + glm::vec2(5, 0), TouchPhase::Began)});
        ASSERT_EQ(stick.fingerId(), 3);
        feed({touchAt(3, kCentre + c.finger, TouchPhase::Moved)});
        EXPECT_NEAR(stick.direction().x, c.direction.x, 1e-4f);
        EXPECT_NEAR(stick.direction().y, c.direction.y, 1e-4f);
        EXPECT_NEAR(stick.strength(), c.strength, 1e-4f);
        // The knob is drawn where the reading says, never beyond its travel.
        const glm::vec2 knob = stick.knobCentre();
        EXPECT_LE(glm::distance(knob, kCentre), 30.0f + 1e-3f);
        if (c.strength > 0.0f && c.strength < 1.0f) {
            EXPECT_NEAR(knob.x, kCentre.x + c.finger.x, 1e-3f);
            EXPECT_NEAR(knob.y, kCentre.y + c.finger.y, 1e-3f);
        }
    }
}

TEST_F(JoystickWidget, LiftingCancellingOrLosingTheFingerRecentresTheKnob) {
    for (const char* how : {"lifted", "cancelled", "gone", "hidden"}) {
        SCOPED_TRACE(how);
        feed({touchAt(1, kCentre, TouchPhase::Began)});
        feed({touchAt(1, kCentre + glm::vec2(20, 0), TouchPhase::Moved)});
        ASSERT_GT(stick.strength(), 0.0f);
        const std::string way = how;
        if (way == "lifted") feed({touchAt(1, kCentre + glm::vec2(20, 0), TouchPhase::Ended)});
        if (way == "cancelled") feed({touchAt(1, kCentre, TouchPhase::Canceled)});
        if (way == "gone") feed({});
        if (way == "hidden") stick.setJoyStick_OFF();
        EXPECT_EQ(stick.fingerId(), -1);
        EXPECT_EQ(stick.strength(), 0.0f);
        EXPECT_EQ(stick.direction(), glm::vec2(0.0f));
        EXPECT_EQ(stick.knobCentre(), kCentre);
        stick.setJoyStick_ON();
    }
}

TEST_F(JoystickWidget, OnlyAFingerThatBeginsOnTheShownBaseIsTaken) {
    // Off the round base (its square's corner), or sliding on from outside.
    feed({touchAt(1, {104, 304}, TouchPhase::Began)});
    feed({touchAt(2, kCentre, TouchPhase::Moved)});
    EXPECT_EQ(stick.fingerId(), -1);
    // Hidden, it takes nothing at all.
    stick.setJoyStick_OFF();
    feed({touchAt(4, kCentre + glm::vec2(10, 0), TouchPhase::Began)});
    EXPECT_EQ(stick.fingerId(), -1);
    EXPECT_EQ(stick.strength(), 0.0f);

    // While one finger holds it, a second one on the base moves nothing.
    stick.setJoyStick_ON();
    feed({touchAt(5, kCentre + glm::vec2(-10, 0), TouchPhase::Began)});
    feed({touchAt(5, kCentre + glm::vec2(-10, 0), TouchPhase::Stationary),
          touchAt(6, kCentre + glm::vec2(0, 20), TouchPhase::Began)});
    EXPECT_EQ(stick.fingerId(), 5);
    EXPECT_NEAR(stick.direction().x, -1.0f, 1e-4f);
    // The other finger lifting does not let go of the knob either.
    feed({touchAt(5, kCentre + glm::vec2(-10, 0), TouchPhase::Stationary),
          touchAt(6, kCentre + glm::vec2(0, 20), TouchPhase::Ended)});
    EXPECT_EQ(stick.fingerId(), 5);
    EXPECT_GT(stick.strength(), 0.0f);
}

// Draws the joystick in its onGUI, as the match's GUI pass does.
struct Drawer : engine::Component {
    Joystick* stick = nullptr;
    void onGUI() override { stick->draw(engine().gui()); }
};

TEST_F(JoystickWidget, ItDrawsItsBaseAndKnobSeeThroughOnlyWhileShown) {
    engine::EngineConfig config;
    config.window = false;
    config.width = 960;
    config.height = 640;
    engine::Engine e(config);
    auto base = engine::Texture::solid(0, 80, 40);
    auto knob = engine::Texture::solid(200, 180, 40);
    stick.setTextures(base, knob);
    stick.setOpacity(0.5f, 0.9f);
    e.world.createObject("drawer").addComponent<Drawer>().stick = &stick;

    auto drawn = [&](const engine::TexturePtr& t) {
        std::vector<engine::GuiDrawCommand> found;
        for (const auto& d : e.gui().lastRepaint())
            if (d.texture == t.get()) found.push_back(d);
        return found;
    };
    e.frame();
    ASSERT_EQ(drawn(base).size(), 1u);
    ASSERT_EQ(drawn(knob).size(), 1u);
    EXPECT_EQ(drawn(base)[0].screenRect.x, 100.0f);
    EXPECT_FLOAT_EQ(drawn(base)[0].color.a, 0.5f);
    // The knob sits on the middle, a little under half the base across.
    const engine::Rect k = drawn(knob)[0].screenRect;
    EXPECT_NEAR(k.center().x, kCentre.x, 1e-3f);
    EXPECT_NEAR(k.center().y, kCentre.y, 1e-3f);
    EXPECT_LT(k.width, 100.0f);

    // Held, it is drawn more solid and the knob goes with the reading.
    stick.setFingerId(2);
    stick.setReading({1, 0}, 1.0f);
    e.frame();
    ASSERT_EQ(drawn(knob).size(), 1u);
    EXPECT_FLOAT_EQ(drawn(knob)[0].color.a, 0.9f);
    EXPECT_NEAR(drawn(knob)[0].screenRect.center().x, kCentre.x + 30.0f, 1e-3f);

    stick.setJoyStick_OFF();
    e.frame();
    EXPECT_TRUE(drawn(base).empty());
    EXPECT_TRUE(drawn(knob).empty());
}

} // namespace
