#pragma once
// The on-screen joystick: a round base with a knob the finger drags. The batting controls
// read where it points and how hard it is pushed; the match shows it only while the
// player bats with the joystick scheme and recentres it before every delivery.
//
// The reading is kept here as plain state so the batting code (and its tests) can read
// or set it without a screen; the touch handling and the drawing live with the widget.
#include <glm/glm.hpp>

#include <algorithm>

namespace engine {

class Joystick {
  public:
    // Shown and taking touches, or hidden (a hidden joystick reads as centred).
    void setJoyStick_ON() { visible_ = true; }
    void setJoyStick_OFF() {
        visible_ = false;
        ResetJoystickPosition();
    }
    bool visible() const { return visible_; }

    // The knob back in the middle and the finger let go.
    void ResetJoystickPosition() {
        direction_ = glm::vec2(0.0f);
        strength_ = 0.0f;
        fingerId_ = -1;
    }

    // Where the knob points: a unit vector, x to the right and y up on the screen; zero
    // when centred.
    glm::vec2 direction() const { return direction_; }
    // How far the knob is pushed from the middle: 0 (centred) to 1 (at the rim).
    float strength() const { return strength_; }

    // Sets the reading directly (the widget's touch handling, and tests).
    void setReading(glm::vec2 direction, float strength) {
        const float length = glm::length(direction);
        direction_ = length > 1e-6f ? direction / length : glm::vec2(0.0f);
        strength_ = length > 1e-6f ? std::clamp(strength, 0.0f, 1.0f) : 0.0f;
    }

    // The finger holding the knob, -1 when none.
    int fingerId() const { return fingerId_; }
    void setFingerId(int id) { fingerId_ = id; }

  private:
    bool visible_ = false;
    glm::vec2 direction_{0.0f};
    float strength_ = 0.0f;
    int fingerId_ = -1;
};

} // namespace engine
