#pragma once
// A depth map of the sun's view: one orthographic view fitted to a circle of the ground
// (the play area, or the whole ground with its stands), drawn from the shadow casters.
#include <glm/glm.hpp>

namespace engine {

class ShadowMap {
  public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Points the light's view at the area; (re)creates the texture when the size changes.
    // `toLight` points from the ground toward the sun. False if the GL objects fail.
    bool prepare(int size, const glm::vec3& center, float radius, const glm::vec3& toLight);
    // Binds the map's framebuffer and viewport and clears its depth.
    void beginPass() const;

    const glm::mat4& lightViewProjection() const { return viewProjection_; }
    // World to shadow-map texture space (0..1 in x, y and depth).
    glm::mat4 textureMatrix() const;
    // World units covered by one texel.
    float texelSize() const { return texel_; }
    unsigned depthTexture() const { return texture_; }
    int size() const { return size_; }

  private:
    unsigned framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
    float texel_ = 1.0f;
    glm::mat4 viewProjection_{1.0f};
};

} // namespace engine
