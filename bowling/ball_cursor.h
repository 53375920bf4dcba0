#pragma once
// The pitching cursor: the drag handler on the object tagged "Ball_Cursor", and the
// sprite animation of its marker child. The drag follows the finger from wherever the
// press began (the cursor does not jump to the finger) and keeps the cursor on the
// strip: |x| <= xLimit, 3 <= z <= yLimit.
#include "framework/shared_instance.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

#include <glm/glm.hpp>

#include <cstdint>

class BallCursor : public engine::Component {
  public:
    static BallCursor* SharedInstance() { return SharedInstanceCache<BallCursor>::get(); }

    glm::vec3 screenPoint{0.0f}; // the cursor on screen when the drag started
    glm::vec3 offset{0.0f};      // cursor minus the world point under the finger then
    glm::vec3 Temp{0.0f};        // the cursor's position when the drag started
    int mousecount = -1;         // -1 no press tracked, 0 a press held
    bool checkTap = false;       // pressed and not moved yet
    float xLimit = 0.0f;         // scene values: the drag limits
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

    void start() override;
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
