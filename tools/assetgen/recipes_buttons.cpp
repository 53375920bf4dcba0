// Buttons and panels of the menus, each in a normal and an active (pressed) face.
#include "tools/assetgen/buttons.h"
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/panel.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"

namespace assetgen {
namespace {

const char* suffix(ButtonState state) {
    return state == ButtonState::Active ? "_ACTIVE" : "_NORMAL";
}

void addCaptionButton(Registry& registry, const std::string& base, int width, int height,
                      const ButtonStyle& style, const std::string& text) {
    for (ButtonState state : {ButtonState::Normal, ButtonState::Active}) {
        std::string params =
            Params()("w", width)("h", height)("state", toString(state))("text", text).str() +
            describe(style);
        registry.addImage(base + suffix(state), "caption_button@1", params, [=] {
            return drawButton(width, height, style, state,
                              text.empty() ? FaceDecoration{} : caption(text));
        });
    }
}

void addBackButton(Registry& registry, const std::string& base, int size,
                   const ButtonStyle& style) {
    for (ButtonState state : {ButtonState::Normal, ButtonState::Active}) {
        std::string params =
            Params()("size", size)("state", toString(state)).str() + describe(style);
        registry.addImage(base + suffix(state), "back_button@1", params, [=] {
            return drawRoundButton(
                size, style, state, [](Canvas& canvas, const Box& face, ButtonState) {
                    glm::vec2 c = face.center() + glm::vec2(-face.width() * 0.02f, 0);
                    drawIcon(canvas, backArrowShape(c, face.width() * 0.5f), palette::white, 3.0f);
                });
        });
    }
}

} // namespace

void addButtonAssets(Registry& registry) {
    addCaptionButton(registry, "TEXTURES/RZ_BTN_COMMON_BUTTON", 256, 80, button_style::gold(), "");
    addCaptionButton(registry, "TEXTURES/BTN_YES", 200, 80, button_style::gold(), "YES");
    addCaptionButton(registry, "TEXTURES/BTN_NO", 200, 80, button_style::teal(), "NO");
    addBackButton(registry, "TEXTURES/BTN_BACK", 96, button_style::gold());

    PanelStyle panel;
    panel.title = "SETTINGS";
    registry.addImage("TEXTURES/RZ_TEX_COMMON_PANEL", "panel@1", describe(panel),
                      [panel] { return drawPanel(480, 320, panel); });
}

} // namespace assetgen
