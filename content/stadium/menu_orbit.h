#pragma once
// Circles its object round a point at a fixed radius and height, looking at the point.
// Runs on unscaled time so the menu keeps moving while game time is frozen.
#include "platform/scene/component.h"

#include <glm/glm.hpp>

namespace content {

class MenuOrbit : public engine::Component {
  public:
    glm::vec3 center{0.0f};
    float radius = 150.0f;
    float height = 60.0f;
    float lookHeight = 0.0f; // the point looked at, above the centre
    float degreesPerSecond = 3.0f;
    float degrees = 200.0f; // where it is now, from +z toward +x

    void start() override { place(); }
    void lateUpdate() override;
    // Moves the object to `degrees` and turns it to the centre.
    void place();
};

} // namespace content
