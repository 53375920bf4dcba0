#pragma once
// Sits on a fielder's "NearPointToBall" marker: it remembers the object it was made
// under, and its trigger does nothing (the ball ignores the tag too).
#include "platform/scene/component.h"

namespace engine {
class Transform;
}

class NearPointScript : public engine::Component {
  public:
    engine::Transform* parent = nullptr; // the parent on creation

    void awake() override;
};
