/*
 * Drives the immediate-mode gui helpers through a running engine and checks what they answer, draw
 * and play. A typical test installs a drawing callback with screen(), feeds it taps or plain
 * frames, then compares counters the callback captured by reference. Because the callback is the
 * whole interface, a button's return value is its only click event, and counting it shows both
 * missed and repeated firings. Table-driven tests build a new engine for each case before
 * installing the callback. Several tests also set or read globals in the gui namespace, such as
 * the pending back press, the last tapped position and the click sound owner.
 */
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/images.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "presentation/my_sound.h"
#include "tests/framework/framework_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using framework_test::FrameworkTest;
using GuiTest = FrameworkTest;
using engine::Rect;

// Covers x 100 to 300 and y 100 to 180. At 960x640 the canvas scale is 1, so the same numbers
// serve as pointer positions.
constexpr Rect kButton{100, 100, 200, 80};
constexpr glm::vec2 kInside{150, 130};

// ---- touch tests -----------------------------------------------------------------------

TEST_F(GuiTest, TheSingleTapTestTakesOneTapOnceInsideTheScaledRectangle) {
    struct Case {
        const char* what;
        int width, height;
        Rect canvas;
        std::vector<glm::vec2> taps; // back to back, so a second tap counts as a double tap
        int hits;
    };
    // At 1920x1080 the scale is 2 across and 1.6875 down, so {480, 320, 96, 64} covers x 960 to
    // 1152 and y 540 to 648 on screen. That puts (1100, 600) inside and (1000, 650) two pixels too
    // low, while (500, 340) would hit only if the rectangle were left unscaled.
    const Case cases[] = {
        {"one tap inside", 960, 640, kButton, {kInside}, 1},
        {"outside", 960, 640, kButton, {{350, 130}}, 0},
        {"a double tap's second tap", 960, 640, kButton, {kInside, kInside}, 1},
        {"1920x1080, inside the scaled rectangle",
         1920,
         1080,
         {480, 320, 96, 64},
         {{1100, 600}},
         1},
        {"1920x1080, below it", 1920, 1080, {480, 320, 96, 64}, {{1000, 650}}, 0},
        {"1920x1080, where the canvas rectangle would be",
         1920,
         1080,
         {480, 320, 96, 64},
         {{500, 340}},
         0},
    };
    for (const Case& c : cases) {
        makeEngine(c.width, c.height);
        int hits = 0;
        // The callback counts every pass it is run for, so a tap answered in more than one pass of
        // a frame would also show up as an extra hit.
        screen([&] { hits += gui::getTouch(c.canvas) ? 1 : 0; });
        for (glm::vec2 p : c.taps) {
            // Taken before the press so that the check works for the second tap too, when hits may
            // already be 1.
            const int before = hits;
            press(p);
            EXPECT_EQ(hits, before) << c.what << ": a touch going down is not a tap";
            release(p);
        }
        EXPECT_EQ(hits, c.hits) << c.what;
        // Idle frames with no new input: a tap that was remembered instead of used up would raise
        // the count here.
        frames(2);
        EXPECT_EQ(hits, c.hits) << c.what << ": the tap was answered again later";
    }
}

TEST_F(GuiTest, TheTappedPositionIsKeptWithTheOriginAtTheTop) {
    screen([] { gui::Contains(kButton.x, kButton.y, kButton.width, kButton.height); });
    // The height is 640, so a position measured from the bottom would come out as y 470. Expecting
    // 170 therefore tells the two origins apart.
    tap({150, 170});
    EXPECT_EQ(gui::vect2, glm::vec2(150, 170));
    EXPECT_EQ(gui::rect, kButton);
}

TEST_F(GuiTest, TheAnyTouchTestHoldsWhileTheFingerIsDown) {
    std::vector<bool> seen; // one entry per repaint
    screen([&] {
        // Other passes of the same frame would add entries of their own and break the
        // one-entry-per-step reading of the list below.
        if (engine_->gui().isRepaint()) seen.push_back(gui::Contains_POS(kButton));
    });
    press(kInside);
    pointer(engine::PointerEvent::Type::Move, {160, 140});
    frames();
    pointer(engine::PointerEvent::Type::Move, {500, 500});
    frames();
    release({500, 500});
    frames();
    // In order: the press and the move to (160, 140) are inside, the move to (500, 500) is outside
    // with the finger still down, and the last two follow the release. Holding depends on the
    // current position, not on where the touch began.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false, false}));
}

