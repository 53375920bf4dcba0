#pragma once
// The pitching cursor: the drag handler on the object tagged "Ball_Cursor", and the
// sprite animation of its marker child. The drag follows the finger over the pitch: the
// cursor moves as far as the point under the finger (seen through the main camera on the
// pitch's plane) moves, from wherever the press began (it does not jump to the finger),
// and stays on the strip: |x| <= xLimit, 3 <= z <= yLimit.
#include "framework/shared_instance.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>

class BallCursor : public engine::Component {
  public:
    static BallCursor* SharedInstance() { return SharedInstanceCache<BallCursor>::get(); }

    glm::vec3 screenPoint{0.0f}; // the cursor on screen when the drag started
    glm::vec3 offset{0.0f};      // cursor minus the pitch point under the finger then
    glm::vec3 Temp{0.0f};        // the cursor's position when the drag started
    int mousecount = -1;         // -1 no press tracked, 0 a press held
    bool checkTap = false;       // pressed and not moved yet
    // The press began on the pitch view and started the delivery's set-up. Let go without
    // moving, it was only the tap that readies the cursor; it is cleared by the next press.
    bool pressStartedSetUp = false;
    glm::vec2 pressPointer{0.0f}; // where the press began, screen pixels
    float xLimit = 0.0f;          // scene values: the drag limits
    float yLimit = 0.0f;
    glm::vec2 position{0.0f}; // cleared on release
    int lastFingerId = -1;    // cleared on release

    // Run by the delivery set-up on every GUI pass while the player bowls: tracks the
    // primary pointer's press, hold and release. Needs an enabled main camera.
    void BallCursorUpdate();
    // Pointer positions in screen pixels, bottom-left origin.
    void OnTouchBegan(glm::vec2 pointer);
    void OnTouchMoved(glm::vec2 pointer);
    void ResetJoystick();
    // The pitch view hands over the press that starts the set-up: the drag it begins
    // moves the cursor at once.
    void takeSetUpPress() { setUpPressPending_ = true; }
    // The last release ended a press that started the set-up without moving.
    bool releasedSetUpTap() const { return pressStartedSetUp && checkTap && mousecount == -1; }

    void start() override;

  private:
    bool setUpPressPending_ = false;
};

// Steps the marker's 5 x 5 sheet while the cursor is being placed.
class Ball_Cursor_Animate : public engine::Component {
  public:
    int colCount = 5;
    int rowCount = 5;
    int rowNumber = 0;
    int colNumber = 0;
    int totalCells = 25;
    int fps = 5;
    glm::vec2 offset{0.0f};
    engine::MaterialPtr sheetMaterial; // the marker's material (scene reference)

    void start() override;
    void update() override;

  private:
    void SetSpriteAnimation();
};
