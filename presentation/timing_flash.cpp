#include "presentation/timing_flash.h"

#include "batting/batsman_script.h"
#include "bowling/ball_script.h"
#include "content/characters/rig.h"
#include "framework/gui.h"
#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

#include <algorithm>
#include <array>

namespace {

// Above the striker's helmet, in world units over his feet.
constexpr float kAboveFeet = content::rig::kFigureHeight + 1.0f;
// Without a striker or a camera the word sits over the middle of the pitch view.
constexpr glm::vec2 kFallback{480.0f, 230.0f};
// The word's box and size on the canvas; it stays this far inside the canvas edges.
constexpr float kBoxWidth = 300.0f, kBoxHeight = 50.0f;
constexpr int kFontSize = 34;
constexpr float kMargin = 8.0f;

constexpr glm::vec4 kGreen{0.35f, 1.0f, 0.45f, 1.0f};
constexpr glm::vec4 kAmber{1.0f, 0.78f, 0.2f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.32f, 0.25f, 1.0f};
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.85f};

} // namespace

std::string_view TimingFlash::wordFor(SHOT_ACCURACY timing) {
    switch (timing) {
    case SHOT_ACCURACY::VERY_EARLY:
        return "TOO EARLY";
    case SHOT_ACCURACY::EARLY:
        return "EARLY";
    case SHOT_ACCURACY::GOOD_LEFT:
    case SHOT_ACCURACY::GOOD_RIGHT:
        return "GOOD";
    case SHOT_ACCURACY::PERFECT:
        return "PERFECT";
    case SHOT_ACCURACY::LATE:
        return "LATE";
    case SHOT_ACCURACY::VERY_LATE:
        return "TOO LATE";
    case SHOT_ACCURACY::NONE:
        break;
    }
    return {};
}

glm::vec4 TimingFlash::colourFor(SHOT_ACCURACY timing) {
    switch (timing) {
    case SHOT_ACCURACY::PERFECT:
        return kGreen;
    case SHOT_ACCURACY::GOOD_LEFT:
    case SHOT_ACCURACY::GOOD_RIGHT:
        return kAmber;
    default:
        return kRed;
    }
}

void TimingFlash::awake() {
    SharedInstanceCache<TimingFlash>::reset();
}

void TimingFlash::onDestroy() {
    SharedInstanceCache<TimingFlash>::reset();
}

void TimingFlash::flash(SHOT_ACCURACY timing) {
    shown = timing;
    shownAt_ = engine().time.realtimeSinceStartup;
}

void TimingFlash::update() {
    const BallScript* ball = BallScript::SharedInstance();
    const SHOT_ACCURACY now = ball ? ball->shotAccuracyType : SHOT_ACCURACY::NONE;
    // A new record is a new stroke; the ball clears its record before the next one.
    if (now != lastSeen_ && !wordFor(now).empty()) flash(now);
    lastSeen_ = now;
    if (shown != SHOT_ACCURACY::NONE &&
        engine().time.realtimeSinceStartup - shownAt_ >= static_cast<double>(kShowSeconds))
        shown = SHOT_ACCURACY::NONE;
}

float TimingFlash::opacity() const {
    if (shown == SHOT_ACCURACY::NONE) return 0.0f;
    const float age = static_cast<float>(engine().time.realtimeSinceStartup - shownAt_);
    const float fadeFrom = kShowSeconds - kFadeSeconds;
    if (age <= fadeFrom) return 1.0f;
    return std::clamp(1.0f - (age - fadeFrom) / kFadeSeconds, 0.0f, 1.0f);
}

glm::vec2 TimingFlash::anchor() const {
    const engine::Camera* camera = engine::Camera::main(world());
    const BatsmanScript* striker = BatsmanScript::SharedInstance();
    if (!camera || !striker) return kFallback;
    const glm::vec3 head = striker->transform().position() + glm::vec3(0.0f, kAboveFeet, 0.0f);
    const glm::vec3 screen = camera->worldToScreenPoint(head);
    const engine::Engine& e = engine();
    const float w = static_cast<float>(e.screenWidth()), h = static_cast<float>(e.screenHeight());
    // Behind the camera, or off the screen: the fixed place reads better than a clipped word.
    if (screen.z <= 0.0f || screen.x < 0.0f || screen.x > w || screen.y < 0.0f || screen.y > h)
        return kFallback;
    const glm::vec2 canvas{screen.x * 960.0f / w, (h - screen.y) * 640.0f / h};
    return {std::clamp(canvas.x, kBoxWidth * 0.5f + kMargin, 960.0f - kBoxWidth * 0.5f - kMargin),
            std::clamp(canvas.y, kBoxHeight * 0.5f + kMargin, 560.0f - kBoxHeight * 0.5f)};
}

void TimingFlash::TimingFlashGUI() {
    const float alpha = opacity();
    if (alpha <= 0.0f) return;
    gui::setGUIScale();
    const glm::vec2 at = anchor();
    const float x = at.x - kBoxWidth * 0.5f, y = at.y - kBoxHeight * 0.5f;
    const std::string word(wordFor(shown));
    constexpr auto kCentre = engine::TextAnchor::MiddleCenter;
    // A dark rim and a drop shadow round the word keep it readable on grass, sky and
    // stands alike.
    // The rim's copies overlap, so it fades faster than the word to stay a rim.
    glm::vec4 shadow = kShadow;
    shadow.a *= alpha * alpha;
    constexpr glm::vec2 kRim[] = {{-2, 0},       {2, 0},         {0, -2},
                                  {0, 2},        {-1.5f, -1.5f}, {1.5f, -1.5f},
                                  {-1.5f, 1.5f}, {1.5f, 1.5f},   {2.5f, 3.0f}};
    for (glm::vec2 d : kRim)
        gui::Label(x + d.x, y + d.y, kBoxWidth, kBoxHeight, word, kFontSize, shadow, kCentre);
    glm::vec4 colour = colourFor(shown);
    colour.a *= alpha;
    gui::Label(x, y, kBoxWidth, kBoxHeight, word, kFontSize, colour, kCentre);
}
