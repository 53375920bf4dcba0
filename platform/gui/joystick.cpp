/*
 * Turns one finger on a round base into a direction and a strength, and draws the knob back from
 * those two values. handleTouches claims a finger that begins on the base and keeps its id across
 * frames, follow turns its position into the reading, and knobCentre reverses that step for draw.
 * A reading set directly therefore moves the drawn knob too.
 */
#include "platform/gui/joystick.h"

#include "platform/gui/gui.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

bool Joystick::onBase(glm::vec2 point) const {
    return glm::distance(point, area_.center()) <= radius();
}

glm::vec2 Joystick::knobCentre() const {
    // The reading's y points up the screen; GUI coordinates run down.
    const glm::vec2 offset{direction_.x, -direction_.y};
    return area_.center() + offset * strength_ * travelRadius();
}

Rect Joystick::knobRect() const {
    const float side = 2.0f * radius() * knobSize_;
    const glm::vec2 c = knobCentre();
    return {c.x - side * 0.5f, c.y - side * 0.5f, side, side};
}

void Joystick::follow(glm::vec2 point) {
    const glm::vec2 offset = point - area_.center();
    // An area without size gives a reach of zero, which must not get as far as the division below.
    const float reach = travelRadius();
    const float length = glm::length(offset);
    // A finger exactly on the middle leaves the knob centred.
    if (reach <= 0.0f || length < 1e-4f) {
        direction_ = glm::vec2(0.0f);
        strength_ = 0.0f;
        return;
    }
    // With a radius of 75 and a travel of 0.6 the reach is 45, so a finger 22.5 to the right reads
    // as strength 0.5 and one 90 away as 1.
    setReading({offset.x, -offset.y}, std::min(length, reach) / reach);
}

void Joystick::handleTouches(const std::vector<Touch>& touches, const glm::mat4& guiMatrix,
                             float screenHeight) {
    if (!visible_) return;
    const glm::mat4 toGui = glm::inverse(guiMatrix);
    auto guiPoint = [&](const Touch& t) {
        const glm::vec4 p = toGui * glm::vec4(t.position.x, screenHeight - t.position.y, 0, 1);
        return glm::vec2(p);
    };

    if (fingerId_ >= 0) {
        const auto held = std::find_if(touches.begin(), touches.end(),
                                       [&](const Touch& t) { return t.fingerId == fingerId_; });
        // Lifted, cancelled, or gone without a word (the window lost its focus).
        if (held == touches.end() || held->phase == TouchPhase::Ended ||
            held->phase == TouchPhase::Canceled) {
            ResetJoystickPosition();
            return;
        }
        follow(guiPoint(*held));
        return;
    }
    // Only a touch in its first frame counts, so a finger sliding in from elsewhere does not grab
    // the knob.
    for (const Touch& t : touches) {
        if (t.phase != TouchPhase::Began || !onBase(guiPoint(t))) continue;
        fingerId_ = t.fingerId;
        follow(guiPoint(t));
        return;
    }
}

void Joystick::draw(Gui& gui) const {
    if (!visible_) return;
    const glm::vec4 before = gui.color;
    const float opacity = fingerId_ >= 0 ? heldOpacity_ : idleOpacity_;
    gui.color = glm::vec4(glm::vec3(before), before.a * opacity);
    gui.drawTexture(area_, baseTexture_);
    gui.drawTexture(knobRect(), knobTexture_);
    gui.color = before;
}

} // namespace engine
