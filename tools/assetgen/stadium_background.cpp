/*
 * Paints the scene back to front on one canvas: sky, stars and light effects, floodlights, stands
 * with their crowd, the field, and last a vignette and dither. Later layers cover or tint earlier
 * ones, so the order of the draw calls is part of the picture. The roofline and the ground height
 * are shared by the masts, stands, crowd and field, which have to meet along them. Random
 * placement comes from the style's seed. describe writes the same style out as text.
 */
#include "tools/assetgen/stadium_background.h"

#include "tools/assetgen/params.h"
#include "tools/assetgen/synth.h"

#include <cmath>
#include <functional>

namespace assetgen {

// Every field of StadiumStyle is listed. A new field that affects the picture needs an entry too,
// or two different styles would give the same text. The canvas size is not part of it.
std::string describe(const StadiumStyle& s) {
    return Params()("skyTop", s.skyTop)("skyMid", s.skyMid)("skyLow", s.skyLow)(
               "light", s.lightTint)("strength", s.lightStrength)("beams", s.beams)(
               "field", s.field)("glow", s.centerGlow)("glowTint", s.glowTint)("rays", s.rays)(
               "rayTint", s.rayTint)("seed", s.seed)
        .str();
}

namespace {

// Keeps no state, so a value depends only on its inputs and not on the order of drawing. The
// unsigned arithmetic wraps on purpose.
std::uint32_t hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The region below a gently sloping curve y = f(x); vertical distance is close enough
// to true distance for slopes this shallow.
Shape below(std::function<float(float)> curve, const Box& bounds) {
    // y grows downwards, so the result is negative below the curve, which is the inside. The shape
    // owns the curve, but anything the curve captured by reference must outlive the drawing.
    return {[curve = std::move(curve)](glm::vec2 p) { return curve(p.x) - p.y; }, bounds};
}

// `lamp` is the centre of the lamp bank and `groundY` is where the mast ends. Callers pass the
// roofline at the lamp's x, so the mast stands on the roof and not on the field.
void drawFloodlight(Canvas& c, glm::vec2 lamp, float scale, const StadiumStyle& s, float groundY) {
    const float w = float(c.width());
    Color light = s.lightTint;
    if (s.beams) {
        // A wide, faint cone of light falling towards the middle of the ground.
        float dir = lamp.x < w * 0.5f ? 1.0f : -1.0f;
        glm::vec2 farA(w * 0.5f - dir * w * 0.05f, groundY + 60);
        glm::vec2 farB(w * 0.5f + dir * w * 0.32f, groundY + 140);
        Shape beam = shape::polygon(
            {lamp + glm::vec2(-10, 0) * scale, lamp + glm::vec2(10, 0) * scale, farB, farA});
        c.draw(beam, paint::linear(lamp, (farA + farB) * 0.5f,
                                   {{0.0f, withAlpha(light, 0.12f * s.lightStrength)},
                                    {1.0f, withAlpha(light, 0.0f)}}));
    }
    // The halo adds light to the sky, and its last stop is fully transparent at the circle's own
    // radius, so no rim shows.
    c.draw(shape::circle(lamp, w * 0.32f * scale),
           paint::radial(lamp, w * 0.32f * scale,
                         {{0.0f, withAlpha(light, 0.6f * s.lightStrength)},
                          {0.1f, withAlpha(light, 0.18f * s.lightStrength)},
                          {0.4f, withAlpha(light, 0.04f * s.lightStrength)},
                          {1.0f, withAlpha(light, 0.0f)}}),
           1.0f, Blend::Add);
    // Mast and lamp bank.
    c.draw(shape::line(lamp + glm::vec2(0, 12 * scale), glm::vec2(lamp.x, groundY), 5 * scale),
           rgb(0x0A1630));
    // The bank is 24 high around the lamp, so its lower edge is at +12, where the mast begins.
    Box bank = Box::of(lamp.x - 34 * scale, lamp.y - 12 * scale, 68 * scale, 24 * scale);
    c.draw(shape::roundedRect(bank.grown(2 * scale), 5 * scale), rgb(0x0A1630));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            // The half steps put each bulb in the middle of its cell. At scale 1 the cells are
            // 13.6 wide and the bulbs 9.2, which leaves gaps of 4.4.
            glm::vec2 p(bank.x0 + (col + 0.5f) * bank.width() / 5,
                        bank.y0 + (row + 0.5f) * bank.height() / 2);
            c.draw(shape::circle(p, 4.6f * scale),
                   paint::radial(p, 4.6f * scale, {{0.0f, palette::white}, {1.0f, light}}));
        }
}

// Where the far crease and its stumps stand on the pitch.
float farCreaseY(float top, float bottom) {
    // The 0.1 must equal the first value in the crease loop below, or the stumps would stand off
    // their line.
    return glm::mix(top, bottom, 0.1f);
}

} // namespace

