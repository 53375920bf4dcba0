#pragma once
// The on-screen joystick: a round base with a knob the finger drags. The batting controls
// read where it points and how hard it is pushed; the match shows it only while the
// player bats with the joystick scheme and recentres it before every delivery.
//
// The reading is plain state, so the batting code (and its tests) can read or set it
// without a screen. The widget part places the base in GUI coordinates, takes a finger
// that goes down inside the base, follows it and draws the base and the knob.
#include "platform/gui/rect.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

class Gui;

class Joystick {
  public:
    // Shown and taking touches, or hidden (a hidden joystick reads as centred and takes
    // no touches).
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

    // ---- The widget.

    // The square the base is drawn in, in GUI coordinates (top-left origin, y down). The
    // base is the circle inscribed in it; the knob's centre travels `travel` of its radius.
    void setArea(const Rect& base) { area_ = base; }
    const Rect& area() const { return area_; }
    float radius() const { return 0.5f * std::min(area_.width, area_.height); }
    float travelRadius() const { return radius() * travel_; }
    void setTravel(float fractionOfRadius) { travel_ = std::clamp(fractionOfRadius, 0.05f, 1.0f); }
    // The knob's side as a fraction of the base's.
    void setKnobSize(float fractionOfBase) { knobSize_ = std::clamp(fractionOfBase, 0.05f, 1.0f); }

    // Whether a point in GUI coordinates lies on the base.
    bool onBase(glm::vec2 point) const;
    // Where the knob is drawn now, in GUI coordinates.
    glm::vec2 knobCentre() const;
    Rect knobRect() const;

    // One frame's touches. `guiMatrix` maps GUI coordinates to screen pixels with the
    // top-left origin (the GUI's own matrix); the touches have the bottom-left origin of
    // a screen `screenHeight` pixels tall. A shown joystick with no finger takes the first
    // touch that begins on the base; the held finger moves the knob (clamped to its
    // travel), and its lifting, cancelling or vanishing recentres it. Other fingers are
    // left alone; a hidden joystick takes none.
    void handleTouches(const std::vector<Touch>& touches, const glm::mat4& guiMatrix,
                       float screenHeight);

    // The pictures drawn for the base and the knob; the drawing skips a missing one.
    void setTextures(TexturePtr base, TexturePtr knob) {
        baseTexture_ = std::move(base);
        knobTexture_ = std::move(knob);
    }
    // How opaque the widget is drawn, and how much more so while a finger holds it.
    void setOpacity(float idle, float held) {
        idleOpacity_ = std::clamp(idle, 0.0f, 1.0f);
        heldOpacity_ = std::clamp(held, 0.0f, 1.0f);
    }
    // Draws the base and the knob with the GUI's current matrix, when shown.
    void draw(Gui& gui) const;

  private:
    // Moves the knob towards a point in GUI coordinates.
    void follow(glm::vec2 point);

    bool visible_ = false;
    glm::vec2 direction_{0.0f};
    float strength_ = 0.0f;
    int fingerId_ = -1;

    Rect area_{40.0f, 400.0f, 150.0f, 150.0f};
    float travel_ = 0.6f;
    float knobSize_ = 0.46f;
    TexturePtr baseTexture_, knobTexture_;
    float idleOpacity_ = 0.6f, heldOpacity_ = 0.85f;
};

} // namespace engine
