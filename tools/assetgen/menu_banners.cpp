// The promotion banners of the download pop-up (512x256, each showing one of the game's
// modes) and the stacked game name of the loading screen (348x312 on screen).
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/menu_icons.h"
#include "tools/assetgen/menu_pages.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

namespace mp = menu_palette;

// The numeric value goes into the banner's parameters, so reordering these changes hashes and
// redraws banners.
enum class BannerArt { Trophy, Ball, Bat };

struct Banner {
    std::string path;
    std::string title;
    std::string line;
    BannerArt art;
    Color glow;
};

// Floodlit turf: a bright pool behind the picture, mowing stripes and a dark rim.
void drawTurf(Canvas& c, Color glow) {
    const Box b = c.bounds();
    c.fill(paint::vertical(0, b.y1, mp::pitchDeep, mp::pitch));
    const float band = b.width() / 10.0f;
    // Parity of the stripe index picks light or dark. On a 512-pixel canvas stripes are 51.2 wide,
    // and going down 153.6 shifts them by one whole stripe, which makes them slant. Dark stripes
    // are fully transparent and leave the base gradient as it is.
    c.fill([=](glm::vec2 p) {
        bool light = int(std::floor(p.x / band + p.y / (band * 3.0f))) % 2 == 0;
        return withAlpha(mp::emeraldLight, light ? 0.06f : 0.0f);
    });
    // On a 512x256 banner the pool centres near (399, 115), just behind the picture that
    // drawBanner places at (392, 124).
    c.fill(paint::radial({b.x1 * 0.78f, b.y1 * 0.45f}, b.width() * 0.45f,
                         {{0.0f, withAlpha(glow, 0.55f)}, {1.0f, withAlpha(glow, 0.0f)}}));
    // Rays of light fanning from the top right.
    for (int i = 0; i < 7; ++i) {
        // Angles run from 1.75 to 2.71 radians. With y growing downwards, they point down and to
        // the left.
        float a = 1.75f + float(i) * 0.16f;
        glm::vec2 o{b.x1 * 0.8f, -20};
        glm::vec2 d{std::cos(a), std::sin(a)};
        // The perpendicular gives a ray its width: it starts as a point above the canvas and is 48
        // wide after 600 pixels, by then beyond the banner's edge.
        glm::vec2 side{-d.y, d.x};
        c.draw(shape::polygon({o, o + d * 600.0f + side * 24.0f, o + d * 600.0f - side * 24.0f}),
               withAlpha(mp::cream, 0.035f), 1.0f, Blend::Add);
    }
}

void drawArt(Canvas& c, BannerArt art, glm::vec2 at, float size) {
    switch (art) {
    case BannerArt::Trophy: {
        Shape cup = menu_icon::trophy(at, size);
        // Shadow, ink outline, then gold: each layer covers the middle of the one before and
        // leaves only its rim showing.
        c.draw(shape::translate(shape::offset(cup, 4), {0, 6}), withAlpha(mp::ink, 0.5f));
        c.draw(shape::offset(cup, 4), mp::ink);
        c.draw(cup, paint::horizontal(at.x - size * 0.5f, at.x + size * 0.5f, mp::goldPale,
                                      mp::goldDeep));
        // Clipping to the cup keeps the highlight off the background. It stops just left of
        // centre, 8.5 pixels at size 170.
        c.draw(shape::intersect(
                   cup, shape::rect({at.x - size, at.y - size, at.x - size * 0.05f, at.y + size})),
               withAlpha(mp::cream, 0.25f));
        break;
    }
    case BannerArt::Ball:
        // The streak ends at the ball's centre and is drawn first, so the ball hides its blunt
        // end.
        c.draw(shape::line(at + glm::vec2(-size * 0.9f, size * 0.5f), at, size * 0.3f),
               withAlpha(mp::goldLight, 0.3f));
        drawCricketBall(c, at, size * 0.42f, 0.7f);
        break;
    case BannerArt::Bat: {
        Shape bat = menu_icon::bat(at, size * 1.1f);
        c.draw(shape::offset(bat, 4), mp::ink);
        c.draw(bat, paint::horizontal(at.x - size * 0.3f, at.x + size * 0.3f, rgb(0xF6E2B0),
                                      rgb(0xC09A58)));
        drawCricketBall(c, at + glm::vec2(size * 0.42f, -size * 0.3f), size * 0.16f, 0.3f);
        break;
    }
    }
}

