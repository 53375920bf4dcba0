/*
 * Builds each shape as a distance function paired with a bounding box. Primitives measure from
 * their own geometry, while the combining functions take over the functions of the shapes they are
 * given and wrap them in a new one, so a complex shape is a chain of nested calls run for each
 * point sampled. Bounds are worked out once, when the shape is made, and must stay large enough
 * for the edge's soft fringe.
 */
#include "tools/assetgen/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace assetgen {

// Boxes that don't overlap give an inverted result: 0 to 10 against 20 to 30 yields x0 = 20, x1 =
// 10 and a width of -10.
Box Box::intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Box Box::unite(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

namespace shape {
namespace {
constexpr float kEdge = 1.0f; // bounds margin for the anti-aliased fringe

Box boundsOf(const std::vector<glm::vec2>& points) {
    // Starts inside out so that the first point sets all four sides. An empty list leaves the box
    // inverted.
    Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (auto p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}
} // namespace

Shape circle(glm::vec2 center, float radius) {
    return {[=](glm::vec2 p) { return glm::length(p - center) - radius; },
            Box::of(center.x - radius, center.y - radius, radius * 2, radius * 2).grown(kEdge)};
}

Shape ring(glm::vec2 center, float radius, float thickness) {
    float half = thickness * 0.5f;
    return {[=](glm::vec2 p) { return std::abs(glm::length(p - center) - radius) - half; },
            circle(center, radius + half).bounds};
}

Shape ellipse(glm::vec2 center, glm::vec2 radii) {
    // Scaled-circle distance corrected by the gradient length: close enough near the
    // edge, which is all anti-aliasing needs.
    return {[=](glm::vec2 p) {
                // On an 8 by 4 ellipse, a point 6 to the right of centre has k = 1.5 and g =
                // 0.375, giving 0.5 * 1.5 / 0.375 = 2 pixels outside. At the exact centre g is 0,
                // so the shorter radius is used instead of dividing.
                glm::vec2 q = (p - center) / radii;
                float k = glm::length(q);
                float g = glm::length(q / radii);
                return g > 0 ? (k - 1.0f) * k / g : -std::min(radii.x, radii.y);
            },
            Box::of(center.x - radii.x, center.y - radii.y, radii.x * 2, radii.y * 2).grown(kEdge)};
}

Shape roundedRect(const Box& box, float radius) {
    glm::vec2 c = box.center();
    glm::vec2 half(box.width() * 0.5f, box.height() * 0.5f);
    // A radius cannot exceed half the shorter side: a 20 by 10 box asked for 8 gets 5, which makes
    // its ends semicircles.
    float r = std::min({radius, half.x, half.y});
    return {[=](glm::vec2 p) {
                // Measures from an inner box shrunk by r, then takes r off again. By symmetry one
                // corner serves all four. The first term counts outside that inner box, the second
                // within it.
                glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
                return glm::length(glm::max(q, glm::vec2(0.0f))) +
                       std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            box.grown(kEdge)};
}

Shape rect(const Box& box) {
    return roundedRect(box, 0.0f);
}

Shape line(glm::vec2 a, glm::vec2 b, float thickness) {
    float half = thickness * 0.5f;
    glm::vec2 ab = b - a;
    // The floor avoids dividing by zero when both ends coincide; the line then becomes a dot.
    float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    return {[=](glm::vec2 p) {
                float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
                return glm::length(p - (a + ab * t)) - half;
            },
            boundsOf({a, b}).grown(half + kEdge)};
}

// Takes the nearest edge for the distance and an even-odd crossing count for the sign, so points
// may run in either direction. The list must not be empty, and the last point joins back to the
// first by itself.
Shape polygon(std::vector<glm::vec2> points) {
    Box bounds = boundsOf(points).grown(kEdge);
    return {[pts = std::move(points)](glm::vec2 p) {
                // Kept squared through the loop, so one square root at the end is enough.
                float d = glm::dot(p - pts[0], p - pts[0]);
                bool inside = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    glm::vec2 e = pts[j] - pts[i];
                    glm::vec2 w = p - pts[i];
                    glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
                    d = std::min(d, glm::dot(b, b));
                    // One end of the edge is tested with >= and the other with <, so a vertex
                    // level with p is not counted twice. Both true is an edge crossing one way,
                    // both false the other.
                    bool c1 = p.y >= pts[i].y, c2 = p.y<pts[j].y, c3 = e.x * w.y> e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
                }
                return (inside ? -1.0f : 1.0f) * std::sqrt(d);
            },
            bounds};
}

Shape roundedPolygon(std::vector<glm::vec2> points, float radius) {
    return offset(polygon(std::move(points)), radius);
}

Shape unite(Shape a, Shape b) {
    Box bounds = a.bounds.unite(b.bounds);
    return {[da = std::move(a.distance), db = std::move(b.distance)](glm::vec2 p) {
                return std::min(da(p), db(p));
            },
            bounds};
}

// Past a corner, max gives less than the true distance: 3 outside one edge and 4 outside the other
// at a right angle reads 4, not 5. Offsetting the result therefore keeps such corners square.
Shape intersect(Shape a, Shape b) {
    Box bounds = a.bounds.intersect(b.bounds);
    return {[da = std::move(a.distance), db = std::move(b.distance)](glm::vec2 p) {
                return std::max(da(p), db(p));
            },
            bounds};
}

// Cutting can only remove area, so the first shape's bounds still hold.
Shape subtract(Shape a, Shape cut) {
    Box bounds = a.bounds;
    return {[da = std::move(a.distance), dc = std::move(cut.distance)](glm::vec2 p) {
                return std::max(da(p), -dc(p));
            },
            bounds};
}

Shape offset(Shape s, float by) {
    // Shrinking leaves the bounds as they were, which is larger than needed but still covers the
    // shape.
    Box bounds = s.bounds.grown(std::max(by, 0.0f));
    return {[d = std::move(s.distance), by](glm::vec2 p) { return d(p) - by; }, bounds};
}

Shape innerBorder(Shape s, float width) {
    Box bounds = s.bounds;
    return {[d = std::move(s.distance), width](glm::vec2 p) {
                float v = d(p);
                // With width 4, a point 1 inside gives max(-1, -3) = -1 and is kept, while one 6
                // inside gives max(-6, 2) = 2 and falls outside the band.
                return std::max(v, -(v + width));
            },
            bounds};
}

Shape translate(Shape s, glm::vec2 by) {
    Box bounds = s.bounds.moved(by);
    // The shape stays put and the sampled point is moved back instead, hence the minus.
    return {[d = std::move(s.distance), by](glm::vec2 p) { return d(p - by); }, bounds};
}

// The corners turn forward to find the new bounds, while sampled points turn backward. The box
// around the turned corners can be looser than the shape.
Shape rotate(Shape s, glm::vec2 pivot, float radians) {
    float c = std::cos(radians), sn = std::sin(radians);
    Box b = s.bounds;
    std::vector<glm::vec2> corners;
    for (glm::vec2 p : {glm::vec2(b.x0, b.y0), glm::vec2(b.x1, b.y0), glm::vec2(b.x0, b.y1),
                        glm::vec2(b.x1, b.y1)}) {
        glm::vec2 d = p - pivot;
        corners.push_back(pivot + glm::vec2(c * d.x - sn * d.y, sn * d.x + c * d.y));
    }
    return {[d = std::move(s.distance), pivot, c, sn](glm::vec2 p) {
                glm::vec2 q = p - pivot; // rotate back into the shape's own frame
                return d(pivot + glm::vec2(c * q.x + sn * q.y, -sn * q.x + c * q.y));
            },
            boundsOf(corners)};
}

Shape star(glm::vec2 center, float outerRadius, float innerRadius, int points, float radians) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn taken off puts the first tip at the smallest y when `radians` is 0.
        // Five tips make ten vertices 36 degrees apart, with even ones on the outer radius and odd
        // ones on the inner.
        float a = radians - 1.5707963f + float(i) * 3.14159265f / float(points);
        float r = i % 2 ? innerRadius : outerRadius;
        pts.push_back(center + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return polygon(std::move(pts));
}

} // namespace shape
} // namespace assetgen
