#pragma once
// Procedural shapes, centred on the origin unless stated. Round shapes stand on the y
// axis; angles around it are in degrees from +z toward +x (the way a yaw turns forward).
// Every shape faces outward (see the winding note in mesh.h).
#include "platform/render/mesh.h"

namespace engine::shapes {

MeshData box(const glm::vec3& size);
// Flat on y = 0 facing up, `size.x` by `size.y` along x and z, split into cells for fog
// and vertex colours; uv 0..1 across.
MeshData plane(const glm::vec2& size, int cellsX = 1, int cellsZ = 1);
// In the xy plane facing -z (toward a camera looking along +z).
MeshData quad(const glm::vec2& size);
MeshData sphere(float radius, int segments = 24, int rings = 16);
// Along y; `height` includes both caps.
MeshData capsule(float radius, float height, int segments = 16, int capRings = 6);
MeshData cylinder(float radius, float height, int segments = 16, bool caps = true);
// Flat on y = 0 facing up.
MeshData disc(float radius, int segments = 32);
// An annulus (or a sector of one) flat on y = 0 facing up: the boundary rope, run rings,
// a stand's roof. u runs around, v from the inner edge (0) to the outer (1).
MeshData ring(float innerRadius, float outerRadius, int segments = 64, float startDegrees = 0.0f,
              float endDegrees = 360.0f);

// A curved band of stepped seating rows around the origin, rising away from it: a front
// wall up to the first row, then one tread (the seats) and one riser per row, a back
// wall and closed ends. u is arc length and v height or depth, in world units.
struct StandShape {
    float innerRadius = 200.0f;
    int rows = 20;
    float rowDepth = 2.4f;
    float rowHeight = 1.2f;
    float frontHeight = 3.0f; // the front wall below the first row
    float startDegrees = -40.0f;
    float endDegrees = 40.0f;
    int segments = 32;
    glm::vec4 treadColor{0.75f, 0.75f, 0.78f, 1.0f};
    glm::vec4 riserColor{0.55f, 0.56f, 0.6f, 1.0f};
    glm::vec4 wallColor{0.45f, 0.46f, 0.5f, 1.0f};

    float outerRadius() const { return innerRadius + rows * rowDepth; }
    // Height of row `row`'s seats, and the point a spectator in seat (row, angle) sits on.
    float rowTop(int row) const { return frontHeight + static_cast<float>(row) * rowHeight; }
    glm::vec3 seat(int row, float degrees) const;
};
MeshData stand(const StandShape& shape);

// The same triangles seen from the other side (normals reversed).
MeshData flipped(MeshData mesh);

} // namespace engine::shapes
