// The confirmation pop-ups several screens share, and the small full-screen states.
#include "framework/control_rects.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

#include <algorithm>

namespace {

// Paints the shared pop-ups and the small full-screen states in immediate mode: the calls that
// draw a button also report its press, so one pass both draws and decides. The pop-ups are
// assembled from a backdrop, a question label and the YES and NO buttons, which both go through
// CommonButton. Each pop-up records itself in popupShown, and an answer leaves it through
// GameStates, along with whatever time scale, sound or back-key state has to be reset.
const glm::vec4 kWhite{1.0f};
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Fills the 960 by 640 layout space in which these screens give their coordinates. It has to come
// before the panel and buttons, which would otherwise be painted over.
void drawPopupBackground() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
}

// The question of a YES / NO pop-up, centred in the band above the two buttons.
void questionLabel(std::string_view text) {
    gui::Label(165, 215, 630, 160, text, 30, kWhite, engine::TextAnchor::MiddleCenter);
}

constexpr const char* kReturnQuestion = "Do you want to return to the main menu?";

// The result can be null, so callers test it before touching the dispatcher's fields.
GUIManager* dispatcherOf(engine::GameObject& object) {
    return object.getComponent<GUIManager>();
}

} // namespace

// ---- Shared pieces.

bool GameManager::CommonButton(const engine::Rect& button, const engine::Rect& caption,
                               std::string_view text, int fontSize) {
    // The press is held in a local so that the caption is still drawn over the face on the pass
    // that fires.
    const bool fired = gui::Button(button, IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_NORMAL,
                                   IMAGE_TYPE::RZ_BTN_COMMON_BUTTON_ACTIVE, false, nullptr, "");
    gui::Label(caption, text, fontSize, kBlack, engine::TextAnchor::MiddleCenter);
    return fired;
}

// The position is the same for every caller, so a pop-up has to lay out its panel and question
// around it.
bool GameManager::YesButton() {
    return CommonButton(controls::kPopupYes, {330, 395, 100, 50}, "YES");
}

bool GameManager::NoButton() {
    return CommonButton(controls::kPopupNo, {565, 395, 50, 50}, "NO");
}

bool GameManager::InvisibleButton(float x, float y, float w, float h) {
    return gui::Button(x, y, w, h, "", textStyle);
}

bool GameManager::CommonBackButton() {
    // Both are drawn every pass; either one pressed goes back.
    const bool hotArea = InvisibleButton(controls::kBackArea);
    const bool face = gui::Button(14, 591, 48, 39, IMAGE_TYPE::TOV_BTN_COMMON_BACK_NORMAL,
                                  IMAGE_TYPE::TOV_BTN_COMMON_BACK_ACTIVE, false, nullptr, "");
    // Both results are taken before they are combined: joining the two calls directly with ||
    // would skip drawing the face whenever the hot area fired.
    return hotArea || face;
}

// ---- Pop-ups.

