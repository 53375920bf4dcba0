// The game's statics go back to start-up values as an engine ends, so the next engine in
// the process (the next test) starts as a fresh run of the game does.
#include "app/ingame_scene.h"
#include "bowling/ball_script.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/scale_rect.h"
#include "framework/sprite_gui_loading.h"
#include "platform/app/engine.h"
#include "presentation/my_sound.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GameStatics, AnEndingEngineResetsEveryOne) {
    engine::EngineConfig config;
    config.window = false;
    auto e = std::make_unique<engine::Engine>(config);
    engine::GameObject& object = e->world.createObject("thing");

    GameStates::RegisterStates(GAME_STATE::HELP, [] {});
    GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
    gui::isBackKeyPressed = true;
    gui::backKeycount = 3;
    gui::clickSoundOn = [] { return false; };
    ScaleRect::returnRect = {1, 2, 3, 4};
    SpriteGUILoading::waitTime = 2.0f;
    SpriteGUILoading::PlayAnimation = false;
    app::sceneOptions().view = "TossCamera";
    MySound::matchControllerObject = [&object] { return &object; };
    BallScript::isHittedOnSlow = true;

    e.reset();

    EXPECT_EQ(GameStates::currentState, static_cast<GAME_STATE>(0));
    EXPECT_FALSE(GameStates::_currentState) << "no handler of the ended run is kept";
    EXPECT_FALSE(gui::isBackKeyPressed);
    EXPECT_EQ(gui::backKeycount, 0);
    EXPECT_FALSE(gui::clickSoundOn);
    EXPECT_EQ(ScaleRect::returnRect.width, 0.0f);
    EXPECT_EQ(SpriteGUILoading::waitTime, 0.0f);
    EXPECT_TRUE(SpriteGUILoading::PlayAnimation);
    EXPECT_EQ(app::sceneOptions().view, "");
    EXPECT_FALSE(MySound::matchControllerObject);
    EXPECT_FALSE(BallScript::isHittedOnSlow);
}

} // namespace
