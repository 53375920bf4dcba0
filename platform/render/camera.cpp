#include "platform/render/camera.h"

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

// Takes the first enabled match in the order the world returns cameras; null when there is none.
Camera* Camera::main(const World& world) {
    for (Camera* c : world.findObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject().compareTag("MainCamera")) return c;
    return nullptr;
}

PixelRect Camera::pixelRect() const {
    return pixelRect(engine().screenWidth(), engine().screenHeight());
}

PixelRect Camera::pixelRect(int screenWidth, int screenHeight) const {
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    const float x0 = clamp01(rect.x), y0 = clamp01(rect.y);
    const float x1 = clamp01(rect.x + rect.width), y1 = clamp01(rect.y + rect.height);
    PixelRect p;
    p.x = static_cast<int>(std::lround(x0 * static_cast<float>(screenWidth)));
    p.y = static_cast<int>(std::lround(y0 * static_cast<float>(screenHeight)));
    p.width =
        std::max(1, static_cast<int>(std::lround(x1 * static_cast<float>(screenWidth))) - p.x);
    p.height =
        std::max(1, static_cast<int>(std::lround(y1 * static_cast<float>(screenHeight))) - p.y);
    return p;
}

float Camera::aspect() const {
    const PixelRect p = pixelRect();
    return static_cast<float>(p.width) / static_cast<float>(p.height);
}

// Half the view's width and height: in world units when orthographic, at distance 1 when in
// perspective. A vertical field of view of 90 degrees with aspect 2 gives {2, 1}.
glm::vec2 Camera::halfExtent() const {
    const float a = aspect();
    if (orthographic) return {orthographicSize * a, orthographicSize};
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {t * a, t};
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (world - t.position());
    const glm::vec2 h = halfExtent();
    glm::vec2 ndc;
    if (orthographic) {
        ndc = {local.x / h.x, local.y / h.y};
    } else {
        // Keep the sign of a point on the camera plane rather than dividing by zero.
        const float z = std::abs(local.z) < 1e-6f ? std::copysign(1e-6f, local.z) : local.z;
        // The visible half extent grows with z. A point behind the camera has negative z and comes
        // out mirrored, so callers must check the returned z before using x and y.
        ndc = {local.x / (z * h.x), local.y / (z * h.y)};
    }
    return {0.5f + 0.5f * ndc.x, 0.5f + 0.5f * ndc.y, local.z};
}

// Inverse of worldToViewportPoint, with viewport.z as the distance from the camera. In
// perspective, z = 0 gives the camera position whatever x and y are.
glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform& t = transform();
    const glm::vec2 h = halfExtent();
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    const float z = viewport.z;
    const glm::vec3 local = orthographic ? glm::vec3(ndc.x * h.x, ndc.y * h.y, z)
                                         : glm::vec3(ndc.x * h.x * z, ndc.y * h.y * z, z);
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const PixelRect p = pixelRect();
    const glm::vec3 v = worldToViewportPoint(world);
    return {static_cast<float>(p.x) + v.x * static_cast<float>(p.width),
            static_cast<float>(p.y) + v.y * static_cast<float>(p.height), v.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    const PixelRect p = pixelRect();
    return viewportToWorldPoint(
        {(screen.x - static_cast<float>(p.x)) / static_cast<float>(p.width),
         (screen.y - static_cast<float>(p.y)) / static_cast<float>(p.height), screen.z});
}

Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    Ray ray;
    ray.origin = screenToWorldPoint({screen, nearClip});
    if (orthographic)
        ray.direction = transform().forward();
    else
        ray.direction = glm::normalize(ray.origin - transform().position());
    return ray;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const glm::vec2 h = halfExtent();
        return glm::ortho(-h.x, h.x, -h.y, h.y, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

} // namespace engine
