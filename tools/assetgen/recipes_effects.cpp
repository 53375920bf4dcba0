// The match's announcement pictures: the run, boundary, milestone, extra and wicket
// badges drawn over the match, the running duck for a batsman out for nothing, the help
// marker, the players' detail board, and the textures of the 3D effect rig. Badges are
// drawn at twice their size on screen, in the menus' green and gold with a colour of
// their own per kind of news.
#include "tools/assetgen/match_art.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

namespace mp = menu_palette;
constexpr float kPi = std::numbers::pi_v<float>;

enum class Layout { Numeral, Banner };

// One badge: its member (after the TOV_TEX_ / TEX_ prefix), its size on screen, the
// big word or figure, the ribbon's word, the lettering's and the ribbon's colours, and
// whether light rays burst behind it.
struct Badge {
    const char* member;
    int w, h;
    Layout layout;
    const char* big;
    const char* ribbon;
    Color letterTop, letterBottom;
    Color ribbonTop, ribbonBottom;
    bool rays;
};

constexpr Color kRed = rgb(0xE0342A), kRedDeep = rgb(0x7E120E);
constexpr Color kBlue = rgb(0x2F8BE0), kBlueDeep = rgb(0x0F3E7A);
constexpr Color kViolet = rgb(0x9A4DE0), kVioletDeep = rgb(0x3E1470);
constexpr Layout N = Layout::Numeral, B = Layout::Banner;

// In effect order: EFFECT_1_RUN .. EFFECT_WIDE.
const std::array<Badge, 14> kBadges{{
    {"EFFECT_1_RUN", 256, 224, N, "1", "RUN", mp::goldPale, mp::gold, mp::emerald, mp::emeraldDeep,
     false},
    {"EFFECT_2_RUNS", 256, 224, N, "2", "RUNS", mp::goldPale, mp::gold, mp::emerald,
     mp::emeraldDeep, false},
    {"EFFECT_3_RUNS", 256, 224, N, "3", "RUNS", mp::goldPale, mp::gold, mp::emerald,
     mp::emeraldDeep, false},
    {"EFFECT_4_RUNS", 209, 231, N, "4", "FOUR", mp::goldPale, mp::orange, kBlue, kBlueDeep, true},
    {"EFFECT_6_RUNS", 201, 235, N, "6", "SIX", mp::goldPale, mp::orange, kViolet, kVioletDeep,
     true},
    {"EFFECT_50_RUNS", 256, 224, N, "50", "FIFTY", mp::goldPale, mp::gold, mp::ember, mp::emberDeep,
     true},
    {"EFFECT_100_RUNS", 256, 200, N, "100", "CENTURY", mp::goldPale, mp::gold, mp::ember,
     mp::emberDeep, true},
    {"EFFECT_FREE_HITS", 256, 169, B, "FREE HIT", nullptr, mp::cream, mp::goldLight, mp::emerald,
     mp::emeraldDeep, true},
    {"EFFECT_NO_BALL", 256, 193, B, "NO BALL", nullptr, mp::cream, mp::goldLight, mp::orange,
     mp::emberDeep, false},
    {"EFFECT_NOT_OUT", 256, 201, B, "NOT OUT", nullptr, mp::cream, mp::goldLight, mp::emerald,
     mp::emeraldDeep, false},
    {"EFFECT_OUT", 476, 187, B, "OUT!", nullptr, mp::cream, mp::goldLight, kRed, kRedDeep, true},
    {"EFFECT_POWER_PLAY", 256, 116, B, "POWER PLAY", nullptr, mp::cream, mp::goldLight, kBlue,
     kBlueDeep, false},
    {"EFFECT_RUN_OUT", 256, 188, B, "RUN OUT", nullptr, mp::cream, mp::goldLight, kRed, kRedDeep,
     false},
    {"EFFECT_WIDE", 256, 86, B, "WIDE", nullptr, mp::cream, mp::goldLight, mp::orange,
     mp::emberDeep, false},
}};

