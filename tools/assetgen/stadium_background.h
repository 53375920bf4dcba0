#pragma once
// Full-screen backgrounds: a night stadium under floodlights, seen from the stands.
#include "tools/assetgen/canvas.h"

#include <cstdint>
#include <string>

namespace assetgen {

struct StadiumStyle {
    Color skyTop = rgb(0x050C22);
    Color skyMid = rgb(0x0D2350);
    Color skyLow = rgb(0x0F5563);
    Color lightTint = palette::floodlight;
    float lightStrength = 1.0f;
    bool beams = true;
    bool field = true;
    float centerGlow = 0.0f; // a glow of light behind the middle (loading screens)
    Color glowTint = palette::gold;
    int rays = 0; // a sunburst of this many light wedges behind the middle
    Color rayTint = palette::tealBright;
    std::uint32_t seed = 1; // crowd and star placement
};

std::string describe(const StadiumStyle& style);
Canvas drawStadiumBackground(int width, int height, const StadiumStyle& style);

} // namespace assetgen
