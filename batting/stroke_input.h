#pragma once
// The player's input that plays strokes: which stroke each of the six direction buttons
// plays, where they sit, and which of them the arrow keys stand for. The reading itself
// (swipes and the joystick from the stance, the buttons and keys in the GUI pass) is
// BatsmanScript::readStrokeInput and BatsmanScript::BatsManOnGUI in stroke_input.cpp.
//
// Keyboard play (desktop), under every control scheme while the player bats:
//   the arrow keys held as Space is pressed pick one of the six direction buttons as they
//   sit on the screen in the view being played:
//     Left / Right       the left or the right column; neither: the column on the
//                        batsman's off side (its middle button is a drive in every view)
//     Up / Down          the top or the bottom button; neither: the middle one
//   Space              plays that stroke; once the ball is struck it calls a run, and
//                      again cancels it (the HUD's run button)
//   L                  the loft toggle (the HUD's)
//   Escape             the back key, as everywhere
#include "batting/batsman_script.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>

enum class StrokeButton { LeftTop, LeftMiddle, LeftBottom, RightTop, RightMiddle, RightBottom };

// A button's stroke and the 25-degree sector it aims at (CurrenShotDirection).
struct ButtonStroke {
    int direction;
    BATSMAN_STATES stroke;
};

// The stroke of `button` for the batsman's hand in the view; `bouncer` when the ball is
// pitched as one, `roll` a uniform 0..9 for the buttons that play one of two strokes (the
// first below 4). Nothing for the bottom buttons of a right-hander's back view in the
// hit-and-score mode.
std::optional<ButtonStroke> buttonStroke(StrokeButton button, BATSMAN_TYPE hand, bool backView,
                                         bool funMode, bool bouncer, int roll);

// The six buttons in the order they are offered: the batsman's off-side column first.
std::array<StrokeButton, 6> strokeButtonOrder(BATSMAN_TYPE hand, bool backView);

// The invisible touch area (120 x 110) and the visible button (42 x 42): top left corners
// on the 960 x 640 canvas. `tempX` lifts the front view's buttons.
struct StrokeButtonPlace {
    glm::vec2 area;
    glm::vec2 button;
};
StrokeButtonPlace strokeButtonPlace(StrokeButton button, BATSMAN_TYPE hand, bool backView,
                                    int tempX);

// The button the arrow keys held stand for.
StrokeButton keyboardStrokeButton(bool left, bool right, bool up, bool down, BATSMAN_TYPE hand,
                                  bool backView);
