/*
 * Stretches canvas lengths and rectangles to the screen, each axis by its own factor: at 1920 x
 * 960, x and widths double while y and heights grow by 1.5.
 */
#include "framework/scale_rect.h"

#include "platform/app/engine.h"

float ScaleRect::customWidth = 960.0f;
float ScaleRect::customHeight = 640.0f;
engine::Rect ScaleRect::returnRect;

namespace {
const bool kResetAtEnd = engine::Engine::resetAtEnd([] {
    ScaleRect::customWidth = 960.0f;
    ScaleRect::customHeight = 640.0f;
    ScaleRect::returnRect = {};
});

// The canvas size when no engine runs, so the helpers stay well defined.
float screenWidth() {
    const engine::Engine* e = engine::Engine::current();
    return e ? static_cast<float>(e->screenWidth()) : ScaleRect::customWidth;
}
float screenHeight() {
    const engine::Engine* e = engine::Engine::current();
    return e ? static_cast<float>(e->screenHeight()) : ScaleRect::customHeight;
}
} // namespace

// The result also stays in returnRect, which the next call overwrites; the caller's own copy is
// unaffected.
engine::Rect ScaleRect::scaledRect(float x, float y, float w, float h) {
    // With no engine running both factors come to 1, so the rectangle passes through unchanged.
    const float sx = screenWidth() / customWidth;
    const float sy = screenHeight() / customHeight;
    returnRect = engine::Rect(x * sx, y * sy, w * sx, h * sy);
    return returnRect;
}

float ScaleRect::scaleWidth(float w) {
    return screenWidth() * w / customWidth;
}
float ScaleRect::scaleHeight(float h) {
    return screenHeight() * h / customHeight;
}
