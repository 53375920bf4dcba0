#pragma once
#include <cstdint>

namespace engine {

// The loop's clocks. Scaled time stops when timeScale is 0 (a paused match); real time
// and unscaled time keep running (pop-ups, the slow-motion replay).
struct Time {
    float time = 0.0f;         // scaled seconds since start
    float deltaTime = 0.0f;    // scaled seconds of this frame (fixedDeltaTime inside a step)
    float unscaledTime = 0.0f; // unscaled seconds since start
    float unscaledDeltaTime = 0.0f;
    float fixedTime = 0.0f;       // scaled time of the last fixed step
    float fixedDeltaTime = 0.02f; // scaled seconds per physics step
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f; // a long stall never runs more steps than this
    double realtimeSinceStartup = 0.0;    // the loop's clock; fixed 1/60 per frame headless
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace engine