std::string describe(const Badge& b) {
    Params p;
    p("w", b.w)("h", b.h)("layout", int(b.layout))("big", b.big)("ribbon",
                                                                 b.ribbon ? b.ribbon : "");
    p("rays", b.rays)("lt", b.letterTop)("lb", b.letterBottom)("rt", b.ribbonTop)("rb",
                                                                                  b.ribbonBottom);
    return p.str();
}

CaptionStyle badgeLetters(const Badge& b) {
    CaptionStyle s = menuCaption();
    s.top = b.letterTop;
    s.bottom = b.letterBottom;
    s.outline = mp::ink;
    s.outlineWidth = 0.09f;
    s.outerStroke = mp::goldDeep;
    s.outerStrokeWidth = 0.05f;
    s.shadow = withAlpha(mp::ink, 0.6f);
    s.skew = 0.12f;
    s.maxSize = 400;
    return s;
}

void drawBurst(Canvas& c, glm::vec2 at, float reach, Color colour) {
    c.draw(shape::circle(at, reach),
           paint::radial(at, reach,
                         {{0.0f, withAlpha(colour, 0.55f)}, {1.0f, withAlpha(colour, 0.0f)}}));
    drawRays(c, at, reach, 16, withAlpha(mp::goldPale, 0.7f));
}

Canvas drawBadge(const Badge& b) {
    const float k = 2.0f;
    Canvas c(int(float(b.w) * k), int(float(b.h) * k));
    const float W = float(c.width()), H = float(c.height());
    if (b.rays) drawBurst(c, {W * 0.5f, H * 0.45f}, std::min(W, H) * 0.5f, b.ribbonTop);

    if (b.layout == Layout::Numeral) {
        // The figure fills the top, the ribbon with its word sits across the bottom.
        drawCaption(c, {W * 0.08f, H * 0.02f, W * 0.92f, H * 0.68f}, b.big, badgeLetters(b));
        const float ribbonH = H * 0.24f, tail = ribbonH * 0.8f;
        const Box ribbon{tail + 8, H * 0.66f, W - tail - 8, H * 0.66f + ribbonH};
        drawRibbon(c, ribbon, b.ribbonTop, b.ribbonBottom);
        CaptionStyle word = menuCaption();
        word.maxSize = 200;
        drawCaption(c, ribbon.grown(-ribbonH * 0.16f), b.ribbon, word);
    } else {
        // A ribbon across the middle carries the word itself.
        const float ribbonH = std::min(H * 0.62f, W * 0.3f);
        const float inset = std::min(ribbonH * 0.8f + 8, W * 0.2f);
        const float y0 = (H - ribbonH) * 0.5f - ribbonH * 0.08f;
        const Box ribbon{inset, y0, W - inset, y0 + ribbonH};
        drawRibbon(c, ribbon, b.ribbonTop, b.ribbonBottom);
        CaptionStyle word = badgeLetters(b);
        word.outerStrokeWidth = 0.0f;
        drawCaption(c, ribbon.grown(-ribbonH * 0.14f), b.big, word);
    }
    if (b.rays) {
        Scatter s{std::uint32_t(b.w * 31 + b.h)};
        for (int i = 0; i < 6; ++i) {
            const glm::vec2 at{W * (0.08f + 0.84f * s.next()), H * (0.06f + 0.3f * s.next())};
            drawSparkle(c, at, H * (0.03f + 0.03f * s.next()), 0.9f);
        }
    }
    return c;
}

// ---- The duck: a 3 x 3 sheet of a sad duck in a batting helmet waddling off, each
// cell 155 x 115, drawn at the sheet's true size (the overlay cuts cells by pixels).

constexpr int kDuckCellW = 155, kDuckCellH = 115, kDuckCols = 3, kDuckRows = 3;

