// The settings, help, about and pause screens, driven through the real dispatcher with
// mouse taps on a 960 x 640 screen (canvas units are pixels here).
#include "platform/audio/audio_system.h"
#include "shell/game_manager.h"
#include "tests/framework/framework_fixture.h"
#include "tests/shell/game_manager_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// State names in failure messages.
static void PrintTo(GAME_STATE state, std::ostream* os) {
    *os << gameStateName(state);
}

namespace {

using namespace shell_test;
using framework_test::writeBytes;
using framework_test::writePng;

// Shared by the settings, help, about and pause suites through aliases, so each test starts from
// the main menu with a fresh store. Tests jump to a screen with open(), tap it, and then read the
// manager, the prefs, the audio listener or the draws.
class ScreensTest : public GameManagerFixture {
  protected:
    ScreensTest() : GameManagerFixture(20) {}

    // Only the pictures whose draws the tests inspect or the screens need as a backdrop are
    // written, together with a click sound. The process id keeps directories of parallel runs
    // apart.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("boundary_screens_" + std::to_string(getpid()));
        for (const char* name :
             {"RZ_TEX_COMMON_BG", "TEX_CAMERA_SPRITE", "TEX_CONTROLS_SPRITE", "TEX_SOUND_SPRITE",
              "RZ_TEX_HELP_BATTING_DETAILS", "RZ_TEX_HELP_BOWLING_DETAILS"})
            writePng(root_ / "TEXTURES" / (std::string(name) + ".png"), 8, 8);
        writeBytes(root_ / "SOUNDS" / "BUTTON_CLICK.wav", framework_test::clickWav());
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Each test gets a new data directory, so settings stored on close by one test cannot become
    // the starting values of the next.
    void SetUp() override {
        startEngine(root_, root_ / ("data_" + std::to_string(++run_)));
        // Woken and started: the screens are registered and the main menu is up.
        ASSERT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    }
    void setUpWorld() override {
        // The store has to be filled before the manager is added, because the manager takes its
        // settings from it when it starts. Values written later would not go through that reading,
        // which DamagedStoredSettings is there to test.
        storeBeforeStart(engine_->prefs());
        audio_ = &engine_->addSystem<engine::AudioSystem>(*engine_);
        scenesLoaded_ = std::make_shared<int>(0);
        // The scene only counts its loads. The manager's start may add to the count, so tests
        // compare it with a value taken just before the action.
        engine_->world.registerScene("MainMenu",
                                     [count = scenesLoaded_](engine::World&) { ++*count; });
        manager_ = &addManagerObject(engine_->world);
    }

    // What the store holds before the manager starts (a returning player's settings).
    virtual void storeBeforeStart(engine::Prefs&) {}

    // Opens `state` as if from `from`, so previousState is `from`.
    void open(GAME_STATE state, GAME_STATE from = GAME_STATE::MAIN_MENU) {
        // Setting both states in turn leaves the first in previousState, which the back buttons of
        // help and about return to. The frames afterwards let the new screen draw before a test
        // taps or looks at it.
        GameStates::SetCurrent_State_TO(from);
        GameStates::SetCurrent_State_TO(state);
        frames();
    }
    // Which cell of a strip shows: the strip's left edge sits cell width x index left of
    // the group it is clipped to.
    int shownCell(IMAGE_TYPE strip, float groupX, float cellWidth) {
        // A strip holds its cells side by side and is shifted left behind a clip one cell wide.
        // For controls at 564 with 177-wide cells, a strip starting at 210 gives (564 - 210) / 177
        // = 2, the joystick. Adding 0.5 before the cast rounds to the nearest cell, so small float
        // errors do not drop the index by one.
        const auto draws = drawsOf(strip);
        EXPECT_FALSE(draws.empty()) << imageTypeName(strip) << " not drawn";
        // The same strip can be drawn for two groups, as the sound strip is for sound at 278 and
        // commentary at 628. The clip's left edge picks the right one, and it must equal groupX
        // exactly.
        for (const auto& d : draws)
            if (d.clip.x == groupX)
                return static_cast<int>((groupX - d.screenRect.x) / cellWidth + 0.5f);
        ADD_FAILURE() << imageTypeName(strip) << " not clipped to its group";
        // No cell has the index -1, so the caller's comparison fails as well.
        return -1;
    }

