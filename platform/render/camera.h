#pragma once
// A view of the world. Cameras draw in ascending `depth` order into their viewport, so a
// higher-depth camera (the field view in a corner) draws over a lower one. Screen points
// are in pixels from the bottom left of the whole screen; z is the distance in front of
// the camera along its forward axis.
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

class World;

enum class CameraClear : int {
    Sky = 0,        // the renderer's sky behind everything
    SolidColor = 1, // `background`
    DepthOnly = 2,  // keep what lower cameras drew, start a fresh depth buffer
    Nothing = 3,
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

// A normalised rectangle of the screen, origin at the bottom left.
struct ViewportRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

// A viewport in whole pixels from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
  public:
    float fieldOfView = 35.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1500.0f;
    bool orthographic = false;
    float orthographicSize = 10.0f; // half the view's height in world units
    ViewportRect rect;
    float depth = 0.0f;
    CameraClear clear = CameraClear::Sky;
    glm::vec4 background{0.19f, 0.3f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xffffffffu; // bit n: draw objects on layer n

    // The first enabled camera on an active object tagged "MainCamera".
    static Camera* main(const World& world);

    // The viewport on a screen of the given size (the engine's screen by default).
    PixelRect pixelRect() const;
    PixelRect pixelRect(int screenWidth, int screenHeight) const;
    float aspect() const;

    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // `screen.z` is the distance in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the pixel.
    Ray screenPointToRay(const glm::vec2& screen) const;
    // Normalised viewport coordinates (0..1 across this camera's rect), z as above.
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;

    // GL matrices. The view mirrors z (the world is left-handed, GL's eye space is not).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }

  private:
    // Half the view's size at one unit in front (perspective) or in units (orthographic).
    glm::vec2 halfExtent() const;
};

} // namespace engine
