#include "bowling/ball_cursor.h"

#include "match/ingame_controller.h"
#include "platform/app/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace {

// The cursor never comes nearer the middle than this: the shortest ball still bounces
// in the batsman's half.
constexpr float kNearestZ = 3.0f;

// Only a bowling player places the cursor, and only while the match asks for it.
bool placing() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    return match && match->currentState == INGAME_STATES::SET_BALL_CURSOR &&
           !match->isPlayerBatting;
}

} // namespace

// ---- BallCursor ---------------------------------------------------------------------------

void BallCursor::start() {
    if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setFreezeRotation(true);
}

void BallCursor::BallCursorUpdate() {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera || !camera->isActiveAndEnabled()) return;
    // The primary pointer: the mouse, which the first finger also drives.
    const engine::Input& input = engine().input;
    const glm::vec2 pointer = input.mousePosition();
    if (input.mouseButtonDown(0) && mousecount == -1 && placing()) {
        mousecount = 0;
        OnTouchBegan(pointer);
    }
    if (mousecount == 0 && input.mouseButton(0) && placing()) OnTouchMoved(pointer);
    if (input.mouseButtonUp(0)) {
        mousecount = -1;
        if (placing()) ResetJoystick();
    }
}

void BallCursor::OnTouchBegan(glm::vec2 pointer) {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    checkTap = true;
    Temp = transform().position();
    screenPoint = camera->worldToScreenPoint(Temp);
    offset = Temp - camera->screenToWorldPoint({pointer.x, pointer.y, screenPoint.z});
}

void BallCursor::OnTouchMoved(glm::vec2 pointer) {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    checkTap = false;
    const glm::vec3 p = camera->screenToWorldPoint({pointer.x, pointer.y, screenPoint.z}) + offset;
    // Up the screen is along the pitch: the finger's rise moves the cursor away from the
    // bowler's view by as much.
    transform().setPosition(
        {std::clamp(p.x, -xLimit, xLimit), 0.0f, std::clamp(p.y + Temp.z, kNearestZ, yLimit)});
}

void BallCursor::ResetJoystick() {
    position = glm::vec2(0.0f);
    lastFingerId = -1;
}

// ---- Ball_Cursor_Animate -----------------------------------------------------------------

void Ball_Cursor_Animate::start() {
    SetSpriteAnimation();
}

void Ball_Cursor_Animate::update() {
    const InGamecontroller* match = InGamecontroller::SharedInstance();
    if (match && match->currentState == INGAME_STATES::SET_BALL_CURSOR) SetSpriteAnimation();
}

void Ball_Cursor_Animate::SetSpriteAnimation() {
    if (!sheetMaterial || colCount <= 0 || rowCount <= 0 || totalCells <= 0) return;
    const int index =
        static_cast<int>(std::trunc(engine().time.time * static_cast<float>(fps))) % totalCells;
    const int u = index % colCount;
    const int v = index / colCount;
    const glm::vec2 cell{1.0f / static_cast<float>(colCount), 1.0f / static_cast<float>(rowCount)};
    // Rows are read from the top of the sheet; texture v runs up from its bottom.
    offset = {static_cast<float>(u + colNumber) * cell.x,
              1.0f - cell.y - static_cast<float>(v + rowNumber) * cell.y};
    sheetMaterial->textureScale = cell;
    sheetMaterial->textureOffset = offset;
}
