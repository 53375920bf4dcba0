/*
 * Paints a flag in layers and turns a design into parameter text. For the cloth, drawFlag averages
 * nine patternAt samples per pixel, then lays the emblem on top. Folds and the vertical light
 * follow, so they tint the emblem along with the cloth, and the edge lines finish the picture.
 */
#include "tools/assetgen/flag.h"

#include "tools/assetgen/emblems.h"
#include "tools/assetgen/params.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

std::string describe(const FlagDesign& d) {
    Params p;
    p("pattern", int(d.pattern))("emblem", int(d.emblem))("emblemColor", d.emblemColor);
    for (const Color& c : d.colors)
        p("color", c);
    return p.str();
}

namespace {

Color patternAt(const FlagDesign& d, const Box& cloth, glm::vec2 p) {
    glm::vec2 uv = (p - glm::vec2(cloth.x0, cloth.y0)) / glm::vec2(cloth.width(), cloth.height());
    const auto& c = d.colors;
    auto stripe = [&](float t) {
        // Both ends are clamped because samples can fall slightly outside the cloth. With three
        // colours, t = 0.5 gives index 1, and t = 1 gives 2 instead of 3.
        return c[std::min(size_t(std::max(t, 0.0f) * c.size()), c.size() - 1)];
    };
    switch (d.pattern) {
    case FlagPattern::HorizontalStripes:
        return stripe(uv.y);
    case FlagPattern::VerticalStripes:
        return stripe(uv.x);
    case FlagPattern::DiagonalBand: {
        // Measured in 0..1 cloth coordinates, so the band runs from the top-left to the
        // bottom-right corner whatever the flag's proportions.
        float band = std::abs((uv.x - uv.y) * 0.7071f);
        return band < 0.16f ? c[1] : c[0];
    }
    case FlagPattern::Chevron: {
        // The wedge grows from the left edge: its tip reaches 55% of the width at mid-height and
        // shrinks to nothing at the top and bottom.
        float v = uv.x - 0.55f * (1.0f - std::abs(uv.y - 0.5f) * 2.0f);
        if (v < 0.0f) return c[1];
        if (v < 0.08f) return c.size() > 2 ? c[2] : palette::white; // trim between the two
        return c[0];
    }
    }
    return c[0];
}

} // namespace

Canvas drawFlag(int width, int height, const FlagDesign& design) {
    // Band and chevron read colors[1], and with an empty list size() - 1 in the stripe lookup
    // would wrap around.
    if (design.colors.size() < 2) throw std::invalid_argument("a flag needs two colours");
    Box cloth{2.0f, 2.0f, float(width) - 2.0f, float(height) - 2.0f};
    float radius = std::min(cloth.width(), cloth.height()) * 0.08f;
    Shape clothShape = shape::roundedRect(cloth, radius);
    Canvas flag(width, height);

    // The pattern is sampled 3x3 per pixel so stripe edges come out smooth.
    flag.draw(clothShape, [&](glm::vec2 p) {
        glm::vec4 sum(0.0f);
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                sum += patternAt(design, cloth, p + glm::vec2(i, j) / 3.0f);
        return Color(sum / 9.0f);
    });

    glm::vec2 c = cloth.center();
    float r = cloth.height() * 0.24f;
    switch (design.emblem) {
    case FlagEmblem::None:
        break;
    case FlagEmblem::Star:
        flag.draw(shape::offset(shape::star(c, r * 1.15f, r * 0.5f, 5), 1.5f),
                  withAlpha(palette::ink, 0.45f));
        flag.draw(shape::star(c, r * 1.15f, r * 0.5f, 5), design.emblemColor);
        break;
    case FlagEmblem::Disc:
        flag.draw(shape::circle(c, r + 1.5f), withAlpha(palette::ink, 0.45f));
        flag.draw(shape::circle(c, r), design.emblemColor);
        break;
    case FlagEmblem::Ball:
        // The ball brings its own colours, so emblemColor has no effect here.
        drawCricketBall(flag, c, r, 0.5f);
        break;
    }

    // Cloth folds: slow bands of light and shade across the flag.
    flag.draw(clothShape, [&](glm::vec2 p) {
        // The phase grows by 9 radians across the width, about 1.4 light-dark cycles, and by 1.3
        // down the height, which slants the folds.
        float u = (p.x - cloth.x0) / cloth.width();
        float wave = std::sin(u * 9.0f + (p.y - cloth.y0) / cloth.height() * 1.3f);
        return wave > 0 ? withAlpha(palette::white, wave * 0.10f)
                        : withAlpha(palette::ink, -wave * 0.16f);
    });
    flag.draw(clothShape, paint::vertical(cloth.y0, cloth.y1, withAlpha(palette::white, 0.18f),
                                          withAlpha(palette::ink, 0.22f)));
    flag.draw(shape::innerBorder(clothShape, 2.0f), withAlpha(palette::ink, 0.85f));
    // Shrinking the outline by 2 px puts the pale line just inside the ink edge.
    flag.draw(shape::innerBorder(shape::offset(clothShape, -2.0f), 1.0f),
              withAlpha(palette::white, 0.25f));
    return flag;
}

} // namespace assetgen