Canvas drawStadiumBackground(int width, int height, const StadiumStyle& s) {
    const float w = float(width), h = float(height);
    Canvas c(width, height);
    c.fill(paint::linear({0, 0}, {0, h}, {{0.0f, s.skyTop}, {0.3f, s.skyMid}, {0.5f, s.skyLow}}));

    // Sparse stars high up.
    synth::Noise rng(s.seed * 7919u + 3u);
    // The same generator places the crowd later, so changing the number of draws here also moves
    // the spectators.
    for (int i = 0; i < 70; ++i) {
        glm::vec2 p(rng.uniform(0, w), rng.uniform(0, h * 0.38f));
        c.draw(shape::circle(p, rng.uniform(0.5f, 1.3f)),
               withAlpha(palette::white, rng.uniform(0.15f, 0.55f)));
    }
    // The subtle pattern: fine diagonal hatching across the sky.
    c.fill([h](glm::vec2 p) {
        float band = std::fmod(p.x + p.y * 0.6f, 22.0f);
        float fade = std::max(0.0f, 1.0f - p.y / (h * 0.6f));
        return withAlpha(palette::white, band < 2.0f ? 0.022f * fade : 0.0f);
    });
    const glm::vec2 heart(w * 0.5f, h * 0.4f);
    if (s.rays > 0)
        c.fill(
            [&](glm::vec2 p) {
                // Turns the direction from the heart into 0..1 of a full circle. Since `rays` is a
                // whole number, the wedges also join up where the angle wraps round.
                float angle = std::atan2(p.y - heart.y, p.x - heart.x) / 6.2831853f + 0.5f;
                float wedge = std::fmod(angle * float(s.rays), 1.0f);
                // Dark at the wedge borders and fully lit in its middle third: wedge 0.1 gives 0,
                // 0.25 gives 0.5 and 0.5 gives 1.
                float edge = std::clamp((0.5f - std::abs(wedge - 0.5f)) * 6.0f - 1.0f, 0.0f, 1.0f);
                float reach = glm::length(p - heart);
                // The product is strongest at 0.12 of the width from the heart, where it is 0.8,
                // and falls to 0 at 0.6 of the width.
                float fade = std::clamp(1.0f - reach / (w * 0.6f), 0.0f, 1.0f) *
                             std::clamp(reach / (w * 0.12f), 0.0f, 1.0f); // no pinch at the centre
                return withAlpha(s.rayTint, 0.09f * edge * fade);
            },
            1.0f, Blend::Add);
    if (s.centerGlow > 0)
        c.fill(paint::radial(heart, w * 0.4f,
                             {{0.0f, withAlpha(s.glowTint, 0.7f * s.centerGlow)},
                              {0.25f, withAlpha(s.glowTint, 0.22f * s.centerGlow)},
                              {1.0f, withAlpha(s.glowTint, 0.0f)}}),
               1.0f, Blend::Add);

    // The far stands: their roofline rises towards the sides, where they are nearer.
    auto roof = [w, h](float x) {
        // u runs from -1 at the left edge to 1 at the right, so the roof is at 0.50h in the middle
        // and 0.39h at the sides.
        float u = 2.0f * x / w - 1.0f;
        return h * (0.50f - 0.11f * u * u);
    };
    const float groundY = h * 0.62f;
    // The floodlights come before the stands, which then cover whatever reaches below the
    // roofline. The outer pair is larger and higher, so it looks nearer.
    drawFloodlight(c, {w * 0.09f, h * 0.14f}, 1.0f, s, roof(w * 0.09f));
    drawFloodlight(c, {w * 0.91f, h * 0.14f}, 1.0f, s, roof(w * 0.91f));
    drawFloodlight(c, {w * 0.33f, h * 0.27f}, 0.6f, s, roof(w * 0.33f));
    drawFloodlight(c, {w * 0.67f, h * 0.27f}, 0.6f, s, roof(w * 0.67f));

    // The box starts at 0.35h, above the roof's highest point of 0.39h, so it does not cut the
    // roofline. Raising the roof means raising the box.
    Shape stands = below(roof, Box::of(0, h * 0.35f, w, h * 0.65f));
    c.draw(stands, paint::vertical(h * 0.38f, groundY, rgb(0x10264C), rgb(0x07122A)));
    // Tiers and a speckled crowd, lit a little by the floodlights.
    for (int tier = 1; tier <= 4; ++tier) {
        // Each curve lies k of the way from roof to ground, at 0.2, 0.4, 0.6 and 0.8. Each layer
        // tints everything below it, so the ink builds up towards the field.
        float k = float(tier) / 5.0f;
        c.draw(below([&, k](float x) { return glm::mix(roof(x), groundY, k); },
                     Box::of(0, h * 0.35f, w, h * 0.35f)),
               withAlpha(palette::ink, 0.10f));
    }
    const Color crowd[] = {palette::white, palette::gold, palette::tealBright, palette::orange,
                           rgb(0x8FB8FF)};
    for (int i = 0; i < 2600; ++i) {
        float x = rng.uniform(0, w);
        // The range depends on the x just drawn, which keeps the crowd 3 pixels under the curved
        // roof.
        float y = rng.uniform(roof(x) + 3, groundY);
        // The colour comes from the hash and not from the generator, so a change to the colours
        // leaves the positions alone.
        Color tone = crowd[hash2(i, 7, s.seed) % 5];
        c.draw(shape::circle({x, y}, rng.uniform(0.7f, 1.6f)),
               withAlpha(tone, rng.uniform(0.08f, 0.32f)));
    }
    // Drawn after the crowd so that no spectators dot the lit roof edge.
    c.draw(shape::innerBorder(stands, 2.5f), withAlpha(s.lightTint, 0.35f * s.lightStrength));

    if (s.field) {
        // The centre lies below the canvas, so only the upper arc shows. Its top is 1.18h - 0.56h
        // = 0.62h, which is groundY; the three numbers must change together.
        glm::vec2 fieldCenter(w * 0.5f, h * 1.18f);
        glm::vec2 fieldRadii(w * 0.95f, h * 0.56f);
        Shape field = shape::ellipse(fieldCenter, fieldRadii);
        glm::vec2 vanishing(w * 0.5f, -h * 0.4f);
        c.draw(field, [&](glm::vec2 p) {
            // Mowing stripes converge on a point far above the pitch.
            float angle = std::atan2(p.x - vanishing.x, p.y - vanishing.y);
            // Each stripe covers 1/26 radian, about 2.2 degrees, seen from the vanishing point.
            bool light = int(std::floor(angle * 26.0f + 100.0f)) % 2 == 0;
            float depth = (p.y - groundY) / (h - groundY);
            Color base = mix(rgb(0x1F7F52), rgb(0x0C4A33), std::clamp(depth, 0.0f, 1.0f));
            return shade(base, light ? 0.035f : -0.035f);
        });
        // Advertising boards along the boundary.
        c.draw(shape::intersect(shape::innerBorder(field, 6.0f),
                                shape::rect(Box::of(0, 0, w, h * 0.8f))),
               paint::horizontal(0, w, withAlpha(palette::tealBright, 0.7f),
                                 withAlpha(palette::gold, 0.7f)));
        // The pitch strip and its creases.
        float top = groundY + h * 0.04f;
        float bottom = h * 0.93f;
        // The half-widths of 16 and 44 are pixels and do not grow with the canvas, while top and
        // bottom do.
        Shape pitch = shape::polygon({{w * 0.5f - 16, top},
                                      {w * 0.5f + 16, top},
                                      {w * 0.5f + 44, bottom},
                                      {w * 0.5f - 44, bottom}});
        c.draw(pitch, paint::vertical(top, bottom, withAlpha(rgb(0xD9C28C), 0.55f),
                                      withAlpha(rgb(0xC4A872), 0.75f)));
        for (float at : {0.1f, 0.88f}) {
            float y = glm::mix(top, bottom, at);
            // Follows the pitch's sloping sides and sticks out 7 pixels past them: 25.8 at the far
            // crease and about 47.6 at the near one.
            float half = glm::mix(16.0f, 44.0f, at) + 7;
            c.draw(shape::line({w * 0.5f - half, y}, {w * 0.5f + half, y}, 1.2f + at * 1.5f),
                   withAlpha(palette::white, 0.7f));
        }
        // Stumps at the far end.
        for (int i = -1; i <= 1; ++i) {
            float x = w * 0.5f + float(i) * 4.5f;
            c.draw(
                shape::line({x, farCreaseY(top, bottom) - 15}, {x, farCreaseY(top, bottom)}, 2.2f),
                rgb(0xF4E9D0));
        }
        // The bar reaches 5 pixels to each side, just past the outer stumps at 4.5.
        c.draw(shape::line({w * 0.5f - 5, farCreaseY(top, bottom) - 15.5f},
                           {w * 0.5f + 5, farCreaseY(top, bottom) - 15.5f}, 1.6f),
               rgb(0xF4E9D0));
        // Pools of light on the grass.
        c.draw(field, paint::radial({w * 0.5f, groundY + h * 0.1f}, w * 0.5f,
                                    {{0.0f, withAlpha(s.lightTint, 0.16f * s.lightStrength)},
                                     {1.0f, withAlpha(s.lightTint, 0.0f)}}));
    }

    // Vignette, then a touch of dither so the gradients do not band.
    float reach = glm::length(glm::vec2(w, h) * 0.5f);
    c.fill(paint::radial({w * 0.5f, h * 0.45f}, reach,
                         {{0.0f, withAlpha(palette::ink, 0.0f)},
                          {0.6f, withAlpha(palette::ink, 0.05f)},
                          {1.0f, withAlpha(palette::ink, 0.6f)}}));
    // Must come last, so that it breaks up the steps of the finished gradients. The lowest bit
    // picks lighter or darker and the top eight bits the strength, at most 0.012 alpha, or about 3
    // of 255 levels.
    c.fill([&](glm::vec2 p) {
        std::uint32_t n = hash2(int(p.x), int(p.y), s.seed);
        return (n & 1) ? withAlpha(palette::white, float(n >> 24) / 255.0f * 0.012f)
                       : withAlpha(palette::ink, float(n >> 24) / 255.0f * 0.012f);
    });
    return c;
}

} // namespace assetgen
