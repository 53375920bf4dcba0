/*
 * Collects textured quads as vertices in pixel coordinates and sends them to the screen in as few
 * draws as it can. Work runs between begin, which sets up the GL state, and end, which sends what
 * is left. draw appends to vertices_ and flushes first when the texture or clip changes or the
 * batch is full, so quads appear in the order they were submitted. Since flush relies on the
 * program and buffers bound by begin, other GL drawing must not come in between.
 */
#include "platform/render/sprite_batch.h"

#include "platform/core/log.h"
#include "platform/render/gl.h"
#include "platform/render/shader_program.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// The highest index is 4096 * 4 - 1 = 16383, well within 16 bits.
constexpr int kMaxQuadsPerDraw = 4096; // 16-bit indices: 16384 vertices at most

// Pixels start at the top left with y down, so y is flipped: on an 800 wide target x = 400 maps to
// 400 * 2 / 800 - 1 = 0, and y = 0 maps to 1, the top edge.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform vec2 uPixelToClip; // 2 / width, 2 / height
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = vec4(aPosition.x * uPixelToClip.x - 1.0, 1.0 - aPosition.y * uPixelToClip.y,
                       0.0, 1.0);
}
)";

// Everything leaves premultiplied, blended with (ONE, ONE_MINUS_SRC_ALPHA).
constexpr const char* kFragmentShader = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (vMode < 0.5) t.rgb *= t.a;       // straight alpha
    else if (vMode > 1.5) t.a = 1.0;     // opaque
    fragColor = vec4(t.rgb * vColor.rgb, t.a) * vColor.a;
}
)";

