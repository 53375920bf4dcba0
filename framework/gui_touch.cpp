// Scale, rectangles and the touch hit tests of the screen GUI layer.
#include "framework/gui.h"

#include "framework/gui_detail.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstdint>

namespace {

// Which GUI pass of which frame answers this frame's tap (see gui.h).
struct TapGate {
    std::int64_t frame = -1;
    engine::GuiEvent pass;
};
TapGate& tapGate() {
    static TapGate gate;
    return gate;
}

bool samePass(const engine::GuiEvent& a, const engine::GuiEvent& b) {
    return a.type == b.type && a.mousePosition == b.mousePosition && a.button == b.button &&
           a.key == b.key && a.text == b.text && a.clickCount == b.clickCount;
}

// True in the first pass of this frame that asks, and again only in that same pass.
bool passMayAnswerTap(engine::Engine& e) {
    TapGate& gate = tapGate();
    const engine::GuiEvent& now = e.gui().event();
    if (gate.frame != e.time.frameCount) {
        gate.frame = e.time.frameCount;
        gate.pass = now;
        return true;
    }
    return samePass(gate.pass, now);
}

// Where the first touch (or, beside a touch screen, the mouse) is, in pixels with the
// origin at the top left; false when nothing qualifies.
bool firstPointer(const engine::Engine& e, bool tapOnly, glm::vec2& topLeft) {
    const engine::Input& input = e.input;
    const float height = static_cast<float>(e.screenHeight());
    if (input.touchCount() > 0) {
        const engine::Touch& t = input.touch(0);
        if (!tapOnly || (t.phase == engine::TouchPhase::Ended && t.tapCount == 1)) {
            topLeft = {t.position.x, height - t.position.y};
            return true;
        }
    }
    // A mouse is only its own pointer when it is not already reported as touch 0.
    if (input.touchScreenPresent && input.mouseButtonDown(0)) {
        const glm::vec2 m = input.mousePosition();
        topLeft = {m.x, height - m.y};
        return true;
    }
    return false;
}

bool pointerInside(const engine::Engine& e, const engine::Rect& canvasRect, bool tapOnly) {
    glm::vec2 p;
    if (!firstPointer(e, tapOnly, p)) return false;
    gui::vect2 = p;
    return gui::ScaleRect(canvasRect).contains(p);
}

} // namespace

namespace gui_detail {

bool singleTap(const engine::Rect& canvasRect) {
    engine::Engine* e = engine::Engine::current();
    if (!e || !e->gui().enabled) return false;
    return pointerInside(*e, canvasRect, true);
}

void resetTapGate() {
    tapGate() = TapGate{};
}

void claimTap() {
    if (engine::Engine* e = engine::Engine::current()) passMayAnswerTap(*e);
}

} // namespace gui_detail

void gui::setGUIScale() {
    engine::Engine* e = engine::Engine::current();
    if (!e) return;
    vect3 = glm::vec3(static_cast<float>(e->screenWidth()) / 960.0f,
                      static_cast<float>(e->screenHeight()) / 640.0f, 0.1f);
    e->gui().matrix = glm::scale(glm::mat4(1.0f), vect3);
}

void gui::setRect(float x, float y, float w, float h) {
    rect = engine::Rect(x, y, w, h);
}

engine::Rect gui::ScaleRect(const engine::Rect& r) {
    engine::Engine* e = engine::Engine::current();
    const float sx = e ? static_cast<float>(e->screenWidth()) / 960.0f : 1.0f;
    const float sy = e ? static_cast<float>(e->screenHeight()) / 640.0f : 1.0f;
    scalerect = engine::Rect(r.x * sx, r.y * sy, r.width * sx, r.height * sy);
    return scalerect;
}

bool gui::getTouch(const engine::Rect& r) {
    engine::Engine* e = engine::Engine::current();
    if (!e || !gui_detail::singleTap(r)) return false;
    return passMayAnswerTap(*e);
}

bool gui::Contains(const engine::Rect& r) {
    return getTouch(r);
}

bool gui::Contains(float x, float y, float w, float h) {
    setRect(x, y, w, h);
    return getTouch(rect);
}

bool gui::Contains_POS(const engine::Rect& r) {
    engine::Engine* e = engine::Engine::current();
    return e && pointerInside(*e, r, false);
}

bool gui::Contains_POS(float x, float y, float w, float h) {
    return Contains_POS(engine::Rect(x, y, w, h));
}
