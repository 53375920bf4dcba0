#include "framework/gui_manager.h"

#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/shared_instance.h"
#include "platform/app/engine.h"
#include "platform/prefs/prefs.h"

namespace {

bool isOneOf(GAME_STATE state, std::initializer_list<GAME_STATE> states) {
    for (GAME_STATE s : states)
        if (s == state) return true;
    return false;
}

} // namespace

GUIManager* GUIManager::SharedInstance() {
    return SharedInstanceCache<GUIManager>::get();
}

void GUIManager::update() {
    // The back key is ignored entirely while loading, on help and on the settings.
    if (!engine().input.backKeyDown()) return;
    if (isOneOf(GameStates::currentState,
                {GAME_STATE::LOADING, GAME_STATE::HELP, GAME_STATE::SETTINGS}))
        return;
    gui::isBackKeyPressed = true;
    ++gui::backKeycount;
}

void GUIManager::onGUI() {
    // The game is there when the manager has installed its hooks.
    const bool game = static_cast<bool>(hooks.exitPopupShowing);
    auto exitPopupShowing = [&] { return game && hooks.exitPopupShowing(); };
    const GAME_STATE state = GameStates::currentState;

    gui::setGUIScale();
    if (game) hooks.setPopupShown(POPUP::NONE);
    // A screen that moved on (a delayed switch) takes the pop-up down with it.
    if (mainMenuPopupShowing && state != mainMenuPopupState) mainMenuPopupShowing = false;
    const bool exitPopup = exitPopupShowing();
    if (exitPopup || mainMenuPopupShowing) gui::setEnabled(false);

    // While the return-to-main-menu pop-up is up, a back press belongs to it, not to the
    // inert screen below.
    const bool heldBackPress = mainMenuPopupShowing && gui::isBackKeyPressed;
    if (heldBackPress) gui::isBackKeyPressed = false;
    if (GameStates::_currentState) {
        // Copied: the handler may switch states and replace the one stored.
        CurrentState handler = GameStates::_currentState;
        handler();
    }
    if (heldBackPress) gui::isBackKeyPressed = true;

    if (game && gui::isBackKeyPressed) {
        if (isOneOf(state, {GAME_STATE::LOADING, GAME_STATE::SETTINGS})) {
            hooks.setExitPopupShowing(false);
        } else if (state == GAME_STATE::MAIN_MENU) {
            ++backkeypresscount;
            hooks.setExitPopupShowing(true);
            gui::isBackKeyPressed = false;
            hooks.setTimeScale(0.0f);
        } else if (!isOneOf(state, {GAME_STATE::HELP, GAME_STATE::PAUSE_TO_MAIN_MENU})) {
            hooks.setTimeScale(0.0f);
            if (!mainMenuPopupShowing) {
                // This press opens the pop-up; a second one while it shows closes it.
                mainMenuPopupShowing = true;
                mainMenuPopupState = state;
                gui::backKeycount = 1;
                gui::isBackKeyPressed = false;
            }
        }
    }
    if (mainMenuPopupShowing && game) hooks.drawMainMenuPopup();

    if (exitPopupShowing()) {
        gui::setEnabled(true);
        hooks.drawExitPopup();
    }
    if (exitPopupShowing() && backkeypresscount > 1) {
        backkeypresscount = 0;
        hooks.setExitPopupShowing(false);
        hooks.setPopupShown(POPUP::NONE);
        hooks.setTimeScale(0.0f);
    }
    publishExitPopup(exitPopupShowing());
    engine().stateLog.publish("popup", popupName(game ? hooks.popupShown() : POPUP::NONE));

    if (game && hooks.isLoading()) drawLoadingOverlay();

    // What a screen stored in this pass reaches the disk now, so closing the settings
    // and then losing the process keeps the choice; a clean store makes this free.
    if (!hooks.storeHeld || !hooks.storeHeld()) engine().prefs().flush();
}

void GUIManager::drawLoadingOverlay() {
    gui::DrawTexture(0, 0, 960, 640, IMAGE_TYPE::RZ_TEX_COMMON_BG);
    gui::Label(430, 480, 600, 200, "LOADING...", 50, hooks.fontColour(),
               engine::TextAnchor::MiddleCenter);
}

void GUIManager::publishExitPopup(bool showing) {
    const int value = showing ? 1 : 0;
    if (value == publishedExitPopup_) return;
    publishedExitPopup_ = value;
    engine().stateLog.publish("exitPopup", value);
}
