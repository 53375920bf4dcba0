#include "tools/assetgen/emblems.h"

#include <cmath>

namespace assetgen {

void drawCricketBall(Canvas& canvas, glm::vec2 c, float r, float seamAngle) {
    Shape ball = shape::circle(c, r);
    // Soft contact shadow, then the leather with a warm highlight.
    canvas.draw(shape::circle(c + glm::vec2(0, r * 0.08f), r * 1.02f),
                withAlpha(palette::ink, 0.35f));
    canvas.draw(
        ball,
        paint::radial(c + glm::vec2(-0.35f, -0.4f) * r, r * 1.5f,
                      {{0.0f, rgb(0xF0524A)}, {0.45f, palette::ballRed}, {1.0f, rgb(0x4A0608)}}));

    // The seam is a great circle seen at an angle: a narrow ellipse across the ball.
    Shape seam = shape::rotate(shape::ellipse(c, {r * 0.28f, r * 1.1f}), c, seamAngle);
    Shape seamBand = shape::intersect(shape::innerBorder(shape::offset(seam, r * 0.06f), r * 0.12f),
                                      shape::offset(ball, -r * 0.04f));
    canvas.draw(seamBand, withAlpha(rgb(0xF6E7D0), 0.9f));
    // Stitches: short dashes on both sides of the seam.
    for (int side : {-1, 1})
        for (int i = -5; i <= 5; ++i) {
            float t = float(i) / 6.0f;
            glm::vec2 local(r * 0.28f * std::sqrt(std::max(0.0f, 1.0f - t * t)) * float(side) +
                                float(side) * r * 0.13f,
                            r * 1.1f * t);
            glm::vec2 dir(std::cos(seamAngle), std::sin(seamAngle));
            glm::vec2 at =
                c + glm::vec2(local.x * dir.x - local.y * dir.y, local.x * dir.y + local.y * dir.x);
            if (glm::length(at - c) > r * 0.86f) continue;
            glm::vec2 dash = glm::vec2(dir.x, dir.y) * r * 0.06f;
            canvas.draw(shape::line(at - dash, at + dash, std::max(1.0f, r * 0.05f)),
                        withAlpha(rgb(0xFFF4E0), 0.75f));
        }
    // Specular glint.
    canvas.draw(shape::ellipse(c + glm::vec2(-0.38f, -0.45f) * r, glm::vec2(0.28f, 0.17f) * r),
                paint::radial(c + glm::vec2(-0.38f, -0.45f) * r, r * 0.3f,
                              {{0.0f, withAlpha(palette::white, 0.7f)},
                               {1.0f, withAlpha(palette::white, 0.0f)}}));
}

Shape backArrowShape(glm::vec2 c, float size) {
    float h = size * 0.5f;      // half width of the whole arrow
    float head = size * 0.42f;  // length of the head
    float wing = size * 0.42f;  // half height of the head
    float shaft = size * 0.16f; // half thickness of the shaft
    float round = size * 0.05f;
    std::vector<glm::vec2> pts = {
        {c.x - h + round, c.y},
        {c.x - h + head, c.y - wing + round},
        {c.x - h + head, c.y - shaft},
        {c.x + h - round, c.y - shaft},
        {c.x + h - round, c.y + shaft},
        {c.x - h + head, c.y + shaft},
        {c.x - h + head, c.y + wing - round},
    };
    return shape::roundedPolygon(std::move(pts), round);
}

void drawIcon(Canvas& canvas, const Shape& icon, Color fill, float outline) {
    canvas.draw(shape::translate(shape::offset(icon, outline), {0, 2.0f}),
                withAlpha(palette::ink, 0.35f));
    canvas.draw(shape::offset(icon, outline), palette::ink);
    Box b = icon.bounds;
    canvas.draw(icon, paint::vertical(b.y0, b.y1, fill, shade(fill, -0.12f)));
}

} // namespace assetgen