void GameManager::PopUp_Exit() {
    popupShown = POPUP::EXIT_POPUP;
    // Cleared on every pass, so the back key does not answer this question; only YES or NO does.
    gui::isBackKeyPressed = false;
    drawPopupBackground();
    gui::DrawTexture(115, 189, 730, 332, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    questionLabel("Do you want to exit the game?");
    if (YesButton()) {
        // Everything the player has is on disk before the program goes.
        OnApplicationQuit();
        engine().requestQuit();
        return;
    }
    if (NoButton()) {
        store_popup_exit = false;
        setTimeScale(1.0f);
        if (GUIManager* dispatcher = dispatcherOf(gameObject())) dispatcher->backkeypresscount = 0;
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
    }
}

void GameManager::GoTO_Main_Menu_Popup() {
    popupShown = POPUP::MAIN_MENU_POPUP;
    gui::setEnabled(true);
    gui::setDepth(-10);
    // With the flag cleared on each pass, the back key is read further down through its count
    // instead.
    gui::isBackKeyPressed = false;
    drawPopupBackground();
    // Centred on the screen like the other questions, over their YES and NO.
    gui::DrawTexture(134, 180, 692, 350, IMAGE_TYPE::TOV_TEX_SETTINGS_BG);
    questionLabel(kReturnQuestion);
    GUIManager* dispatcher = dispatcherOf(gameObject());
    if (YesButton()) {
        // Only the dispatcher's flag is handled here; GoTOMainMenu itself restores the time scale,
        // saves a running match, resumes the sound and loads the menu scene.
        if (dispatcher) dispatcher->mainMenuPopupShowing = false;
        GoTOMainMenu();
        return;
    }
    // A back-key count of 1 leaves the question up, while 2 answers it with NO.
    if (NoButton() || gui::backKeycount > 1) {
        if (dispatcher) dispatcher->mainMenuPopupShowing = false;
        setTimeScale(1.0f);
        gui::isBackKeyPressed = false;
        // A count left at 2 would answer NO at once the next time the question is shown.
        gui::backKeycount = 0;
        // The target is the state already current, not previousState, so NO stays with the screen
        // the question was asked over.
        GameStates::SetCurrent_State_TO(GameStates::currentState);
    }
}

void GameManager::Warning_PopUp() {
    popupShown = POPUP::WARNING_POPUP;
    drawPopupBackground();
    gui::setDepth(-10);
    gui::DrawTexture(115, 189, 730, 332, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    if (isPlayingTournament) questionLabel(kReturnQuestion);
    if (YesButton()) {
        // Unlike GoTOMainMenu, this branch makes no SaveData call of its own before the menu scene
        // loads.
        setTimeScale(1.0f);
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
        world().loadScene("MainMenu");
        MySound::ResumeSound();
        return;
    }
    if (NoButton() || gui::isBackKeyPressed) {
        // The press is used up before the switch, so the screen being returned to does not see it
        // as well.
        gui::isBackKeyPressed = false;
        GameStates::SetCurrent_State_TO(GameStates::previousState);
    }
}

// ---- Full-screen states.

void GameManager::CommingSoon() {
    // The leaderboard's place until it exists: a panel of its own over the backdrop, not
    // a bare caption over the match.
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(180, 190, 600, 260, IMAGE_TYPE::RZ_TEX_TRANSPERANCY);
    gui::Label(200, 215, 560, 60, "LEADERBOARD", 34, newGameFontColor,
               engine::TextAnchor::MiddleCenter);
    gui::DrawTexture(360, 275, 240, 8, IMAGE_TYPE::TOV_TEX_PAUSE_BG_LINE);
    gui::Label(200, 300, 560, 110, "Coming soon...", 40, kWhite, engine::TextAnchor::MiddleCenter);
    if (CommonBackButton()) GameStates::SetCurrent_State_TO(GameStates::previousState);
}

void GameManager::GameDownload_PopUp() {
    popupShown = POPUP::DOWNLOAD_POPUP;
    // Set again on every pass, so time stays frozen until one of the three buttons below fires and
    // the scale goes back to 1.
    setTimeScale(0.0f);
    drawPopupBackground();
    gui::DrawTexture(135, 145, 673, 445, IMAGE_TYPE::TOV_TEX_SETTINGS_BG);
    static constexpr IMAGE_TYPE kBanners[] = {IMAGE_TYPE::TOV_TEX_AD_BANNER_1,
                                              IMAGE_TYPE::TOV_TEX_AD_BANNER_2,
                                              IMAGE_TYPE::TOV_TEX_AD_BANNER_3};
    // The clamp keeps the index inside the three banners: -1 shows the first and 5 shows the
    // third.
    gui::DrawTexture(215, 182, 512, 256, kBanners[std::clamp(tempIndex, 0, 2)]);
    const bool download = CommonButton({347, 425, 259, 120}, {375, 450, 204, 75}, "Download Now");
    const bool closeArea = InvisibleButton(755, 100, 100, 100);
    const bool closeFace =
        gui::Button(780, 125, 48, 48, IMAGE_TYPE::TOV_BTN_SETTINGS_CLOSE_NORMAL,
                    IMAGE_TYPE::TOV_BTN_SETTINGS_CLOSE_ACTIVE, false, nullptr, "");
    // Tested only after all three buttons have been drawn. Download and close then share one way
    // out, differing only in the log line.
    if (!download && !closeArea && !closeFace) return;
    setTimeScale(1.0f);
    if (download) {
        // This platform has no way to open a web page; the address is only logged.
        engine::log::info("promotion: " + promotionUrl);
    }
    // In a match the bowler selection follows (the switch puts the match controller on
    // its BOWLER_SELECT_SCREEN too); outside one there is nowhere else to go but back.
    GameStates::SetCurrent_State_TO(matchControllerExists() ? GAME_STATE::BOWLER_SELECT_SCREEN
                                                            : GameStates::previousState);
}

void GameManager::GameCenter() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_COMMON_BG);
    if (gui::Button(113, 530, 163, 68, IMAGE_TYPE::BTN_BACK_NORMAL, IMAGE_TYPE::BTN_BACK_ACTIVE,
                    false, nullptr, ""))
        GameStates::SetCurrent_State_TO(GAME_STATE::MAIN_MENU);
}

void GameManager::MainGameLoad() {
    // Only draws: unlike Loading, it keeps no time and switches no state.
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::DrawTexture(320, 95, 348, 312, IMAGE_TYPE::TOV_TEX_MM_GAMENAME);
    gui::Label(665, 590, 300, 50, "LOADING...", 50, newGameFontColor,
               engine::TextAnchor::MiddleCenter);
}

void GameManager::Loading() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::TEX_BG_LOADING);
    const float now = engine().time.time;
    // With StartTime at 10, a clock of 14.9 keeps the screen and 15.0 moves on. StartTime then
    // becomes 15, so showing this state again starts a new wait.
    if (now - StartTime >= 5.0f) {
        StartTime = now;
        GameStates::SetCurrent_State_TO(GAME_STATE::SOUND_ONOFF);
    }
}

void GameManager::SoundOnOff() {
    const bool play = gui::Button(450, 70, 50, 30, IMAGE_TYPE::BTN_PLAY_NORMAL,
                                  IMAGE_TYPE::BTN_PLAY_ACTIVE, true, nullptr, "");
    const bool on = gui::Button(570, 70, 50, 30, "On");
    if (play || on) GameStates::SetCurrent_State_TO(GAME_STATE::SPLASH_SCREEN);
}
