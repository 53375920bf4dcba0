#pragma once
// A fixed column of twenty boxes in a scroll view that follows a dragging finger.
#include "platform/scene/component.h"

#include <glm/glm.hpp>

class TouchScroll : public engine::Component {
  public:
    glm::vec2 scrollPosition{0.0f};

    void update() override;
    void onGUI() override;
};
