// The match's own controls and score bar: the strip along the bottom of the pitch view
// with its gold and black plates, the round ready / loft / run / stop buttons, the
// bowling-side toggle, the power-up medallions and the gold coin digits. Drawn at twice
// the size the screen shows them, in the menus' green and gold.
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

// ---- The score strip -------------------------------------------------------------------

// The strip sits at (0, 575) and is 960x64 on screen; the screen writes the bowling
// side's code, "Vs" and the chase line in black at its left and the bowler's name in
// black at its right, so those ends are light; the plates cover its middle.
Canvas drawHudStrip() {
    const float k = 2.0f;
    auto sx = [&](float x) { return x * k; };
    auto sy = [&](float y) { return (y - 575.0f) * k; };
    Canvas c(int(sx(960)), int(64 * k));
    const Box box = c.bounds();
    const float top = 6.0f;

    // The dark base, translucent so the outfield shows through a little.
    c.draw(shape::rect({0, top, box.x1, box.y1}),
           paint::vertical(top, box.y1, withAlpha(mp::pitch, 0.9f), withAlpha(mp::ink, 0.92f)));
    // A gold rule along its top edge and a faint gloss under it.
    c.draw(shape::rect({0, 0, box.x1, top}), paint::vertical(0, top, mp::goldPale, mp::goldDeep));
    c.draw(shape::rect({0, top, box.x1, top + 2}), withAlpha(mp::ink, 0.8f));

    // The light ends, their inner edges slanted like the plates.
    auto lightEnd = [&](std::vector<glm::vec2> pts) {
        Shape end = shape::polygon(std::move(pts));
        c.draw(end, paint::vertical(top, box.y1, mp::cream, mix(mp::goldPale, mp::pitchClay, 0.5f)),
               0.94f);
        c.draw(shape::innerBorder(shape::offset(end, 1.0f), 3.0f), withAlpha(mp::goldDeep, 0.8f));
    };
    const float y0 = top + 2, y1 = box.y1 + 4;
    lightEnd({{-4, y0}, {sx(296), y0}, {sx(276), y1}, {-4, y1}});
    lightEnd({{sx(756), y0}, {box.x1 + 4, y0}, {box.x1 + 4, y1}, {sx(736), y1}});
    // A thin rule between the team codes and the chase line.
    c.draw(shape::rect({sx(14), sy(611), sx(150), sy(611) + 2}), withAlpha(mp::goldDeep, 0.45f));

    // Who the name at the right belongs to.
    CaptionStyle label;
    label.top = label.bottom = mp::pitch;
    label.outline = withAlpha(mp::pitch, 0.0f);
    label.outlineWidth = 0.0f;
    label.shadow = withAlpha(mp::ink, 0.0f);
    label.top = label.bottom = withAlpha(mp::pitch, 0.75f);
    drawCaption(c, {sx(846), sy(618), sx(946), sy(634)}, "BOWLER", label);
    return c;
}

// A plate slanted like "/" on both ends: the team codes, the score and the overs.
Canvas drawTrapezoidPlate(int width, int height, bool gold) {
    Canvas layer(width, height);
    const float m = 3.0f, slant = float(height) * 0.3f;
    const float w = float(width), h = float(height);
    std::vector<glm::vec2> pts = {{m + slant, m}, {w - m, m}, {w - m - slant, h - m}, {m, h - m}};
    const Shape plate = shape::roundedPolygon(pts, 2.0f);
    layer.draw(shape::offset(plate, 2.0f), mp::ink);
    if (gold) {
        layer.draw(plate, paint::vertical(m, h - m, mp::goldLight, mp::gold));
        layer.draw(shape::innerBorder(plate, 3.0f),
                   paint::vertical(m, h - m, mp::goldPale, mp::goldDeep));
    } else {
        layer.draw(plate, paint::vertical(m, h - m, rgb(0x1B2A22), mp::ink));
        layer.draw(shape::innerBorder(plate, 2.5f),
                   paint::vertical(m, h - m, mp::goldLight, withAlpha(mp::goldDeep, 0.6f)));
    }
    // Gloss over the upper third.
    layer.draw(shape::intersect(plate, shape::rect({0, m, w, h * 0.4f})),
               paint::vertical(m, h * 0.4f, withAlpha(mp::cream, gold ? 0.45f : 0.16f),
                               withAlpha(mp::cream, 0.0f)));
    return layer;
}