    static fs::path root_;
    static int run_;
    std::shared_ptr<int> scenesLoaded_;
    engine::AudioSystem* audio_ = nullptr;
    GameManager* manager_ = nullptr;
};

fs::path ScreensTest::root_;
int ScreensTest::run_ = 0;

// Centres of the settings controls.
constexpr glm::vec2 kCameraLeft{177, 281}, kCameraRight{442, 281};
constexpr glm::vec2 kControlsLeft{517, 281}, kControlsRight{784, 281};
constexpr glm::vec2 kSoundLeft{171, 390}, kSoundRight{436, 390};
constexpr glm::vec2 kCommentaryLeft{516, 391}, kCommentaryRight{783, 391};
constexpr glm::vec2 kClose{823, 142};
constexpr glm::vec2 kBack{30, 605};

using SettingsScreen = ScreensTest;

// The arrows step through each option's choices and wrap at both ends: the camera and
// the switches flip between 0 and 1, the controls go round swipe, tap and joystick.
TEST_F(SettingsScreen, EveryArrowStepsThroughItsChoicesAndWraps) {
    // The accessor returns an int rather than a reference because two of the options are bools,
    // which it turns into 0 or 1.
    struct Case {
        const char* option;
        glm::vec2 left, right;
        int choices;
        std::function<int(GameManager&)> value;
    };
    const std::vector<Case> cases{
        {"camera", kCameraLeft, kCameraRight, 2, [](GameManager& m) { return m.cameraCount; }},
        {"controls", kControlsLeft, kControlsRight, 3,
         [](GameManager& m) { return m.controlCount; }},
        {"sound", kSoundLeft, kSoundRight, 2, [](GameManager& m) { return m.soundCount ? 1 : 0; }},
        {"commentary", kCommentaryLeft, kCommentaryRight, 2,
         [](GameManager& m) { return m.commentraryCount ? 1 : 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        open(GAME_STATE::SETTINGS);
        // The expected values are worked out from whatever the option starts at, so the test does
        // not depend on the defaults.
        const int start = c.value(*manager_);
        std::vector<int> rightwards, leftwards;
        for (int i = 0; i < c.choices; ++i) {
            tap(c.right);
            rightwards.push_back(c.value(*manager_));
        }
        // A full round to the right has brought the value back to start, so the left steps are
        // counted from the same place.
        for (int i = 0; i < c.choices; ++i) {
            tap(c.left);
            leftwards.push_back(c.value(*manager_));
        }
        std::vector<int> wantRight, wantLeft;
        for (int i = 1; i <= c.choices; ++i) {
            wantRight.push_back((start + i) % c.choices);
            // Adding two full rounds keeps the left side of % positive, since a negative one would
            // give a negative remainder in C++. With three choices from 0, the steps left are 5 %
            // 3 = 2, 4 % 3 = 1 and 3 % 3 = 0.
            wantLeft.push_back((start - i + 2 * c.choices) % c.choices);
        }
        EXPECT_EQ(rightwards, wantRight);
        EXPECT_EQ(leftwards, wantLeft);
        EXPECT_EQ(GameStates::currentState, GAME_STATE::SETTINGS);
    }
}

// Setting the count by hand gives a known start, so the steps across the joystick can be checked
// one at a time: 1 to 2, right to 0, and left back to 2.
TEST_F(SettingsScreen, TheControlsReachTheJoystickAndItsCellShows) {
    open(GAME_STATE::SETTINGS);
    manager_->controlCount = 1; // tap
    tap(kControlsRight);
    EXPECT_EQ(manager_->controlCount, 2);
    frames();
    EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_CONTROLS_SPRITE, 564, 177), 2);
    tap(kControlsRight);
    EXPECT_EQ(manager_->controlCount, 0);
    tap(kControlsLeft);
    EXPECT_EQ(manager_->controlCount, 2);
    // A damaged value steps from the nearer end of the choices.
    manager_->controlCount = 7;
    // The 7 is taken as the last choice, 2, and steps left to 1. Below, -4 is taken as 0 and steps
    // right to 1.
    tap(kControlsLeft);
    EXPECT_EQ(manager_->controlCount, 1);
    manager_->controlCount = -4;
    tap(kControlsRight);
    EXPECT_EQ(manager_->controlCount, 1);
}

// cameraCount and isBackview hold the same choice twice, and the arrows must change them together:
// 1 means the back view is on, 0 that it is off.
TEST_F(SettingsScreen, CameraArrowsSetTheBackView) {
    open(GAME_STATE::SETTINGS);
    manager_->cameraCount = 0;
    manager_->isBackview = false;
    tap(kCameraRight);
    EXPECT_EQ(manager_->cameraCount, 1);
    EXPECT_TRUE(manager_->isBackview);
    tap(kCameraLeft);
    EXPECT_EQ(manager_->cameraCount, 0);
    EXPECT_FALSE(manager_->isBackview);
}

// Close does the storing, so until then the arrows' choices need not be in the prefs. The two mode
// flags are derived from the control: 0 sets neither, 1 the button mode and 2 the joystick mode.
TEST_F(SettingsScreen, CloseStoresTheChoicesSetsTheControlFlagsAndGoesToTheMainMenu) {
    struct Case {
        int control;
        bool buttonMode, joystickMode;
    };
    for (const Case& c : std::vector<Case>{{0, false, false}, {1, true, false}, {2, false, true}}) {
        SCOPED_TRACE(c.control);
        // Opened from help: outside a match the close still leads to the main menu.
        open(GAME_STATE::SETTINGS, GAME_STATE::HELP);
        manager_->controlCount = c.control;
        // The flags begin as the opposite of the expected result, so leaving them untouched would
        // fail.
        manager_->isButtonMode = !c.buttonMode;
        manager_->isJoyStickMode = !c.joystickMode;
        manager_->cameraCount = 1;
        manager_->soundCount = false;
        manager_->commentraryCount = true;
        tap(kClose);
        EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
        EXPECT_EQ(prefs().getInt("soundON", -1), 0);
        EXPECT_EQ(prefs().getInt("commentaryON", -1), 1);
        EXPECT_EQ(prefs().getInt("cameraCount", -1), 2); // the view + 1
        EXPECT_EQ(prefs().getInt("controlCount", -1), c.control);
        EXPECT_EQ(manager_->isButtonMode, c.buttonMode);
        EXPECT_EQ(manager_->isJoyStickMode, c.joystickMode);
        // The sound object must exist before its fields are read; a null here ends the test
        // instead of crashing it.
        ASSERT_NE(MySound::SharedInstance(), nullptr);
        EXPECT_FALSE(MySound::SharedInstance()->soundON);
        EXPECT_TRUE(MySound::SharedInstance()->commentaryON);
    }
}

TEST_F(SettingsScreen, StripsShowTheCurrentCellAndNeverOneOutsideTheStrip) {
    struct Case {
        int camera, control;
        bool sound;
        int wantCamera, wantControl, wantSound;
    };
    // The last two rows hold values outside the strips. Camera -3 and 5 must show cells 0 and 1,
    // and controls 7 and -1 cells 2 and 0; an unclamped index would shift the strip out of its
    // clip.
    for (const Case& c : std::vector<Case>{{0, 1, true, 0, 1, 1},
                                           {1, 2, false, 1, 2, 0},
                                           {-3, 7, true, 0, 2, 1},
                                           {5, -1, false, 1, 0, 0}}) {
        SCOPED_TRACE(c.camera);
        open(GAME_STATE::SETTINGS);
        manager_->cameraCount = c.camera;
        manager_->controlCount = c.control;
        manager_->soundCount = c.sound;
        frames();
        EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_CAMERA_SPRITE, 225, 162), c.wantCamera);
        EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_CONTROLS_SPRITE, 564, 177), c.wantControl);
        EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_SOUND_SPRITE, 278, 44), c.wantSound);
    }
}

