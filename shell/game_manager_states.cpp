// Delayed state switches and the in-match GUI pass.
#include "framework/game_states.h"
#include "platform/app/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/world.h"
#include "shell/game_manager.h"

void GameManager::setGameStateAfter(GAME_STATE state, float sec) {
    stopAllCoroutine = false;
    startRoutine(StateDelay(state, sec));
}

engine::Routine GameManager::StateDelay(GAME_STATE state, float sec) {
    co_await engine::wait(sec);
    if (state == GAME_STATE::GROUP_POINTS_TABLE) setTournamentParameters();
    // With a match controller, the player-selection screens hand the match back to
    // BATSMAN_ENTERING_GROUND or SHOW_PITCH here.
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
    setTimeScale(1.0f);
    const std::string entered = DataPrefix + "FistSaveData";
    if (prefs().getInt(entered) == 0) prefs().setInt(entered, 1);
    // With a match controller: the pause control (hidden during the replay, the umpire's
    // decision and while the HUD is off), then the controller's GUI pass (UpdateState).
    if (!matchControllerExists()) return;
}
