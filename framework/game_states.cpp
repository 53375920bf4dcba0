/*
 * Keeps the current and previous screen as plain statics and the handlers in a map built on first
 * use. A switch copies the matching handler into _currentState, which the GUI dispatcher runs each
 * pass. Registration must therefore come before the switch: a handler added afterwards shows only
 * at the next one.
 */
#include "framework/game_states.h"

#include "framework/images.h"
#include "platform/app/engine.h"

GAME_STATE GameStates::currentState = static_cast<GAME_STATE>(0);
GAME_STATE GameStates::previousState = static_cast<GAME_STATE>(0);
CurrentState GameStates::_currentState;
std::function<void(GAME_STATE)> GameStates::beforeSwitch;

std::map<GAME_STATE, CurrentState>& GameStates::States() {
    static std::map<GAME_STATE, CurrentState> states;
    return states;
}

void GameStates::RegisterStates(GAME_STATE enum_states, CurrentState deleg_State) {
    States().try_emplace(enum_states, std::move(deleg_State));
}

void GameStates::SetCurrent_State_TO(GAME_STATE state) {
    // Copied first: the hook may be replaced while it runs.
    if (auto hook = beforeSwitch) hook(state);

    // Both change after the hook, so the hook still reads the old screen in currentState.
    previousState = currentState;
    currentState = state;
    const auto& states = States();
    const auto it = states.find(state);
    _currentState = it != states.end() ? it->second : CurrentState{};

    Images::ReleaseAllImages();

    if (engine::Engine* e = engine::Engine::current())
        e->stateLog.publish("state", gameStateName(state));
}

namespace {
const bool kResetAtEnd = engine::Engine::resetAtEnd(&GameStates::reset);
} // namespace

void GameStates::reset() {
    States().clear();
    currentState = previousState = static_cast<GAME_STATE>(0);
    _currentState = {};
    beforeSwitch = {};
}