// The name and runs plates: square-ended bars with a bevel.
Canvas drawRectPlate(int width, int height, bool gold) {
    Canvas c(width, height);
    const float w = float(width), h = float(height);
    const Box body{3, 3, w - 3, h - 3};
    const Shape plate = shape::roundedRect(body, 5.0f);
    c.draw(shape::offset(plate, 2.0f), mp::ink);
    if (gold) {
        c.draw(plate, paint::vertical(body.y0, body.y1, mp::goldPale, mp::gold));
        c.draw(shape::innerBorder(plate, 3.0f),
               paint::vertical(body.y0, body.y1, mp::cream, mp::goldDeep));
    } else {
        c.draw(plate, paint::vertical(body.y0, body.y1, rgb(0x1B2A22), mp::ink));
        c.draw(shape::innerBorder(plate, 2.5f),
               paint::vertical(body.y0, body.y1, mp::goldLight, withAlpha(mp::goldDeep, 0.6f)));
        // Splits the runs from the balls faced (the screen writes them at 634 and 704 of
        // a plate running 618..745).
        const float x = w * (690.0f - 618.0f) / 127.0f;
        c.draw(shape::rect({x - 1, h * 0.22f, x + 1, h * 0.78f}), withAlpha(mp::goldDeep, 0.8f));
    }
    c.draw(shape::intersect(plate, shape::rect({0, body.y0, w, h * 0.42f})),
           paint::vertical(body.y0, h * 0.42f, withAlpha(mp::cream, gold ? 0.5f : 0.15f),
                           withAlpha(mp::cream, 0.0f)));
    return c;
}

// The striker's marker: a gold pointer aimed at his name.
Canvas drawOnStrikeMarker() {
    Canvas c(36, 42);
    const Shape tip = shape::roundedPolygon({{8, 7}, {30, 21}, {8, 35}}, 3.0f);
    c.draw(shape::offset(tip, 2.5f), mp::ink);
    c.draw(tip, paint::vertical(4, 38, mp::goldPale, mp::gold));
    c.draw(shape::intersect(tip, shape::rect({0, 0, 36, 19})), withAlpha(mp::cream, 0.4f));
    return c;
}

void addScoreStrip(Registry& registry) {
    addMatchImage(registry, "RZ_TEX_INGAME_HUD_STRIP", "hud_strip@2",
                  Params()("w", 1920)("h", 128).str(), drawHudStrip);
    for (bool gold : {true, false}) {
        const std::string look = gold ? "YELLOW" : "BLACK";
        // 123x37 and 175x34 / 127x35 on screen.
        addMatchImage(registry, "RZ_TEX_INGAME_HUD_" + look + "_TRAPEZOID_STRIP", "hud_trapezoid@1",
                      Params()("w", 246)("h", 74)("gold", gold).str(),
                      [gold] { return drawTrapezoidPlate(246, 74, gold); });
        const int w = gold ? 350 : 254, h = gold ? 68 : 70;
        addMatchImage(registry, "RZ_TEX_INGAME_HUD_" + look + "_RECT_STRIP", "hud_rect_plate@1",
                      Params()("w", w)("h", h)("gold", gold).str(),
                      [=] { return drawRectPlate(w, h, gold); });
    }
    addMatchImage(registry, "RZ_TEX_INGAME_HUD_ONSTRIKE_INDICATOR", "hud_onstrike@1",
                  Params()("w", 36)("h", 42).str(), drawOnStrikeMarker);
}

// ---- The round controls at the right of the pitch view ----------------------------------

// A small caption in the lower part of a round face, under its pictogram.
void drawLowerCaption(Canvas& c, const Box& face, const std::string& text) {
    const float h = face.height();
    drawCaption(
        c, {face.x0 + h * 0.12f, face.y0 + h * 0.57f, face.x1 - h * 0.12f, face.y0 + h * 0.87f},
        text, matchButtonCaption());
}

// A ball climbing along a dotted arc: the lofted shot.
void drawLoftIcon(Canvas& c, const Box& face, bool on) {
    const float h = face.height();
    const glm::vec2 from{face.x0 + h * 0.2f, face.y0 + h * 0.5f};
    const glm::vec2 ball{face.x0 + h * 0.7f, face.y0 + h * 0.24f};
    for (int i = 0; i < 4; ++i) {
        float t = float(i) / 4.0f;
        glm::vec2 p{from.x + (ball.x - from.x) * t,
                    from.y + (ball.y - from.y) * std::sqrt(t) * 1.08f};
        c.draw(shape::circle(p, h * 0.035f + 1.0f), mp::ink);
        c.draw(shape::circle(p, h * 0.035f), on ? mp::cream : withAlpha(mp::cream, 0.75f));
    }
    drawCricketBall(c, ball, h * 0.13f, 0.8f);
}

