#pragma once
// The sun: a directional light shining along its object's forward axis. The renderer
// lights with the first enabled one it finds; with none, only the ambient light shows.
#include "platform/scene/component.h"

#include <glm/glm.hpp>

namespace engine {

class Light : public Component {
  public:
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.75f; // 1: shadowed ground gets only the ambient light

    // The way the light travels (from the sun toward the ground).
    glm::vec3 direction() const;
};

} // namespace engine
