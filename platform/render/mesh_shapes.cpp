/*
 * Builds the vertex arrays of basic solids, flat shapes and a stepped stand, entirely on the CPU.
 * The shapes feed points, normals and uvs to a Builder, which returns vertex indices and joins
 * them into triangles, quads and strips. Winding comes from the normals, so a shape may list
 * corners in either direction but must give its vertices outward normals first. Round solids
 * describe their outline as Profile rows for revolve to sweep around the y axis, and flat round
 * faces come from cap.
 */
#include "platform/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {
namespace {

constexpr float kPi = 3.14159265358979f;

// A point on a circle of the given radius, at `radians` from +z toward +x.
glm::vec3 around(float radius, float radians, float y = 0.0f) {
    // Angle 0 lies on +z and 90 degrees on +x, so sine drives x and cosine drives z.
    return {radius * std::sin(radians), y, radius * std::cos(radians)};
}

// Appends to a mesh it only refers to, so the mesh must outlive it and may already hold vertices.
// Each vertex gets all four attributes, which keeps the arrays equal in length.
class Builder {
  public:
    explicit Builder(MeshData& mesh) : m_(mesh) {}

    std::uint32_t vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv,
                         const glm::vec4& color = glm::vec4(1.0f)) {
        m_.positions.push_back(p);
        m_.normals.push_back(n);
        m_.uvs.push_back(uv);
        m_.colors.push_back(color);
        return static_cast<std::uint32_t>(m_.positions.size() - 1);
    }

    // Emits a triangle facing the side its vertex normals point to; degenerate ones
    // (the poles of a sphere) are dropped.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3 n =
            glm::cross(m_.positions[b] - m_.positions[a], m_.positions[c] - m_.positions[a]);
        // n is twice the triangle's area in length, so this drops areas below about 5e-8 and keeps
        // shapes free of slivers with no usable direction.
        if (glm::dot(n, n) < 1e-14f) return;
        const glm::vec3 facing = m_.normals[a] + m_.normals[b] + m_.normals[c];
        // The summed normals point outward; when the numeric cross product points the other way,
        // swapping two corners turns the front round.
        if (glm::dot(n, facing) < 0.0f) std::swap(b, c);
        m_.indices.insert(m_.indices.end(), {a, b, c});
    }
    // Corners in order around the quad.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // Split along the a-c diagonal. Where two neighbouring corners meet at a pole, one half
        // vanishes and the other still closes the surface.
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // A flat quad from four corners in order and its facing.
    void flatQuad(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                  const glm::vec3& p3, const glm::vec3& normal, const glm::vec2& uv0,
                  const glm::vec2& uv2, const glm::vec4& color = glm::vec4(1.0f)) {
        // C++ does not fix the order in which these four calls run, so the vertices may be stored
        // in any order; the returned indices still keep the corners in sequence.
        quad(vertex(p0, normal, uv0, color), vertex(p1, normal, {uv2.x, uv0.y}, color),
             vertex(p2, normal, uv2, color), vertex(p3, normal, {uv0.x, uv2.y}, color));
    }
    // Joins two rows of `count` vertices each starting at `rowA` and `rowB`.
    void strip(std::uint32_t rowA, std::uint32_t rowB, int count) {
        for (int i = 0; i + 1 < count; ++i)
            quad(rowA + i, rowA + i + 1, rowB + i + 1, rowB + i);
    }

  private:
    MeshData& m_;
};

// Rows of a surface of revolution: each row is a height, a radius and the normal's
// (radial, vertical) parts; `v` runs along the rows for the uv.
struct Profile {
    float y, radius, normalRadial, normalY, v;
};

void revolve(MeshData& mesh, const std::vector<Profile>& rows, int segments) {
    Builder b(mesh);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Profile& row : rows)
        for (int i = 0; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const glm::vec3 radial = around(1.0f, a);
            b.vertex(radial * row.radius + glm::vec3(0, row.y, 0),
                     glm::normalize(radial * row.normalRadial + glm::vec3(0, row.normalY, 0)),
                     {static_cast<float>(i) / static_cast<float>(segments), row.v});
        }
    // Each row holds segments + 1 vertices: with 8 segments, row 2 starts at first + 18.
    for (std::size_t r = 0; r + 1 < rows.size(); ++r)
        b.strip(first + static_cast<std::uint32_t>(r * (segments + 1)),
                first + static_cast<std::uint32_t>((r + 1) * (segments + 1)), segments + 1);
}

