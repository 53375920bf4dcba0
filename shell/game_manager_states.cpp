// Delayed state switches and the in-match GUI pass.
#include "batting/batsman_slow_animation.h"
#include "framework/game_states.h"
#include "framework/gui.h"
#include "framework/gui_manager.h"
#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "platform/scene/world.h"
#include "presentation/my_sound.h"
#include "shell/game_manager.h"

namespace {

// The listener's volume in a match: the crowd bed under the commentary.
constexpr float kMatchCrowdVolume = 0.5f;

bool isSelectionScreen(GAME_STATE state) {
    return state == GAME_STATE::START_BATSMAN_SELECT_SCREEN ||
           state == GAME_STATE::BATSMAN_SELECT_SCREEN || state == GAME_STATE::BOWLER_SELECT_SCREEN;
}

} // namespace

void GameManager::setGameStateAfter(GAME_STATE state, float sec) {
    stopAllCoroutine = false;
    startRoutine(StateDelay(state, sec));
}

engine::Routine GameManager::StateDelay(GAME_STATE state, float sec) {
    co_await engine::wait(sec);
    if (state == GAME_STATE::GROUP_POINTS_TABLE) setTournamentParameters();
    // Into or out of a player-selection screen during a match: the next choices are made
    // afresh and the match goes on with the walk-in (openers) or the next delivery.
    if (InGamecontroller* match = InGamecontroller::SharedInstance();
        match && (isSelectionScreen(GameStates::currentState) || isSelectionScreen(state))) {
        selectBatsman = true;
        selectBowler = true;
        if (!world().sceneLoadPending())
            match->setCurrentInGameStateTo(match->showPlayerSelectScreenAtStart
                                               ? INGAME_STATES::BATSMAN_ENTERING_GROUND
                                               : INGAME_STATES::SHOW_PITCH);
    }
    // The result screen is never left by a delayed switch, and none fires once the
    // manager has stopped its routines.
    if (GameStates::currentState != GAME_STATE::GAME_DECISION && !stopAllCoroutine)
        GameStates::SetCurrent_State_TO(state);
    if (state == GAME_STATE::MAIN_MENU) {
        stopAllCoroutine = true;
        world().loadScene("MainMenu");
        stopAllRoutines(); // this routine too: nothing runs after this line
    }
}

void GameManager::InGame() {
    // The return-to-main-menu pop-up stands the match still until it is answered: game
    // time (and with it the clips, the physics and every timer) and the sounds wait, and
    // the match's own pass does not run under the pop-up, which covers the screen. "NO"
    // lets it go on from exactly where it stood.
    const GUIManager* dispatcher = gameObject().getComponent<GUIManager>();
    if (dispatcher && dispatcher->mainMenuPopupShowing) {
        setTimeScale(0.0f);
        if (!matchHeldByPopup) {
            matchHeldByPopup = true;
            MySound::PauseSound();
        }
        return;
    }
    if (matchHeldByPopup) {
        matchHeldByPopup = false;
        // As after the pause menu: with sound off the match stays silent.
        if (settingsKeys().getInt("soundON") == 1) {
            MySound::ResumeSound();
            MySound::setVolume(kMatchCrowdVolume);
        }
    }
    setTimeScale(1.0f);
    if (settingsKeys().getInt("FistSaveData") == 0) settingsKeys().setInt("FistSaveData", 1);
    InGamecontroller* match = InGamecontroller::SharedInstance();
    if (!match) return;
    // The pause control, hidden during the umpire's decision, while the HUD is off and
    // during the slow-motion replay.
    if (!Batsman_Slow_Animation::is_BatsmanSlow_Animation_Playing &&
        match->currentState != INGAME_STATES::UMPIRE_DECISION && match->isDisplayHud) {
        const bool hotArea = InvisibleButton(888, 5, 63, 48);
        const bool face = gui::Button(880, 10, 62, 62, IMAGE_TYPE::RZ_BTN_INGAME_PAUSE_NORMAL,
                                      IMAGE_TYPE::RZ_BTN_INGAME_PAUSE_ACTIVE, false, nullptr, "");
        if (hotArea || face) {
            setTimeScale(0.0f);
            MySound::PauseSound();
            ispauseClicked = true;
            GameStates::SetCurrent_State_TO(GAME_STATE::PAUSE_MENU);
            return;
        }
    }
    match->UpdateState();
}
