#pragma once
// Textured, tinted quads in screen pixels (top-left origin) on OpenGL ES 3.0, batched:
// consecutive quads with the same texture and clip go out in one draw call. One shader
// covers straight-alpha images, premultiplied images and opaque copies, so the blend
// state never changes inside a batch. Needs a current GL context from begin() to end().
#include "platform/render/texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ShaderProgram;

enum class SpriteBlend : std::uint8_t {
    Straight = 0,      // ordinary PNG alpha: colour is multiplied by alpha in the shader
    Premultiplied = 1, // colour already carries alpha
    Opaque = 2,        // alpha ignored (the tint's alpha still fades it)
};

// A scissor box in pixels, top-left origin.
struct SpriteClip {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SpriteClip&) const = default;
};

class SpriteBatch {
  public:
    SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;
    ~SpriteBatch();

    // Starts a frame of sprites over a target of this size; false when the shader is
    // unusable (nothing will draw).
    bool begin(int targetWidth, int targetHeight);
    // Corners in order top-left, top-right, bottom-right, bottom-left; uv0 is the
    // texture coordinate at the top-left corner and uv1 at the bottom-right (texture rows
    // run from the top).
    void draw(Texture& texture, const glm::vec2 (&corners)[4], glm::vec2 uv0, glm::vec2 uv1,
              const glm::vec4& color, SpriteBlend blend = SpriteBlend::Straight);
    // An axis-aligned quad.
    void draw(Texture& texture, glm::vec2 position, glm::vec2 size, glm::vec2 uv0, glm::vec2 uv1,
              const glm::vec4& color, SpriteBlend blend = SpriteBlend::Straight);
    // Later quads are clipped to `clip`; clearClip() draws everywhere again.
    void setClip(const SpriteClip& clip);
    void clearClip();
    // Draws what is pending and restores the state the 3D renderer expects (no blend,
    // no scissor).
    void end();

    // Since the last begin().
    int drawCalls() const { return drawCalls_; }
    int quadCount() const { return quads_; }

  private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
        float mode;
    };
    bool ensureGpu();
    void flush();

    std::unique_ptr<ShaderProgram> program_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    int screenUniform_ = -1;
    bool gpuTried_ = false;
    bool active_ = false;

    std::vector<Vertex> vertices_;
    Texture* texture_ = nullptr;
    SpriteClip clip_;
    bool clipOn_ = false;
    bool pendingClipOn_ = false;
    SpriteClip pendingClip_;
    int targetWidth_ = 1, targetHeight_ = 1;
    int drawCalls_ = 0;
    int quads_ = 0;
};

} // namespace engine
