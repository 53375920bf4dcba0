#pragma once
// Where the touch controls sit on the 960 x 640 canvas (top-left origin). The screens
// draw and hit-test these rectangles from here, and the autoplay driver and the tests
// touch them from here, so a control moved on screen moves for all of them.
#include "platform/gui/rect.h"

namespace controls {

using engine::Rect;

// ---- Every screen.
// The invisible touch areas of next (bottom right) and back (bottom left).
inline constexpr Rect kNextArea{860, 572, 100, 65};
inline constexpr Rect kBackArea{0, 572, 100, 65};
// The YES and NO of a question pop-up.
inline constexpr Rect kPopupYes{312, 385, 134, 70};
inline constexpr Rect kPopupNo{525, 385, 134, 70};

// ---- The main menu.
inline constexpr Rect kMenuQuickMatch{540, 165, 380, 105};
inline constexpr Rect kMenuTournament{540, 290, 380, 105};

// ---- The match set-up: each value between a left and a right arrow at one height. An
// arrow answers a touch area larger than its picture, as a fingertip needs.
struct ArrowPair {
    float leftX, rightX, y;
};
inline constexpr ArrowPair kSetUpPlayerTeam{71, 216, 263};
inline constexpr ArrowPair kSetUpOpponentTeam{677, 822, 261};
inline constexpr ArrowPair kSetUpGround{46, 310, 375};
inline constexpr ArrowPair kSetUpOvers{378, 578, 397};
inline constexpr ArrowPair kSetUpDifficulty{648, 846, 397};
inline constexpr ArrowPair kSetUpMode{378, 578, 495};
inline constexpr ArrowPair kSetUpControl{632, 864, 495};
constexpr Rect arrowArea(float x, float y) {
    return {x - 12, y - 14, 44, 58};
}

// ---- The tournament.
inline constexpr Rect kTournamentLoseOk{399, 353, 162, 79};

// ---- The match.
// The toss winner's choice.
inline constexpr Rect kTossBat{330, 345, 110, 47};
inline constexpr Rect kTossBowl{520, 345, 110, 47};
// The pitch view: a press here (clear of the HUD's controls) starts the delivery.
inline constexpr Rect kPlayArea{0, 250, 960, 560};
inline constexpr Rect kReadyButton{862, 292, 74, 108};
// A batting player's loft toggle before the stroke, and his run control after it, where
// the ready button was.
inline constexpr Rect kLoftToggle{862, 292, 62, 62};
inline constexpr Rect kRunControl{862, 292, 62, 62};
// A bowling player's pitching cursor is confirmed by a release over the zone the drag
// began in; the strip right of the upper one holds the HUD's bowling-side toggle.
inline constexpr Rect kCursorConfirmUpper{0, 275, 795, 90};
inline constexpr Rect kCursorConfirmLower{0, 365, 960, 270};
// A tap here stops the pace meter, and anywhere the spin arrow.
inline constexpr Rect kPaceMeterStop{0, 250, 960, 560};
inline constexpr Rect kSpinArrowStop{0, 0, 960, 640};

} // namespace controls