void drawDuckCell(Canvas& c, glm::vec2 origin, int frame) {
    const float phase = 2.0f * kPi * float(frame) / float(kDuckCols * kDuckRows);
    const float bob = 2.5f * std::sin(2.0f * phase);
    const float stride = std::sin(phase);
    auto at = [&](float x, float y) { return origin + glm::vec2(x, y); };
    const Color body = rgb(0xFFF3B0), bodyShade = rgb(0xE8C24A);

    // The legs swing in turn.
    for (float side : {-1.0f, 1.0f}) {
        const float swing = side * stride * 12.0f;
        const glm::vec2 hip = at(74 + side * 6, 80 + bob), foot = at(74 + side * 6 + swing, 104);
        c.draw(shape::line(hip, foot, 4.0f), mp::emberDeep);
        c.draw(shape::ellipse(foot + glm::vec2(5, 0), {10, 4}), mp::orange);
    }
    // Body, tail and wing.
    const glm::vec2 centre = at(70, 66 + bob);
    c.draw(shape::offset(shape::ellipse(centre, {42, 26}), 2.0f), mp::ink);
    c.draw(shape::ellipse(centre, {42, 26}),
           paint::vertical(centre.y - 26, centre.y + 26, body, bodyShade));
    c.draw(shape::polygon({at(30, 58 + bob), at(16, 46 + bob), at(34, 70 + bob)}), bodyShade);
    Shape wing = shape::rotate(shape::ellipse(at(66, 66 + bob), {22, 12}), at(80, 62 + bob),
                               0.25f * stride - 0.2f);
    c.draw(shape::offset(wing, 1.5f), withAlpha(mp::ink, 0.7f));
    c.draw(wing, bodyShade);
    // The head hangs a little: it is a sad walk.
    const glm::vec2 head = at(112, 40 + bob);
    c.draw(shape::offset(shape::circle(head, 18), 2.0f), mp::ink);
    c.draw(shape::circle(head, 18), paint::vertical(head.y - 18, head.y + 18, body, bodyShade));
    c.draw(shape::polygon(
               {head + glm::vec2(14, 2), head + glm::vec2(34, 8), head + glm::vec2(14, 12)}),
           mp::orange);
    // The helmet: a navy shell with a peak.
    Shape shell =
        shape::intersect(shape::circle(head + glm::vec2(-1, -2), 19.5f),
                         shape::rect({head.x - 22, head.y - 24, head.x + 22, head.y - 4}));
    c.draw(shape::offset(shell, 1.5f), mp::ink);
    c.draw(shell, paint::vertical(head.y - 22, head.y - 4, palette::navyLight, palette::navyDeep));
    c.draw(shape::line(head + glm::vec2(4, -5), head + glm::vec2(24, -3), 3.0f), palette::navyDeep);
    // The eye, heavy-lidded, and a tear running down.
    c.draw(shape::circle(head + glm::vec2(6, 2), 3.0f), mp::ink);
    c.draw(shape::line(head + glm::vec2(1, -1), head + glm::vec2(11, 0), 2.0f), mp::ink);
    const float tearY = 10.0f + 4.0f * float(frame % 3);
    c.draw(shape::ellipse(head + glm::vec2(8, tearY), {2.2f, 3.2f}), rgb(0x7FC8FF));
}

Canvas drawDuckSheet() {
    Canvas c(kDuckCellW * kDuckCols, kDuckCellH * kDuckRows);
    for (int i = 0; i < kDuckCols * kDuckRows; ++i)
        drawDuckCell(c, {float(i % kDuckCols * kDuckCellW), float(i / kDuckCols * kDuckCellH)}, i);
    return c;
}

// ---- The help marker: a gold arrow pointing down at the control, 85 x 120.
Canvas drawHelpMarker() {
    Canvas c(170, 240);
    const float mid = 85.0f;
    const glm::vec2 tip{mid, 228};
    c.draw(shape::ring(tip + glm::vec2(0, -6), 26, 5), withAlpha(mp::goldLight, 0.6f));
    Shape arrow = shape::roundedPolygon({{mid - 26, 12},
                                         {mid + 26, 12},
                                         {mid + 26, 130},
                                         {mid + 58, 130},
                                         tip,
                                         {mid - 58, 130},
                                         {mid - 26, 130}},
                                        6.0f);
    c.draw(shape::offset(arrow, 5.0f), mp::ink);
    c.draw(arrow, paint::vertical(12, tip.y, mp::goldPale, mp::gold));
    c.draw(shape::innerBorder(arrow, 4.0f), paint::vertical(12, tip.y, mp::cream, mp::goldDeep));
    return c;
}

