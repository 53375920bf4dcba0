#pragma once
// Colours are straight (not premultiplied) RGBA in 0..1; the canvas premultiplies on draw.
#include <glm/glm.hpp>

#include <cstdint>

namespace assetgen {

using Color = glm::vec4;

// 0xRRGGBB with an optional alpha.
constexpr Color rgb(std::uint32_t hex, float alpha = 1.0f) {
    return Color(float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f,
                 float(hex & 0xFF) / 255.0f, alpha);
}

inline Color withAlpha(Color c, float alpha) {
    return Color(c.r, c.g, c.b, alpha);
}
inline Color mix(Color a, Color b, float t) {
    return a + (b - a) * t;
}
// Moves the colour towards black (amount < 0) or white (amount > 0), keeping alpha.
inline Color shade(Color c, float amount) {
    glm::vec3 target = amount < 0 ? glm::vec3(0.0f) : glm::vec3(1.0f);
    glm::vec3 out = glm::mix(glm::vec3(c), target, glm::abs(amount));
    return Color(out, c.a);
}

// The game's palette: night-stadium navy and teal, warm gold and orange accents,
// white captions outlined in ink.
namespace palette {
constexpr Color ink = rgb(0x070D1C);
constexpr Color navyDeep = rgb(0x081530);
constexpr Color navy = rgb(0x0F2550);
constexpr Color navyLight = rgb(0x1B3C74);
constexpr Color tealDeep = rgb(0x0A3A4A);
constexpr Color teal = rgb(0x117A86);
constexpr Color tealBright = rgb(0x2EC4C4);
constexpr Color goldLight = rgb(0xFFE28A);
constexpr Color gold = rgb(0xF7B731);
constexpr Color orange = rgb(0xF0801F);
constexpr Color orangeDeep = rgb(0xB8480F);
constexpr Color ember = rgb(0x7A2A0A);
constexpr Color grass = rgb(0x1D6B45);
constexpr Color grassDark = rgb(0x0F3F2C);
constexpr Color ballRed = rgb(0xB3161E);
constexpr Color floodlight = rgb(0xFFF3D0);
constexpr Color white = rgb(0xFFFFFF);
} // namespace palette

} // namespace assetgen
