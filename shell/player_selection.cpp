/*
 * Turns a squad into lists of slot numbers that pass a rule, then picks from them. Single-player
 * tests feed the list builders, and firstAvailableBatsman and pickAtRandom reduce a list to one
 * slot or -1. Nothing here changes a squad: slots are indexes into the vector passed in, so they
 * hold only for that squad in that order.
 */
#include "shell/player_selection.h"

#include "platform/core/random.h"

#include <algorithm>

bool canComeInToBat(const Player_Details& player) {
    return !player.isOut && player.isAvailable;
}

std::vector<int> availableBatsmen(const std::vector<Player_Details>& team) {
    std::vector<int> slots;
    for (int i = 0; i < static_cast<int>(team.size()); ++i)
        if (canComeInToBat(team[i])) slots.push_back(i);
    return slots;
}

int firstAvailableBatsman(const std::vector<Player_Details>& team) {
    const std::vector<int> slots = availableBatsmen(team);
    return slots.empty() ? -1 : slots.front();
}

OpeningPair tapOpener(OpeningPair pair, int slot) {
    pair.changed = false;
    // A refused tap returns before selectOpener turns, so the same end is still being chosen. From
    // striker 0 and runner 1, slot 4 makes the striker 4, and the next accepted tap sets the
    // runner.
    if (pair.selectOpener) {
        if (slot == pair.runner) return pair;
        pair.striker = slot;
    } else {
        if (slot == pair.striker) return pair;
        pair.runner = slot;
    }
    pair.selectOpener = !pair.selectOpener;
    pair.changed = true;
    return pair;
}

std::vector<int> listedBowlers(const std::vector<Player_Details>& team) {
    std::vector<int> slots;
    for (int i = 0; i < static_cast<int>(team.size()); ++i)
        if (team[i].BowlerBowlingType != BOWLER_TYPE::NONE) slots.push_back(i);
    return slots;
}

bool hasOversLeft(const Player_Details& bowler, int overLimit) {
    if (bowler.BowlerBowlingType == BOWLER_TYPE::NONE || !bowler.isBowlerAvailable) return false;
    return bowler.OverCount < static_cast<float>(overLimit);
}

std::vector<int> availableBowlers(const std::vector<Player_Details>& team, int overLimit,
                                  int justBowled) {
    std::vector<int> slots;
    for (int slot : listedBowlers(team))
        if (slot != justBowled && hasOversLeft(team[slot], overLimit)) slots.push_back(slot);
    // The retry passes -1, so it excludes nobody and cannot recurse again; the list is still empty
    // when no bowler has overs left.
    if (slots.empty() && justBowled >= 0) return availableBowlers(team, overLimit, -1);
    return slots;
}

int pickAtRandom(const std::vector<int>& slots, engine::Random& random) {
    if (slots.empty()) return -1;
    return slots[static_cast<std::size_t>(random.range(0, static_cast<int>(slots.size())))];
}

const char* bowlingStyleLabel(const Player_Details& player) {
    switch (player.BowlerBowlingType) {
    case BOWLER_TYPE::SPIN_BOWLER:
        return "Spin";
    case BOWLER_TYPE::NONE:
        return "";
    default:
        return "Pace";
    }
}