// ---- image buttons and the back key ------------------------------------------------------

TEST_F(GuiTest, APendingBackPressFiresOnlyBackButtonsOnceAndIsCleared) {
    struct Case {
        IMAGE_TYPE normal, active;
        bool fires;
    };
    // The first two faces are back buttons and use up the press; the other two must leave it
    // alone, even though each is the only candidate besides the extra button.
    const Case cases[] = {
        {IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE, true},
        {IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL, IMAGE_TYPE::BTN_BACK_RIGHT_ACTIVE, true},
        {IMAGE_TYPE::BTN_YES_NORMAL, IMAGE_TYPE::BTN_YES_ACTIVE, false},
        {IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE, false},
    };
    for (const Case& c : cases) {
        makeEngine(960, 640);
        int fired = 0, otherFired = 0;
        screen([&] {
            // Another image button drawn first in the same pass must ignore the press.
            if (gui::Button(400, 400, 100, 50, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                            IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, false, nullptr, ""))
                ++otherFired;
            if (gui::Button(kButton, c.normal, c.active, false, nullptr, "")) ++fired;
        });
        // No pointer input follows, so anything that fires does so because of this flag alone.
        gui::isBackKeyPressed = true;
        frames();
        const std::string face = imageTypeName(c.normal);
        EXPECT_EQ(fired, c.fires ? 1 : 0) << face;
        EXPECT_EQ(otherFired, 0) << face;
        // The flag is cleared by the button that answers it, so it stays set when no back face was
        // drawn.
        EXPECT_EQ(gui::isBackKeyPressed, !c.fires) << face;
    }
}

// Clicks need the engine's buttons underneath.
TEST_F(GuiTest, AClickWhileABackPressWaitsFiresOnlyTheYesAndNoFaces) {
    struct Case {
        IMAGE_TYPE normal, active;
        bool pending, fires;
    };
    // The same plain face appears with and without a pending press, which shows that the press is
    // what blocks it. The yes and no faces are then clicked with the press still waiting.
    const Case cases[] = {
        {IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE, false,
         true},
        {IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE, true,
         false},
        {IMAGE_TYPE::BTN_YES_NORMAL, IMAGE_TYPE::BTN_YES_ACTIVE, true, true},
        {IMAGE_TYPE::BTN_NO_NORMAL, IMAGE_TYPE::BTN_NO_ACTIVE, true, true},
    };
    for (const Case& c : cases) {
        makeEngine(960, 640);
        int fired = 0;
        screen(
            [&] { fired += gui::Button(kButton, c.normal, c.active, false, nullptr, "") ? 1 : 0; });
        // Must be set before the tap, since the button consults it while handling the click.
        gui::isBackKeyPressed = c.pending;
        tap(kInside);
        const std::string what =
            std::string(imageTypeName(c.normal)) + (c.pending ? " pending" : "");
        EXPECT_EQ(fired, c.fires ? 1 : 0) << what;
        EXPECT_EQ(gui::isBackKeyPressed, c.pending)
            << what << ": only back buttons clear the press";
    }
}

TEST_F(GuiTest, ATextButtonNeverFiresWhileABackPressWaits) {
    for (const bool pending : {false, true}) {
        makeEngine(960, 640);
        int fired = 0;
        // Two buttons in separate places: one with a caption and the default style, one with no
        // text and an empty style at y 300 to 380. The taps at y 130 and y 330 reach one each,
        // hence the total of 2.
        screen([&] {
            fired += gui::Button(kButton, "PLAY") ? 1 : 0;
            fired += gui::Button(kButton.x, 300, kButton.width, kButton.height, "",
                                 engine::GuiStyle::none())
                         ? 1
                         : 0;
        });
        gui::isBackKeyPressed = pending;
        tap(kInside);
        tap({150, 330});
        EXPECT_EQ(fired, pending ? 0 : 2) << (pending ? "pending" : "no back press");
    }
}