// In fun mode the screen shows cell 1 for camera and controls whatever the manager holds, here 0
// and 2. Sound remains adjustable and is still stored on close.
TEST_F(SettingsScreen, FunModeShowsCellOneAndStoresNeitherCameraNorControl) {
    // Stored and chosen values differ, so a store on close would show.
    prefs().setInt("cameraCount", 2);
    prefs().setInt("controlCount", 0);
    open(GAME_STATE::SETTINGS);
    manager_->isFunMode = true;
    manager_->cameraCount = 0;
    manager_->controlCount = 2;
    manager_->soundCount = true;
    frames();
    EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_CAMERA_SPRITE, 225, 162), 1);
    EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_CONTROLS_SPRITE, 564, 177), 1);

    tap(kSoundLeft);
    tap(kClose);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
    EXPECT_EQ(prefs().getInt("soundON", -1), 0);
    // The chosen camera 0 would have been stored as 1 and the chosen control as 2, so the old 2
    // and 0 prove that close skipped both. The joystick flag likewise stays off although
    // controlCount is 2.
    EXPECT_EQ(prefs().getInt("cameraCount", -1), 2);
    EXPECT_EQ(prefs().getInt("controlCount", -1), 0);
    EXPECT_FALSE(manager_->isJoyStickMode);
}

