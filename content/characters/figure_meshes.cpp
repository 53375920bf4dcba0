/*
 * Builds the shared pieces of a cricketer as plain triangle data, with texture coordinates moved
 * into regions of a kit picture. inRegion maps a whole mesh at once, so a piece that uses two
 * regions is mapped part by part before the parts are appended, as bladeMesh does. cachedMesh then
 * turns finished data into a mesh shared by name.
 */
#include "content/characters/figure_meshes.h"

#include "content/characters/rig.h"
#include "platform/render/mesh_shapes.h"
#include "platform/resources/resources.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::figure {
namespace shapes = engine::shapes;

engine::MeshData inRegion(engine::MeshData mesh, const kits::Region& r) {
    // 1.5 / 256 is about 0.0059, so kBlade's u range of 0.25 to 0.5 shrinks to about 0.2559 to
    // 0.4941.
    const float inset = 1.5f / static_cast<float>(kits::kPictureSize);
    const glm::vec2 lo(r.u0 + inset, r.v0 + inset), hi(r.u1 - inset, r.v1 - inset);
    // A count mismatch discards whatever uvs the mesh had, and every vertex then lands on the
    // region's lower corner.
    if (mesh.uvs.size() != mesh.positions.size()) mesh.uvs.assign(mesh.positions.size(), {0, 0});
    for (glm::vec2& uv : mesh.uvs)
        uv = lo + glm::clamp(uv, 0.0f, 1.0f) * (hi - lo);
    return mesh;
}

engine::MeshData clipped(const engine::MeshData& mesh,
                         const std::function<bool(const glm::vec3&)>& keep) {
    engine::MeshData out = mesh;
    out.indices.clear();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A triangle crossing the boundary is dropped whole, not cut. Unused vertices stay in the
        // copy, so the old indices remain valid.
        if (keep(mesh.positions[a]) && keep(mesh.positions[b]) && keep(mesh.positions[c]))
            out.indices.insert(out.indices.end(), {a, b, c});
    }
    return out;
}

engine::MeshData scaled(const engine::MeshData& mesh, const glm::vec3& scale,
                        const glm::vec3& offset) {
    engine::MeshData out;
    out.append(mesh, glm::scale(glm::translate(glm::mat4(1.0f), offset), scale));
    return out;
}

// The spine is 1.33 long and centred at y -0.19, so it ends at -0.855, short of the toe at -0.95.
// Its front sinks 0.01 into the blade's back, leaving no gap.
engine::MeshData bladeMesh() {
    constexpr float width = 0.32f, thickness = 0.12f;
    const float length = rig::kBladeLength;
    // Face and back carry the sticker picture; edges, shoulders and toe plain willow.
    engine::MeshData box = shapes::box({width, length, thickness});
    // Both copies keep the full vertex list and only the triangles are shared out, so the box's
    // indices work in either.
    engine::MeshData faces = box, edges = box;
    const auto onFace = [&](const engine::MeshData& m, std::size_t i) {
        return std::abs(m.normals[m.indices[i]].z) > 0.5f;
    };
    faces.indices.clear();
    edges.indices.clear();
    for (std::size_t i = 0; i + 2 < box.indices.size(); i += 3) {
        auto& into = onFace(box, i) ? faces.indices : edges.indices;
        into.insert(into.end(), {box.indices[i], box.indices[i + 1], box.indices[i + 2]});
    }
    engine::MeshData blade = inRegion(std::move(faces), kits::kBlade);
    blade.append(inRegion(std::move(edges), kits::kWillow));
    // The spine: the thick ridge down the back, deepest toward the toe.
    blade.append(inRegion(shapes::box({0.14f, length * 0.7f, 0.08f}), kits::kWillow),
                 glm::translate(glm::mat4(1.0f), {0, -length * 0.1f, -thickness * 0.5f - 0.03f}));
    return blade;
}

engine::MeshData grilleMesh() {
    engine::MeshData grille;
    const engine::MeshData bar = shapes::capsule(0.022f, 0.5f, 6, 2);
    const glm::mat4 across = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0, 0, 1});
    for (float y : {-0.02f, -0.13f, -0.24f}) {
        const float z = 0.39f - (y + 0.02f) * 0.25f; // the lower bars a little further in
        grille.append(bar, glm::translate(glm::mat4(1.0f), {0, y, z}) * across);
    }
    const engine::MeshData post = shapes::capsule(0.022f, 0.3f, 6, 2);
    for (float x : {-0.24f, 0.24f})
        grille.append(post, glm::translate(glm::mat4(1.0f), {x, -0.12f, 0.33f}));
    return inRegion(std::move(grille), kits::kGrille);
}

// The name is the piece's identity: two different pieces under one name would end up sharing
// whichever was built first.
engine::MeshPtr cachedMesh(engine::Resources& resources, const std::string& name,
                           const std::function<engine::MeshData()>& build) {
    return resources.cached<engine::Mesh>("CricketerMesh/" + name,
                                          [&] { return engine::Mesh::create(build(), name); });
}

} // namespace content::figure
