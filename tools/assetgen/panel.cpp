/*
 * Paints a framed panel on a layer, from the frame inwards to the fill, its light effects and the
 * optional title band, then puts that layer over its own shadow on a fresh canvas. The order
 * matters, since later steps cover parts of earlier ones: the header hides the hatching and
 * highlight beneath it.
 */
#include "tools/assetgen/panel.h"

#include "tools/assetgen/params.h"
#include "tools/assetgen/text.h"

#include <algorithm>

namespace assetgen {

std::string describe(const PanelStyle& s) {
    return Params()("top", s.top)("bottom", s.bottom)("border", s.border)("radius", s.radius)(
               "borderWidth", s.borderWidth)("title", s.title)
        .str();
}

Canvas drawPanel(int width, int height, const PanelStyle& style) {
    const float margin = 8.0f; // room for the shadow
    // The margin is smaller above (4.8) than below (11.2) because the shadow falls 5 down and is
    // blurred.
    Box body{margin, margin * 0.6f, float(width) - margin, float(height) - margin * 1.4f};
    Canvas layer(width, height);

    Shape outer = shape::roundedRect(body, style.radius);
    Box innerBox = body.grown(-style.borderWidth);
    Shape inner = shape::roundedRect(innerBox, style.radius - style.borderWidth);
    layer.draw(shape::offset(outer, 2.0f), palette::ink);
    layer.draw(outer, paint::vertical(body.y0, body.y1, shade(style.border, 0.25f),
                                      shade(style.border, -0.35f)));
    layer.draw(inner, paint::vertical(innerBox.y0, innerBox.y1, style.top, style.bottom));

    // Fine diagonal hatching keeps large panels from looking flat.
    layer.draw(inner, [](glm::vec2 p) {
        // x + y is constant along a diagonal, so 1.5 out of every 14 units of it form a faint
        // line.
        float band = std::fmod(p.x + p.y, 14.0f);
        return withAlpha(palette::white, band < 1.5f ? 0.025f : 0.0f);
    });
    // Soft light from the top, and a rim highlight inside the frame.
    layer.draw(inner,
               paint::vertical(innerBox.y0, innerBox.y0 + innerBox.height() * 0.45f,
                               withAlpha(palette::white, 0.10f), withAlpha(palette::white, 0.0f)));
    layer.draw(shape::innerBorder(inner, 1.5f),
               paint::vertical(innerBox.y0, innerBox.y1, withAlpha(palette::white, 0.35f),
                               withAlpha(palette::white, 0.05f)));

    if (!style.title.empty()) {
        // An inner height of 300 gives a header of 48; below 212.5 it stays at 34, above 400 at
        // 64.
        float headerHeight = std::clamp(innerBox.height() * 0.16f, 34.0f, 64.0f);
        Box header{innerBox.x0, innerBox.y0, innerBox.x1, innerBox.y0 + headerHeight};
        // Cutting with the inner shape rounds the header's top corners to match the frame.
        Shape band = shape::intersect(inner, shape::rect(header));
        layer.draw(band, paint::vertical(header.y0, header.y1, rgb(0xFFCF4A), rgb(0xE8781A)));
        layer.draw(
            shape::intersect(inner, shape::rect({header.x0, header.y1 - 3, header.x1, header.y1})),
            withAlpha(palette::ink, 0.5f));
        layer.draw(shape::intersect(band, shape::rect({header.x0, header.y0, header.x1,
                                                       header.y0 + headerHeight * 0.45f})),
                   withAlpha(palette::white, 0.18f));
        CaptionStyle captionStyle;
        captionStyle.outlineWidth = 0.09f;
        // For a header of 48 the caption box loses 8.64 on each side, leaving 30.72 in height.
        drawCaption(layer, header.grown(-headerHeight * 0.18f), style.title, captionStyle);
    }

    Canvas out(width, height);
    out.shadowOf(layer, {0, 0}, {0.0f, 5.0f}, 6.0f, withAlpha(palette::ink, 0.6f));
    out.blit(layer, {0, 0});
    return out;
}

} // namespace assetgen
