#pragma once
// One player's record as a save slot keeps it: 26 values joined by "-", in a fixed order
// (type, id, runs, hundreds, fifties, fours, sixes, balls, out, available, name, how out,
// batting label, run rate, right-handed, bowling style, style label, wickets, maidens,
// extras, runs conceded, legal balls of the over, overs, average, overs bowled, may bowl).
//
// The text read back may be anything a damaged or hand-edited store holds: a value that
// is missing, not a number, out of range or of an unknown name leaves the record's own
// value (the squad's fresh one) in place, and the rest is still restored.
#include "shell/player_details.h"

#include <string>
#include <string_view>

inline constexpr int kPlayerSnapshotValues = 26;

std::string playerSnapshot(const Player_Details& player);
// Restores the figures of a match in progress from `text` into `player`; the identity,
// labels and hands stay as the squad built them.
void restorePlayerSnapshot(std::string_view text, Player_Details& player);
