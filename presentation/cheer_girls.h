#pragma once
// The cheer girls by the rope: StartCheerGirls restarts every dancer's animation.
#include "framework/shared_instance.h"
#include "platform/scene/component.h"

#include <vector>

namespace engine {
class GameObject;
}

class CheerGirls : public engine::Component {
  public:
    static CheerGirls* SharedInstance() { return SharedInstanceCache<CheerGirls>::get(); }

    std::vector<engine::GameObject*> cheerGirls; // the scene's objects tagged "CheerGirls"

    void StartCheerGirls();
};
