#pragma once
// Fades its object's material in: each frame while the material's alpha is below 0.56
// the colour eases toward the target (alpha 25) by fadeSpeed x frame time.
#include "platform/scene/component.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

class FadeIN : public engine::Component {
  public:
    engine::GameObject* fadePlane = nullptr; // kept for the scene; the fade uses the own renderer
    float fadeSpeed = 32.5f;
    glm::vec4 color{0.0f}; // the target colour

    void start() override;
    void update() override;
};
