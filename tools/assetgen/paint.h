#pragma once
// What fills a shape: a colour per pixel position.
#include "tools/assetgen/color.h"

#include <functional>
#include <utility>
#include <vector>

namespace assetgen {

using Paint = std::function<Color(glm::vec2)>;

struct GradientStop {
    float at; // 0..1 along the gradient
    Color color;
};
using Gradient = std::vector<GradientStop>;

// Looks a colour up in sorted stops, blending in premultiplied space so a fade to
// transparent does not darken.
Color sampleGradient(const Gradient& stops, float t);

namespace paint {
Paint solid(Color c);
Paint linear(glm::vec2 from, glm::vec2 to, Gradient stops);
Paint vertical(float y0, float y1, Color top, Color bottom);
Paint horizontal(float x0, float x1, Color left, Color right);
Paint radial(glm::vec2 center, float radius, Gradient stops);
// Scales a paint's alpha by a mask function (1 keeps it, 0 clears it).
Paint masked(Paint base, std::function<float(glm::vec2)> mask);
} // namespace paint

} // namespace assetgen
