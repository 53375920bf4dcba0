// The tournament screens' own pictures: the rule between the standings' rows and the
// blank plate its pop-ups print "OK" on. Both are shared with later screens (the
// scorecard and the store), so whichever family comes first draws them. Drawn at twice
// the size the screens show them, in the menus' green and gold.
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

namespace mp = menu_palette;

bool registered(const Registry& registry, const std::string& path) {
    return std::any_of(registry.assets().begin(), registry.assets().end(),
                       [&](const Asset& asset) { return asset.path == path; });
}

// A table rule: a gold line with a pale core that fades only at its very ends, so it
// still runs under the first column's names.
Canvas drawTableRule(int width, int height) {
    Canvas c(width, height);
    const Box box = c.bounds();
    const float cx = box.center().x;
    const float half = box.width() * 0.5f;
    auto fade = [=](glm::vec2 p) {
        const float t = std::abs(p.x - cx) / half;
        return std::clamp((1.0f - t) / 0.08f, 0.0f, 1.0f);
    };
    c.draw(shape::rect(box), paint::masked(paint::solid(withAlpha(mp::goldDeep, 0.85f)), fade));
    const float core = box.height() * 0.3f;
    c.draw(shape::rect({box.x0, box.y0 + core, box.x1, box.y1 - core}),
           paint::masked(paint::solid(mp::goldLight), fade));
    return c;
}

void addTableRule(Registry& registry) {
    // 772x3 on screen.
    const std::string path = "TEXTURES/TOV_TEX_SCOREBOARD_HORIZONTAL_LINE";
    if (registered(registry, path)) return;
    registry.addImage(path, "menu_table_rule@1", Params()("w", 1544)("h", 6).str(),
                      [] { return drawTableRule(1544, 6); });
}

void addCaptionPlate(Registry& registry) {
    // 162x79 (and 151x56 in the store): a blank emerald face; the screen prints a white
    // caption over it. The selected face is the pressed one.
    for (ButtonState state : {ButtonState::Normal, ButtonState::Active}) {
        const std::string path = std::string("TEXTURES/TOV_TEX_SELECTION_SCREEN_CAMERA_") +
                                 (state == ButtonState::Active ? "SELECTED" : "NOTSELECTED");
        if (registered(registry, path)) continue;
        registry.addImage(
            path, "menu_button@1",
            Params()("w", 324)("h", 158)("state", toString(state)).str() +
                describe(menu_look::emerald()),
            [state] { return drawMenuButton(324, 158, menu_look::emerald(), state); });
    }
}

} // namespace

void addTournamentAssets(Registry& registry) {
    addTableRule(registry);
    addCaptionPlate(registry);
}

} // namespace assetgen