// ---- The players' detail board (645 x 81) and its target plate (193 x 60).
Canvas drawDetailBoard() {
    Canvas c(1290, 162);
    const Box body{6, 6, 1284, 156};
    const Shape plate = shape::roundedRect(body, 18.0f);
    c.draw(shape::offset(plate, 4.0f), withAlpha(mp::ink, 0.9f));
    c.draw(plate, paint::vertical(body.y0, body.y1, withAlpha(mp::pitch, 0.95f),
                                  withAlpha(mp::pitchDeep, 0.95f)));
    c.draw(shape::innerBorder(plate, 5.0f),
           paint::vertical(body.y0, body.y1, mp::goldLight, mp::goldDeep));
    drawGoldRule(c, {40, 79, 1250, 83}, false);
    return c;
}

Canvas drawTargetPlate() {
    Canvas c(386, 120);
    const Box body{5, 5, 381, 115};
    const Shape plate = shape::roundedRect(body, 16.0f);
    c.draw(shape::offset(plate, 3.0f), mp::ink);
    c.draw(plate, paint::vertical(body.y0, body.y1, mp::emberDeep, rgb(0x3A0E06)));
    c.draw(shape::innerBorder(plate, 4.0f),
           paint::vertical(body.y0, body.y1, mp::goldPale, mp::goldDeep));
    return c;
}

// ---- The 3D rig's textures: a soft round glow, a yellow starburst and a 3 x 3 sheet of
// a widening ring of light.
Canvas drawRoundGlow() {
    Canvas c(256, 256);
    c.fill(paint::radial({128, 128}, 128,
                         {{0.0f, withAlpha(palette::white, 0.95f)},
                          {0.35f, withAlpha(mp::goldLight, 0.6f)},
                          {1.0f, withAlpha(mp::gold, 0.0f)}}));
    return c;
}

Canvas drawYellowPatch() {
    Canvas c(256, 256);
    drawRays(c, {128, 128}, 128, 20, withAlpha(mp::goldLight, 0.85f));
    c.draw(
        shape::circle({128, 128}, 60),
        paint::radial({128, 128}, 60, {{0.0f, mp::goldPale}, {1.0f, withAlpha(mp::gold, 0.0f)}}));
    return c;
}

Canvas drawBlurSheet() {
    const int cell = 128;
    Canvas c(cell * 3, cell * 3);
    for (int i = 0; i < 9; ++i) {
        const glm::vec2 centre{float(i % 3 * cell + cell / 2), float(i / 3 * cell + cell / 2)};
        const float t = float(i) / 8.0f;
        c.draw(shape::ring(centre, 12.0f + 46.0f * t, 6.0f + 10.0f * t),
               withAlpha(mp::goldPale, 0.9f * (1.0f - 0.8f * t)), 1.0f, Blend::Add);
    }
    return c;
}

} // namespace

void addEffectAssets(Registry& registry) {
    for (const Badge& b : kBadges) {
        // The overlay's picture and the rig's plate are the same badge.
        for (const char* prefix : {"TOV_TEX_", "TEX_"})
            addMatchImage(registry, std::string(prefix) + b.member, "effect_badge@1", describe(b),
                          [&b] { return drawBadge(b); });
    }
    addMatchImage(registry, "TEX_DUCK_SPRITE", "duck_sheet@1", "3x3 155x115", drawDuckSheet);
    addMatchImage(registry, "TEX_TUTORIAL", "help_marker@1", "85x120", drawHelpMarker);
    addMatchImage(registry, "TOV_TEX_HUD_PLAYER_DETAIL_BOARD", "detail_board@1", "645x81",
                  drawDetailBoard);
    addMatchImage(registry, "TOV_TEX_HUD_PLAYER_DETAIL_BOARD_TARGET_BG", "target_plate@1", "193x60",
                  drawTargetPlate);
    addMatchImage(registry, "TEX_ROUND_GLOW_PATCH", "rig_glow@1", "256", drawRoundGlow);
    addMatchImage(registry, "TEX_YELLOW_PATCH", "rig_yellow@1", "256", drawYellowPatch);
    addMatchImage(registry, "TEX_BLUR_SPRITE", "rig_blur@1", "3x3 128", drawBlurSheet);
}

} // namespace assetgen