// Makes a fan with its own vertices, so the rim of a cylinder keeps a hard edge instead of sharing
// the wall's normals. normalY is 1 or -1 and decides which side is the front. The radius must not
// be zero, since the uvs divide by it.
void cap(MeshData& mesh, float radius, float y, float normalY, int segments) {
    Builder b(mesh);
    const std::uint32_t centre = b.vertex({0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
    const std::uint32_t first = centre + 1;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 p = around(radius, a, y);
        // Maps the circle into the unit square: with radius 2, x from -2 to 2 gives u from 0 to 1.
        b.vertex(p, {0, normalY, 0}, {0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius)});
    }
    for (int i = 0; i < segments; ++i)
        b.triangle(centre, first + i, first + i + 1);
}

} // namespace

glm::vec3 StandShape::seat(int row, float degrees) const {
    // The half step puts the seat midway across its tread: inner radius 10, depth 1 and row 2 give
    // 12.5.
    const float r = innerRadius + (static_cast<float>(row) + 0.5f) * rowDepth;
    return around(r, glm::radians(degrees), rowTop(row));
}

MeshData box(const glm::vec3& size) {
    MeshData m;
    Builder b(m);
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            // The two axes that span the face, in cyclic order: for axis 1 (y) they are z and x.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            glm::vec3 corner[4];
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                corner[k][axis] = sign * h[axis];
                corner[k][u] = su[k] * h[u];
                corner[k][v] = sv[k] * h[v];
            }
            // Faces share no vertices, so each keeps its flat normal: 24 vertices and 12 triangles
            // in all.
            b.flatQuad(corner[0], corner[1], corner[2], corner[3], n, {0, 0}, {1, 1});
        }
    return m;
}

MeshData plane(const glm::vec2& size, int cellsX, int cellsZ) {
    // At least one cell each way, which also keeps the uv divisions away from zero.
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    MeshData m;
    Builder b(m);
    for (int j = 0; j <= cellsZ; ++j)
        for (int i = 0; i <= cellsX; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cellsX);
            const float v = static_cast<float>(j) / static_cast<float>(cellsZ);
            // Subtracting 0.5 centres the grid on the origin. 4 by 2 cells make 5 * 3 = 15
            // vertices.
            b.vertex({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
        }
    for (int j = 0; j < cellsZ; ++j)
        b.strip(static_cast<std::uint32_t>(j * (cellsX + 1)),
                static_cast<std::uint32_t>((j + 1) * (cellsX + 1)), cellsX + 1);
    return m;
}

MeshData quad(const glm::vec2& size) {
    MeshData m;
    Builder b(m);
    const glm::vec2 h = size * 0.5f;
    // The corners' own order would face +z; the normal makes triangle() turn the front toward -z.
    b.flatQuad({-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, -1}, {0, 0},
               {1, 1});
    return m;
}

MeshData sphere(float radius, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    std::vector<Profile> rows;
    for (int j = 0; j <= rings; ++j) {
        // phi runs from the top pole to the bottom one, so v falls from 1 to 0. With 2 rings the
        // rows are pole, equator, pole.
        const float phi = kPi * static_cast<float>(j) / static_cast<float>(rings);
        rows.push_back({radius * std::cos(phi), radius * std::sin(phi), std::sin(phi),
                        std::cos(phi), 1.0f - static_cast<float>(j) / static_cast<float>(rings)});
    }
    MeshData m;
    revolve(m, rows, segments);
    return m;
}

MeshData capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    // Radius 0.5 and height 2 leave half = 0.5 and total = 2. A height below twice the radius is
    // clamped to a plain sphere.
    const float half = std::max(0.0f, height * 0.5f - radius); // the straight part
    const float total = 2.0f * (half + radius);
    std::vector<Profile> rows;
    auto add = [&](float phi, float centreY) {
        const float y = centreY + radius * std::cos(phi);
        rows.push_back(
            {y, radius * std::sin(phi), std::sin(phi), std::cos(phi), (y + half + radius) / total});
    };
    // The upper cap ends on an equator row at +half and the lower one starts with its own at
    // -half. revolve joins the two rows into the straight wall; when half is 0 they coincide and
    // the wall's triangles are dropped.
    for (int j = 0; j <= capRings; ++j)
        add(0.5f * kPi * static_cast<float>(j) / capRings, half);
    for (int j = 0; j <= capRings; ++j)
        add(0.5f * kPi * (1.0f + static_cast<float>(j) / capRings), -half);
    MeshData m;
    revolve(m, rows, segments);
    return m;
}

MeshData cylinder(float radius, float height, int segments, bool caps) {
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    MeshData m;
    // Both rows have purely radial normals, so the wall is shaded round without bending toward the
    // caps.
    revolve(m, {{h, radius, 1, 0, 1}, {-h, radius, 1, 0, 0}}, segments);
    if (caps) {
        cap(m, radius, h, 1.0f, segments);
        cap(m, radius, -h, -1.0f, segments);
    }
    return m;
}

