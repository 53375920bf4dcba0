/*
 * Advances an angle and derives position and view from that angle alone, so place() can be
 * repeated without moving the orbit on.
 */
#include "content/stadium/menu_orbit.h"

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"

#include <cmath>

namespace content {

void MenuOrbit::lateUpdate() {
    // Wrapping keeps the angle small and precise: 359.9 + 0.3 becomes 0.2.
    degrees = std::fmod(degrees + degreesPerSecond * engine().time.unscaledDeltaTime, 360.0f);
    place();
}

void MenuOrbit::place() {
    const float a = glm::radians(degrees);
    engine::Transform& t = transform();
    t.setPosition(center + glm::vec3(std::sin(a) * radius, height, std::cos(a) * radius));
    t.lookAt(center + glm::vec3(0.0f, lookHeight, 0.0f));
}

} // namespace content
