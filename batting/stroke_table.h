#pragma once
// The strokes: each one's handler, the normalized time of its contact pose
// (animationLength), the earliest normalized time the bat takes the ball (batOffLength),
// its loft class and whether the batsman drifts toward the ball's line while playing it.
// With the bounce variants a player's stroke takes against a short ball, and the return
// clip that follows each stroke.
#include "batting/batsman_script.h"
#include "batting/swipe_control.h"

#include <span>

struct StrokeEntry {
    BATSMAN_STATES state;
    void (BatsmanScript::*handler)();
    float animationLength;
    float batOffLength;
    LAFT_POWER loft;
    bool drifts;
};

std::span<const StrokeEntry> strokeTable();
// The stroke's entry; nullptr for a state that is no stroke.
const StrokeEntry* strokeEntry(BATSMAN_STATES state);
bool isStrokeState(BATSMAN_STATES state);
// The stroke a player's `state` becomes against a ball of `lengthType` (BALL_LENGTH_TYPES):
// hook and leg glance turn into their bouncer strokes, pull and square cut into theirs
// against anything short, and the late cut into the upper cut.
BATSMAN_STATES bounceVariant(BATSMAN_STATES state, int lengthType);
// The clip after stroke `stroke`; NONE for a state that is no stroke.
BATSMAN_STATES returnClipOf(BATSMAN_STATES stroke);