MeshData disc(float radius, int segments) {
    MeshData m;
    cap(m, radius, 0.0f, 1.0f, std::max(3, segments));
    return m;
}

MeshData ring(float innerRadius, float outerRadius, int segments, float startDegrees,
              float endDegrees) {
    // One segment is enough here, unlike the closed shapes, because the ring may be a short arc.
    segments = std::max(1, segments);
    MeshData m;
    Builder b(m);
    const float a0 = glm::radians(startDegrees), a1 = glm::radians(endDegrees);
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float a = a0 + (a1 - a0) * t;
        b.vertex(around(innerRadius, a), {0, 1, 0}, {t, 0});
        b.vertex(around(outerRadius, a), {0, 1, 0}, {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        const auto k = static_cast<std::uint32_t>(2 * i);
        // Even indices lie on the inner edge and odd ones on the outer, so this order walks around
        // the cell instead of crossing it.
        b.quad(k, k + 2, k + 3, k + 1);
    }
    return m;
}

MeshData stand(const StandShape& s) {
    MeshData m;
    Builder b(m);
    const int segments = std::max(1, s.segments);
    const float a0 = glm::radians(s.startDegrees), a1 = glm::radians(s.endDegrees);
    auto angle = [&](int i) { return a0 + (a1 - a0) * static_cast<float>(i) / segments; };

    // A band swept around the arc between two points of the profile (radius, height).
    auto band = [&](glm::vec2 from, glm::vec2 to, float normalRadial, float normalY,
                    const glm::vec4& color) {
        // Texture coordinates are in world units, so a texture keeps its scale however many rows
        // or segments there are.
        const float across = glm::length(to - from);
        const auto first = static_cast<std::uint32_t>(m.positions.size());
        for (int i = 0; i <= segments; ++i) {
            const float a = angle(i);
            const glm::vec3 out = around(1.0f, a);
            const glm::vec3 n = glm::normalize(out * normalRadial + glm::vec3(0, normalY, 0));
            // Arc length along the band's first edge, used for both edges so the texture's columns
            // stay radial: 90 degrees at radius 20 gives about 31.4.
            const float u = std::abs(a - a0) * from.x;
            b.vertex(around(from.x, a, from.y), n, {u, 0.0f}, color);
            b.vertex(around(to.x, a, to.y), n, {u, across}, color);
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t k = first + 2 * i;
            b.quad(k, k + 2, k + 3, k + 1);
        }
    };

    const float inner = s.innerRadius, outer = s.outerRadius();
    // The profile is built from the front wall, through the steps, to the back wall. Each band has
    // its own vertices, which keeps the edges between treads and risers sharp.
    band({inner, 0.0f}, {inner, s.rowTop(0)}, -1.0f, 0.0f, s.wallColor);
    for (int r = 0; r < s.rows; ++r) {
        const float r0 = inner + r * s.rowDepth, top = s.rowTop(r);
        // Row 0 needs no riser, since the front wall already reaches its tread.
        if (r > 0) band({r0, s.rowTop(r - 1)}, {r0, top}, -1.0f, 0.0f, s.riserColor);
        band({r0, top}, {r0 + s.rowDepth, top}, 0.0f, 1.0f, s.treadColor);
    }
    // Clamped so that a stand with no rows does not ask for the height of row -1.
    const float topHeight = s.rowTop(std::max(0, s.rows - 1));
    band({outer, 0.0f}, {outer, topHeight}, 1.0f, 0.0f, s.wallColor);

    // The two ends: one column per row under its tread, facing along the arc.
    for (float end : {a0, a1}) {
        // The derivative of around() by the angle: at angle 0, on +z, it points to +x.
        const glm::vec3 tangent(std::cos(end), 0.0f, -std::sin(end)); // toward a larger angle
        // Faces away from the stand whichever way the arc runs. With a0 < a1 the end at a1 takes
        // the tangent and a0 its opposite; with a0 > a1 the two change places.
        const glm::vec3 n = (end == a1) == (a1 > a0) ? tangent : -tangent;
        for (int r = 0; r < s.rows; ++r) {
            const float r0 = inner + r * s.rowDepth, r1 = r0 + s.rowDepth, top = s.rowTop(r);
            b.flatQuad(around(r0, end), around(r1, end), around(r1, end, top), around(r0, end, top),
                       n, {r0, 0}, {r1, top}, s.wallColor);
        }
    }
    return m;
}

MeshData flipped(MeshData mesh) {
    // Both halves are needed: culling goes by the winding and lighting by the normals. A mesh
    // without normals still flips, because Mesh::create computes them from the new winding. The
    // parameter is a copy, so the caller's mesh stays as it was.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    for (glm::vec3& n : mesh.normals)
        n = -n;
    return mesh;
}

} // namespace engine::shapes
