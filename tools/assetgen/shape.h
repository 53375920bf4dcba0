#pragma once
// Shapes are signed distance fields in pixels (negative inside), so every edge the
// canvas draws is anti-aliased the same way, and shapes combine by min/max.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace assetgen {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    static Box of(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    glm::vec2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
    Box moved(glm::vec2 d) const { return {x0 + d.x, y0 + d.y, x1 + d.x, y1 + d.y}; }
    Box intersect(const Box& o) const;
    Box unite(const Box& o) const;
};

struct Shape {
    std::function<float(glm::vec2)> distance;
    Box bounds; // where the distance can drop below half a pixel
};

namespace shape {
Shape circle(glm::vec2 center, float radius);
Shape ring(glm::vec2 center, float radius, float thickness);
Shape ellipse(glm::vec2 center, glm::vec2 radii);
Shape roundedRect(const Box& box, float radius);
Shape rect(const Box& box);
// A stroke with round caps.
Shape line(glm::vec2 a, glm::vec2 b, float thickness);
Shape polygon(std::vector<glm::vec2> points);
// A polygon with its corners rounded off by `radius` (grows the shape by radius).
Shape roundedPolygon(std::vector<glm::vec2> points, float radius);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape cut);
// Positive `by` grows the shape, negative shrinks it.
Shape offset(Shape s, float by);
// The band of `width` just inside the outline.
Shape innerBorder(Shape s, float width);
Shape translate(Shape s, glm::vec2 by);
Shape rotate(Shape s, glm::vec2 pivot, float radians);
// A regular star with `points` tips.
Shape star(glm::vec2 center, float outerRadius, float innerRadius, int points, float radians = 0);
} // namespace shape

} // namespace assetgen
