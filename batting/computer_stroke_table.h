#pragma once
// The computer batsman's choice of stroke: by the ball's length, its spin and the line it
// pitched on, from a fixed table, with a roll of the dice in some bands. Seen as a
// right-hander sees it: a left-hander's spin and line are mirrored before the look-up.
#include "batting/batsman_script.h"

#include <functional>
#include <optional>

struct ComputerStroke {
    BATSMAN_STATES stroke = BATSMAN_STATES::NONE;
    // The ball is moved to the bat point at contact (the pick keeps the ball's isUsedBatPos
    // set); otherwise the ball is struck where it is.
    bool keepsBatPos = false;
    // A pick that enters another stroke first and is replaced by this one at once; NONE
    // for every other pick.
    BATSMAN_STATES enteredBefore = BATSMAN_STATES::NONE;
};

// `length` is a BALL_LENGTH_TYPES value (0 yorker .. 4 bouncer), `spin` the spin step
// (-2..2) and `line` the pitching point's x, both as a right-hander faces them (positive
// is his leg side). `roll` gives a uniform integer 0..99 and is called only by the bands
// that need it. No stroke for a length or spin outside the table.
std::optional<ComputerStroke> computerStroke(int length, int spin, float line,
                                             const std::function<int()>& roll);

// The computer's hit roll at every stroke: whether the stroke may meet the ball, for a
// difficulty (0 easy .. 2 hard) and a roll 0..99. Any other difficulty never hits.
bool computerStrokeMayHit(int difficulty, int roll);
