/*
 * Paints a small picture of a cricket ground from back to front, each layer covering the feet of
 * what stands behind it, with the grass and pitch last. A look supplies positions as fractions of
 * the picture, which the drawing functions scale to pixels; small details such as lamps and
 * windows keep fixed pixel sizes. Masts, stands, pavilion and trees all take their footing from
 * one curve, the far edge of the field. Random detail comes from streams seeded by the look, and a
 * look can also be written out as a parameter string.
 */
#include "tools/assetgen/ground_thumbnail.h"

#include "tools/assetgen/params.h"
#include "tools/assetgen/synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

Color fromFloats(float r, float g, float b) {
    return Color(r, g, b, 1.0f);
}

// The far edge of the outfield: a shallow curve, lower at the sides where the ground is
// nearer.
float fieldEdge(float x, float w, float h) {
    // u runs from -1 at the left to 1 at the right, so for h = 200 the edge lies at y = 116 in the
    // middle and y = 128 at both sides. The width must not be zero.
    const float u = 2.0f * x / w - 1.0f;
    return h * (0.58f + 0.06f * u * u);
}

// Takes both x limits first and then both y limits, whereas Box interleaves them.
Shape between(float x0, float x1, float top, float bottom) {
    return shape::rect(Box{x0, top, x1, bottom});
}

// The gradients end at 0.6 of the height, about where the field, drawn later, takes over.
void drawSky(Canvas& c, const GroundThumbnailLook& look) {
    const float w = float(c.width()), h = float(c.height());
    if (look.night) {
        c.fill(paint::vertical(0, h * 0.6f, rgb(0x040A1E), rgb(0x132A52)));
        // A stream of its own, so changing the number of stars does not move the crowd in the
        // stands.
        synth::Noise rng(look.seed * 131u + 7u);
        for (int i = 0; i < 40; ++i)
            c.draw(shape::circle({rng.uniform(0, w), rng.uniform(0, h * 0.3f)},
                                 rng.uniform(0.6f, 1.4f)),
                   withAlpha(palette::white, rng.uniform(0.2f, 0.6f)));
    } else {
        c.fill(paint::vertical(0, h * 0.6f, rgb(0x3F78C4), rgb(0xBFD9F0)));
        // A few soft clouds.
        synth::Noise rng(look.seed * 977u + 5u);
        for (int i = 0; i < 5; ++i) {
            const glm::vec2 at(rng.uniform(0, w), rng.uniform(h * 0.06f, h * 0.22f));
            const float r = rng.uniform(w * 0.03f, w * 0.06f);
            c.draw(shape::ellipse(at, {r * 2.2f, r * 0.7f}), withAlpha(palette::white, 0.5f));
        }
    }
}

void drawFloodlights(Canvas& c, const GroundThumbnailLook& look) {
    const float w = float(c.width()), h = float(c.height());
    // Masts go in before the stands, so a stand in front hides the lower part of the pole.
    for (float at : look.floodlights) {
        const float x = at * w;
        const float top = h * 0.1f, foot = fieldEdge(x, w, h);
        c.draw(shape::line({x, top + 6}, {x, foot}, 3.0f), rgb(0x9A9EA8));
        // The lamp bank is centred on (x, top) and reaches 8 pixels below it, which hides the
        // pole's upper end at top + 6.
        const Box bank = Box::of(x - 16, top - 8, 32, 16);
        c.draw(shape::roundedRect(bank.grown(1.5f), 3), rgb(0x20242E));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col) {
                // Lamps sit at the centres of a 4 by 2 grid of 8-pixel cells: 4, 12, 20 and 28
                // across, 4 and 12 down.
                const glm::vec2 p(bank.x0 + (col + 0.5f) * bank.width() / 4,
                                  bank.y0 + (row + 0.5f) * bank.height() / 2);
                c.draw(shape::circle(p, 2.6f), look.night ? rgb(0xFFF6DA) : rgb(0xC8CED6));
            }
        // The glow fades to nothing exactly at the circle's radius, so no rim shows, and it is
        // added to the sky rather than painted over it.
        if (look.night)
            c.draw(shape::circle(bank.center(), 40),
                   paint::radial(bank.center(), 40,
                                 {{0.0f, withAlpha(rgb(0xFFF1C8), 0.55f)},
                                  {1.0f, withAlpha(rgb(0xFFF1C8), 0.0f)}}),
                   1.0f, Blend::Add);
    }
}