Canvas drawBanner(const Banner& banner) {
    Canvas c(512, 256);
    drawTurf(c, banner.glow);
    // The art comes before the captions because the ball's streak starts at about (239, 209) and
    // reaches under the lower line's box.
    drawArt(c, banner.art, {392, 124}, 170);

    CaptionStyle title = menuTitleCaption();
    title.skew = 0.12f;
    drawCaption(c, {24, 54, 300, 132}, banner.title, title);
    drawGoldRule(c, {24, 140, 300, 146}, true);
    CaptionStyle line = menuCaption();
    drawCaption(c, {30, 156, 294, 196}, banner.line, line);

    // A gold frame inside the edge ties it to the pop-up panel around it.
    Shape frame = shape::innerBorder(shape::roundedRect(c.bounds().grown(-3), 16), 5);
    c.draw(shape::offset(frame, 1.5f), mp::ink);
    c.draw(frame, paint::vertical(0, 256, mp::goldLight, mp::goldDeep));
    c.clipTo(shape::roundedRect(c.bounds().grown(-1.5f), 17));
    return c;
}

Canvas drawStackedTitle() {
    // Twice the on-screen size in both directions, so the coordinates below are in doubled pixels.
    const int w = 696, h = 624;
    Canvas c(w, h);
    const glm::vec2 ball{348, 150};
    // A burst of gold light behind the ball.
    c.draw(shape::circle(ball, 150), paint::radial(ball, 150,
                                                   {{0.0f, withAlpha(mp::goldLight, 0.55f)},
                                                    {1.0f, withAlpha(mp::gold, 0.0f)}}));
    // Twelve spikes, 30 degrees apart, narrow from 20 wide at radius 70 to a point at 150. The
    // ball of radius 84 drawn afterwards covers their bases.
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 3.14159265f / 6.0f;
        glm::vec2 d{std::cos(a), std::sin(a)};
        glm::vec2 side{-d.y, d.x};
        c.draw(shape::polygon({ball + d * 70.0f + side * 10.0f, ball + d * 150.0f,
                               ball + d * 70.0f - side * 10.0f}),
               withAlpha(mp::goldLight, 0.5f));
    }
    drawCricketBall(c, ball, 84, 0.7f);

    CaptionStyle name = menuTitleCaption();
    name.top = mp::goldPale;
    name.bottom = mp::orange;
    name.outerStroke = mp::ink;
    name.outerStrokeWidth = 0.035f;
    name.skew = 0.12f;
    name.maxSize = 200;
    drawCaption(c, {20, 250, 676, 392}, "BOUNDARY", name);

    // "T20" on an emerald plate in a gold frame.
    Box plate{208, 420, 488, 560};
    Shape outer = shape::roundedRect(plate, 30);
    c.draw(shape::translate(shape::offset(outer, 4), {0, 8}), withAlpha(mp::ink, 0.5f));
    c.draw(shape::offset(outer, 4), mp::ink);
    c.draw(outer, paint::vertical(plate.y0, plate.y1, mp::goldLight, mp::goldDeep));
    // The 9-pixel inset leaves the gold visible as a frame. The corner radius drops from 30 to 22
    // along with it, which keeps the two curves nearly parallel.
    Box inner = plate.grown(-9);
    c.draw(shape::roundedRect(inner, 22),
           paint::vertical(inner.y0, inner.y1, mp::emerald, mp::emeraldDeep));
    // The sheen is cut to the upper half of the emerald area so that it stays off the gold.
    c.draw(shape::intersect(shape::roundedRect(inner, 22),
                            shape::rect({inner.x0, inner.y0, inner.x1, inner.center().y})),
           withAlpha(mp::cream, 0.18f));
    CaptionStyle t20 = menuCaption();
    t20.top = palette::white;
    t20.skew = 0.12f;
    drawCaption(c, inner.grown(-14), "T20", t20);
    return c;
}

} // namespace

void addMenuBannerAssets(Registry& registry) {
    const Banner banners[] = {
        {"TEXTURES/TOV_TEX_AD_BANNER_1", "TOURNAMENT", "LIFT THE CUP", BannerArt::Trophy,
         mp::goldLight},
        {"TEXTURES/TOV_TEX_AD_BANNER_2", "QUICK MATCH", "3 TO 20 OVERS", BannerArt::Ball,
         mp::emeraldLight},
        {"TEXTURES/TOV_TEX_AD_BANNER_3", "HIT AND SCORE", "HOW FAR CAN YOU HIT?", BannerArt::Bat,
         mp::orange},
    };
    for (const auto& b : banners) {
        int art = int(b.art);
        // The lambda copies the banner because the local array is gone once this function returns.
        // The recipe name is hashed, so changing its suffix redraws the banners even when their
        // parameters stay the same.
        registry.addImage(
            b.path, "menu_banner@1",
            Params()("title", b.title)("line", b.line)("art", art)("glow", b.glow).str(),
            [b] { return drawBanner(b); });
    }
}

void addStackedTitleAssets(Registry& registry) {
    // drawStackedTitle has its own size and wording, and these parameters only describe them for
    // the hash. Change both together, or an edited drawing will still count as up to date.
    registry.addImage("TEXTURES/TOV_TEX_MM_GAMENAME", "menu_stacked_title@1",
                      Params()("w", 696)("h", 624)("text", "BOUNDARY T20").str(), drawStackedTitle);
}

} // namespace assetgen
