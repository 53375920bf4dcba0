/*
 * Holds a position and size as floats and derives edges, hit tests and combined rects from them,
 * leaving the original unchanged. Negative sizes can be stored and count as empty; inset can
 * produce them, intersect does not.
 */
#pragma once
// A rectangle on the GUI canvas or the screen: top-left origin, y down.
#include <glm/glm.hpp>

#include <algorithm>

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr glm::vec2 position() const { return {x, y}; }
    constexpr glm::vec2 size() const { return {width, height}; }
    constexpr glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }

    // Half-open on the far edges, so two rects that share an edge never both contain a point.
    constexpr bool contains(glm::vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool overlaps(const Rect& o) const {
        // Strict comparisons, so rects that only touch do not overlap.
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
    constexpr Rect offset(glm::vec2 d) const { return {x + d.x, y + d.y, width, height}; }
    constexpr Rect inset(float left, float right, float top, float bottom) const {
        // Not clamped: a width of 10 inset by 6 on both sides becomes -2.
        return {x + left, y + top, width - left - right, height - top - bottom};
    }
    Rect intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        // Rects that miss each other get size 0: x from 0 to 10 against 15 to 20 gives max(0, 10 -
        // 15).
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    Rect unite(const Rect& o) const {
        // An empty rect adds nothing, so a default Rect can start a running union without
        // stretching it to 0, 0.
        if (empty()) return o;
        if (o.empty()) return *this;
        const float x0 = std::min(x, o.x), y0 = std::min(y, o.y);
        return {x0, y0, std::max(xMax(), o.xMax()) - x0, std::max(yMax(), o.yMax()) - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
