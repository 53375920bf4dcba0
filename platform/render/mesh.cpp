/*
 * Checks and edits triangle data on the CPU, then hands it to GL on first draw. Mesh::create
 * validates the arrays, fills in missing normals, hashes the result and searches a process-wide
 * registry for a live mesh with equal data, whose geometry number the new mesh takes over.
 * Building a mesh makes no GL call: bind runs upload when there is no vertex array yet, and upload
 * packs the arrays into one interleaved buffer. upload indexes those arrays unchecked, relying on
 * what create has established.
 */
#include "platform/render/mesh.h"

#include "platform/render/material.h"

#include "platform/render/gl.h"

#include <SDL.h>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// A quick hash, four bytes at a time; sameData settles any collision.
template <typename T> void hashWords(std::uint64_t& h, const std::vector<T>& values) {
    static_assert(sizeof(T) % 4 == 0);
    // Two vec3 values give n = 2 * 12 / 4 = 6 words. The count enters the hash first, so the same
    // words split differently between the arrays normally hash differently.
    const std::size_t n = values.size() * sizeof(T) / 4;
    h = (h ^ n) * 0x9e3779b97f4a7c15ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t word;
        std::memcpy(&word, bytes + 4 * i, 4);
        h = (h ^ word) * 0x100000001b3ull;
        // Multiplication carries only upward, so the high bits are folded down to reach the low
        // ones.
        h ^= h >> 29;
    }
}

std::uint64_t hashOf(const MeshData& d) {
    std::uint64_t h = 14695981039346656037ull;
    hashWords(h, d.positions);
    hashWords(h, d.normals);
    hashWords(h, d.uvs);
    hashWords(h, d.colors);
    hashWords(h, d.indices);
    return h;
}

bool sameData(const MeshData& a, const MeshData& b) {
    return a.positions == b.positions && a.normals == b.normals && a.uvs == b.uvs &&
           a.colors == b.colors && a.indices == b.indices;
}

// Live meshes by the hash of their data, for finding an identical one.
struct GeometryRegistry {
    std::mutex mutex;
    std::unordered_multimap<std::uint64_t, std::weak_ptr<Mesh>> meshes;
    std::size_t pruneAt = 256;
};

GeometryRegistry& geometryRegistry() {
    // Built on the first call, which the language makes thread-safe; the registry's mutex guards
    // its use after that.
    static GeometryRegistry registry;
    return registry;
}

} // namespace

std::uint8_t Mesh::toByte(float v) {
    // The cast truncates, so adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Mesh::setVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
    auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride,
                          offset(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(PackedVertex, uv)));
    glEnableVertexAttribArray(kColor);
    // GL_TRUE normalises the bytes, so the shader reads 255 as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          offset(offsetof(PackedVertex, color)));
}

void MeshData::append(const MeshData& other, const glm::mat4& transform) {
    // Taken before the positions grow: with 4 vertices already here, the other mesh's index 0
    // becomes 4.
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling by (2, 1, 1)
    // takes (1, 1, 0) to (0.5, 1, 0) before normalising. The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // Keep the optional arrays aligned with the positions when only one side has them
    // (this one may have no vertices yet, so decide before the loop).
    const bool withUvs = !uvs.empty() || !other.uvs.empty();
    const bool withColors = !colors.empty() || !other.colors.empty();
    if (withColors) colors.resize(positions.size(), glm::vec4(1.0f));
    if (withUvs) uvs.resize(positions.size(), glm::vec2(0.0f));
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
        if (i < other.normals.size())
            normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
        if (withUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
        if (withColors)
            colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
    }
    // A mirroring transform turns every triangle inside out; swap two corners back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        // Scaling by (-1, 1, 1) has determinant -1, so corners 0, 1, 2 are emitted as 0, 2, 1.
        indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

void MeshData::computeNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3& a = positions[indices[i]];
        const glm::vec3& b = positions[indices[i + 1]];
        const glm::vec3& c = positions[indices[i + 2]];
        const glm::vec3 n = glm::cross(b - a, c - a); // length = twice the area
        for (int k = 0; k < 3; ++k)
            normals[indices[i + k]] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or whose triangles cancel out, has no direction to
        // normalise; it gets straight up instead of a division by zero.
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
    }
}

void MeshData::setColor(const glm::vec4& color) {
    colors.assign(positions.size(), color);
}

