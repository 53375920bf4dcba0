// The batting joystick in the real match scene: its home on "Controllers_MJ", the match
// recentring it for every delivery and bringing it up with the pitch view in joystick
// mode, the frame's touches reaching it only while the match is on screen, and its
// drawing in the match's GUI pass.
#include "tests/match/match_fixture.h"

#include "batting/joystick_control.h"
#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"

#include <gtest/gtest.h>

namespace {

using namespace match_test;
using S = INGAME_STATES;
using engine::PointerEvent;

class JoystickInMatch : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadStoppedMatch());
        control = JoystickControl::SharedInstance();
        ASSERT_NE(control, nullptr);
        // The top level rests on a screen that draws nothing: only the test runs the
        // controller's handlers.
        GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
    }
    void pass() {
        if (CurrentState handler = match()._currentState) handler();
    }
    engine::Joystick& stick() { return control->joystick; }
    // A pushed knob with a finger on it, as a delivery would leave it.
    void leavePushed() {
        stick().setJoyStick_ON();
        stick().setFingerId(4);
        stick().setReading({0.0f, 1.0f}, 0.8f);
    }

    JoystickControl* control = nullptr;
};

TEST_F(JoystickInMatch, ItLivesOnTheControllersObjectAndStartsHidden) {
    EXPECT_EQ(&control->gameObject(), engine_->world.find("Controllers_MJ"));
    EXPECT_FALSE(stick().visible());
}

TEST_F(JoystickInMatch, EveryPitchViewRecentresItOutsideHitAndScore) {
    leavePushed();
    match().setCurrentInGameStateTo(S::SHOW_PITCH);
    EXPECT_EQ(stick().strength(), 0.0f);
    EXPECT_EQ(stick().fingerId(), -1);

    // Hit and score bats with the buttons: the joystick is left alone.
    leavePushed();
    manager().isFunMode = true;
    match().setCurrentInGameStateTo(S::SHOW_PITCH);
    EXPECT_EQ(stick().fingerId(), 4);
    manager().isFunMode = false;
}

TEST_F(JoystickInMatch, ThePitchViewShowsItOnlyToABattingPlayerInJoystickMode) {
    struct Case {
        const char* name;
        bool joystickMode, playerBats;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{"joystick, batting", true, true, true},
                                           {"joystick, bowling", true, false, false},
                                           {"swipe, batting", false, true, false}}) {
        SCOPED_TRACE(c.name);
        stick().setJoyStick_OFF();
        manager().isJoyStickMode = c.joystickMode;
        match().isPlayerBatting = c.playerBats;
        match().setCurrentInGameStateTo(S::SHOW_PITCH);
        pass();
        EXPECT_EQ(stick().visible(), c.shown);
    }
}

TEST_F(JoystickInMatch, TouchesReachItWhileTheMatchIsOnScreenAndShown) {
    const glm::vec2 centre = JoystickControl::kBaseRect.center();
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    match().setCurrentInGameStateTo(S::BOWLER_SELECT_SCREEN); // a state that waits
    stick().setJoyStick_OFF();

    // Hidden: a press on it is not taken.
    pointer(PointerEvent::Type::Down, centre);
    EXPECT_EQ(stick().fingerId(), -1);
    pointer(PointerEvent::Type::Up, centre);

    stick().setJoyStick_ON();
    pointer(PointerEvent::Type::Down, centre + glm::vec2(0.0f, 10.0f));
    pointer(PointerEvent::Type::Move, centre + glm::vec2(40.0f, 0.0f));
    EXPECT_GE(stick().fingerId(), 0);
    EXPECT_NEAR(stick().direction().x, 1.0f, 1e-4f);
    EXPECT_GT(stick().strength(), 0.4f);

    // The pause menu comes up over the match: the knob lets go and stays centred.
    GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
    frames();
    EXPECT_EQ(stick().fingerId(), -1);
    pointer(PointerEvent::Type::Move, centre + glm::vec2(-40.0f, 0.0f));
    EXPECT_EQ(stick().strength(), 0.0f);
    pointer(PointerEvent::Type::Up, centre);
}

TEST_F(JoystickInMatch, TheMatchsGuiPassDrawsItWhileShown) {
    const engine::TexturePtr base = engine_->resources.texture("TEXTURES/Joystick/JOYSTICK_BASE");
    const engine::TexturePtr knob = engine_->resources.texture("TEXTURES/Joystick/JOYSTICK_KNOB");
    ASSERT_TRUE(base && knob) << "the joystick's pictures are missing from the assets";
    auto drawn = [&](const engine::TexturePtr& t) {
        for (const auto& d : engine_->gui().lastRepaint())
            if (d.texture == t.get()) return true;
        return false;
    };
    GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
    match().setCurrentInGameStateTo(S::BOWLER_SELECT_SCREEN);
    match().isDisplayHud = true;
    manager().isJoyStickMode = true;
    match().isPlayerBatting = true;
    match().showLaftButton = true;
    match().waitforsometime = 100; // the HUD offers the stroke button by now
    stick().setJoyStick_ON();
    frames();
    EXPECT_TRUE(drawn(base));
    EXPECT_TRUE(drawn(knob));
    // It sits clear of every other control and panel the match draws (full-screen
    // pictures aside).
    int others = 0;
    for (const auto& d : engine_->gui().lastRepaint()) {
        if (d.kind != engine::GuiDrawCommand::Kind::Texture || d.texture == base.get() ||
            d.texture == knob.get() || d.screenRect.width >= 480.0f)
            continue;
        ++others;
        const engine::Rect seen = d.screenRect.intersect(d.clip); // a strip cut by its group
        EXPECT_FALSE(seen.overlaps(JoystickControl::kBaseRect))
            << (d.texture ? d.texture->name() : "") << " at " << d.screenRect.x << ", "
            << d.screenRect.y;
    }
    EXPECT_GT(others, 5) << "the HUD was not drawn";
    stick().setJoyStick_OFF();
    frames();
    EXPECT_FALSE(drawn(base));
}

} // namespace
