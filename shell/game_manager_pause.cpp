// The pause menu and its return-to-main-menu confirmation.
#include "batting/tap_control.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "platform/app/engine.h"
#include "platform/scene/world.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

namespace {

const glm::vec4 kWhite{1.0f};
constexpr int kPauseCaptionSize = 24; // the longest caption keeps clear of its button's edge

// A caption centred on its button's face (above the button's lower lip).
engine::Rect faceOf(const engine::Rect& button) {
    return {button.x, button.y, button.width, button.height - 8};
}

// The tap controller's routines stop and its pending tap is dropped, so a tap that
// opened a screen never confirms a bowling cursor later.
void stopTapControl() {
    if (TapControl* tap = TapControl::SharedInstance()) tap->stopTap();
}

const engine::Rect kScoreboard{230, 255, 261, 83};
const engine::Rect kLeaderboard{230, 375, 261, 83};
const engine::Rect kHelp{500, 255, 261, 83};
const engine::Rect kMainMenu{500, 375, 261, 83};

} // namespace

void GameManager::PauseMenu() {
    // Held frozen on every pass: only resume or the way to the main menu restore time.
    setTimeScale(0.0f);
    MySound::PauseSound();

    gui::DrawTexture(180, 140, 625, 350, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(419, 169, 300, 300, "PAUSED", 30, kWhite, engine::TextAnchor::UpperLeft);
    gui::DrawTexture(418, 212, 120, 4, IMAGE_TYPE::TOV_TEX_PAUSE_BG_LINE);

    if (gui::Button(0, 0, 62, 62, IMAGE_TYPE::RZ_BTN_MM_SETTING_NORMAL,
                    IMAGE_TYPE::RZ_BTN_MM_SETTING_ACTIVE, false, nullptr, "")) {
        GameStates::SetCurrent_State_TO(GAME_STATE::SETTINGS);
        // Analytics event "PAUSE_SETTINGS" is sent here once analytics exists.
        return;
    }

    const bool resumeArea = InvisibleButton(759, 108, 94, 78);
    const bool resumeFace =
        gui::Button(775, 114, 65, 66, IMAGE_TYPE::TOV_BTN_SETTINGS_CLOSE_NORMAL,
                    IMAGE_TYPE::TOV_BTN_SETTINGS_CLOSE_ACTIVE, false, nullptr, "");
    if (resumeArea || resumeFace) {
        stopTapControl();
        setTimeScale(1.0f);
        // With sound off the match stays silent after the pause.
        if (settingsKeys().getInt("soundON") == 1) MySound::ResumeSound();
        GameStates::SetCurrent_State_TO(GAME_STATE::INGAME);
        if (MySound::matchControllerObject)
            if (engine::GameObject* controller = MySound::matchControllerObject())
                MySound::playSound(SOUND_CLIP::INGAME_CROWD_MUSIC, controller, true);
        MySound::setVolume(0.5f);
        scrollPosition_leaderboard = glm::vec2(0.0f, 0.0f);
        // Analytics event "PAUSE_RESUME" is sent here once analytics exists.
        return;
    }

    if (CommonButton(kScoreboard, faceOf(kScoreboard), "SCOREBOARD", kPauseCaptionSize)) {
        stopTapControl();
        GameStates::SetCurrent_State_TO(GAME_STATE::SCORE_BOARD);
        // Analytics event "PAUSE_SCOREBOARD" is sent here once analytics exists.
        return;
    }
    if (CommonButton(kLeaderboard, faceOf(kLeaderboard), "LEADERBOARD", kPauseCaptionSize)) {
        GameStates::SetCurrent_State_TO(GAME_STATE::TOV_COMMINGSOON);
        // Analytics event "PAUSE_LEADERBOARD" is sent here once analytics exists.
        return;
    }
    if (CommonButton(kHelp, faceOf(kHelp), "HELP", kPauseCaptionSize)) {
        GameStates::SetCurrent_State_TO(GAME_STATE::HELP);
        Help_batting_Tab = true;
        // Analytics event "PAUSE_TUTORIAL" is sent here once analytics exists.
        return;
    }
    // The device back key asks the same question as the main-menu button.
    const bool mainMenu =
        CommonButton(kMainMenu, faceOf(kMainMenu), "MAIN MENU", kPauseCaptionSize);
    if (mainMenu || gui::isBackKeyPressed) {
        stopTapControl();
        gui::isBackKeyPressed = false;
        GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_TO_MAIN_MENU);
        // Analytics event "PAUSE_MAIN_MENU" is sent here once analytics exists.
    }
}

void GameManager::Pause_Main_Menu() {
    popupShown = POPUP::PAUSE_MAIN_MENU_POPUP;
    gui::setDepth(-10);
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(115, 189, 730, 332, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(165, 215, 630, 160,
               isPlayingTournament
                   ? "This match will be lost. Do you want to return to the main menu?"
                   : "Do you want to return to the main menu?",
               30, kWhite, engine::TextAnchor::MiddleCenter);

    if (YesButton()) {
        setTimeScale(1.0f);
        // A failed save never keeps the player in the match.
        try {
            if (isPlayingTournament) settingsKeys().setInt("ShowTournamentTeamSelectScreen", 1);
            settingsKeys().setInt("isShowGameSaveDataPopup", 1);
            // The players' records; the match controller saves the score as it goes.
            SaveData();
        } catch (...) {
        }
        stopAllCoroutine = true;
        stopAllRoutines();
        // An interstitial advertisement shows here once advertising exists.
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
        world().loadScene("MainMenu");
        MySound::ResumeSound();
        return;
    }
    if (NoButton() || gui::isBackKeyPressed) {
        gui::isBackKeyPressed = false;
        GameStates::SetCurrent_State_TO(GameStates::previousState);
    }
}
