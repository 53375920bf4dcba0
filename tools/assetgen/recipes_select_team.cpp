// The match set-up screen's own pictures: a framed view of each of the three grounds and
// the small next control that mirrors the back one. Drawn at twice the size the screen
// shows them, in the menus' green and gold.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/ground_thumbnail.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {
namespace {

namespace mp = menu_palette;

// Other screens share the next control; whichever family comes first draws it.
bool registered(const Registry& registry, const std::string& path) {
    return std::any_of(registry.assets().begin(), registry.assets().end(),
                       [&](const Asset& asset) { return asset.path == path; });
}

// One ground as it is played, inside a gold frame with rounded corners.
Canvas drawGroundPicture(int width, int height, const GroundThumbnailLook& look) {
    Canvas picture = drawGroundThumbnail(width, height, look);
    const Box body{4, 4, float(width) - 4, float(height) - 4};
    const float radius = float(height) * 0.12f;
    picture.clipTo(shape::roundedRect(body, radius));

    Canvas c(width, height);
    c.blit(picture, {0, 0});
    const Shape frame = shape::roundedRect(body, radius);
    c.draw(shape::innerBorder(frame, 9), mp::ink);
    c.draw(shape::innerBorder(shape::offset(frame, -1), 7),
           paint::vertical(body.y0, body.y1, mp::goldPale, mp::goldDeep));
    c.draw(shape::innerBorder(shape::offset(frame, -8), 2), withAlpha(mp::ink, 0.6f));
    return c;
}

void addGroundPictures(Registry& registry) {
    // Each ground's picture is painted from its own look: the sunlit oval with its brick
    // pavilion, the red and white bowl under lights, the riverside ground under lights.
    const std::vector<GroundThumbnailLook> looks = groundThumbnailLooks();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const GroundThumbnailLook look = looks[i];
        registry.addImage("TEXTURES/TOV_TEX_GROUND_" + std::to_string(i + 1), "ground_picture@3",
                          Params()("w", 510)("h", 186).str() + describe(look),
                          [look] { return drawGroundPicture(510, 186, look); });
    }
}

void addNextButton(Registry& registry) {
    // 48x39 on screen, the back control's twin with the arrow turned round.
    for (ButtonState state : {ButtonState::Normal, ButtonState::Active}) {
        const std::string path = std::string("TEXTURES/TOV_BTN_COMMON_NEXT") +
                                 (state == ButtonState::Active ? "_ACTIVE" : "_NORMAL");
        if (registered(registry, path)) continue;
        registry.addImage(
            path, "menu_next_small@1",
            Params()("w", 96)("h", 78)("state", toString(state)).str() +
                describe(menu_look::emerald()),
            [state] {
                MenuButtonLook look = menu_look::emerald();
                look.radius = 0.4f;
                return drawMenuButton(
                    96, 78, look, state, [](Canvas& c, const Box& face, ButtonState) {
                        const glm::vec2 at = face.center();
                        Shape icon = shape::rotate(backArrowShape(at, face.height() * 0.8f), at,
                                                   std::numbers::pi_v<float>);
                        drawIcon(c, icon, mp::cream, std::max(2.0f, face.height() * 0.045f));
                    });
            });
    }
}

} // namespace

void addSelectTeamAssets(Registry& registry) {
    addGroundPictures(registry);
    addNextButton(registry);
}

} // namespace assetgen
