/*
 * Puts up a one-button screen that is redrawn from a press count. buildDemoScene adds a single
 * DemoScreen component to a new object; its start loads the textures and prepares the styles, and
 * onGUI draws with them, so start has to run first. A press goes from the button to presses_, and
 * from there to both the cached caption and the state log, which keeps the two in step.
 */
#include "app/demo_scene.h"

#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <string_view>

namespace app {
namespace {

// The canvas every screen is laid out on; the matrix stretches it over the window.
constexpr float kCanvasWidth = 960.0f;
constexpr float kCanvasHeight = 640.0f;

class DemoScreen : public engine::Component {
  public:
    void start() override {
        engine::Resources& res = engine().resources;
        background_ = res.texture("TEXTURES/DEMO_BG");
        title_ = res.texture("TEXTURES/RZ_TEX_GAMENAME");

        engine::Gui& gui = engine().gui();
        const engine::GuiSkin& skin = gui.skin();
        buttonStyle_ = skin.button;
        // Both button faces are replaced only when the normal one loads; otherwise the skin's own
        // pair stays, so the two states are never drawn from different sets.
        if (auto normal = res.texture("TEXTURES/RZ_BTN_COMMON_BUTTON_NORMAL")) {
            buttonStyle_.normal.background = normal;
            buttonStyle_.active.background = res.texture("TEXTURES/RZ_BTN_COMMON_BUTTON_ACTIVE");
        }
        buttonTextStyle_ = skin.label;
        buttonTextStyle_.fontSize = 30;
        buttonTextStyle_.alignment = engine::TextAnchor::MiddleCenter;
        buttonTextStyle_.wordWrap = false;

        shadowStyle_ = skin.label;
        shadowStyle_.normal.textColor = glm::vec4(0.05f, 0.05f, 0.1f, 0.65f);

        titleStyle_ = skin.label;
        titleStyle_.fontSize = 72;
        titleStyle_.alignment = engine::TextAnchor::MiddleCenter;

        captionStyle_ = skin.label;
        captionStyle_.fontSize = 26;
        captionStyle_.alignment = engine::TextAnchor::MiddleCenter;

        countStyle_ = captionStyle_;
        countStyle_.fontSize = 34;
        countStyle_.normal.textColor = glm::vec4(1.0f, 0.86f, 0.3f, 1.0f);

        // The caption is cached text, so it has to be made once here or the first frames would
        // show an empty line. Publishing the zero gives the log a value before any press.
        updateCountText();
        engine().stateLog.publishForScene("presses", presses_);
    }

    void onGUI() override {
        engine::Engine& e = engine();
        engine::Gui& gui = e.gui();
        // Width and height scale separately, so the layout fills the window without bars but
        // stretches when the shape differs from 3:2. A 1920 by 1080 window gives 2.0 across and
        // 1.6875 down.
        gui.matrix = glm::scale(
            glm::mat4(1.0f), glm::vec3(static_cast<float>(e.screenWidth()) / kCanvasWidth,
                                       static_cast<float>(e.screenHeight()) / kCanvasHeight, 1.0f));

        gui.drawTexture({0.0f, 0.0f, kCanvasWidth, kCanvasHeight}, background_,
                        engine::ScaleMode::ScaleAndCrop, false);
        if (title_) {
            gui.drawTexture({230.0f, 40.0f, 500.0f, 212.0f}, title_, engine::ScaleMode::ScaleToFit);
        } else {
            gui.label({0.0f, 60.0f, kCanvasWidth, 150.0f}, "Boundary T20", titleStyle_);
        }
        shadowed(gui, {0.0f, 270.0f, kCanvasWidth, 50.0f}, "Tap the button to check the controls",
                 captionStyle_);
        const engine::Rect button{340.0f, 360.0f, 280.0f, 88.0f};
        // The button's own text is empty because its caption is drawn over the face afterwards,
        // with a shadow. The count is raised before the text is rebuilt from it, and the count
        // line comes last, so a press shows in the same call.
        if (gui.button(button, "", buttonStyle_)) {
            ++presses_;
            updateCountText();
            e.stateLog.publishForScene("presses", presses_);
        }
        // The caption carries a soft shadow so it reads on a light face as well as a dark one.
        shadowed(gui, {button.x, button.y - 4.0f, button.width, button.height}, "PRESS ME",
                 buttonTextStyle_);
        shadowed(gui, {0.0f, 470.0f, kCanvasWidth, 60.0f}, countText_, countStyle_);
    }

  private:
    void shadowed(engine::Gui& gui, const engine::Rect& r, std::string_view text,
                  const engine::GuiStyle& style) {
        // One shadow style serves every caption, so size and alignment are copied on each call;
        // left over from the previous caption, they would put the shadow out of line with its
        // text. The shadow goes first, two canvas units right and down, so the text covers it.
        shadowStyle_.fontSize = style.fontSize;
        shadowStyle_.alignment = style.alignment;
        gui.label({r.x + 2.0f, r.y + 2.0f, r.width, r.height}, text, shadowStyle_);
        gui.label(r, text, style);
    }
    void updateCountText() { countText_ = "Presses: " + std::to_string(presses_); }

    int presses_ = 0;
    std::string countText_;
    engine::TexturePtr background_, title_;
    engine::GuiStyle buttonStyle_, buttonTextStyle_, shadowStyle_, titleStyle_, captionStyle_,
        countStyle_;
};

} // namespace

void buildDemoScene(engine::World& world) {
    engine::GameObject& screen = world.createObject("DemoScreen");
    screen.addComponent<DemoScreen>();
    world.engine().stateLog.publishForScene("scene", "demo");
}

} // namespace app
