#pragma once
// Advances every enabled Animation on an active object once a frame, on scaled or
// unscaled time as each one asks. Animations register themselves on enable and leave on
// disable or destroy; ones enabled before the system was added are picked up when it is.
//   engine.addSystem<engine::AnimationSystem>(engine);
#include "platform/app/engine.h"

#include <vector>

namespace engine {

class Animation;

class AnimationSystem : public EngineSystem {
  public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;

    void animate(float dt, float unscaledDt) override;

    void add(Animation& animation);
    void remove(Animation& animation);
    std::size_t count() const;

  private:
    std::vector<Animation*> animations_; // none where one left during a walk
    bool walking_ = false;
    bool hasGaps_ = false;
};

} // namespace engine
