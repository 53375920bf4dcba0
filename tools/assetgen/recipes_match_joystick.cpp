// The batting joystick: a dark see-through base ringed in gold with four arrow marks,
// and a glossy green knob with a gold rim. Drawn at twice the size the screen shows
// them (a 160-unit base, a 70-unit knob); the game draws both half transparent.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/match_art.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

namespace mp = menu_palette;

constexpr int kBaseSize = 320;
constexpr int kKnobSize = 144;

// A small triangle pointing away from the middle, at `angle` (0 right, y down).
Shape arrowMark(glm::vec2 mid, float distance, float size, float angle) {
    const glm::vec2 out{std::cos(angle), std::sin(angle)};
    const glm::vec2 side{-out.y, out.x};
    const glm::vec2 tip = mid + out * (distance + size * 0.55f);
    const glm::vec2 back = mid + out * (distance - size * 0.45f);
    return shape::roundedPolygon({tip, back + side * size * 0.62f, back - side * size * 0.62f},
                                 size * 0.08f);
}

Canvas drawJoystickBase() {
    const float s = float(kBaseSize);
    const glm::vec2 mid{s * 0.5f, s * 0.5f};
    const float r = s * 0.5f - 6.0f; // room for the soft edge and the outline
    Canvas c(kBaseSize, kBaseSize);

    // The well: dark green, darker towards the rim, so the knob stands out on it.
    c.draw(shape::circle(mid, r), paint::radial(mid, r,
                                                {{0.0f, withAlpha(mp::pitch, 0.55f)},
                                                 {0.7f, withAlpha(mp::pitchDeep, 0.72f)},
                                                 {1.0f, withAlpha(mp::ink, 0.85f)}}));
    // The gold rim over a dark outline, lit from the top.
    c.draw(shape::ring(mid, r - 5.0f, 12.0f), withAlpha(mp::ink, 0.9f));
    c.draw(shape::ring(mid, r - 6.0f, 8.0f),
           paint::vertical(mid.y - r, mid.y + r, mp::goldPale, mp::goldDeep));
    // A faint inner ring where the knob's travel ends.
    c.draw(shape::ring(mid, r * 0.56f, 2.5f), withAlpha(mp::cream, 0.28f));
    // The middle mark.
    c.draw(shape::circle(mid, 5.0f), withAlpha(mp::cream, 0.3f));

    // Four arrows just inside the rim: push this way.
    for (int i = 0; i < 4; ++i) {
        const float angle = float(i) * std::numbers::pi_v<float> * 0.5f;
        const Shape mark = arrowMark(mid, r * 0.8f, r * 0.15f, angle);
        c.draw(shape::offset(mark, 2.5f), withAlpha(mp::ink, 0.7f));
        c.draw(mark, paint::vertical(mid.y - r, mid.y + r, mp::goldLight, mp::gold), 0.9f);
    }
    return c;
}

Canvas drawJoystickKnob() {
    const float s = float(kKnobSize);
    const glm::vec2 mid{s * 0.5f, s * 0.5f};
    const float r = s * 0.5f - 5.0f;
    Canvas c(kKnobSize, kKnobSize);

    // A soft shadow under it, so it reads as lifted off the base.
    Canvas disc(kKnobSize, kKnobSize);
    disc.draw(shape::circle(mid, r), mp::ink);
    c.shadowOf(disc, {0, 0}, {0.0f, 4.0f}, 5.0f, withAlpha(mp::ink, 0.6f));

    c.draw(shape::circle(mid, r + 1.5f), mp::ink);
    c.draw(shape::circle(mid, r),
           paint::vertical(mid.y - r, mid.y + r, mp::goldPale, mp::goldDeep));
    // The domed face, lit from the upper left.
    const float face = r * 0.82f;
    c.draw(shape::circle(mid, face + 1.5f), withAlpha(mp::ink, 0.8f));
    c.draw(
        shape::circle(mid, face),
        paint::radial(mid - glm::vec2(face * 0.35f, face * 0.4f), face * 1.6f,
                      {{0.0f, mp::emeraldLight}, {0.45f, mp::emerald}, {1.0f, mp::emeraldDeep}}));
    // Grip rings and a highlight.
    c.draw(shape::ring(mid, face * 0.62f, 2.0f), withAlpha(mp::ink, 0.35f));
    c.draw(shape::ring(mid, face * 0.34f, 2.0f), withAlpha(mp::ink, 0.3f));
    c.draw(shape::ellipse(mid - glm::vec2(face * 0.3f, face * 0.45f), {face * 0.38f, face * 0.2f}),
           withAlpha(mp::cream, 0.45f));
    return c;
}

} // namespace

void addJoystickAssets(Registry& registry) {
    registry.addImage("TEXTURES/Joystick/JOYSTICK_BASE", "joystick_base@1",
                      Params()("size", kBaseSize).str(), drawJoystickBase);
    registry.addImage("TEXTURES/Joystick/JOYSTICK_KNOB", "joystick_knob@1",
                      Params()("size", kKnobSize).str(), drawJoystickKnob);
}

} // namespace assetgen