// The caller passes one stream through all the stands, so resizing or reordering a stand also
// changes the crowd in those after it.
void drawStand(Canvas& c, const ThumbnailStand& s, const GroundThumbnailLook& look,
               synth::Noise& rng) {
    const float w = float(c.width()), h = float(c.height());
    const float x0 = s.x0 * w, x1 = s.x1 * w;
    // The base is level, taken from the field's edge at the stand's middle, and 2 pixels lower so
    // that the grass overlaps it there.
    const float bottom = fieldEdge((x0 + x1) * 0.5f, w, h) + 2;
    const float top = bottom - s.height * h;
    const float split = glm::mix(top, bottom, 0.45f);
    c.draw(between(x0, x1, top, split), shade(s.upper, look.night ? -0.15f : 0.0f));
    c.draw(between(x0, x1, split, bottom), shade(s.lower, look.night ? -0.15f : 0.0f));
    // Rows of seats and a speckled crowd.
    for (float y = top + 3; y < bottom; y += 4)
        c.draw(shape::line({x0, y}, {x1, y}, 0.8f), withAlpha(palette::ink, 0.18f));
    const Color crowd[] = {palette::white, rgb(0xE8C050), rgb(0xD04A3A), rgb(0x3A6AD0),
                           rgb(0x2A2A2A)};
    // One spectator per 14 square pixels: a stand 100 wide and 42 high gets 300. Colours are taken
    // in turn, not at random.
    const int people = int((x1 - x0) * (bottom - top) / 14.0f);
    for (int i = 0; i < people; ++i)
        c.draw(shape::circle({rng.uniform(x0, x1), rng.uniform(top + 2, bottom)},
                             rng.uniform(0.6f, 1.2f)),
               withAlpha(crowd[i % 5], 0.55f));
    // The roof overhangs the stand by 4 pixels at each side and narrows to the stand's own width
    // at its top.
    if (s.roof)
        c.draw(shape::polygon({{x0 - 4, top - 2}, {x1 + 4, top - 2}, {x1, top - 9}, {x0, top - 9}}),
               look.night ? rgb(0x3A3E48) : rgb(0xE4E6EA));
}

void drawPavilion(Canvas& c) {
    // The red-brick pavilion square behind the far wicket, with its clock, and the frame
    // of the old gasholder over the stands to one side.
    const float w = float(c.width()), h = float(c.height());
    const float cx = w * 0.5f, base = fieldEdge(cx, w, h) + 2;
    // The body spans 0.33 to 0.67 of the width, exactly the gap that BRIT OVAL's stands leave
    // open.
    const Box body = Box{cx - w * 0.17f, base - h * 0.38f, cx + w * 0.17f, base};
    c.draw(shape::rect(body), paint::vertical(body.y0, body.y1, rgb(0xA4503A), rgb(0x7A3426)));
    c.draw(shape::rect(Box{body.x0 - 3, body.y0 - 4, body.x1 + 3, body.y0 + 2}), rgb(0x5E2A20));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 9; ++col) {
            // Dividing by 8.5 for nine columns leaves room for the last window's own width: a body
            // 190 wide has a step of 20, and the last window covers 170 to 178.
            const float x = body.x0 + 10 + col * (body.width() - 20) / 8.5f;
            const float y = body.y0 + 16 + row * body.height() * 0.3f;
            c.draw(shape::rect(Box::of(x, y, 8, 12)), rgb(0x2E3446));
        }
    const Box tower = Box{cx - 14, body.y0 - 22, cx + 14, body.y0};
    c.draw(shape::rect(tower), rgb(0x944632));
    c.draw(shape::circle({cx, tower.y0 + 12}, 7), rgb(0xE6E2D6));
    // The gasholder: a ring of girders.
    const float gx = w * 0.12f, gy = base - h * 0.26f;
    // Six uprights from gx - 34 to gx + 34; the rails below run 2 pixels past them. The stand
    // drawn later covers the lower part.
    for (int i = 0; i < 6; ++i) {
        const float x = gx - 34 + i * 13.6f;
        c.draw(shape::line({x, gy - 28}, {x, base - 10}, 1.6f), rgb(0x6A7080));
    }
    for (int i = 0; i < 3; ++i) {
        const float y = gy - 28 + i * 18;
        c.draw(shape::line({gx - 36, y}, {gx + 36, y}, 1.6f), rgb(0x6A7080));
    }
}

void drawTrees(Canvas& c, std::uint32_t seed) {
    // The open side along the river: a bank of trees over the water.
    const float w = float(c.width()), h = float(c.height());
    synth::Noise rng(seed * 313u + 11u);
    for (int i = 0; i < 14; ++i) {
        // Running past the right border lets crowns be cut off there, so the bank seems to
        // continue.
        const float x = rng.uniform(w * 0.6f, w * 1.02f);
        // A crown can be larger than its height above the edge; the field, drawn afterwards, trims
        // what hangs below.
        const float y = fieldEdge(x, w, h) - rng.uniform(4, 26);
        const float r = rng.uniform(12, 20);
        c.draw(shape::circle({x, y}, r), shade(rgb(0x1F4A26), rng.uniform(-0.08f, 0.06f)));
    }
}

