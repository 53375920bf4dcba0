/*
 * Owns a depth texture with its framebuffer and works out the sun's orthographic view over a
 * circle of ground. prepare() must come first, as it sets the size, matrix and texel that the rest
 * use; beginPass() then readies the target for drawing casters, and textureMatrix() serves the
 * later lookups.
 */
#include "platform/render/shadow_map.h"

#include "platform/core/log.h"
#include "platform/render/gl.h"

#include <SDL.h>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ShadowMap::~ShadowMap() {
    if (!SDL_GL_GetCurrentContext()) return;
    if (framebuffer_) {
        GLuint id = framebuffer_;
        glDeleteFramebuffers(1, &id);
    }
    if (texture_) {
        GLuint id = texture_;
        glDeleteTextures(1, &id);
    }
}

bool ShadowMap::prepare(int size, const glm::vec3& center, float radius, const glm::vec3& toLight) {
    if (size != size_ || !texture_) {
        if (!texture_) {
            GLuint ids[1];
            glGenTextures(1, ids);
            texture_ = ids[0];
            glGenFramebuffers(1, ids);
            framebuffer_ = ids[0];
        }
        size_ = size;
        glBindTexture(GL_TEXTURE_2D, texture_);
        // 16 bits: over the light's depth range that is a step of a few hundredths of a
        // unit, well inside the casters' offset, at half the memory of a 24-bit map (the
        // stands' map alone is 16 MB at 24 bits).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling now returns the outcome of a depth test instead of the depth: lit where the
        // point is no farther from the sun than the stored caster.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (status != GL_FRAMEBUFFER_COMPLETE) {
            log::error("the shadow map framebuffer is incomplete (", status, ")");
            return false;
        }
    }
    // Tall casters (stands, floodlights) stand well off the ground: reach back far enough
    // toward the sun to include them.
    const float reach = radius + 200.0f;
    const glm::vec3 dir = glm::normalize(toLight);
    // lookAt breaks down when up is parallel to the view, so a sun within about 8 degrees of
    // vertical uses Z instead.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(center + dir * reach, center, up);
    // The eye sits at reach and the far plane at twice that, so the centre lies mid-depth: a
    // radius of 100 gives an eye distance of 300 and a depth range of 0 to 600.
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * reach);
    viewProjection_ = projection * view;
    // A radius of 100 on a 2048 map gives 200 / 2048, about 0.1 units per texel.
    texel_ = 2.0f * radius / static_cast<float>(size_);
    return true;
}

void ShadowMap::beginPass() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // glClear obeys both the scissor box and the depth mask, so leftovers from earlier drawing
    // must be undone before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::textureMatrix() const {
    // The scale applies first, then the shift: -1 becomes -0.5 and then 0, while 1 becomes 0.5 and
    // then 1.
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return toTexture * viewProjection_;
}

} // namespace engine
