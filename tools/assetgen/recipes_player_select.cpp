// The in-match selection screens' own pictures: the two layers of a player's row (a
// thin gold-edged frame and the dark-green body laid over it) and the gold band that
// marks the chosen batsman. Drawn at twice the size the screens show them, in the
// menus' green and gold.
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"

#include <algorithm>
#include <string>

namespace assetgen {
namespace {

namespace mp = menu_palette;

// The scorecard may draw the same pictures; whichever family comes first draws them.
bool registered(const Registry& registry, const std::string& path) {
    return std::any_of(registry.assets().begin(), registry.assets().end(),
                       [&](const Asset& asset) { return asset.path == path; });
}

// The row's frame: a gold edge round a dark core, which the body covers all but its
// right-hand end and a hairline top and bottom.
Canvas drawRowFrame(int width, int height) {
    Canvas c(width, height);
    const Box box = c.bounds();
    const float radius = box.height() * 0.22f;
    const Shape body = shape::roundedRect(box, radius);
    c.draw(body, withAlpha(mp::ink, 0.75f));
    c.draw(shape::innerBorder(body, 3),
           paint::vertical(box.y0, box.y1, mp::goldLight, mp::goldDeep));
    return c;
}

// The row's body: translucent green, lighter at the top so the list reads as raised
// strips over the panel, with a faint gold line along its foot.
Canvas drawRowBody(int width, int height) {
    Canvas c(width, height);
    const Box box = c.bounds();
    const Box inner{box.x0 + 4, box.y0 + 4, box.x1 - 4, box.y1 - 4};
    const Shape body = shape::roundedRect(inner, inner.height() * 0.2f);
    c.draw(body, paint::vertical(inner.y0, inner.y1, withAlpha(mp::emeraldDeep, 0.85f),
                                 withAlpha(mp::pitchDeep, 0.9f)));
    c.draw(shape::rect({inner.x0 + 12, inner.y1 - 5, inner.x1 - 12, inner.y1 - 3}),
           withAlpha(mp::gold, 0.35f));
    return c;
}

// The chosen batsman's band: a gold glow brightest at its left, fading to the right so
// the figures stay readable, with a bright edge.
Canvas drawSelectedBand(int width, int height) {
    Canvas c(width, height);
    const Box box = c.bounds();
    const Shape band = shape::roundedRect(box, box.height() * 0.25f);
    c.draw(band, paint::horizontal(box.x0, box.x1, withAlpha(mp::gold, 0.7f),
                                   withAlpha(mp::goldDeep, 0.25f)));
    c.draw(shape::innerBorder(band, 3), withAlpha(mp::goldPale, 0.9f));
    return c;
}

void addImage(Registry& registry, const std::string& name, const char* recipe, int w, int h,
              Canvas (*draw)(int, int)) {
    const std::string path = "TEXTURES/" + name;
    if (registered(registry, path)) return;
    registry.addImage(path, recipe, Params()("w", w)("h", h).str(), [=] { return draw(w, h); });
}

} // namespace

void addPlayerSelectAssets(Registry& registry) {
    // On screen: 904x35, 895x35 and 894x31.
    addImage(registry, "RZ_TEX_PLAYER_DETAILS_OUTER_STRIP", "player_row_frame@1", 1808, 70,
             drawRowFrame);
    addImage(registry, "RZ_TEX_PLAYER_DETAILS_INNER_STRIP", "player_row_body@1", 1790, 70,
             drawRowBody);
    addImage(registry, "RZ_TEX_SCOREBOARD_PLAYER_SELECTED", "player_selected_band@1", 1788, 62,
             drawSelectedBand);
}

} // namespace assetgen
