// Hit and score's result screen: the framed panel, the best-attempt band, and for a new
// best the celebration laid over the whole screen, its title and the OK button. Panels
// and full-screen pictures at their size, the rest at twice their size on screen.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/match_art.h"
#include "tools/assetgen/menu_icons.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {
namespace {

namespace mp = menu_palette;
constexpr float kPi = std::numbers::pi_v<float>;

// The result panel (814x525, also stretched over the whole screen): a framed green
// panel with a bat-and-ball crest at its head.
Canvas drawHitPanel() {
    const int w = 814, h = 525;
    Canvas c(w, h);
    MenuPanelLook look;
    look.fillAlpha = 0.94f;
    drawMenuPanel(c, {10, 10, float(w) - 10, float(h) - 14}, look);
    drawGoldRule(c, {140, 44, 360, 50}, false);
    drawGoldRule(c, {454, 44, 674, 50}, false);
    const glm::vec2 crest{w * 0.5f, 47};
    Shape bat = menu_icon::bat({crest.x - 4, crest.y}, 46);
    c.draw(shape::offset(bat, 2.5f), mp::ink);
    c.draw(bat, paint::vertical(crest.y - 23, crest.y + 23, rgb(0xF3D9A0), rgb(0xC99A52)));
    c.draw(shape::circle({crest.x + 14, crest.y + 10}, 11.5f), mp::ink);
    drawCricketBall(c, {crest.x + 14, crest.y + 10}, 9.5f, 0.6f);
    return c;
}

// The best-attempt band (670x72): dark with a gold frame and a "BEST" tag at its left,
// clear of the runs and balls the screen writes at its middle.
Canvas drawBestStrip() {
    const int w = 1340, h = 144;
    Canvas c(w, h);
    const Box body{6, 8, float(w) - 6, float(h) - 10};
    const Shape band = shape::roundedRect(body, 30.0f);
    c.draw(shape::offset(band, 3.0f), mp::ink);
    c.draw(band, paint::vertical(body.y0, body.y1, withAlpha(mp::pitch, 0.95f),
                                 withAlpha(mp::ink, 0.95f)));
    c.draw(shape::innerBorder(band, 5.0f),
           paint::vertical(body.y0, body.y1, mp::goldLight, mp::goldDeep));
    c.draw(shape::intersect(band, shape::rect({0, body.y0, float(w), 60})),
           paint::vertical(body.y0, 60, withAlpha(mp::cream, 0.14f), withAlpha(mp::cream, 0.0f)));
    const Box tag{28, 32, 268, 112};
    const Shape pill = shape::roundedRect(tag, 40.0f);
    c.draw(shape::offset(pill, 3.0f), mp::ink);
    c.draw(pill, paint::vertical(tag.y0, tag.y1, mp::goldPale, mp::gold));
    Shape cup = menu_icon::trophy({tag.x0 + 44, tag.center().y}, 56);
    c.draw(shape::offset(cup, 2.5f), mp::ink);
    c.draw(cup, paint::vertical(tag.y0, tag.y1, mp::cream, mp::goldDeep));
    CaptionStyle ink;
    ink.top = ink.bottom = mp::pitchDeep;
    ink.outline = withAlpha(mp::pitchDeep, 0.0f);
    ink.outlineWidth = 0.0f;
    ink.shadow = withAlpha(mp::cream, 0.5f);
    drawCaption(c, {tag.x0 + 84, tag.y0 + 16, tag.x1 - 18, tag.y1 - 16}, "BEST", ink);
    for (float x : {1150.0f, 1230.0f})
        c.draw(shape::star({x, h * 0.48f}, 20, 9, 5), mp::gold);
    return c;
}

// The new-best celebration laid over the whole screen: a dimmed view with golden rays
// behind the title, confetti and sparkles. Translucent, so the panel below shows.
Canvas drawCelebration() {
    const int w = 960, h = 640;
    Canvas c(w, h);
    const glm::vec2 focus{w * 0.5f, 150};
    c.fill(paint::radial(focus, w * 0.75f,
                         {{0.0f, withAlpha(mp::ink, 0.25f)}, {1.0f, withAlpha(mp::ink, 0.7f)}}));
    drawRays(c, focus, w * 0.62f, 24, withAlpha(mp::goldLight, 0.22f));
    c.draw(shape::circle(focus, 260), paint::radial(focus, 260,
                                                    {{0.0f, withAlpha(mp::goldPale, 0.45f)},
                                                     {1.0f, withAlpha(mp::goldPale, 0.0f)}}));
    const Color confetti[] = {mp::gold,   mp::emeraldLight, mp::cream,
                              mp::orange, rgb(0x5FB8FF),    rgb(0xFF5E7A)};
    Scatter rng{2024};
    for (int i = 0; i < 140; ++i) {
        glm::vec2 at{rng.next() * w, rng.next() * h};
        float size = 5.0f + rng.next() * 7.0f, turn = rng.next() * kPi;
        Color colour = confetti[int(rng.next() * 6) % 6];
        // Thinner near the middle, where the buttons and words sit.
        if (std::abs(at.x - w * 0.5f) < 230 && at.y > 240 && at.y < 560 && rng.next() < 0.8f)
            continue;
        Shape bit = shape::rotate(
            shape::rect({at.x - size, at.y - size * 0.4f, at.x + size, at.y + size * 0.4f}), at,
            turn);
        c.draw(bit, withAlpha(colour, 0.95f));
    }
    for (int i = 0; i < 22; ++i) {
        glm::vec2 at{rng.next() * w, rng.next() * h * 0.8f};
        drawSparkle(c, at, 6.0f + rng.next() * 12.0f, 0.85f);
    }
    return c;
}

// "NEW HIGH SCORE" (425x158): a gold title on a green ribbon under a gold "NEW" tab.
Canvas drawHighScoreTitle() {
    const int w = 850, h = 316;
    Canvas c(w, h);
    const Box ribbon{150, 120, 700, 270};
    drawRibbon(c, ribbon, mp::emerald, mp::pitchDeep);
    CaptionStyle title = menuTitleCaption();
    title.outlineWidth = 0.08f;
    drawCaption(c, ribbon.grown(-22), "HIGH SCORE", title);
    const Box tab{300, 30, 550, 112};
    const Shape pill = shape::roundedRect(tab, 30);
    c.draw(shape::offset(pill, 4.0f), mp::ink);
    c.draw(pill, paint::vertical(tab.y0, tab.y1, mp::goldPale, mp::gold));
    CaptionStyle ink = menuCaption();
    ink.top = ink.bottom = mp::ink;
    ink.outline = withAlpha(mp::cream, 0.8f);
    ink.outlineWidth = 0.03f;
    ink.shadow = withAlpha(mp::ink, 0.0f);
    drawCaption(c, tab.grown(-14), "NEW!", ink);
    for (float d : {-1.0f, 1.0f}) {
        c.draw(shape::offset(shape::star({w * 0.5f + d * 200, 72}, 30, 13, 5), 3.0f), mp::ink);
        c.draw(shape::star({w * 0.5f + d * 200, 72}, 30, 13, 5),
               paint::vertical(42, 102, mp::goldPale, mp::gold));
    }
    return c;
}

} // namespace

