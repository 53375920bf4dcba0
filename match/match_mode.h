#pragma once
// Two questions every actor of a match asks: is this the hit-and-score mode, and does the
// player's side bat now?

// The game manager's hit-and-score flag; false without a game manager.
bool isFunMode();
// The match controller decides who bats; the manager's copy stands in when there is no
// match (false with neither).
bool playerBats();