void drawField(Canvas& c, const GroundThumbnailLook& look) {
    const float w = float(c.width()), h = float(c.height());
    // The value is negative below the edge, which makes everything under the curve grass. It
    // measures straight down rather than at right angles to the edge, close enough for so shallow
    // a curve. The box starts a little above the curve's highest point, 0.58 of the height.
    const Shape field{[w, h](glm::vec2 p) { return fieldEdge(p.x, w, h) - p.y; },
                      Box{0, h * 0.55f, w, h}};
    const Color grass = look.night ? shade(look.grass, -0.08f) : look.grass;
    // Mowing stripes converge on this point, well above the picture, so they fan out towards the
    // viewer.
    const glm::vec2 vanishing(w * 0.5f, -h * 0.6f);
    const GroundMowing mowing = look.mowing;
    c.draw(field, [=](glm::vec2 p) {
        bool light = false;
        switch (mowing) {
        case GroundMowing::AlongPitch: {
            // The angle is measured from straight down, and a stripe is 1/24 radian wide. Adding
            // 100 keeps the index positive, and being even it leaves the pattern alone: 0.03 gives
            // 100, light, and 0.05 gives 101, dark.
            const float angle = std::atan2(p.x - vanishing.x, p.y - vanishing.y);
            light = int(std::floor(angle * 24.0f + 100.0f)) % 2 == 0;
            break;
        }
        case GroundMowing::Checkerboard: {
            // Equal steps of the logarithm make each band end about 1.28 times as far below
            // mid-height as it began, so squares grow towards the viewer. The lower limit of 1
            // keeps the logarithm defined.
            const float depth = std::log(std::max(1.0f, p.y - h * 0.5f));
            const float angle = std::atan2(p.x - vanishing.x, p.y - vanishing.y);
            light =
                (int(std::floor(angle * 12.0f + 100.0f)) + int(std::floor(depth * 4.0f))) % 2 == 0;
            break;
        }
        case GroundMowing::Diagonal:
            // Stripes are 22 pixels wide along x; going 10 pixels down moves the pattern one whole
            // stripe to the left.
            light = int(std::floor((p.x + (p.y - h * 0.5f) * 2.2f) / 22.0f + 100.0f)) % 2 == 0;
            break;
        }
        // Runs from 0 at 0.58 of the height to 1 at the bottom. The light and dark stripes shift
        // together, so their contrast stays the same.
        const float depth = std::clamp((p.y - h * 0.58f) / (h * 0.42f), 0.0f, 1.0f);
        return shade(grass, (light ? 0.05f : -0.03f) + 0.06f * depth);
    });
    // The boundary boards along the far edge, in the ground's two colours.
    for (int i = 0; i < 16; ++i) {
        const float x0 = i * w / 16, x1 = x0 + w / 16;
        // Each board is level at the edge's height at its own middle, so the row follows the curve
        // in 16 small steps.
        const float y = fieldEdge((x0 + x1) * 0.5f, w, h);
        c.draw(between(x0, x1, y, y + 4), i % 2 ? look.boardA : look.boardB);
    }
    // The pitch and its creases.
    const float top = h * 0.66f, bottom = h * 0.96f;
    c.draw(shape::polygon({{w * 0.5f - 10, top},
                           {w * 0.5f + 10, top},
                           {w * 0.5f + 30, bottom},
                           {w * 0.5f - 30, bottom}}),
           paint::vertical(top, bottom, rgb(0xD8C18C), rgb(0xC9AC74)));
    for (float at : {0.08f, 0.9f}) {
        // The half-width follows the pitch's slanting sides, from 10 to 30, plus 5 pixels beyond:
        // 16.6 at the far crease and 33 at the near one.
        const float y = glm::mix(top, bottom, at), half = glm::mix(10.0f, 30.0f, at) + 5;
        c.draw(shape::line({w * 0.5f - half, y}, {w * 0.5f + half, y}, 1.2f),
               withAlpha(palette::white, 0.8f));
    }
    // Drawn last so the light also falls on the boards, pitch and creases.
    if (look.night)
        c.draw(field, paint::radial({w * 0.5f, h * 0.75f}, w * 0.5f,
                                    {{0.0f, withAlpha(rgb(0xFFF1C8), 0.12f)},
                                     {1.0f, withAlpha(rgb(0xFFF1C8), 0.0f)}}));
}

} // namespace