TEST_F(SettingsScreen, TheBackKeyIsIgnored) {
    open(GAME_STATE::SETTINGS);
    gui::isBackKeyPressed = true; // a press pending from before
    frames();
    backKey();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::SETTINGS);
    // The press has to be used up even though the screen ignores it, or the next screen that
    // listens for the key would act on it.
    EXPECT_FALSE(gui::isBackKeyPressed);
}

// Damaged stored settings reach the screen as the nearest value each option has, and the
// next close writes sane values back.
class DamagedStoredSettings : public ScreensTest {
  protected:
    void storeBeforeStart(engine::Prefs& store) override {
        store.setInt("FirstTime", 1); // a returning player: no first-run defaults
        store.setInt("controlCount", 7);
        // The store holds the view plus one, so valid values are 1 and 2. This one lies below the
        // range and must be read as view 0.
        store.setInt("cameraCount", -3);
        store.setInt("soundON", 5);
        store.setInt("commentaryON", -4);
    }
};

// Follows damaged values through the whole round: clamped when the manager starts, shown as valid
// cells, then stored in range by close. The camera's view 0 goes back as 1 because of the offset
// in the store.
TEST_F(DamagedStoredSettings, ReadAsTheNearestValueAndAreRepairedOnClose) {
    EXPECT_EQ(manager_->controlCount, 2); // the joystick, the last of the three
    EXPECT_EQ(manager_->cameraCount, 0);
    EXPECT_FALSE(manager_->isBackview);
    EXPECT_TRUE(manager_->soundCount);
    EXPECT_FALSE(manager_->commentraryCount);

    open(GAME_STATE::SETTINGS);
    EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_CAMERA_SPRITE, 225, 162), 0);
    EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_CONTROLS_SPRITE, 564, 177), 2);
    EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_SOUND_SPRITE, 278, 44), 1);
    // The group at 628 uses the sound strip for commentary, which was read as off from -4, while 5
    // was read as on.
    EXPECT_EQ(shownCell(IMAGE_TYPE::TEX_SOUND_SPRITE, 628, 44), 0);
    tap(kClose);
    EXPECT_EQ(prefs().getInt("controlCount"), 2);
    EXPECT_EQ(prefs().getInt("cameraCount"), 1);
    EXPECT_EQ(prefs().getInt("soundON"), 1);
    EXPECT_EQ(prefs().getInt("commentaryON"), 0);
}

using HelpAndAbout = ScreensTest;

// Only the chosen page's picture may be drawn, so each switch checks one image as present and the
// other as absent. A tap on the open page's own tab must not toggle it away.
TEST_F(HelpAndAbout, HelpTabsSwitchPages) {
    open(GAME_STATE::HELP);
    ASSERT_TRUE(manager_->Help_batting_Tab);
    EXPECT_EQ(drawsOf(IMAGE_TYPE::RZ_TEX_HELP_BATTING_DETAILS).size(), 1u);
    EXPECT_TRUE(drawsOf(IMAGE_TYPE::RZ_TEX_HELP_BOWLING_DETAILS).empty());

    tap({200, 187}); // the page's own tab does nothing
    EXPECT_TRUE(manager_->Help_batting_Tab);
    tap({414, 187});
    EXPECT_FALSE(manager_->Help_batting_Tab);
    EXPECT_EQ(drawsOf(IMAGE_TYPE::RZ_TEX_HELP_BOWLING_DETAILS).size(), 1u);
    EXPECT_TRUE(drawsOf(IMAGE_TYPE::RZ_TEX_HELP_BATTING_DETAILS).empty());
    tap({200, 187});
    EXPECT_TRUE(manager_->Help_batting_Tab);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::HELP);
}

TEST_F(HelpAndAbout, BackReturnsToThePreviousScreenAndClearsThePress) {
    for (GAME_STATE screen : {GAME_STATE::HELP, GAME_STATE::ABOUT_US}) {
        for (bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(gameStateName(screen)) + (byKey ? " key" : " button"));
            // Reached from a screen that is not the main menu, so the return is real.
            open(screen, GAME_STATE::PAUSE_MENU);
            // The key is simulated by setting the flag and running frames, the button by a tap;
            // both must end in the same state with no press left pending.
            if (byKey) {
                gui::isBackKeyPressed = true;
                frames();
            } else {
                tap(kBack);
            }
            EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
            EXPECT_FALSE(gui::isBackKeyPressed);
        }
    }
}