Bounds MeshData::bounds() const {
    Bounds b;
    if (positions.empty()) return b;
    // Starts from a real vertex, since starting from zero would stretch the box of an off-centre
    // mesh to the origin.
    b.min = b.max = positions.front();
    for (const glm::vec3& p : positions) {
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    return b;
}

std::string MeshData::validate() const {
    const std::size_t n = positions.size();
    if (n == 0) return "no vertices";
    if (!normals.empty() && normals.size() != n) return "normals and positions differ in count";
    if (!uvs.empty() && uvs.size() != n) return "uvs and positions differ in count";
    if (!colors.empty() && colors.size() != n) return "colours and positions differ in count";
    if (indices.empty() || indices.size() % 3 != 0) return "indices are not whole triangles";
    // computeNormals follows the indices without a range check, so this test has to come before
    // it.
    for (std::uint32_t i : indices)
        if (i >= n) return "an index points past the last vertex";
    return {};
}

std::shared_ptr<Mesh> Mesh::create(MeshData data, std::string name, std::string* error) {
    const std::string problem = data.validate();
    if (!problem.empty()) {
        if (error) *error = name + ": " + problem;
        return nullptr;
    }
    // Runs before hashing, so a mesh with computed normals can match one that was given the same
    // normals.
    if (data.normals.empty()) data.computeNormals();
    const std::uint64_t hash = hashOf(data);
    std::shared_ptr<Mesh> mesh(new Mesh(std::move(data), std::move(name)));

    GeometryRegistry& registry = geometryRegistry();
    const std::lock_guard<std::mutex> lock(registry.mutex);
    const auto [first, last] = registry.meshes.equal_range(hash);
    // An equal hash only narrows the search. lock() skips meshes that have died and keeps the twin
    // alive while its data is compared.
    for (auto it = first; it != last; ++it)
        if (const std::shared_ptr<Mesh> twin = it->second.lock();
            twin && sameData(twin->data_, mesh->data_)) {
            mesh->geometry_ = twin->geometry_;
            break;
        }
    // Registered even when a twin was found, so later copies can still match this mesh once the
    // twin is gone. The entry is weak and keeps no mesh alive.
    registry.meshes.emplace(hash, mesh);
    if (registry.meshes.size() >= registry.pruneAt) {
        std::erase_if(registry.meshes, [](const auto& entry) { return entry.second.expired(); });
        // Doubling keeps the sweeps rare: 200 survivors set the next one at 400 entries, 100
        // survivors at 256.
        registry.pruneAt = std::max<std::size_t>(256, registry.meshes.size() * 2);
    }
    return mesh;
}

// Members initialise in the order the class declares them, so data_ must stay ahead of bounds_ and
// the counts, and serial_ ahead of geometry_. They read data_ because the parameter has already
// been moved from. create may replace geometry_ afterwards.
Mesh::Mesh(MeshData data, std::string name)
    : data_(std::move(data)), name_(std::move(name)), serial_(nextRenderSerial()),
      geometry_(serial_), bounds_(data_.bounds()), vertexCount_(data_.positions.size()),
      indexCount_(data_.indices.size()) {}

Mesh::~Mesh() {
    // At shutdown the context may already be gone, and its objects with it.
    if (!vao_ || !SDL_GL_GetCurrentContext()) return;
    GLuint vao = vao_, buffers[2] = {vbo_, ibo_};
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(2, buffers);
}

void Mesh::upload() {
    std::vector<PackedVertex> packed(vertexCount_);
    for (std::size_t i = 0; i < vertexCount_; ++i) {
        PackedVertex& v = packed[i];
        v.position = data_.positions[i];
        // No fallback as for uvs and colours: create guarantees one normal per position.
        v.normal = data_.normals[i];
        v.uv = data_.uvs.empty() ? glm::vec2(0.0f) : data_.uvs[i];
        const glm::vec4 c = data_.colors.empty() ? glm::vec4(1.0f) : data_.colors[i];
        for (int k = 0; k < 4; ++k)
            v.color[k] = toByte(c[k]);
    }
    GLuint vao = 0, buffers[2] = {0, 0};
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    vao_ = vao;
    vbo_ = buffers[0];
    ibo_ = buffers[1];
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
                 packed.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first; drawing then needs only
    // the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data_.indices.size() * sizeof(std::uint32_t)),
                 data_.indices.data(), GL_STATIC_DRAW);
    setVertexLayout();
    // Unbound so that a later element buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
}

void Mesh::bind() {
    if (!vao_) upload();
    glBindVertexArray(vao_);
}

} // namespace engine
