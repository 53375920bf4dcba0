#pragma once
// The GUI dispatcher on the game manager's object. Each GUI pass it scales the canvas,
// runs the current top-level screen, then turns a pending back press into the exit
// pop-up (main menu) or the return-to-main-menu pop-up (most other screens), and draws
// the loading overlay last. Each frame it turns the device back key into a pending press.
#include "framework/game_state.h"
#include "platform/scene/component.h"

class GameManager;

class GUIManager : public engine::Component {
  public:
    static GUIManager* SharedInstance();

    int backkeypresscount = 0; // main-menu back presses since the exit pop-up last closed
    // The return-to-main-menu pop-up is up: it stays until answered, so the player sees
    // it, and the screen below stays inert meanwhile.
    bool mainMenuPopupShowing = false;
    GAME_STATE mainMenuPopupState = GAME_STATE::NONE; // the screen it opened over

    void update() override;
    void onGUI() override;
    // Runs after every other GUI component, so the pop-ups sit over the screen.
    int executionOrder() const override { return 1000; }

  private:
    void drawLoadingOverlay(const GameManager& manager);
    void publishExitPopup(bool showing);
    int publishedExitPopup_ = -1;
};
