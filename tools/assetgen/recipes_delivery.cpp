// The bowler's set-up panel at the left of the pitch view: the dark panel with the pace
// meter's trough and the spin dial, the meter's level bar (red at its fast top, green at
// its slow foot), the red no-ball line across it, and the strip of five spin arrows. Drawn
// at twice the size the screen shows them (the panel is 123x205 at (0, 248)).
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/match_art.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {
namespace {

namespace mp = menu_palette;
constexpr float k = 2.0f; // pixels per canvas unit

// Where the screen puts the level bar and the arrows inside the panel, canvas units.
const Box kTrough = Box::of(0.85f, 25.75f, 40.5f, 165.0f);
const Box kArrows = Box::of(33.0f, 83.0f, 89.0f, 89.0f);

Box scaled(const Box& b) {
    return {b.x0 * k, b.y0 * k, b.x1 * k, b.y1 * k};
}

// Small dark-on-clear lettering for the panel's labels.
CaptionStyle panelLabel() {
    CaptionStyle style = menuCaption();
    style.top = mp::goldPale;
    style.bottom = mp::gold;
    style.outlineWidth = 0.1f;
    return style;
}

Canvas drawIndicatorPanel() {
    const int w = int(123 * k), h = int(205 * k);
    Canvas c(w, h);
    MenuPanelLook look;
    look.fillAlpha = 0.82f;
    look.radius = 18.0f;
    look.frameWidth = 4.0f;
    look.cornerStuds = false;
    drawMenuPanel(c, {1, 1, float(w) - 1, float(h) - 1}, look);

    // The meter's trough: a recessed slot a little larger than the bar, its label above.
    const Box slot = scaled(kTrough).grown(3.0f);
    const Shape trough = shape::roundedRect(slot, 8.0f);
    c.draw(shape::offset(trough, 3.0f), withAlpha(mp::goldDeep, 0.9f));
    c.draw(trough, paint::horizontal(slot.x0, slot.x1, rgb(0x020A06), rgb(0x0A2418)));
    c.draw(shape::innerBorder(trough, 2.0f), withAlpha(mp::ink, 0.9f));
    drawCaption(c, {slot.x0 + 8, 10, slot.x1 + 34, slot.y0 - 8}, "PACE", panelLabel());

    // The spin dial behind the arrows, and its label above it.
    const Box dial = scaled(kArrows);
    const glm::vec2 mid = dial.center() + glm::vec2(4.0f, 0.0f);
    const float r = dial.height() * 0.42f;
    c.draw(shape::circle(mid, r + 4.0f), withAlpha(mp::goldDeep, 0.9f));
    c.draw(shape::circle(mid, r), paint::radial(mid - glm::vec2(0, r * 0.3f), r * 1.3f,
                                                {{0.0f, rgb(0x145C3A)}, {1.0f, rgb(0x041A10)}}));
    c.draw(shape::ring(mid, r - 6.0f, 1.5f), withAlpha(mp::goldLight, 0.35f));
    drawCaption(c, {dial.x0 + 24, dial.y0 - 40, dial.x1 - 8, dial.y0 - 8}, "SPIN", panelLabel());
    return c;
}

// Red at the fast top through orange and gold to green at the slow foot, in lit segments.
Canvas drawIndicatorLevel() {
    const int w = 81, h = 330;
    Canvas c(w, h);
    const Box body{3, 2, float(w) - 3, float(h) - 2};
    const Shape bar = shape::roundedRect(body, 6.0f);
    c.draw(bar, paint::linear({0, body.y0}, {0, body.y1},
                              {{0.0f, mp::ember},
                               {0.22f, mp::orange},
                               {0.5f, mp::goldLight},
                               {0.78f, mp::emeraldLight},
                               {1.0f, mp::emerald}}));
    // Segment gaps, as on a stadium speed board.
    for (int i = 1; i < 15; ++i) {
        const float y = body.y0 + (body.y1 - body.y0) * float(i) / 15.0f;
        c.draw(shape::rect({body.x0, y - 1.5f, body.x1, y + 1.5f}), withAlpha(mp::ink, 0.55f));
    }
    // A gloss down its left third and a dark edge on its right.
    c.draw(shape::intersect(bar, shape::rect({body.x0, body.y0, body.x0 + 22, body.y1})),
           paint::horizontal(body.x0, body.x0 + 22, withAlpha(mp::cream, 0.5f),
                             withAlpha(mp::cream, 0.0f)));
    c.draw(shape::intersect(bar, shape::rect({body.x1 - 14, body.y0, body.x1, body.y1})),
           paint::horizontal(body.x1 - 14, body.x1, withAlpha(mp::ink, 0.0f),
                             withAlpha(mp::ink, 0.45f)));
    return c;
}

// The no-ball line: a short glowing red rule.
Canvas drawRedLine() {
    const int w = 62, h = 14;
    Canvas c(w, h);
    const Shape rule = shape::roundedRect({2, 2, float(w) - 2, float(h) - 2}, 4.0f);
    c.draw(shape::offset(rule, 1.5f), mp::ink);
    c.draw(rule, paint::vertical(2, float(h) - 2, rgb(0xFF6A4A), rgb(0xB0160A)));
    c.draw(shape::rect({6, 5, float(w) - 6, 6.5f}), withAlpha(mp::cream, 0.6f));
    return c;
}

// One arrow of the strip: the ball runs up from the bowler, pitches at the dot, and turns
// by `spin` (-2..+2) to the side the screen shows.
void drawSpinArrow(Canvas& c, const Box& cell, int spin) {
    const float s = cell.width();
    auto at = [&](float x, float y) { return glm::vec2(cell.x0 + x * s, cell.y0 + y * s); };
    const glm::vec2 start = at(0.5f, 0.86f), bounce = at(0.5f, 0.55f);
    const glm::vec2 end = at(0.5f + 0.13f * float(spin), 0.2f);
    const glm::vec2 control = at(0.5f, 0.36f);

    // The path: straight to the pitch, then a quadratic turn to the tip.
    std::vector<glm::vec2> path;
    for (int i = 0; i <= 6; ++i)
        path.push_back(start + (bounce - start) * (float(i) / 6.0f));
    for (int i = 1; i <= 16; ++i) {
        const float t = float(i) / 16.0f;
        path.push_back((1 - t) * (1 - t) * bounce + 2 * (1 - t) * t * control + t * t * end);
    }
    // Stop the shaft short of the tip so the head covers its end.
    const glm::vec2 dir = glm::normalize(end - path[path.size() - 3]);
    const glm::vec2 side{-dir.y, dir.x};
    const float head = s * 0.15f;
    path.back() = end - dir * head * 0.6f;

    const bool straight = spin == 0;
    const Color fill = straight ? mp::cream : (std::abs(spin) == 2 ? mp::orange : mp::goldLight);
    Shape shaft = shape::line(path[0], path[1], s * 0.075f);
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        shaft = shape::unite(shaft, shape::line(path[i], path[i + 1], s * 0.075f));
    const Shape tip =
        shape::polygon({end + dir * head * 0.4f, end - dir * head + side * head * 0.8f,
                        end - dir * head - side * head * 0.8f});
    const Shape arrow = shape::unite(shaft, tip);
    c.draw(shape::offset(arrow, 3.0f), mp::ink);
    c.draw(arrow, fill);
    // The pitching spot and the ball at the bowler's end.
    c.draw(shape::circle(bounce, s * 0.05f), mp::ink);
    c.draw(shape::circle(bounce, s * 0.032f), withAlpha(mp::cream, 0.9f));
    drawCricketBall(c, start, s * 0.07f, 0.7f);
}

Canvas drawSpinArrows() {
    const int cell = int(89 * k);
    Canvas c(cell * 5, cell);
    for (int frame = 0; frame < 5; ++frame)
        drawSpinArrow(c, Box::of(float(frame * cell), 0, float(cell), float(cell)), frame - 2);
    return c;
}

} // namespace

void addDeliveryAssets(Registry& registry) {
    addMatchImage(registry, "TOV_TEX_INGAME_HUD_BALL_INDICATOR_BG", "delivery_panel@2",
                  Params()("w", 246)("h", 410).str() + describe(panelLabel()), drawIndicatorPanel);
    addMatchImage(registry, "TOV_TEX_INGAME_HUD_BALL_INDICATOR_LEVEL", "delivery_level@1",
                  Params()("w", 81)("h", 330).str(), drawIndicatorLevel);
    addMatchImage(registry, "TOV_TEX_INGAME_HUD_BALL_INDICATOR_RED_LINE", "delivery_red_line@1",
                  Params()("w", 62)("h", 14).str(), drawRedLine);
    addMatchImage(registry, "TOV_TEX_INGAME_HUD_BALL_SPIN_ARROWS", "delivery_spin_arrows@1",
                  Params()("w", 890)("h", 178).str(), drawSpinArrows);
}

} // namespace assetgen
