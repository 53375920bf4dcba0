#pragma once
// The GUI dispatcher on the game manager's object. Each GUI pass it scales the canvas,
// runs the current top-level screen, then turns a pending back press into the exit
// pop-up (main menu) or the return-to-main-menu pop-up (most other screens), and draws
// the loading overlay last. Each frame it turns the device back key into a pending press.
//
// The pop-ups, the time scale and the loading flag are the game manager's: the dispatcher
// reaches them through `hooks`, which the manager installs when it wakes. With no hooks
// there is no game, and only the screen runs.
#include "framework/game_state.h"
#include "framework/popup.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <functional>

// What the dispatcher asks of the game manager.
struct GuiDispatchHooks {
    std::function<bool()> exitPopupShowing;
    std::function<void(bool showing)> setExitPopupShowing;
    std::function<POPUP()> popupShown;
    std::function<void(POPUP popup)> setPopupShown;
    std::function<void(float scale)> setTimeScale;
    std::function<void()> drawExitPopup;
    std::function<void()> drawMainMenuPopup; // the return-to-main-menu pop-up
    std::function<bool()> isLoading;
    std::function<glm::vec4()> fontColour; // of the loading caption
    std::function<bool()> storeHeld;       // a delivery under way: no save this pass
};

class GUIManager : public engine::Component {
  public:
    static GUIManager* SharedInstance();

    int backkeypresscount = 0; // main-menu back presses since the exit pop-up last closed
    // The return-to-main-menu pop-up is up: it stays until answered, so the player sees
    // it, and the screen below stays inert meanwhile.
    bool mainMenuPopupShowing = false;
    GAME_STATE mainMenuPopupState = GAME_STATE::NONE; // the screen it opened over

    GuiDispatchHooks hooks;

    void update() override;
    void onGUI() override;
    // Runs after every other GUI component, so the pop-ups sit over the screen.
    int executionOrder() const override { return 1000; }

  private:
    void drawLoadingOverlay();
    void publishExitPopup(bool showing);
    int publishedExitPopup_ = -1;
};
