#pragma once
// Triangle meshes: MeshData holds the vertex arrays on the CPU (built by code, checked,
// inspectable in tests); Mesh is the uploaded copy the renderer draws. The GL buffers are
// made on first draw, so meshes can be built before the window exists.
//
// Winding: a triangle's front is the side its numeric cross(b - a, c - a) points to. The
// world is left-handed, so seen from the front a triangle runs clockwise on screen.
#include "platform/core/bounds.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;     // one per position; empty: computed by Mesh::create
    std::vector<glm::vec2> uvs;         // one per position, or empty (all zero)
    std::vector<glm::vec4> colors;      // one per position, or empty (all white)
    std::vector<std::uint32_t> indices; // three per triangle

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    // Appends another mesh, moved by `transform` (normals follow its rotation and scale).
    void append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
    // Area-weighted smooth normals from the triangles.
    void computeNormals();
    // Sets every vertex colour (fills the array if it was empty).
    void setColor(const glm::vec4& color);
    Bounds bounds() const;
    // Empty when the arrays agree; otherwise what is wrong with them.
    std::string validate() const;
};

class Mesh {
  public:
    // Checks the data (see MeshData::validate); none and `error` set when it is wrong.
    static std::shared_ptr<Mesh> create(MeshData data, std::string name,
                                        std::string* error = nullptr);

    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& name() const { return name_; }
    // Creation order (see nextRenderSerial): the draw order among equal materials.
    std::uint64_t serial() const { return serial_; }
    // The same for every live mesh made from identical data (the earliest one's serial):
    // such meshes draw together, through either one's buffers.
    std::uint64_t geometry() const { return geometry_; }
    const Bounds& bounds() const { return bounds_; }
    std::size_t vertexCount() const { return vertexCount_; }
    std::size_t triangleCount() const { return indexCount_ / 3; }
    // The CPU copy, kept for picking and tests.
    const MeshData& data() const { return data_; }

    // Binds the vertex array, uploading the first time. Needs a current GL context.
    void bind();
    unsigned indexCount() const { return static_cast<unsigned>(indexCount_); }
    unsigned vertexArray() const { return vao_; }

    // The interleaved layout of a vertex buffer.
    struct PackedVertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
        std::uint8_t color[4];
    };
    // Points the vertex attributes of the bound vertex array at the bound buffer of
    // PackedVertex.
    static void setVertexLayout();
    static std::uint8_t toByte(float v); // 0..1 to 0..255, rounded

    // Vertex attribute slots shared with the shaders and the instance buffers.
    static constexpr unsigned kPosition = 0, kNormal = 1, kUv = 2, kColor = 3;
    static constexpr unsigned kInstanceModel = 4; // 4 slots: 4..7
    static constexpr unsigned kInstanceColor = 8;

  private:
    Mesh(MeshData data, std::string name);
    void upload();

    MeshData data_;
    std::string name_;
    std::uint64_t serial_;
    std::uint64_t geometry_;
    Bounds bounds_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace engine
