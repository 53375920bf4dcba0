/*
 * Gives renderers their world-space bounding spheres for culling and packs instances for the GPU.
 * An InstancedMeshRenderer keeps its instances on the CPU, and add, set and clear raise two flags:
 * one makes worldBounds recompute the local sphere, the other makes instanceBuffer upload again.
 * The flags are separate because bounds can be asked for without a GL context, while the upload
 * needs one.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/gl.h"
#include "platform/scene/transform.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

float maxScale(const glm::mat4& m) {
    // Compares squared column lengths and takes one root at the end. The largest axis scale keeps
    // a sphere big enough under uneven scale: radius 2 scaled by (1, 3, 2) becomes 6.
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])),
                               glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

BoundingSphere transformSphere(const glm::mat4& m, const glm::vec3& center, float radius) {
    return {glm::vec3(m * glm::vec4(center, 1.0f)), radius * maxScale(m)};
}

} // namespace

void packInstance(const glm::mat4& transform, const glm::vec4& color, unsigned char* out) {
    // Sixteen floats, column by column, fill bytes 0 to 63; the colour takes 64 to 67, which makes
    // up kStride.
    std::memcpy(out, &transform[0][0], 64);
    for (int k = 0; k < 4; ++k)
        out[64 + k] = static_cast<unsigned char>(std::clamp(color[k], 0.0f, 1.0f) * 255.0f + 0.5f);
}

const glm::mat4& MeshRenderer::localToWorld() const {
    return transform().localToWorld();
}

BoundingSphere MeshRenderer::worldBounds() const {
    if (!mesh) return {transform().position(), 0.0f};
    const Bounds& b = mesh->bounds();
    return transformSphere(localToWorld(), b.center(), b.radius());
}

InstancedMeshRenderer::~InstancedMeshRenderer() {
    if (buffer_ && SDL_GL_GetCurrentContext()) {
        GLuint id = buffer_;
        glDeleteBuffers(1, &id);
    }
}

void InstancedMeshRenderer::add(const glm::mat4& transform, const glm::vec4& color) {
    instances_.push_back({transform, color});
    dirty_ = boundsDirty_ = true;
}

void InstancedMeshRenderer::set(std::size_t index, const MeshInstance& instance) {
    // An index past the end is ignored and leaves both flags as they were.
    if (index >= instances_.size()) return;
    instances_[index] = instance;
    dirty_ = boundsDirty_ = true;
}

void InstancedMeshRenderer::clear() {
    instances_.clear();
    dirty_ = boundsDirty_ = true;
}

void InstancedMeshRenderer::refreshLocalBounds() const {
    boundsDirty_ = false;
    localBounds_ = {};
    if (instances_.empty() || !mesh) return;
    const Bounds& b = mesh->bounds();
    glm::vec3 lo(1e30f), hi(-1e30f);
    float reach = 0.0f;
    for (const MeshInstance& i : instances_) {
        const BoundingSphere s = transformSphere(i.transform, b.center(), b.radius());
        lo = glm::min(lo, s.center);
        hi = glm::max(hi, s.center);
        reach = std::max(reach, s.radius);
    }
    // Midpoint of the box around the instance centres. With centres at x = 0 and 10 and radii 1
    // and 2, the centre is 5, far is 5 and reach is 2, so the radius is 7 and covers both.
    localBounds_.center = (lo + hi) * 0.5f;
    float far = 0.0f;
    for (const MeshInstance& i : instances_)
        far = std::max(far, glm::length(glm::vec3(i.transform * glm::vec4(b.center(), 1.0f)) -
                                        localBounds_.center));
    localBounds_.radius = far + reach;
}

BoundingSphere InstancedMeshRenderer::worldBounds() const {
    if (boundsDirty_) refreshLocalBounds();
    // The cached sphere is relative to the object, so moving the object needs no new pass over the
    // instances.
    return transformSphere(transform().localToWorld(), localBounds_.center, localBounds_.radius);
}

unsigned InstancedMeshRenderer::instanceBuffer() {
    if (!buffer_) {
        GLuint id = 0;
        glGenBuffers(1, &id);
        buffer_ = id;
    }
    // Bound even when nothing has changed, because callers rely on the binding.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    if (dirty_) {
        std::vector<unsigned char> packed(instances_.size() * kStride);
        for (std::size_t i = 0; i < instances_.size(); ++i)
            packInstance(instances_[i].transform, instances_[i].color, packed.data() + i * kStride);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size()), packed.data(),
                     GL_STATIC_DRAW);
        dirty_ = false;
    }
    return buffer_;
}

} // namespace engine
