#pragma once
// The primitive pieces a cricketer is made of, in world units, each mapped onto its
// region of a kit picture. Pieces are built once per engine and shared by every figure
// (cached in the resources as "CricketerMesh/<piece>"), so a side of eleven draws each
// piece in one instanced call.
#include "content/characters/team_kits.h"
#include "platform/render/mesh.h"

#include <functional>
#include <string>

namespace engine {
class Resources;
} // namespace engine

namespace content::figure {

// The mesh's uvs (0..1) squeezed into the region, a pixel and a half inside its edges
// so filtering never picks up the neighbouring region.
engine::MeshData inRegion(engine::MeshData mesh, const kits::Region& region);
// Only the triangles whose three corners pass `keep`: domes of caps and helmets.
engine::MeshData clipped(const engine::MeshData& mesh,
                         const std::function<bool(const glm::vec3&)>& keep);
// Scaled (per axis, normals kept right), then moved.
engine::MeshData scaled(const engine::MeshData& mesh, const glm::vec3& scale,
                        const glm::vec3& offset = glm::vec3(0.0f));

// The bat's blade: 0.32 wide, kBladeLength long, face toward +z with the sticker on it,
// the spine bulging out of the back, the toe at y = -kBladeLength / 2.
engine::MeshData bladeMesh();
// Three bars across the face and two up the sides, in front of a head at the origin.
engine::MeshData grilleMesh();

engine::MeshPtr cachedMesh(engine::Resources& resources, const std::string& name,
                           const std::function<engine::MeshData()>& build);

} // namespace content::figure
