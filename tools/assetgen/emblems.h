#pragma once
// Small pictures shared by many recipes: the ball, arrows, stars.
#include "tools/assetgen/canvas.h"

namespace assetgen {

// A red leather ball lit from the upper left, its seam turned by `seamAngle` radians.
void drawCricketBall(Canvas& canvas, glm::vec2 center, float radius, float seamAngle);

// A chunky left-pointing arrow centred on `center`, `size` wide.
Shape backArrowShape(glm::vec2 center, float size);

// Fills `shape` white over an ink outline and a small soft shadow: how every icon on a
// button face is drawn.
void drawIcon(Canvas& canvas, const Shape& shape, Color fill = palette::white,
              float outline = 3.0f);

} // namespace assetgen
