#pragma once
// Button faces: a glossy rounded face on a darker lip, in an ink border, casting a soft
// shadow. The active (pressed) face is darker and sits lower on a shallower lip.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/text.h"

#include <functional>
#include <string>

namespace assetgen {

struct ButtonStyle {
    Color top; // face gradient
    Color bottom;
    Color lip; // the face's darker edge seen below it
    Color border = palette::ink;
    float radius = 22.0f; // corner radius in px; half the height or more makes a pill
    float borderWidth = 3.0f;
    float lipDepth = 7.0f;
};

namespace button_style {
ButtonStyle gold();
ButtonStyle teal();
ButtonStyle navy();
} // namespace button_style

enum class ButtonState { Normal, Active };

std::string describe(const ButtonStyle& style);
std::string toString(ButtonState state);

// Draws an icon or caption onto the face; `face` is the face's box, already moved down
// when pressed.
using FaceDecoration = std::function<void(Canvas& canvas, const Box& face, ButtonState state)>;

Canvas drawButton(int width, int height, const ButtonStyle& style, ButtonState state,
                  const FaceDecoration& decorate = {});
Canvas drawRoundButton(int size, const ButtonStyle& style, ButtonState state,
                       const FaceDecoration& decorate = {});

// White caption with an ink outline, fitted into the face with some breathing room.
FaceDecoration caption(std::string text, CaptionStyle style = {});

} // namespace assetgen
