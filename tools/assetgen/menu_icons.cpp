/*
 * Builds icon silhouettes by uniting, cutting and rotating simple shapes. Each function takes a
 * centre and a nominal size, scales its offsets by that size and returns geometry without colour,
 * so the caller can outline, shadow or fill it. y grows downwards, so c.y minus something lies
 * above the centre.
 */
#include "tools/assetgen/menu_icons.h"

#include <cmath>
#include <vector>

namespace assetgen::menu_icon {

namespace {
constexpr float kPi = 3.14159265f;
}

Shape gear(glm::vec2 c, float size) {
    const float r = size * 0.5f;
    Shape wheel = shape::circle(c, r * 0.68f);
    // Teeth run from the outer radius to the centre, so they overlap the wheel whatever the
    // rotation. At size 100 the wheel's radius is 34 and the teeth reach 50.
    for (int i = 0; i < 8; ++i) {
        Shape tooth =
            shape::roundedRect({c.x - r * 0.14f, c.y - r, c.x + r * 0.14f, c.y}, r * 0.06f);
        wheel = shape::unite(wheel, shape::rotate(tooth, c, float(i) * kPi / 4.0f));
    }
    // The hole is cut after the union; cut earlier, the teeth would fill it again.
    return shape::subtract(wheel, shape::circle(c, r * 0.3f));
}

Shape power(glm::vec2 c, float size) {
    const float r = size * 0.4f;
    const float w = size * 0.13f;
    Shape ring = shape::ring(c, r, w);
    // Open the ring at the top with a wedge, then drop the bar into the gap.
    Shape wedge =
        shape::polygon({c, {c.x - r * 0.9f, c.y - r * 1.6f}, {c.x + r * 0.9f, c.y - r * 1.6f}});
    // Growing the wedge leaves clear space on both sides of the bar. At size 100 it is 22.5 wide
    // to each side at the ring's height, before the extra 5.2.
    Shape open = shape::subtract(ring, shape::offset(wedge, w * 0.4f));
    Shape bar = shape::line({c.x, c.y - r * 1.15f}, {c.x, c.y - r * 0.05f}, w);
    return shape::unite(open, bar);
}

// At size 100 the dot ends 20.6 above the centre and the stem starts 12 above it, which keeps the
// two visibly apart.
Shape info(glm::vec2 c, float size) {
    const float w = size * 0.2f;
    Shape dot = shape::circle({c.x, c.y - size * 0.33f}, w * 0.62f);
    Shape stem = shape::roundedRect(
        {c.x - w * 0.5f, c.y - size * 0.12f, c.x + w * 0.5f, c.y + size * 0.42f}, w * 0.25f);
    Shape foot = shape::roundedRect(
        {c.x - w * 1.05f, c.y + size * 0.3f, c.x + w * 1.05f, c.y + size * 0.44f}, w * 0.2f);
    // Reaches to the left only, as the serif at the top of a printed i does.
    Shape cap = shape::roundedRect({c.x - w * 0.95f, c.y - size * 0.12f, c.x, c.y - size * 0.01f},
                                   w * 0.2f);
    return shape::unite(shape::unite(dot, stem), shape::unite(foot, cap));
}

Shape pause(glm::vec2 c, float size) {
    const float h = size * 0.45f;
    // Half a bar's width, just as gap is half the space between them: at size 100 the bars are 28
    // wide and 24 apart.
    const float w = size * 0.14f;
    const float gap = size * 0.12f;
    Shape left = shape::roundedRect({c.x - gap - w * 2.0f, c.y - h, c.x - gap, c.y + h}, w * 0.35f);
    Shape right =
        shape::roundedRect({c.x + gap, c.y - h, c.x + gap + w * 2.0f, c.y + h}, w * 0.35f);
    return shape::unite(left, right);
}

Shape cross(glm::vec2 c, float size) {
    const float h = size * 0.36f;
    const float w = size * 0.2f;
    return shape::unite(shape::line(c + glm::vec2(-h, -h), c + glm::vec2(h, h), w),
                        shape::line(c + glm::vec2(-h, h), c + glm::vec2(h, -h), w));
}

Shape play(glm::vec2 c, float size) {
    const float h = size * 0.45f;
    // The tip reaches further from the centre than the back edge does. This puts the triangle's
    // centroid 0.15h left of c, where equal reach would put it 0.275h left.
    return shape::roundedPolygon(
        {{c.x - h * 0.7f, c.y - h}, {c.x + h * 0.95f, c.y}, {c.x - h * 0.7f, c.y + h}},
        size * 0.05f);
}

Shape chevron(glm::vec2 c, float size, float direction) {
    const float h = size * 0.5f;
    // Only the sign counts, and zero points right.
    const float d = direction < 0 ? -1.0f : 1.0f; // the tip lies on this side
    return shape::roundedPolygon({{c.x - d * h * 0.7f, c.y - h * 0.95f},
                                  {c.x - d * h * 0.7f, c.y + h * 0.95f},
                                  {c.x + d * h * 0.75f, c.y}},
                                 size * 0.06f);
}

Shape trophy(glm::vec2 c, float size) {
    const float s = size * 0.5f;
    // The rectangle slices the top off the ellipse to make a flat rim. At size 100 the cup runs
    // from 47.5 above the centre to 15 below, so the stem starting at 10 below overlaps it.
    Shape cup = shape::intersect(shape::ellipse({c.x, c.y - s * 0.55f}, {s * 0.62f, s * 0.85f}),
                                 shape::rect({c.x - s, c.y - s * 0.95f, c.x + s, c.y + s}));
    // The rings are centred near the cup's sides, so their inner halves merge into it and the
    // outer halves remain as handles.
    Shape handles =
        shape::unite(shape::ring({c.x - s * 0.6f, c.y - s * 0.5f}, s * 0.26f, s * 0.1f),
                     shape::ring({c.x + s * 0.6f, c.y - s * 0.5f}, s * 0.26f, s * 0.1f));
    Shape stem = shape::rect({c.x - s * 0.1f, c.y + s * 0.2f, c.x + s * 0.1f, c.y + s * 0.6f});
    Shape base = shape::roundedRect(
        {c.x - s * 0.45f, c.y + s * 0.58f, c.x + s * 0.45f, c.y + s * 0.9f}, s * 0.06f);
    return shape::unite(shape::unite(cup, handles), shape::unite(stem, base));
}

Shape bat(glm::vec2 c, float size) {
    const float s = size * 0.5f;
    Shape blade =
        shape::roundedRect({c.x - s * 0.2f, c.y - s * 0.35f, c.x + s * 0.2f, c.y + s}, s * 0.12f);
    Shape handle =
        shape::roundedRect({c.x - s * 0.08f, c.y - s, c.x + s * 0.08f, c.y - s * 0.3f}, s * 0.06f);
    // Blade and handle overlap slightly, so they join without a gap, and are tilted together by
    // about 26 degrees.
    return shape::rotate(shape::unite(blade, handle), c, 0.45f);
}

Shape stumps(glm::vec2 c, float size) {
    const float s = size * 0.5f;
    const float w = s * 0.14f;
    // The bail spans all three stumps and floats 3 above them at size 100.
    Shape all = shape::roundedRect(
        {c.x - s * 0.62f, c.y - s * 0.78f, c.x + s * 0.62f, c.y - s * 0.66f}, w * 0.3f);
    for (float x : {-0.45f, 0.0f, 0.45f})
        all = shape::unite(all, shape::roundedRect({c.x + x * s - w * 0.5f, c.y - s * 0.6f,
                                                    c.x + x * s + w * 0.5f, c.y + s},
                                                   w * 0.4f));
    return all;
}

} // namespace assetgen::menu_icon