using PauseScreens = ScreensTest;

TEST_F(PauseScreens, EachPauseButtonOpensItsScreen) {
    struct Case {
        const char* button;
        glm::vec2 at;
        GAME_STATE opens;
    };
    const std::vector<Case> cases{
        {"settings", {31, 31}, GAME_STATE::SETTINGS},
        {"scoreboard", {360, 296}, GAME_STATE::SCORE_BOARD},
        {"leaderboard", {360, 416}, GAME_STATE::TOV_COMMINGSOON},
        {"help", {630, 296}, GAME_STATE::HELP},
        {"main menu", {630, 416}, GAME_STATE::PAUSE_TO_MAIN_MENU},
        {"resume", {806, 147}, GAME_STATE::INGAME},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        open(GAME_STATE::PAUSE_MENU);
        // Both fields start from values the buttons must overwrite: opening help selects the
        // batting page, and resuming puts the leaderboard's scroll position back to zero. Other
        // buttons are not checked for either.
        manager_->Help_batting_Tab = false;
        manager_->scrollPosition_leaderboard = {5, 5};
        tap(c.at);
        EXPECT_EQ(GameStates::previousState, GAME_STATE::PAUSE_MENU);
        EXPECT_EQ(GameStates::currentState, c.opens);
        if (c.opens == GAME_STATE::HELP) {
            EXPECT_TRUE(manager_->Help_batting_Tab);
        }
        if (c.opens == GAME_STATE::INGAME) {
            EXPECT_EQ(manager_->scrollPosition_leaderboard, glm::vec2(0, 0));
        }
    }
}

// The test changes the stored soundON and not soundCount. Opening the pause holds the listener in
// both rounds; after resume it is released for 1 and stays held for 0.
TEST_F(PauseScreens, ThePauseHoldsTheSoundAndResumeBringsItBackOnlyWhenSoundIsOn) {
    for (int soundOn : {1, 0}) {
        SCOPED_TRACE(soundOn);
        prefs().setInt("soundON", soundOn);
        open(GAME_STATE::PAUSE_MENU);
        EXPECT_TRUE(audio_->listenerPaused());
        tap({806, 147});
        ASSERT_EQ(GameStates::currentState, GAME_STATE::INGAME);
        EXPECT_EQ(audio_->listenerPaused(), soundOn == 0);
    }
}

// Pause and confirmation lead back to each other, so a press left pending after the first step
// could bounce straight back. That is why the flag is checked after each key.
TEST_F(PauseScreens, BackOpensTheConfirmationAndBackThereReturnsToThePause) {
    open(GAME_STATE::PAUSE_MENU);
    backKey();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_TO_MAIN_MENU);
    EXPECT_FALSE(gui::isBackKeyPressed);
    backKey();
    EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
    EXPECT_FALSE(gui::isBackKeyPressed);
    // NO does the same.
    backKey();
    tap(kNo);
    EXPECT_EQ(GameStates::currentState, GAME_STATE::PAUSE_MENU);
}

TEST_F(PauseScreens, YesLeavesForTheMainMenuAndMarksTheSavedMatch) {
    for (bool tournament : {false, true}) {
        SCOPED_TRACE(tournament);
        manager_->isPlayingTournament = tournament;
        manager_->DataPrefix = tournament ? "T" : "Q";
        // Cleared in each round, so the 1 expected for a tournament must come from the tap on yes,
        // and a quick match must leave the 0 alone.
        prefs().setInt("ShowTournamentTeamSelectScreen", 0);
        const int loadsBefore = *scenesLoaded_;
        open(GAME_STATE::PAUSE_TO_MAIN_MENU, GAME_STATE::PAUSE_MENU);
        tap(kYes);
        EXPECT_EQ(GameStates::currentState, GAME_STATE::MAIN_MENU);
        EXPECT_TRUE(manager_->stopAllCoroutine);
        // Leaving reloads the "MainMenu" scene exactly once, besides changing the state.
        EXPECT_EQ(*scenesLoaded_, loadsBefore + 1);
        // The mark carries the match's prefix, giving "QisShowGameSaveDataPopup" or
        // "TisShowGameSaveDataPopup", so a saved quick match and a saved tournament are flagged
        // separately.
        EXPECT_EQ(prefs().getInt(manager_->DataPrefix + "isShowGameSaveDataPopup"), 1);
        EXPECT_EQ(prefs().getInt("ShowTournamentTeamSelectScreen"), tournament ? 1 : 0);
    }
}

} // namespace
