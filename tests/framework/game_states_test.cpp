/*
 * Checks the static state machine behind the game's screens: handlers are registered per state, a
 * switch binds the new state's handler to `_currentState`, and the caller then invokes it by hand,
 * so no frame loop is needed here. The state is shared by the whole process, so the tests rely on
 * the fixture's engine teardown to return it to start-up values. The last test runs without an
 * engine and has to do that reset itself.
 */
#include "framework/game_states.h"
#include "framework/images.h"
#include "tests/framework/framework_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using framework_test::FrameworkTest;
using GameStatesTest = FrameworkTest;

TEST_F(GameStatesTest, TheFirstRegistrationOfAStateStays) {
    std::vector<std::string> ran;
    GameStates::RegisterStates(GAME_STATE::MAIN_MENU, [&] { ran.push_back("first"); });
    GameStates::RegisterStates(GAME_STATE::MAIN_MENU, [&] { ran.push_back("second"); });
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    ASSERT_TRUE(GameStates::_currentState);
    GameStates::_currentState();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    // The second registration neither replaces the first handler nor adds an entry beside it.
    EXPECT_EQ(GameStates::States().size(), 1u);
}

TEST_F(GameStatesTest, ASwitchMovesCurrentToPreviousAndBindsTheHandler) {
    int helpDrawn = 0;
    GameStates::RegisterStates(GAME_STATE::HELP, [&] { ++helpDrawn; });
    EXPECT_EQ(static_cast<int>(GameStates::currentState), 0);
    EXPECT_FALSE(GameStates::_currentState);

    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU); // nothing registered for it
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_FALSE(GameStates::_currentState);

    GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
    EXPECT_EQ(GameStates::previousState, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::HELP);
    ASSERT_TRUE(GameStates::_currentState);
    GameStates::_currentState();
    EXPECT_EQ(helpDrawn, 1);

    // With no handler registered for the new state, the binding must become empty; if it kept
    // HELP's handler, the old screen would go on being drawn.
    GameStates::SetCurrent_State_TO(GAME_STATE::SPLASH_SCREEN); // entered, never drawn
    EXPECT_EQ(GameStates::previousState, GAME_STATE::HELP);
    EXPECT_FALSE(GameStates::_currentState);
}

TEST_F(GameStatesTest, ASwitchToTheCurrentStateIsAFullSwitch) {
    // Starting from SETTINGS makes the repeat visible: previousState is SETTINGS after the first
    // switch to HELP and becomes HELP only if the second one is carried out in full.
    GameStates::SetCurrent_State_TO(GAME_STATE::SETTINGS);
    GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
    // Loaded after the switch to HELP, because a switch empties the image cache.
    ASSERT_TRUE(Images::getTexture(IMAGE_TYPE::RZ_TEX_COMMON_BG));
    ASSERT_EQ(Images::cachedCount(), 1u);

    GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
    EXPECT_EQ(GameStates::previousState, GAME_STATE::HELP);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::HELP);
    EXPECT_EQ(Images::cachedCount(), 0u);
    EXPECT_EQ(engine_->resources.cachedTextureCount(), 0u) << "the engine still holds the texture";
}

TEST_F(GameStatesTest, EverySwitchPublishesTheStateName) {
    GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
    const auto* value = engine_->stateLog.value("state");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, "SELECT_TEAM");
    GameStates::SetCurrent_State_TO(GAME_STATE::NONE);
    EXPECT_EQ(*engine_->stateLog.value("state"), "NONE");
}

TEST_F(GameStatesTest, TheHookRunsFirstWithTheTarget) {
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    std::vector<std::pair<GAME_STATE, GAME_STATE>> seen; // (current while hooked, target)
    // Recording currentState inside the hook proves the order: the pair (MAIN_MENU,
    // BATSMAN_SELECT_SCREEN) can only appear if the hook runs before the state changes.
    GameStates::beforeSwitch = [&](GAME_STATE target) {
        seen.emplace_back(GameStates::currentState, target);
    };
    GameStates::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(seen[0].second, GAME_STATE::BATSMAN_SELECT_SCREEN);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::BATSMAN_SELECT_SCREEN);
}

// A handler may switch again from inside itself; the new handler runs next time.
TEST_F(GameStatesTest, AHandlerCanSwitchWhileItRuns) {
    int settingsDrawn = 0;
    GameStates::RegisterStates(GAME_STATE::MAIN_MENU,
                               [] { GameStates::SetCurrent_State_TO(GAME_STATE::SETTINGS); });
    GameStates::RegisterStates(GAME_STATE::SETTINGS, [&] { ++settingsDrawn; });
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    // This call runs MAIN_MENU's handler, which rebinds `_currentState` while it is executing, so
    // the count stays 0 until the next call.
    GameStates::_currentState();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SETTINGS);
    EXPECT_EQ(settingsDrawn, 0);
    GameStates::_currentState();
    EXPECT_EQ(settingsDrawn, 1);
}

// A plain TEST with no fixture, so the resets at both ends keep state from leaking in from earlier
// tests or out to later ones.
TEST(GameStatesWithoutEngine, SwitchingNeedsNoEngine) {
    ASSERT_EQ(engine::Engine::current(), nullptr);
    GameStates::reset();
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    GameStates::reset();
}

} // namespace
