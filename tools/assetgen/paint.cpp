/*
 * Builds the colour-per-position functions that fill shapes. The gradient paints turn a position
 * into a number t and look it up with sampleGradient. Each returned paint owns copies of its stops
 * and inputs, so it can outlive the call that made it.
 */
#include "tools/assetgen/paint.h"

#include <algorithm>

namespace assetgen {

Color sampleGradient(const Gradient& stops, float t) {
    if (stops.empty()) return Color(0.0f);
    if (t <= stops.front().at) return stops.front().color;
    if (t >= stops.back().at) return stops.back().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t > stops[i].at) continue;
        const auto& a = stops[i - 1];
        const auto& b = stops[i];
        float span = b.at - a.at;
        float k = span > 0 ? (t - a.at) / span : 1.0f;
        // Blending opaque white into transparent black gives, halfway, white at alpha 0.5; mixing
        // the plain colours would give grey.
        glm::vec4 pa(glm::vec3(a.color) * a.color.a, a.color.a);
        glm::vec4 pb(glm::vec3(b.color) * b.color.a, b.color.a);
        glm::vec4 p = glm::mix(pa, pb, k);
        return p.a > 1e-6f ? Color(glm::vec3(p) / p.a, p.a) : Color(glm::vec3(b.color), 0.0f);
    }
    return stops.back().color;
}

namespace paint {

Paint solid(Color c) {
    return [c](glm::vec2) { return c; };
}

Paint linear(glm::vec2 from, glm::vec2 to, Gradient stops) {
    glm::vec2 axis = to - from;
    // If both points coincide, the floor avoids dividing by zero and t is 0 everywhere.
    float len2 = std::max(glm::dot(axis, axis), 1e-6f);
    return [=, stops = std::move(stops)](glm::vec2 p) {
        // t is how far p lies along the axis: from y 10 to 30, a point at 25 gives 300 / 400 =
        // 0.75.
        return sampleGradient(stops, glm::dot(p - from, axis) / len2);
    };
}

Paint vertical(float y0, float y1, Color top, Color bottom) {
    return linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
}

Paint horizontal(float x0, float x1, Color left, Color right) {
    return linear({x0, 0}, {x1, 0}, {{0, left}, {1, right}});
}

Paint radial(glm::vec2 center, float radius, Gradient stops) {
    return [=, stops = std::move(stops)](glm::vec2 p) {
        return sampleGradient(stops, glm::length(p - center) / radius);
    };
}

Paint masked(Paint base, std::function<float(glm::vec2)> mask) {
    return [base = std::move(base), mask = std::move(mask)](glm::vec2 p) {
        Color c = base(p);
        c.a *= std::clamp(mask(p), 0.0f, 1.0f);
        return c;
    };
}

} // namespace paint
} // namespace assetgen