TEST_F(GuiTest, ATapEnabledButtonFiresOnATapOnceAndNotOnAnInertScreen) {
    for (const bool inert : {false, true}) {
        makeEngine(960, 640);
        int fired = 0;
        screen([&] {
            // Set inside the callback, ahead of the button, so that it is in force on each pass
            // that asks the button.
            gui::setEnabled(!inert);
            fired += gui::Button(kButton, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                                 IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, true, nullptr, "")
                         ? 1
                         : 0;
        });
        tap(kInside);
        EXPECT_EQ(fired, inert ? 0 : 1) << (inert ? "inert" : "live");
    }
}

// A tap that switches screens must not also press the next screen's button at that spot.
TEST_F(GuiTest, ATapThatSwitchesScreensIsNotTakenAgainByTheNextScreen) {
    // Both screens place the same button in the same rectangle, so one tap could satisfy both if
    // it survived the switch.
    int menuPressed = 0, teamPressed = 0;
    GameStates::RegisterStates(GAME_STATE::MAIN_MENU, [&] {
        if (gui::Button(kButton, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                        IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, true, nullptr, "")) {
            ++menuPressed;
            // The switch happens in the middle of a pass, while the tap that caused it is still
            // the current input.
            GameStates::SetCurrent_State_TO(GAME_STATE::SELECT_TEAM);
        }
    });
    GameStates::RegisterStates(GAME_STATE::SELECT_TEAM, [&] {
        if (gui::Button(kButton, IMAGE_TYPE::TOV_BTN_COMMON_NEXT_NORMAL,
                        IMAGE_TYPE::TOV_BTN_COMMON_NEXT_ACTIVE, true, nullptr, ""))
            ++teamPressed;
    });
    GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    // Looks the current state up on each pass, so the new screen is drawn as soon as the state
    // changes without installing another callback.
    screen([] {
        if (GameStates::_currentState) GameStates::_currentState();
    });
    tap(kInside);
    EXPECT_EQ(menuPressed, 1);
    EXPECT_EQ(teamPressed, 0);
    // Separates the two taps in time. Back to back, the second would count as a double tap, which
    // the single-tap test does not answer.
    pause();
    tap(kInside);
    EXPECT_EQ(teamPressed, 1);
}

// ---- click sound -------------------------------------------------------------------------

TEST_F(GuiTest, AFiredButtonClicksOnItsSourceOrElseOnTheOwner) {
    engine_->addSystem<engine::AudioSystem>(*engine_);
    engine::GameObject& manager = engine_->world.createObject("GameManager");
    gui::setClickSoundOwner(&manager);
    // The test adds no audio source to the manager itself, yet one must be available once the
    // manager is the owner.
    engine::AudioSource* owner = gui::clickSoundSource();
    ASSERT_NE(owner, nullptr);
    auto& own = engine_->world.createObject("speaker").addComponent<engine::AudioSource>();

    // Captured by reference, so assigning it later changes the source the same callback passes.
    // While it is null the click falls to the owner.
    engine::AudioSource* given = nullptr;
    screen([&] {
        gui::Button(kButton, IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE, false, given,
                    "");
    });
    gui::isBackKeyPressed = true;
    frames();
    EXPECT_EQ(owner->soundCount(), 1u);
    EXPECT_EQ(own.soundCount(), 0u);

    given = &own;
    // The first firing cleared the flag, so it has to be raised again for a second click.
    gui::isBackKeyPressed = true;
    frames();
    EXPECT_EQ(own.soundCount(), 1u);
    EXPECT_EQ(owner->soundCount(), 1u) << "the owner must not click as well";
}