void addHitAndScoreAssets(Registry& registry) {
    addMatchImage(registry, "TEXT_HITPLAY_BG", "hit_panel@1", Params()("w", 814)("h", 525).str(),
                  drawHitPanel);
    addMatchImage(registry, "TEX_HITPLAY_BACKSTRIP", "hit_best_strip@1",
                  Params()("w", 1340)("h", 144).str(), drawBestStrip);
    addMatchImage(registry, "TEX_FUNGAME_HIGHSCORE", "hit_celebration@1",
                  Params()("w", 960)("h", 640).str(), drawCelebration);
    addMatchImage(registry, "TEX_FUNGAME_HIGHSCORE1", "hit_new_best@3",
                  Params()("w", 850)("h", 316).str(), drawHighScoreTitle);
    // 151x68, beside the yes and no buttons of the same screen.
    addMatchButtonPair(
        registry, "BTN_OK", "match_caption_button@1",
        Params()("w", 302)("h", 136)("text", "OK").str() + describe(menu_look::emerald()),
        [](ButtonState state) {
            return drawMenuButton(
                302, 136, menu_look::emerald(), state, [](Canvas& c, const Box& face, ButtonState) {
                    Box room{face.x0 + face.width() * 0.3f, face.y0 + face.height() * 0.2f,
                             face.x1 - face.width() * 0.3f, face.y1 - face.height() * 0.16f};
                    CaptionStyle style = matchButtonCaption();
                    style.outlineWidth = 0.08f;
                    drawCaption(c, room, "OK", style);
                });
        });
}

} // namespace assetgen
