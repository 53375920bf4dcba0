#include "batting/joystick_control.h"

#include "framework/game_states.h"
#include "framework/gui.h"
#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/resources/resources.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr const char* kBaseTexture = "TEXTURES/Joystick/JOYSTICK_BASE";
constexpr const char* kKnobTexture = "TEXTURES/Joystick/JOYSTICK_KNOB";

// The canvas as the screen GUI layer scales it onto the window.
glm::mat4 canvasMatrix(const engine::Engine& e) {
    return glm::scale(glm::mat4(1.0f),
                      glm::vec3(static_cast<float>(e.screenWidth()) / 960.0f,
                                static_cast<float>(e.screenHeight()) / 640.0f, 0.1f));
}

} // namespace

void JoystickControl::awake() {
    SharedInstanceCache<JoystickControl>::reset();
    joystick.setArea(kBaseRect);
    // The knob fills a little under half the base and may travel until its edge meets
    // the ring; the whole widget stays see-through so the pitch shows behind it.
    joystick.setKnobSize(0.44f);
    joystick.setTravel(0.5f);
    joystick.setOpacity(0.55f, 0.85f);
    joystick.setTextures(engine().resources.texture(kBaseTexture),
                         engine().resources.texture(kKnobTexture));
}

void JoystickControl::onDestroy() {
    SharedInstanceCache<JoystickControl>::reset();
}

void JoystickControl::update() {
    engine().stateLog.publishForScene("joystick", joystick.visible() ? 1 : 0);
    if (GameStates::currentState != GAME_STATE::INGAME) {
        if (joystick.fingerId() >= 0) joystick.ResetJoystickPosition();
        return;
    }
    const engine::Engine& e = engine();
    joystick.handleTouches(e.input.touches(), canvasMatrix(e),
                           static_cast<float>(e.screenHeight()));
}

void JoystickControl::JoystickGUI() {
    if (!joystick.visible()) return;
    gui::setGUIScale();
    joystick.draw(engine().gui());
}
