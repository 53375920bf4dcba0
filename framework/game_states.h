#pragma once
// The registry of top-level screens: which GAME_STATE is current, which handler draws it,
// and what every switch does. Static only; it outlives scene loads.
#include "framework/current_state.h"
#include "framework/game_state.h"

#include <functional>
#include <map>

class GameStates {
  public:
    GameStates() = delete;

    static GAME_STATE currentState;    // the screen shown now; starts at value 0
    static GAME_STATE previousState;   // the one before the last switch
    static CurrentState _currentState; // the handler of currentState, or empty

    static std::map<GAME_STATE, CurrentState>& States();

    // Adds the handler unless the state already has one: the first registration stays.
    static void RegisterStates(GAME_STATE enum_states, CurrentState deleg_State);

    // Switches the top-level state, in this order: the beforeSwitch hook, previous <-
    // current, current <- state, the registered handler (or none), then the texture
    // cache is emptied so the new screen loads only its own textures. A switch to the
    // state already current is a full switch too. The new state's name is published on
    // the engine's state log as "state".
    static void SetCurrent_State_TO(GAME_STATE state);

    // Run first in every switch, with the target state. The game manager installs it
    // when it wakes (its idle slider values and the in-match selection screens).
    static std::function<void(GAME_STATE)> beforeSwitch;

    // Back to the start-up state: no handlers, state 0, no hook. Every engine does this
    // as it ends.
    static void reset();
};
