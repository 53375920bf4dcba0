// The tap recogniser in the real match scene while the player places the bowling cursor:
// a finger on the ground lifted within 0.3 s confirms the cursor, anything slower, off
// the ground or at the wrong moment does not.
#include "tests/match/match_fixture.h"

#include "batting/tap_control.h"
#include "bowling/ball_indicator_script.h"
#include "platform/render/camera.h"

#include <gtest/gtest.h>

namespace {

using namespace match_test;
using S = INGAME_STATES;
using engine::PointerEvent;

class TapOnThePitch : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        loadMatch({.mode = MatchSetup::BallOnly});
        ASSERT_NE(controller(), nullptr);
        match().stopControllerTimers();
        if (CameraManager* camera = CameraManager::SharedInstance())
            camera->setCurrentCameraTypeTo(CAMERA_TYPES::STEADY);
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
        tapControl = TapControl::SharedInstance();
        ASSERT_NE(tapControl, nullptr);
        match().isPlayerBatting = false;
        match().setCurrentInGameStateTo(S::SET_BALL_CURSOR);
        frames(30); // clear of any earlier press
    }

    // Where a world point shows on the 960 x 640 screen (top-left origin).
    glm::vec2 onScreen(glm::vec3 world) {
        const engine::Camera* camera = engine::Camera::main(engine_->world);
        EXPECT_NE(camera, nullptr);
        const glm::vec3 p = camera ? camera->worldToScreenPoint(world) : glm::vec3(0);
        EXPECT_GT(p.z, 0.0f);
        return {p.x, 640.0f - p.y};
    }
    // One frame of input, then the recogniser's step on it.
    void step(PointerEvent::Type type, glm::vec2 at) {
        pointer(type, at);
        update();
    }
    void wait(int frameCount) {
        for (int i = 0; i < frameCount; ++i) {
            frames();
            update();
        }
    }
    void update() {
        if (beforeEachStep) beforeEachStep();
        tapControl->UpdateTap();
    }
    // A press at `at` held for `heldFrames` frames, then lifted.
    void press(glm::vec2 at, int heldFrames) {
        step(PointerEvent::Type::Down, at);
        wait(heldFrames);
        step(PointerEvent::Type::Up, at);
        wait(30); // the next press is not a double tap
    }

    TapControl* tapControl = nullptr;
    // Run before every step: what the frames would otherwise settle (the settings' slide).
    std::function<void()> beforeEachStep;
};

TEST_F(TapOnThePitch, AQuickTapOnTheGroundConfirmsTheCursor) {
    BallIndicatorScript* setUp = BallIndicatorScript::SharedInstance();
    ASSERT_NE(setUp, nullptr);
    setUp->ballLenghtType = -7;
    press(onScreen({0.0f, 0.0f, 20.0f}), 5);
    EXPECT_EQ(ingameState(), S::SET_BOWLING_SPEED);
    EXPECT_EQ(setUp->ballLenghtType, setUp->GetBallLengthType());
    EXPECT_EQ(tapControl->curFinger, -1);
}

TEST_F(TapOnThePitch, ASlowPressOrOneOffTheGroundIsNoTap) {
    // Held past the 0.3 s window.
    press(onScreen({0.0f, 0.0f, 20.0f}), 25);
    EXPECT_EQ(ingameState(), S::SET_BALL_CURSOR);
    EXPECT_FALSE(tapControl->checkTap);
    // With no ground under the finger (the ground's colliders taken away) ...
    for (engine::GameObject* ground : engine_->world.findAllWithTag("Ground"))
        ground->setActive(false);
    const glm::vec2 at = onScreen({0.0f, 0.0f, 20.0f});
    press(at, 2);
    EXPECT_EQ(ingameState(), S::SET_BALL_CURSOR);
    // ... only a touch pad over the whole screen takes the tap.
    tapControl->touchPad = true;
    press(at, 2);
    EXPECT_EQ(ingameState(), S::SET_BOWLING_SPEED);
}

TEST_F(TapOnThePitch, ItActsOnlyWhileTheCursorIsPlacedAndNothingIsOverTheMatch) {
    const glm::vec2 ground = onScreen({0.0f, 0.0f, 20.0f});
    struct Case {
        const char* name;
        std::function<void()> set, undo;
        S expected;
    };
    const std::vector<Case> cases{
        {"the pause menu", [] { GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU); },
         [] { GameStates::SetCurrent_State_TO(GAME_STATE::NONE); }, S::SET_BALL_CURSOR},
        {"the settings sliding", [this] { beforeEachStep = [this] { manager().moveOut = 0; }; },
         [this] {
             beforeEachStep = nullptr;
             manager().moveOut = -1;
         },
         S::SET_BALL_CURSOR},
        {"the pace meter", [this] { match().setCurrentInGameStateTo(S::SET_BOWLING_SPEED); },
         [this] { match().setCurrentInGameStateTo(S::SET_BALL_CURSOR); }, S::SET_BOWLING_SPEED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        press(ground, 2);
        EXPECT_EQ(ingameState(), c.expected);
        c.undo();
    }
}

TEST_F(TapOnThePitch, StoppingItDropsAPendingTap) {
    const glm::vec2 ground = onScreen({0.0f, 0.0f, 20.0f});
    step(PointerEvent::Type::Down, ground);
    ASSERT_TRUE(tapControl->checkTap);
    ASSERT_NE(tapControl->curFinger, -1);
    tapControl->stopTap(); // the pause menu's buttons do this
    EXPECT_FALSE(tapControl->checkTap);
    EXPECT_EQ(tapControl->curFinger, -1);
    step(PointerEvent::Type::Up, ground);
    EXPECT_EQ(ingameState(), S::SET_BALL_CURSOR);
}

} // namespace