void addRoundControls(Registry& registry) {
    const int size = 124; // 62x62 on screen
    struct Control {
        const char* base;
        const char* caption;
        const char* icon;
        MenuButtonLook look;
    };
    const Control controls[] = {
        {"RZ_BTN_INGAME_HUD_TAPTOREADY", "READY", "play", menu_look::emerald()},
        {"RZ_BTN_INGAME_HUD_RUN", "RUN", "", menu_look::emerald()},
        {"RZ_BTN_INGAME_HUD_RUN_CANCEL", "STOP", "cross", menu_look::ember()},
    };
    for (const Control& control : controls) {
        const std::string caption = control.caption, icon = control.icon;
        const MenuButtonLook look = control.look;
        addMatchButtonPair(
            registry, control.base, "hud_round_button@2",
            Params()("size", size)("caption", caption)("icon", icon).str() + describe(look),
            [=](ButtonState state) {
                return drawMenuRoundButton(
                    size, look, state, [=](Canvas& c, const Box& face, ButtonState) {
                        const float h = face.height();
                        if (icon.empty()) {
                            drawCaption(c, face.grown(-h * 0.2f), caption, matchButtonCaption());
                            return;
                        }
                        const glm::vec2 at{face.center().x, face.y0 + h * 0.36f};
                        Shape mark = icon == "play" ? menu_icon::play(at, h * 0.42f)
                                                    : menu_icon::cross(at, h * 0.38f);
                        drawIcon(c, mark, mp::cream, std::max(2.0f, h * 0.04f));
                        drawLowerCaption(c, face, caption);
                    });
            });
    }

    // The loft toggle: off is the plain green face, on is lit gold.
    for (bool on : {false, true}) {
        const MenuButtonLook look = on ? menu_look::gold() : menu_look::emerald();
        addMatchImage(
            registry, std::string("RZ_BTN_INGAME_HUD_LOFT") + (on ? "_ACTIVE" : "_NORMAL"),
            "hud_loft_toggle@3", Params()("size", size)("on", on).str() + describe(look), [=] {
                Canvas face = drawMenuRoundButton(size, look, ButtonState::Normal,
                                                  [on](Canvas& c, const Box& f, ButtonState) {
                                                      drawLoftIcon(c, f, on);
                                                      drawLowerCaption(c, f, "LOFT");
                                                  });
                if (!on) return face;
                // A warm halo round the lit face.
                Canvas out(size, size);
                const glm::vec2 mid{size * 0.5f, size * 0.5f};
                out.draw(shape::circle(mid, size * 0.5f),
                         paint::radial(mid, size * 0.5f,
                                       {{0.75f, withAlpha(mp::goldLight, 0.7f)},
                                        {1.0f, withAlpha(mp::goldLight, 0.0f)}}));
                out.blit(face, {0, 0});
                return out;
            });
    }
}

// The bowling-side toggle, 74x90: the stumps seen from behind the bowler, with the
// bowler's running lane and a ball on the chosen side.
Canvas drawSideToggle(bool left, ButtonState state) {
    const int w = 148, h = 180;
    MenuButtonLook look = menu_look::emerald();
    look.radius = 0.22f;
    return drawMenuButton(w, h, look, state, [left](Canvas& c, const Box& face, ButtonState) {
        const float fw = face.width(), fh = face.height();
        const glm::vec2 at{face.center().x, face.y0 + fh * 0.36f};
        drawIcon(c, menu_icon::stumps(at, fh * 0.34f), mp::cream, 2.5f);
        const float side = left ? -1.0f : 1.0f;
        const glm::vec2 ball{at.x + side * fw * 0.3f, at.y + fh * 0.04f};
        // The lane: a gold strip past the stumps on that side.
        const Shape lane = shape::roundedRect(
            {ball.x - fw * 0.07f, face.y0 + fh * 0.1f, ball.x + fw * 0.07f, face.y0 + fh * 0.6f},
            fw * 0.05f);
        c.draw(shape::offset(lane, 2.0f), withAlpha(mp::ink, 0.8f));
        c.draw(lane, paint::vertical(face.y0, face.y0 + fh * 0.6f, withAlpha(mp::goldLight, 0.3f),
                                     mp::gold));
        drawCricketBall(c, ball, fw * 0.1f, 0.5f);
        drawCaption(
            c,
            {face.x0 + fw * 0.1f, face.y0 + fh * 0.66f, face.x1 - fw * 0.1f, face.y0 + fh * 0.86f},
            left ? "LEFT" : "RIGHT", matchButtonCaption());
    });
}

void addSideToggle(Registry& registry) {
    for (bool left : {false, true}) {
        addMatchButtonPair(
            registry, std::string("RZ_BTN_INGAME_HUD_") + (left ? "LEFTSIDE" : "RIGHTSIDE"),
            "hud_side_toggle@1",
            Params()("w", 148)("h", 180)("left", left).str() + describe(menu_look::emerald()),
            [left](ButtonState state) { return drawSideToggle(left, state); });
    }
}

// ---- Coin digits ------------------------------------------------------------------------

// Gold digits of the coin counter, 24x32 on screen.
void addCoinDigits(Registry& registry) {
    for (int digit = 0; digit < 10; ++digit) {
        const std::string text = std::to_string(digit);
        registry.addImage("TEXTURES/InGameCoin/" + text, "coin_digit@1",
                          Params()("w", 48)("h", 64)("digit", digit).str() +
                              describe(menuTitleCaption()),
                          [text] {
                              Canvas c(48, 64);
                              CaptionStyle style = menuTitleCaption();
                              style.outlineWidth = 0.09f;
                              drawCaption(c, {2, 2, 46, 62}, text, style);
                              return c;
                          });
    }
}

} // namespace

void addMatchAssets(Registry& registry) {
    addScoreStrip(registry);
    addRoundControls(registry);
    addSideToggle(registry);
    addPowerUpButtons(registry);
    addCoinDigits(registry);
    addMatchScreenAssets(registry);
    addDeliveryAssets(registry);
    addEffectAssets(registry);
    addJoystickAssets(registry);
    addBattingControlAssets(registry);
}

} // namespace assetgen
