#pragma once
// The handler of a state: a parameterless call bound to one object and one of its
// methods, e.g. CurrentState([this] { MainMenu(); }). Every state machine in the game
// keeps its current handler in one of these; an empty one means "nothing to run".
#include <functional>

using CurrentState = std::function<void()>;
