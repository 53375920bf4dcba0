/*
 * Registers match pictures under their texture paths and supplies the sparkles, rays and ribbons
 * that such pictures are drawn with. A button pair passes through addMatchImage once per face, so
 * both faces get the same duplicate check. The drawing helpers paint straight onto the given
 * canvas, back to front.
 */
#include "tools/assetgen/match_art.h"

#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {
namespace {

namespace mp = menu_palette;

bool registered(const Registry& registry, const std::string& path) {
    return std::any_of(registry.assets().begin(), registry.assets().end(),
                       [&](const Asset& asset) { return asset.path == path; });
}

} // namespace

void addMatchImage(Registry& registry, const std::string& member, const std::string& recipe,
                   const std::string& params, std::function<Canvas()> draw) {
    const std::string path = "TEXTURES/" + member;
    // The first registration wins and later ones are dropped silently, so the order in which
    // families register decides whose drawing is used.
    if (registered(registry, path)) return;
    registry.addImage(path, recipe, params, std::move(draw));
}

void addMatchButtonPair(Registry& registry, const std::string& member, const std::string& recipe,
                        const std::string& params, std::function<Canvas(ButtonState)> draw) {
    // The state is added to the parameters so that the two faces hash differently. The lambda
    // holds its own copies of draw and state, so it can run after this function has returned.
    for (ButtonState state : {ButtonState::Normal, ButtonState::Active}) {
        const char* suffix = state == ButtonState::Active ? "_ACTIVE" : "_NORMAL";
        addMatchImage(registry, member + suffix, recipe,
                      params + Params()("state", toString(state)).str(),
                      [draw, state] { return draw(state); });
    }
}

CaptionStyle matchButtonCaption() {
    CaptionStyle style = menuCaption();
    style.top = palette::white;
    style.outlineWidth = 0.1f;
    return style;
}

// A four-pointed sparkle.
void drawSparkle(Canvas& c, glm::vec2 at, float r, float alpha) {
    c.draw(shape::star(at, r, r * 0.25f, 4), withAlpha(mp::goldPale, alpha), 1.0f, Blend::Add);
    c.draw(shape::circle(at, r * 0.18f), withAlpha(palette::white, alpha));
}

// Light rays fanning out of `at`, fading with distance.
void drawRays(Canvas& c, glm::vec2 at, float reach, int count, Color color) {
    for (int i = 0; i < count; ++i) {
        float a = 2.0f * std::numbers::pi_v<float> * float(i) / float(count);
        // Rays are 2 pi / count apart and each fills 45% of its slot: with 12 rays, a 13.5 degree
        // wedge every 30 degrees.
        float half = std::numbers::pi_v<float> / float(count) * 0.45f;
        Shape wedge =
            shape::polygon({at, at + reach * glm::vec2(std::cos(a - half), std::sin(a - half)),
                            at + reach * glm::vec2(std::cos(a + half), std::sin(a + half))});
        c.draw(wedge, paint::radial(at, reach, {{0.0f, color}, {1.0f, withAlpha(color, 0.0f)}}));
    }
}

// A ribbon across `box` with its tails folded back behind both ends.
void drawRibbon(Canvas& c, const Box& box, Color top, Color bottom) {
    const float h = box.height(), tail = h * 0.8f, drop = h * 0.22f;
    // d is the outward direction, -1 for the left end and 1 for the right, so one set of points
    // serves both.
    for (float d : {-1.0f, 1.0f}) {
        float x = d < 0 ? box.x0 : box.x1;
        // For h = 100 the tail's tips reach 80 outwards and the notch between them is at 48. The
        // inner edge starts 20 inside the box, where the band drawn later hides the join.
        std::vector<glm::vec2> pts = {{x - d * h * 0.2f, box.y0 + drop},
                                      {x + d * tail, box.y0 + drop},
                                      {x + d * tail * 0.6f, box.center().y + drop},
                                      {x + d * tail, box.y1 + drop},
                                      {x - d * h * 0.2f, box.y1 + drop}};
        Shape end = shape::polygon(pts);
        c.draw(shape::offset(end, 3.0f), mp::ink);
        c.draw(end,
               paint::vertical(box.y0, box.y1 + drop, shade(top, -0.45f), shade(bottom, -0.2f)));
    }
    Shape band = shape::roundedRect(box, h * 0.08f);
    c.draw(shape::offset(band, 4.0f), mp::ink);
    c.draw(band, paint::vertical(box.y0, box.y1, top, bottom));
    c.draw(shape::innerBorder(band, 5.0f),
           paint::vertical(box.y0, box.y1, mp::goldPale, mp::goldDeep));
    // The sheen covers the top 42% and reaches zero alpha at its lower edge, so no seam shows.
    c.draw(shape::intersect(band, shape::rect({box.x0, box.y0, box.x1, box.y0 + h * 0.42f})),
           paint::vertical(box.y0, box.y0 + h * 0.42f, withAlpha(mp::cream, 0.3f),
                           withAlpha(mp::cream, 0.0f)));
}

} // namespace assetgen
