#pragma once
// Captions rendered with SDL2_ttf: gradient fill, ink outline, optional outer stroke and
// a soft drop shadow, auto-fitted into a box. SDL_ttf is not thread-safe, so all font
// calls go through one lock; compositing runs outside it.
#include "tools/assetgen/canvas.h"

#include <string>
#include <string_view>

namespace assetgen {

namespace font {
inline constexpr const char* bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
} // namespace font

struct CaptionStyle {
    std::string font = font::bold;
    Color top = palette::white;    // fill gradient from the top of the letters...
    Color bottom = palette::white; // ...to their baseline
    Color outline = palette::ink;
    float outlineWidth = 0.07f; // fractions of the font size
    Color outerStroke = Color(0.0f);
    float outerStrokeWidth = 0.0f;
    Color shadow = withAlpha(palette::ink, 0.55f);
    glm::vec2 shadowOffset{0.0f, 0.06f};
    float shadowBlur = 0.03f;
    float skew = 0.0f; // italic slant, pixels across per pixel up
    int maxSize = 160;
};

struct CaptionLayer {
    Canvas image;
    Box ink; // where the letters and strokes sit inside `image`
};

CaptionLayer renderCaption(std::string_view text, int pixelSize, const CaptionStyle& style);
// The largest size (up to style.maxSize) whose letters and strokes fit `box`.
int fitCaptionSize(std::string_view text, const Box& box, const CaptionStyle& style);
// Draws the caption centred in `box`, fitted to it. Returns the size used.
int drawCaption(Canvas& target, const Box& box, std::string_view text, const CaptionStyle& style);

} // namespace assetgen
