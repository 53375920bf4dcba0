// The batting controls' faces: the six direction buttons round the striker (42x42 on
// screen), each an arrow pointing where on the screen its stroke sends the ball, and the
// joystick scheme's stroke button (82x37). Drawn at twice the size, in the match's green.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/match_art.h"
#include "tools/assetgen/menu_icons.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"

#include <cmath>
#include <numbers>
#include <string>

namespace assetgen {
namespace {

namespace mp = menu_palette;

// A broad arrow centred on `c`, `size` long, pointing along `radians` (0 right, counted
// toward the top of the picture).
Shape arrow(glm::vec2 c, float size, float radians) {
    const float h = size * 0.5f;
    const Shape right = shape::roundedPolygon({{c.x + h, c.y},
                                               {c.x + h * 0.05f, c.y - h * 0.8f},
                                               {c.x + h * 0.05f, c.y - h * 0.32f},
                                               {c.x - h, c.y - h * 0.32f},
                                               {c.x - h, c.y + h * 0.32f},
                                               {c.x + h * 0.05f, c.y + h * 0.32f},
                                               {c.x + h * 0.05f, c.y + h * 0.8f}},
                                              size * 0.04f);
    // The picture's y runs down: a turn toward the top is a negative turn here.
    return shape::rotate(right, c, -radians);
}

void addDirectionButtons(Registry& registry) {
    const int size = 84; // 42x42 on screen
    struct Direction {
        const char* member;
        float degrees;
    };
    const Direction directions[] = {
        {"RZ_BTN_LFT_TOP", 135}, {"RZ_BTN_LFT_MID", 180}, {"RZ_BTN_LFT_BTM", 225},
        {"RZ_BTN_RH_TOP", 45},   {"RZ_BTN_RH_MID", 0},    {"RZ_BTN_RH_BTM", 315},
    };
    for (const Direction& d : directions) {
        const float radians = d.degrees * std::numbers::pi_v<float> / 180.0f;
        const MenuButtonLook look = menu_look::emerald();
        addMatchButtonPair(registry, d.member, "hud_stroke_direction@1",
                           Params()("size", size)("degrees", d.degrees).str() + describe(look),
                           [=](ButtonState state) {
                               return drawMenuRoundButton(
                                   size, look, state, [=](Canvas& c, const Box& face, ButtonState) {
                                       const float h = face.height();
                                       drawIcon(c, arrow(face.center(), h * 0.56f, radians),
                                                mp::cream, std::max(2.0f, h * 0.05f));
                                   });
                           });
    }
}

void addStrokeButton(Registry& registry) {
    const int w = 164, h = 74; // 82x37 on screen
    MenuButtonLook look = menu_look::gold();
    look.radius = 0.3f;
    addMatchButtonPair(registry, "TOV_BTN_INGAME_HUD_STROKE", "hud_stroke_button@1",
                       Params()("w", w)("h", h).str() + describe(look), [=](ButtonState state) {
                           return drawMenuButton(
                               w, h, look, state, [](Canvas& c, const Box& face, ButtonState) {
                                   const float fh = face.height();
                                   const glm::vec2 at{face.x0 + fh * 0.55f, face.center().y};
                                   drawIcon(c, menu_icon::bat(at, fh * 0.7f), mp::cream, 2.0f);
                                   drawCaption(c,
                                               {face.x0 + fh * 1.0f, face.y0 + fh * 0.18f,
                                                face.x1 - fh * 0.15f, face.y1 - fh * 0.18f},
                                               "STROKE", matchButtonCaption());
                               });
                       });
}

} // namespace

void addBattingControlAssets(Registry& registry) {
    addDirectionButtons(registry);
    addStrokeButton(registry);
}

} // namespace assetgen
