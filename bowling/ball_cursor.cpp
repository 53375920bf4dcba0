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
// A press that travels less than this (screen pixels) is still a tap.
constexpr float kTapSlop = 6.0f;

// Where the ray through the pointer meets the pitch's plane (y = 0); false when it does
// not come down to it.
bool pitchPointUnder(const engine::Camera& camera, glm::vec2 pointer, glm::vec3& at) {
    const engine::Ray ray = camera.screenPointToRay(pointer);
    if (ray.direction.y >= -1e-4f) return false;
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance <= 0.0f) return false;
    at = ray.at(distance);
    at.y = 0.0f;
    return true;
}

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
        pressStartedSetUp = setUpPressPending_;
        setUpPressPending_ = false;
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
    pressPointer = pointer;
    Temp = transform().position();
    screenPoint = camera->worldToScreenPoint(Temp);
    glm::vec3 under;
    offset = pitchPointUnder(*camera, pointer, under) ? Temp - under : glm::vec3(0.0f);
    offset.y = 0.0f;
}

void BallCursor::OnTouchMoved(glm::vec2 pointer) {
    const engine::Camera* camera = engine::Camera::main(world());
    if (!camera) return;
    if (glm::distance(pointer, pressPointer) >= kTapSlop) checkTap = false;
    glm::vec3 under;
    if (!pitchPointUnder(*camera, pointer, under)) return; // above the horizon: it stays
    const glm::vec3 p = under + offset;
    transform().setPosition(
        {std::clamp(p.x, -xLimit, xLimit), 0.0f, std::clamp(p.z, kNearestZ, yLimit)});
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
