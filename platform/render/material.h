#pragma once
// How a surface looks. Materials are shared (MaterialPtr): renderers that share a mesh
// and a material are drawn together in one instanced call, so make one material per
// look and reuse it rather than one per object.
#include "platform/render/texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class BlendMode : int {
    Opaque = 0,
    Alpha = 1,    // drawn after the opaque queue, back to front
    Additive = 2, // glows (floodlight flares), also in the transparent queue
};

// Numbers renderable resources in the order they were made. Draws sort by it rather
// than by address, so the same scene draws in the same order on every run.
std::uint64_t nextRenderSerial();

namespace render_queue {
constexpr int kOpaque = 2000;
constexpr int kTransparent = 3000; // this and above draw after the sky, back to front
} // namespace render_queue

struct Material {
    std::string name;
    glm::vec4 color{1.0f}; // multiplies the texture and the vertex colours
    TexturePtr texture;    // none: plain colour
    // uv * scale + offset, with uv (0, 0) at the image's bottom left: tiling, sheet cells.
    glm::vec2 textureScale{1.0f};
    glm::vec2 textureOffset{0.0f};
    bool lit = true; // false: colour as is (lines, sky props, UI in 3D)
    BlendMode blend = BlendMode::Opaque;
    glm::vec3 emissive{0.0f}; // added after lighting (floodlight heads)
    float specular = 0.15f;   // strength of the sun's highlight
    float shininess = 24.0f;
    bool doubleSided = false; // no back-face culling (flags, thin boards)
    bool fog = true;
    int renderQueue = -1;                      // -1: from the blend mode
    std::uint64_t serial = nextRenderSerial(); // the draw order among equal queues

    int queue() const {
        if (renderQueue >= 0) return renderQueue;
        return blend == BlendMode::Opaque ? render_queue::kOpaque : render_queue::kTransparent;
    }
    bool transparent() const { return queue() >= render_queue::kTransparent; }

    // Sprite sheets: shows cell (column, row) of a grid of `columns` x `rows`, row 0 at
    // the top of the image.
    void setSpriteCell(int column, int row, int columns, int rows);
};

// True when the two draw identically: every setting but the name and the serial agrees.
bool sameLook(const Material& a, const Material& b);

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(const glm::vec4& color, bool lit = true) {
    auto m = std::make_shared<Material>();
    m->color = color;
    m->lit = lit;
    return m;
}

} // namespace engine