std::vector<GroundThumbnailLook> groundThumbnailLooks() {
    // BRIT OVAL: a sunlit oval, low open stands in sky blue, cream and navy, the brick
    // pavilion and the gasholder, four unlit masts.
    GroundThumbnailLook oval;
    oval.name = "BRIT OVAL";
    oval.night = false;
    oval.grass = fromFloats(0.34f, 0.6f, 0.22f);
    oval.mowing = GroundMowing::AlongPitch;
    oval.boardA = fromFloats(0.08f, 0.24f, 0.16f);
    oval.boardB = fromFloats(0.9f, 0.88f, 0.8f);
    const Color sky = fromFloats(0.35f, 0.55f, 0.78f), navy = fromFloats(0.16f, 0.22f, 0.42f),
                cream = fromFloats(0.86f, 0.84f, 0.74f);
    // Values run x0, x1, height, lower colour, upper colour, roof; leaving out the last means no
    // roof.
    oval.stands = {{0.0f, 0.2f, 0.16f, sky, sky},
                   {0.2f, 0.33f, 0.2f, navy, navy, true},
                   {0.67f, 0.8f, 0.2f, navy, navy, true},
                   {0.8f, 1.0f, 0.16f, cream, cream}};
    oval.landmark = GroundLandmark::BrickPavilion;
    oval.floodlights = {0.28f, 0.72f};
    oval.seed = 21;

    // EDGBASTON: a closed two-tier bowl in red and white under six tall masts, the big
    // roofed stand behind the batsman.
    GroundThumbnailLook bowl;
    bowl.name = "EDGBASTON";
    bowl.night = true;
    bowl.grass = fromFloats(0.28f, 0.54f, 0.24f);
    bowl.mowing = GroundMowing::Checkerboard;
    bowl.boardA = fromFloats(0.06f, 0.06f, 0.1f);
    bowl.boardB = fromFloats(0.95f, 0.55f, 0.1f);
    const Color red = fromFloats(0.72f, 0.14f, 0.16f), white = fromFloats(0.88f, 0.88f, 0.9f),
                grey = fromFloats(0.42f, 0.44f, 0.5f);
    bowl.stands = {{0.0f, 0.3f, 0.3f, white, red},
                   {0.3f, 0.7f, 0.4f, red, white, true},
                   {0.7f, 1.0f, 0.3f, grey, red}};
    // No separate drawing goes with this landmark: the roofed middle stand plays the part.
    bowl.landmark = GroundLandmark::RoofedBowl;
    bowl.floodlights = {0.06f, 0.24f, 0.76f, 0.94f};
    bowl.seed = 22;

    // SWALEC: a compact ground under lights, green stands, the big slate and gold stand
    // on the leg side and the river bank's trees on the open off side.
    GroundThumbnailLook river;
    river.name = "SWALEC";
    river.night = true;
    river.grass = fromFloats(0.36f, 0.6f, 0.2f);
    river.mowing = GroundMowing::Diagonal;
    river.boardA = fromFloats(0.1f, 0.42f, 0.2f);
    river.boardB = fromFloats(0.12f, 0.12f, 0.5f);
    const Color green = fromFloats(0.16f, 0.5f, 0.28f), gold = fromFloats(0.92f, 0.78f, 0.16f),
                slate = fromFloats(0.3f, 0.34f, 0.42f);
    // The stands end at 0.62 of the width, just past where the trees can begin, so the two
    // overlap.
    river.stands = {{0.0f, 0.34f, 0.42f, slate, gold, true}, {0.34f, 0.62f, 0.2f, green, green}};
    river.landmark = GroundLandmark::RiversideTrees;
    river.floodlights = {0.16f, 0.5f, 0.84f};
    river.seed = 23;

    return {oval, bowl, river};
}

// Every field of a look is written, list entries in their order, so a field added to the look
// belongs here too. Numbers fixed inside the drawing functions are not part of the string.
std::string describe(const GroundThumbnailLook& look) {
    Params p;
    p("name", look.name)("night", look.night)("grass", look.grass)("mowing", int(look.mowing))(
        "boardA", look.boardA)("boardB", look.boardB)("landmark", int(look.landmark))("seed",
                                                                                      look.seed);
    for (const ThumbnailStand& s : look.stands)
        p("stand", s.x0)("to", s.x1)("height", s.height)("lower", s.lower)("upper",
                                                                           s.upper)("roof", s.roof);
    for (float f : look.floodlights)
        p("mast", f);
    return p.str();
}

Canvas drawGroundThumbnail(int width, int height, const GroundThumbnailLook& look) {
    Canvas c(width, height);
    drawSky(c, look);
    drawFloodlights(c, look);
    synth::Noise rng(look.seed);
    // The pavilion must precede the stands, which hide the foot of the gasholder.
    if (look.landmark == GroundLandmark::BrickPavilion) drawPavilion(c);
    for (const ThumbnailStand& s : look.stands)
        drawStand(c, s, look, rng);
    if (look.landmark == GroundLandmark::RiversideTrees) drawTrees(c, look.seed);
    drawField(c, look);
    return c;
}

} // namespace assetgen
