// The game's name as title art: gold lettering over a ball's swooping flight, with
// "T20" on a ribbon beneath.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/text.h"

#include <algorithm>
#include <vector>

namespace assetgen {
namespace {

// The art is laid out on an 800-unit-wide plan and drawn at twice the size the main
// menu shows it (543x253), centred in height.
constexpr int kWidth = 1086;
// Exactly twice the 253 shown in the menu. The plan itself is only 340 units tall, so kRaise has
// to share out the spare height.
constexpr int kHeight = 506;
constexpr float kScale = float(kWidth) / 800.0f;
// The canvas is 506 / 1.3575 = 372.7 units tall, so half of the spare 32.7, about 16.4 units, goes
// above the plan.
constexpr float kRaise = (float(kHeight) / kScale - 340.0f) * 0.5f; // plan units added above

// Turns a plan point into pixels. The raise is in plan units, so it is added before scaling, and a
// converted point must not pass through here again.
glm::vec2 at(float x, float y) {
    return glm::vec2(x, y + kRaise) * kScale;
}
// For lengths and offsets, which scale but must not pick up the raise.
float units(float v) {
    return v * kScale;
}
Box boxAt(float x0, float y0, float x1, float y1) {
    glm::vec2 a = at(x0, y0), b = at(x1, y1);
    return {a.x, a.y, b.x, b.y};
}

glm::vec2 bezier(glm::vec2 a, glm::vec2 control, glm::vec2 b, float t) {
    float u = 1.0f - t;
    return u * u * a + 2.0f * u * t * control + t * t * b;
}

// A ribbon along a curve, thin at the start and `width` thick at the end.
Shape taperedTrail(glm::vec2 from, glm::vec2 control, glm::vec2 to, float width) {
    constexpr int kSteps = 40;
    std::vector<glm::vec2> left, right;
    for (int i = 0; i <= kSteps; ++i) {
        float t = float(i) / kSteps;
        glm::vec2 p = bezier(from, control, to, t);
        // The direction comes from two nearby curve points. Clamping t keeps the samples on the
        // curve at both ends, where they become one-sided. The two points must differ, or there is
        // no direction to normalise.
        glm::vec2 ahead = bezier(from, control, to, std::min(1.0f, t + 0.01f)) -
                          bezier(from, control, to, std::max(0.0f, t - 0.01f));
        glm::vec2 normal = glm::normalize(glm::vec2(-ahead.y, ahead.x));
        // Squaring t keeps the tail thin for longer: a 58-unit trail is only 14.5 units wide
        // halfway along.
        float half = width * 0.5f * t * t;
        left.push_back(p + normal * half);
        right.push_back(p - normal * half);
    }
    // Out along the left side and back along the right. Without the reversal the outline would
    // cross itself.
    left.insert(left.end(), right.rbegin(), right.rend());
    return shape::polygon(std::move(left));
}

// The ball's flight: a gold trail sweeping up behind the letters to the ball.
void drawFlight(Canvas& c, glm::vec2 ball) {
    // These are plan points converted here, while `ball` already arrives in pixels.
    glm::vec2 from = at(60, 250), control = at(330, 20);
    Shape trail = taperedTrail(from, control, ball, units(58));
    c.draw(shape::translate(trail, {0, units(6)}), withAlpha(palette::ink, 0.4f));
    c.draw(trail, paint::linear(from, ball,
                                {{0.0f, withAlpha(palette::orange, 0.0f)},
                                 {0.6f, withAlpha(palette::orange, 0.85f)},
                                 {1.0f, palette::gold}}));
    // The bright core starts further along but shares the control point and the end, so it closes
    // in on the middle of the trail as both reach the ball.
    Shape core = taperedTrail(from + glm::vec2(units(60), units(-30)), control, ball, units(22));
    c.draw(core, paint::linear(from, ball,
                               {{0.0f, withAlpha(palette::goldLight, 0.0f)},
                                {1.0f, withAlpha(palette::white, 0.9f)}}));
}

void drawRibbon(Canvas& c, const Box& box) {
    const float u = kScale;
    float slant = units(18);
    float tail = units(34);
    Color tailColor = rgb(0x8E2C0A);
    // Folded tails behind the band.
    for (float side : {-1.0f, 1.0f}) {
        // `side` mirrors one set of offsets. For a box from 270 to 530 units, the left tail runs
        // from 276 out to 236 with its notch at 250, and the right from 524 to 564 with its notch
        // at 550.
        float x = side < 0 ? box.x0 : box.x1;
        Shape t = shape::polygon({{x - side * 6 * u, box.y0 + 12 * u},
                                  {x + side * tail, box.y0 + 12 * u},
                                  {x + side * (tail - 14 * u), box.center().y + 8 * u},
                                  {x + side * tail, box.y1 + 10 * u},
                                  {x - side * 6 * u, box.y1 + 10 * u}});
        c.draw(shape::offset(t, 3 * u), palette::ink);
        c.draw(t, paint::vertical(box.y0, box.y1 + 10 * u, shade(tailColor, 0.1f),
                                  shade(tailColor, -0.3f)));
    }
    // The top edge is shifted right of the bottom one by the slant, so the band leans. Rounding
    // grows it 4 units past the box, and the ink outline below adds 4 more.
    Shape band = shape::roundedPolygon(
        {{box.x0 + slant, box.y0}, {box.x1, box.y0}, {box.x1 - slant, box.y1}, {box.x0, box.y1}},
        4.0f * u);
    c.draw(shape::translate(shape::offset(band, 4 * u), {0, 5 * u}), withAlpha(palette::ink, 0.5f));
    c.draw(shape::offset(band, 4 * u), palette::ink);
    c.draw(band, paint::vertical(box.y0, box.y1, rgb(0xFF9A2E), rgb(0xC2410E)));
    c.draw(shape::innerBorder(band, 3 * u),
           paint::vertical(box.y0, box.y1, palette::goldLight, palette::gold));
    c.draw(shape::intersect(band, shape::rect({box.x0, box.y0, box.x1, box.center().y})),
           withAlpha(palette::white, 0.16f));
}

// Paints back to front: trail, ball, name, ribbon, "T20". The ball has to follow the trail to
// cover its blunt end.
Canvas drawTitle() {
    Canvas c(kWidth, kHeight);
    const glm::vec2 ball = at(722, 62);
    drawFlight(c, ball);
    drawCricketBall(c, ball, units(40), 0.7f);

    CaptionStyle name;
    name.top = rgb(0xFFF1B0);
    name.bottom = rgb(0xF28A1A);
    name.outline = rgb(0x3A1404);
    name.outlineWidth = 0.05f;
    name.outerStroke = palette::ink;
    name.outerStrokeWidth = 0.035f;
    name.shadowOffset = {0.0f, 0.07f};
    name.shadow = withAlpha(palette::ink, 0.7f);
    name.skew = 0.14f;
    name.maxSize = int(units(200));
    drawCaption(c, boxAt(30, 64, 770, 206), "BOUNDARY", name);

    // Centred on the plan's middle, x = 400. The band's outline reaches 8 units above 214, which
    // is 206, just where the name's box ends.
    Box ribbon = boxAt(270, 214, 530, 296);
    drawRibbon(c, ribbon);
    CaptionStyle t20;
    t20.outlineWidth = 0.08f;
    t20.skew = 0.14f;
    drawCaption(c, ribbon.grown(-units(12)), "T20", t20);
    return c;
}

} // namespace

// Nothing is drawn here; drawTitle runs when the asset is written. The parameters record only size
// and text, and drawTitle has its own copy of the words, so keep the two in step.
void addTitleAssets(Registry& registry) {
    registry.addImage("TEXTURES/RZ_TEX_GAMENAME", "title_art@2",
                      Params()("w", kWidth)("h", kHeight)("text", "BOUNDARY T20").str(), drawTitle);
}

} // namespace assetgen
