/*
 * Takes the target colour from the material at start, then moves the material toward it each frame
 * until its alpha passes a threshold far below the target.
 */
#include "presentation/fade_in.h"

#include "platform/app/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

#include <algorithm>

namespace {

constexpr float kTargetAlpha = 25.0f;
constexpr float kFadeUntilAlpha = 0.56f;

engine::Material* materialOf(engine::GameObject& object) {
    auto* r = object.getComponent<engine::MeshRenderer>();
    return r && r->material ? r->material.get() : nullptr;
}

} // namespace

void FadeIN::start() {
    if (engine::Material* m = materialOf(gameObject())) {
        // Keeping the material's own red, green and blue means that only the alpha changes.
        color = m->color;
        color.a = kTargetAlpha;
    }
}

void FadeIN::update() {
    engine::Material* m = materialOf(gameObject());
    if (!m || m->color.a >= kFadeUntilAlpha) return;
    // The engine's clamped lerp: the step never overshoots the target.
    const float t = std::clamp(fadeSpeed * engine().time.deltaTime, 0.0f, 1.0f);
    // With a 0.02 s frame, t is 32.5 x 0.02 = 0.65, so alpha goes from 0 to 16.25 and the next
    // frame stops at the check above.
    m->color = m->color + (color - m->color) * t;
}