TEST_F(GuiTest, NoClickWhileThePlayerHasSoundOff) {
    engine_->addSystem<engine::AudioSystem>(*engine_);
    engine::GameObject& manager = engine_->world.createObject("GameManager");
    MySound& sound = manager.addComponent<MySound>();
    gui::setClickSoundOwner(&manager); // as the game manager does when it wakes
    // Asked through a callback, so the setting can change between clicks without telling the gui
    // again.
    gui::clickSoundOn = [&sound] { return sound.isSoundOn(); };
    screen([] {
        gui::Button(kButton, IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE, false,
                    nullptr, "");
    });
    // Off comes first because both rounds share one source: its count must still be 0 after the
    // silent click and reach 1 after the audible one.
    for (const bool on : {false, true}) {
        sound.soundON = on;
        gui::isBackKeyPressed = true;
        frames();
        EXPECT_EQ(gui::clickSoundSource()->soundCount(), on ? 1u : 0u)
            << (on ? "sound on" : "sound off");
    }
}

TEST_F(GuiTest, ATapOnAToggleClicksOnce) {
    engine_->addSystem<engine::AudioSystem>(*engine_);
    auto& speaker = engine_->world.createObject("speaker").addComponent<engine::AudioSource>();
    bool on = false;
    screen([&] {
        // The returned state is fed back in on the next pass, so the toggle keeps its value only
        // through this variable.
        on = gui::ToggleButton(kButton.x, kButton.y, kButton.width, kButton.height,
                               IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE, on,
                               &speaker);
    });
    // A tap outside the rectangle comes first, to show that drawing the toggle or tapping
    // elsewhere makes no sound.
    tap({700, 500});
    EXPECT_EQ(speaker.soundCount(), 0u);
    tap(kInside);
    EXPECT_EQ(speaker.soundCount(), 1u);
}

// ---- drawing -----------------------------------------------------------------------------

TEST_F(GuiTest, ALabelWithOnlyTextKeepsThePreviousSizeInWhiteAtTheUpperLeft) {
    // The first label sets size, colour and alignment all away from plain values. The second gives
    // only text, so whatever remains from the first is visible in the shared label style
    // afterwards.
    screen([] {
        gui::Label(10, 10, 300, 40, "SCORE", 30, glm::vec4(1, 0, 0, 1),
                   engine::TextAnchor::MiddleCenter);
        gui::Label(10, 60, 300, 40, "RUNS");
    });
    frames();
    const engine::GuiStyle& label = gui::skin_Gui().label;
    EXPECT_EQ(label.fontSize, 30);
    EXPECT_EQ(label.normal.textColor, glm::vec4(1.0f));
    EXPECT_EQ(label.alignment, engine::TextAnchor::UpperLeft);

    std::vector<std::pair<std::string, int>> drawn;
    // The style holds only its final state, so the recorded commands are read to see the size each
    // label was really drawn with.
    for (const auto& command : engine_->gui().lastRepaint())
        if (command.kind == engine::GuiDrawCommand::Kind::Text)
            drawn.emplace_back(command.text, command.fontSize);
    EXPECT_EQ(drawn, (std::vector<std::pair<std::string, int>>{{"SCORE", 30}, {"RUNS", 30}}));
}

TEST_F(GuiTest, AMissingTextureDrawsNothing) {
    screen([] {
        gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
        gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_BG_LOADING); // not in the folder
    });
    frames();
    std::vector<const engine::Texture*> textures;
    for (const auto& command : engine_->gui().lastRepaint())
        if (command.kind == engine::GuiDrawCommand::Kind::Texture)
            textures.push_back(command.texture);
    // Two draws were requested and one command is expected. This must stop the test on failure,
    // since the next line indexes the list.
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0], Images::getTexture(IMAGE_TYPE::RZ_TEX_COMMON_BG).get());
}

TEST_F(GuiTest, TheCanvasScaleFollowsTheScreen) {
    makeEngine(1920, 1080);
    // Starts as zeros so that the checks below fail if the callback never ran.
    glm::mat4 matrix{0.0f};
    screen([&] { matrix = engine_->gui().matrix; });
    frames();
    // 1920 / 960 = 2 and 1080 / 640 = 1.6875. Both are exact in binary, so plain equality is
    // enough. The axes scale independently, so the canvas is stretched to fill the screen.
    EXPECT_EQ(gui::vect3, glm::vec3(2.0f, 1.6875f, 0.1f));
    EXPECT_FLOAT_EQ(matrix[0][0], 2.0f);
    EXPECT_FLOAT_EQ(matrix[1][1], 1.6875f);
}

} // namespace
