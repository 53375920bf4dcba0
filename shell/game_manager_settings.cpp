// The settings screen: camera view, play controls, sound and commentary, each a pair of
// arrows around a picture cut from a strip. Nothing takes effect until the close button.
#include "framework/game_states.h"
#include "framework/gui.h"
#include "platform/app/engine.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <cmath>

namespace {

const glm::vec4 kWhite{1.0f};

// One option row: where its parts sit, which strip shows its value and how many values
// its arrows step through.
struct SettingsOption {
    const char* caption;
    float captionX, captionY;
    float boxX, boxY;
    float leftArrowX, rightArrowX, arrowY;
    IMAGE_TYPE strip;
    float stripWidth, stripHeight, cellWidth;
    engine::Rect cell; // the clip group the current cell shows through
    int choices;
};

// clang-format off
// caption; caption x, y; box x, y; left arrow x, right arrow x, arrows y;
// strip, its width, height and cell width; the cell's clip group; the choices
constexpr SettingsOption kCamera{"Camera View", 162, 223, 198, 254, 165, 430, 265,
    IMAGE_TYPE::TEX_CAMERA_SPRITE, 324, 21, 162, engine::Rect{225, 269, 162, 21}, 2};
// Swipe, tap buttons and the joystick.
constexpr SettingsOption kControls{"Play Controls", 503, 223, 540, 254, 505, 772, 265,
    IMAGE_TYPE::TEX_CONTROLS_SPRITE, 521, 21, 177, engine::Rect{564, 268, 173, 21}, 3};
constexpr SettingsOption kSound{"Sound", 127, 332, 192, 364, 159, 424, 374,
    IMAGE_TYPE::TEX_SOUND_SPRITE, 88, 20, 44, engine::Rect{278, 380, 44, 20}, 2};
constexpr SettingsOption kCommentary{"Commentary", 498, 333, 539, 365, 504, 771, 375,
    IMAGE_TYPE::TEX_SOUND_SPRITE, 88, 20, 44, engine::Rect{628, 381, 44, 20}, 2};
// clang-format on

// The strip's cell for `index`, kept inside the strip: a bad stored value shows the
// nearest picture rather than a blank.
void drawStripCell(const SettingsOption& option, int index) {
    // The last cell may be narrower than the others (the controls strip's joystick).
    const int cells =
        std::max(1, static_cast<int>(std::ceil(option.stripWidth / option.cellWidth)));
    const int shown = std::clamp(index, 0, cells - 1);
    gui::BeginGroup(option.cell);
    gui::DrawTexture(-option.cellWidth * static_cast<float>(shown), 0, option.stripWidth,
                     option.stripHeight, option.strip);
    gui::EndGroup();
}

// The arrows step through the choices and wrap at both ends (with two choices they flip
// between 0 and 1). A value outside the choices steps from the nearest end.
int stepLeft(int index, int choices) {
    const int from = std::clamp(index, 0, choices - 1);
    return from == 0 ? choices - 1 : from - 1;
}
int stepRight(int index, int choices) {
    const int from = std::clamp(index, 0, choices - 1);
    return from == choices - 1 ? 0 : from + 1;
}

// Draws one row and returns the index after any arrow press.
int optionRow(const SettingsOption& option, int index, int shownIndex) {
    gui::Label(option.captionX, option.captionY, 196, 40, option.caption, 18, kWhite,
               engine::TextAnchor::MiddleCenter);
    gui::DrawTexture(option.boxX, option.boxY, 222, 50, IMAGE_TYPE::RZ_TEX_SETTINGS_CONTROLS_BG);
    if (gui::Button(option.leftArrowX, option.arrowY, 25, 32,
                    IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_LEFT_NORMAL,
                    IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_LEFT_ACTIVE, false, nullptr, ""))
        index = stepLeft(index, option.choices);
    if (gui::Button(option.rightArrowX, option.arrowY, 25, 32,
                    IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_RIGHT_NORMAL,
                    IMAGE_TYPE::TOV_BTN_SETTINGS_OPTION_1_RIGHT_ACTIVE, false, nullptr, ""))
        index = stepRight(index, option.choices);
    drawStripCell(option, shownIndex);
    return index;
}

} // namespace

void GameManager::settings() {
    // The back key does nothing here: the close button is the only way out.
    gui::isBackKeyPressed = false;

    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_SETTINGS_BG);
    // The title is centred on (490, 170); its box is widened about that centre so the label
    // font never has to break the word.
    gui::Label(380, 150, 220, 40, "SETTINGS", 30, kWhite, engine::TextAnchor::MiddleCenter);
    gui::DrawTexture(400, 187, 183, 7, IMAGE_TYPE::TOV_TEX_SETTINGS_TITLE_LINE);

    // Fun mode always plays from the back view with tap controls, so those rows show
    // cell 1 whatever the stored choice is.
    const int cameraBefore = cameraCount;
    cameraCount = optionRow(kCamera, cameraCount, isFunMode ? 1 : cameraCount);
    if (cameraCount != cameraBefore) isBackview = cameraCount == 1;
    controlCount = optionRow(kControls, controlCount, isFunMode ? 1 : controlCount);
    const int sound = soundCount ? 1 : 0;
    soundCount = optionRow(kSound, sound, sound) == 1;
    const int commentary = commentraryCount ? 1 : 0;
    commentraryCount = optionRow(kCommentary, commentary, commentary) == 1;

    if (!gui::Button(800, 118, 47, 48, IMAGE_TYPE::TOV_BTN_SETTINGS_CLOSE_NORMAL,
                     IMAGE_TYPE::TOV_BTN_SETTINGS_CLOSE_NORMAL, false, nullptr, ""))
        return;

    setTimeScale(1.0f);
    SettingsKeys store = settingsKeys();
    store.setInt("soundON", soundCount ? 1 : 0);
    store.setInt("commentaryON", commentraryCount ? 1 : 0);
    if (MySound* sound = MySound::SharedInstance()) {
        sound->setSoundMode(soundCount);
        sound->setCommentaryMode(commentraryCount);
    }
    if (!isFunMode) {
        store.setInt("cameraCount", cameraCount + 1); // the store keeps the view + 1
        switch (controlCount) {
        case 2: // joystick
            isJoyStickMode = true;
            isButtonMode = false;
            break;
        case 1: // tap
            isButtonMode = true;
            isJoyStickMode = false;
            break;
        case 0: // swipe
            isButtonMode = false;
            isJoyStickMode = false;
            break;
        default:
            break;
        }
        store.setInt("controlCount", controlCount);
    }
    // Outside a match there is only the main menu to go back to, wherever the screen was
    // opened from.
    GameStates::SetCurrent_State_TO(matchControllerExists() ? GameStates::previousState
                                                            : GAME_STATE::MAIN_MENU);
}