std::uint8_t toByte(float v) {
    // Adding 0.5 rounds to nearest, so 0.5 becomes 128; clamping first keeps the value within a
    // byte.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

SpriteBatch::SpriteBatch() {
    // Room for one full batch, so appending never reallocates. No GL is touched until the first
    // begin.
    vertices_.reserve(static_cast<std::size_t>(kMaxQuadsPerDraw) * 4);
}

SpriteBatch::~SpriteBatch() {
    if (!SDL_GL_GetCurrentContext()) return; // the context went first; so did its objects
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

bool SpriteBatch::ensureGpu() {
    // The build is tried once: after a failure every later begin returns false without compiling
    // or logging again.
    if (gpuTried_) return program_ && program_->valid();
    gpuTried_ = true;
    program_ = std::make_unique<ShaderProgram>("sprite", kVertexShader, kFragmentShader);
    if (!program_->valid()) {
        log::error("sprites are off: the sprite shader did not build");
        return false;
    }
    screenUniform_ = program_->uniform("uPixelToClip");
    program_->use();
    // The sampler setting stays with the program, so it is made once; unit 0 matches the bind in
    // flush.
    glUniform1i(program_->uniform("uTexture"), 0);

    std::vector<std::uint16_t> indices(static_cast<std::size_t>(kMaxQuadsPerDraw) * 6);
    for (int q = 0; q < kMaxQuadsPerDraw; ++q) {
        // Quad 1 starts at vertex 4 and gets 4, 5, 6 and 4, 6, 7: two triangles sharing the
        // diagonal. The pattern never changes, so this buffer is filled only once.
        const auto base = static_cast<std::uint16_t>(q * 4);
        const std::uint16_t quad[6] = {
            base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
            base, static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 3)};
        std::copy(std::begin(quad), std::end(quad), indices.begin() + q * 6);
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records the index buffer binding and the attribute layout, so it must be
    // bound before both are set.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Each attribute pointer captures the buffer bound at that moment, so this bind has to precede
    // them.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Vertex) * kMaxQuadsPerDraw * 4),
                 nullptr, GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // Normalized bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
    return true;
}

bool SpriteBatch::begin(int targetWidth, int targetHeight) {
    drawCalls_ = 0;
    quads_ = 0;
    vertices_.clear();
    texture_ = nullptr;
    clipOn_ = pendingClipOn_ = false;
    // At least one pixel, so the divisions for the pixel scale below never hit zero.
    targetWidth_ = std::max(1, targetWidth);
    targetHeight_ = std::max(1, targetHeight);
    active_ = ensureGpu();
    if (!active_) return false;
    // Whatever the 3D passes left bound (a shadow map target, a depth-only colour mask),
    // sprites go to the screen in full colour.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, targetWidth_, targetHeight_);
    // With no depth test, later quads cover earlier ones; with culling off, mirrored or rotated
    // corners still show.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->use();
    glUniform2f(screenUniform_, 2.0f / static_cast<float>(targetWidth_),
                2.0f / static_cast<float>(targetHeight_));
    glBindVertexArray(vao_);
    // The vertex array does not remember this binding, and flush uploads through it.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    return true;
}

void SpriteBatch::setClip(const SpriteClip& clip) {
    // Only noted here; the next draw applies it. Setting and clearing a clip with no draw in
    // between therefore costs no flush.
    pendingClipOn_ = true;
    pendingClip_ = clip;
}

void SpriteBatch::clearClip() {
    pendingClipOn_ = false;
}

void SpriteBatch::draw(Texture& texture, glm::vec2 position, glm::vec2 size, glm::vec2 uv0,
                       glm::vec2 uv1, const glm::vec4& color, SpriteBlend blend) {
    // Clockwise on screen from the top left for positive sizes, the order the index pattern and
    // uvs expect.
    const glm::vec2 corners[4] = {position, position + glm::vec2(size.x, 0.0f), position + size,
                                  position + glm::vec2(0.0f, size.y)};
    draw(texture, corners, uv0, uv1, color, blend);
}

void SpriteBatch::draw(Texture& texture, const glm::vec2 (&corners)[4], glm::vec2 uv0,
                       glm::vec2 uv1, const glm::vec4& color, SpriteBlend blend) {
    if (!active_) return;
    // While both clips are off, leftover rectangles are not compared, so they cannot force a
    // flush.
    const bool clipChanged =
        pendingClipOn_ != clipOn_ || (pendingClipOn_ && !(pendingClip_ == clip_));
    if (&texture != texture_ || clipChanged ||
        vertices_.size() >= static_cast<std::size_t>(kMaxQuadsPerDraw) * 4) {
        // Queued quads belong to the old texture and clip, so they must go out before either
        // changes. On the first draw the queue is empty and this sends nothing.
        flush();
        // Only a pointer is kept, so the texture must outlive the flush that draws its quads.
        texture_ = &texture;
        if (clipChanged) {
            clipOn_ = pendingClipOn_;
            clip_ = pendingClip_;
            if (clipOn_) {
                // On a 600 high target, a clip at y 50 with height 100 starts at row 600 - 150 =
                // 450. Negative sizes are a GL error, so they become 0, which hides everything.
                glEnable(GL_SCISSOR_TEST);
                // GL counts rows from the bottom.
                glScissor(clip_.x, targetHeight_ - (clip_.y + clip_.height),
                          std::max(0, clip_.width), std::max(0, clip_.height));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
    }
    const std::uint8_t r = toByte(color.r), g = toByte(color.g), b = toByte(color.b),
                       a = toByte(color.a);
    // The mode travels with each vertex, so quads with different blends can share a draw. The
    // enum's values must keep matching the shader's 0.5 and 1.5 thresholds.
    const float mode = static_cast<float>(blend);
    const glm::vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, a, mode});
    ++quads_;
}

void SpriteBatch::flush() {
    // Nothing queued means no draw call is counted.
    if (vertices_.empty() || !texture_) {
        vertices_.clear();
        return;
    }
    texture_->bind(0);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    // Orphan the buffer so the driver need not wait for the last draw to finish with it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Vertex) * kMaxQuadsPerDraw * 4),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    // Four vertices make six indices: 3 quads give 12 / 4 * 6 = 18.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   nullptr);
    ++drawCalls_;
    vertices_.clear();
}

void SpriteBatch::end() {
    if (!active_) return;
    // Must run while the vertex array, program and scissor are still in place.
    flush();
    texture_ = nullptr;
    glBindVertexArray(0);
    // Depth test and culling stay off, so a later pass that needs them has to enable them itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Further draws are ignored until the next begin; the draw and quad counts stay as they are
    // until then.
    active_ = false;
}

} // namespace engine
