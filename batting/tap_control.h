#pragma once
// The tap recogniser that can confirm the bowling cursor: a finger put down on the ground
// (seen through the main camera) and lifted within 0.3 s, as one tap, while the player
// places the cursor. UpdateTap() is its per-frame entry; the match confirms the cursor
// through the set-up's own confirm zones and does not call it, so it is a complete
// recogniser left for a build that wants the tap path.
#include "framework/shared_instance.h"
#include "platform/gui/rect.h"
#include "platform/physics/physics_types.h"
#include "platform/scene/component.h"
#include "platform/time/routine.h"

#include <cstdint>

namespace engine {
class Transform;
}

class TapControl : public engine::Component {
  public:
    static TapControl* SharedInstance() { return SharedInstanceCache<TapControl>::get(); }

    // How long after the finger goes down a release still counts as a tap.
    static constexpr float kTapWindow = 0.3f;

    engine::Transform* cam = nullptr; // the main camera's transform, taken on creation
    engine::RaycastHit hit;           // the last ray hit
    int curFinger = -1;               // the latched finger, -1 when none
    int lastFingerId = -1;            // the finger latched last
    bool touchPad = false;            // a hit on the cursor or anywhere in touchZone counts too
    engine::Rect touchZone;           // screen pixels, bottom-left origin: the whole screen
    int tapCount = 0;                 // the last latched touch's tap count
    bool checkTap = false;            // a tap is still possible

    void awake() override;
    void onDestroy() override;

    // Acts only while a main camera is on, the match places the cursor (SET_BALL_CURSOR),
    // the pause menu is not up and the settings panel rests.
    void UpdateTap();
    // The tap: the cursor's length is taken and the match goes on to the pace meter.
    void SigleTap();
    // Opens the tap window for `seconds` of game time.
    void CheckForSingleTap(float seconds);
    // The routines stop and a pending tap is dropped (leaving the match for a screen).
    void stopTap();

  private:
    engine::Routine tapWindow(float seconds);
    // Whether a touch at this screen point may latch: on the ground, or with touchPad on
    // the cursor or inside touchZone.
    bool latches(glm::vec2 screenPoint);
    void release();

    std::uint64_t windowRoutine_ = 0;
};
