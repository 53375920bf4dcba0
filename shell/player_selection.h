#pragma once
// Who may be chosen on the in-match selection screens, and what the computer chooses for
// its own side. Plain functions over a squad, so the rules hold without any screen.
#include "shell/player_details.h"

#include <vector>

namespace engine {
class Random;
}

// Batsmen who may still come in: not out and not already at the crease.
bool canComeInToBat(const Player_Details& player);
// Slots of the squad's players who may come in, lowest first.
std::vector<int> availableBatsmen(const std::vector<Player_Details>& team);
// The lowest such slot, or -1 when nobody is left.
int firstAvailableBatsman(const std::vector<Player_Details>& team);

// The opening pair as the player taps it: `selectOpener` says whether the tap chooses
// the striker (true) or the non-striker (false). A tap on the player already holding
// the other end changes nothing.
struct OpeningPair {
    int striker = 0;
    int runner = 1;
    bool selectOpener = true;
    bool changed = false; // the tap was taken
};
OpeningPair tapOpener(OpeningPair pair, int slot);

// Slots of the squad's bowlers (every player whose style is not NONE), in squad order:
// the rows of the bowler screen.
std::vector<int> listedBowlers(const std::vector<Player_Details>& team);
// A bowler still has overs left while he is marked available and has bowled fewer than
// `overLimit` (the match's per-bowler limit) complete overs.
bool hasOversLeft(const Player_Details& bowler, int overLimit);
// Slots of the listed bowlers who may bowl the next over: overs left, and not the one who
// bowled the over just finished (`justBowled`, -1 at the start of an innings). When
// nobody else has overs left he is allowed again rather than leaving the over without a
// bowler.
std::vector<int> availableBowlers(const std::vector<Player_Details>& team, int overLimit,
                                  int justBowled);

// What the bowler lists show of a bowler's style: "Spin" for a spinner, "Pace" for
// every other bowler (fast, medium and the all-rounders bowl seam), "" for a player who
// does not bowl.
const char* bowlingStyleLabel(const Player_Details& player);

// One of `slots` uniformly at random, or -1 when there are none.
int pickAtRandom(const std::vector<int>& slots, engine::Random& random);
