#pragma once
// A named moment in a clip ("Release", "FootDown") and the components that hear it.
#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0.0f; // seconds into the clip
    std::string name;
    // Optional parameters; the clip file sets whichever it needs.
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// Implemented by components that want the events of the Animation on their object:
//   struct Bowler : engine::Component, engine::AnimationEventReceiver { ... };
// Every enabled component on the animated object that implements it is told, in the
// order the components were added, after the frame's pose has been applied.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual void onAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace engine
