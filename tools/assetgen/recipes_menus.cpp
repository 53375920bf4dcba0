// The main menu, its pop-ups, settings, help, about and the pause menu: one set of
// pitch-green panels in gold frames and glossy buttons. Pictures are drawn at twice the
// size of the rectangle the screen shows them in (the screen is 960x640 on a phone of
// about twice that), panels and full-screen pictures at their size.
#include "tools/assetgen/emblems.h"
#include "tools/assetgen/menu_icons.h"
#include "tools/assetgen/menu_pages.h"
#include "tools/assetgen/menu_style.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/stadium_background.h"

#include <functional>
#include <string>

namespace assetgen {
namespace {

namespace mp = menu_palette;

// Registers the menu artwork: buttons, panels, rules, backdrops and setting strips. A button
// passes through addButtonPair, which registers a normal and a pressed face and calls the same
// draw function with a different ButtonState. Many of those functions hand a decoration to the
// shared button painter, which gives it the face box to fill with a caption or icon. Draw calls
// are deferred, so their closures hold copies of what they need. The parameter text repeats the
// sizes and words used in the closures, and the two have to be kept in step.
const char* suffix(ButtonState state) {
    return state == ButtonState::Active ? "_ACTIVE" : "_NORMAL";
}

// Registers the normal and the pressed face of one button.
void addButtonPair(Registry& registry, const std::string& base, const std::string& recipe,
                   const std::string& params, const std::function<Canvas(ButtonState)>& draw) {
    // Both faces share the recipe and the caller's parameters, and the appended state tells them
    // apart. The closure copies draw, because the reference may not outlive this call.
    for (ButtonState state : {ButtonState::Normal, ButtonState::Active})
        registry.addImage(base + suffix(state), recipe,
                          params + Params()("state", toString(state)).str(),
                          [draw, state] { return draw(state); });
}

// Captions on the buttons: white at the top of the letters, cream to gold below.
CaptionStyle buttonCaption() {
    // Works on a copy of the shared style, so other menu captions keep their own top colour.
    CaptionStyle style = menuCaption();
    style.top = palette::white;
    return style;
}

// Fills an icon in cream over an ink outline scaled to the face.
void drawFaceIcon(Canvas& canvas, const Shape& icon, const Box& face) {
    // The outline is 4.5% of the face height but never under 2 px. A 100 px face gets 4.5 px,
    // while a 40 px face would get 1.8 and is raised to 2.
    drawIcon(canvas, icon, mp::cream, std::max(2.0f, face.height() * 0.045f));
}

// side is the share of the face width left free at each end: 0.2 on a 300 px face leaves 180 px
// for the word. The text is moved into the returned closure, which can then be called after this
// function has ended.
FaceDecoration captionDecoration(std::string text, float side = 0.12f) {
    return [text = std::move(text), side](Canvas& canvas, const Box& face, ButtonState) {
        // The top margin is 0.2 of the height and the bottom one 0.16, so the caption's room is
        // centred slightly below the middle of the face.
        Box room{face.x0 + face.width() * side, face.y0 + face.height() * 0.2f,
                 face.x1 - face.width() * side, face.y1 - face.height() * 0.16f};
        drawCaption(canvas, room, text, buttonCaption());
    };
}

// A caption with a pictogram in a small medallion at the left of the face.
FaceDecoration medallionDecoration(std::string text,
                                   std::function<void(Canvas&, glm::vec2, float)> icon) {
    return [text = std::move(text), icon](Canvas& canvas, const Box& face, ButtonState) {
        // The medallion is sized from the face height alone, so it stays the same on a wider
        // button. On a 200 px high face r is 72 and the centre lies 124 px from the left edge.
        float r = face.height() * 0.36f;
        glm::vec2 c{face.x0 + face.height() * 0.62f, face.center().y};
        canvas.draw(shape::circle(c, r + face.height() * 0.04f), mp::ink);
        canvas.draw(shape::circle(c, r),
                    paint::vertical(c.y - r, c.y + r, mp::pitch, mp::pitchDeep));
        canvas.draw(shape::ring(c, r - face.height() * 0.02f, face.height() * 0.035f),
                    paint::vertical(c.y - r, c.y + r, mp::goldLight, mp::goldDeep));
        // The icon callback gets the medallion's centre and radius and paints over the finished
        // ring, so it must keep itself within r.
        icon(canvas, c, r);
        // The caption starts 1.5 r right of the medallion's centre, which is 232 px into a 200 px
        // high face, and so clears the ring.
        Box room{c.x + r * 1.5f, face.y0 + face.height() * 0.2f, face.x1 - face.width() * 0.06f,
                 face.y1 - face.height() * 0.16f};
        drawCaption(canvas, room, text, buttonCaption());
    };
}

void addMainMenuButtons(Registry& registry) {
    // 380x105 on screen.
    addButtonPair(registry, "TEXTURES/RZ_BTN_MM_QUICKMATCH", "menu_medallion_button@1",
                  Params()("w", 760)("h", 210)("text", "QUICK MATCH")("icon", "ball").str() +
                      describe(menu_look::emerald()),
                  [](ButtonState state) {
                      return drawMenuButton(
                          760, 210, menu_look::emerald(), state,
                          medallionDecoration("QUICK MATCH", [](Canvas& c, glm::vec2 at, float r) {
                              drawCricketBall(c, at, r * 0.62f, 0.6f);
                          }));
                  });
    addButtonPair(
        registry, "TEXTURES/RZ_BTN_MM_TOURNAMENT", "menu_medallion_button@1",
        Params()("w", 760)("h", 210)("text", "TOURNAMENT")("icon", "trophy").str() +
            describe(menu_look::emerald()),
        [](ButtonState state) {
            return drawMenuButton(
                760, 210, menu_look::emerald(), state,
                medallionDecoration("TOURNAMENT", [](Canvas& c, glm::vec2 at, float r) {
                    Shape cup = menu_icon::trophy(at, r * 1.3f);
                    // The outline scales with the medallion here, unlike the fixed pixel outlines
                    // used elsewhere, so the cup keeps its proportions if the button is resized.
                    c.draw(shape::offset(cup, r * 0.07f), mp::ink);
                    c.draw(cup, paint::vertical(at.y - r, at.y + r, mp::goldPale, mp::goldDeep));
                }));
        });

    // Round icon buttons, 62x62 on screen.
    struct IconButton {
        // The texture path without its state suffix, which addButtonPair appends.
        const char* base;
        // Selects the drawing in the closure below and also goes into the parameter text.
        const char* icon;
        MenuButtonLook look;
    };
    const IconButton icons[] = {
        {"TEXTURES/RZ_BTN_MM_HELP", "question", menu_look::emerald()},
        {"TEXTURES/RZ_BTN_MM_SETTING", "gear", menu_look::emerald()},
        {"TEXTURES/RZ_BTN_MM_INFO", "info", menu_look::emerald()},
        {"TEXTURES/RZ_BTN_MM_GAMEEXIT", "power", menu_look::ember()},
        {"TEXTURES/RZ_BTN_INGAME_PAUSE", "pause", menu_look::emerald()},
        {"TEXTURES/TOV_BTN_SETTINGS_CLOSE", "cross", menu_look::ember()},
    };
    for (const auto& b : icons) {
        const std::string icon = b.icon;
        // The close button is the smaller exception: 96 px where the others are 124, twice their
        // 62 on screen.
        const int size = icon == "cross" ? 96 : 124;
        // The closure copies icon, size and look, because the table they come from is local to
        // this function.
        const MenuButtonLook look = b.look;
        addButtonPair(
            registry, b.base, "menu_icon_button@1",
            Params()("size", size)("icon", icon).str() + describe(look), [=](ButtonState state) {
                return drawMenuRoundButton(
                    size, look, state, [icon](Canvas& c, const Box& face, ButtonState) {
                        glm::vec2 at = face.center();
                        float s = face.height() * 0.56f;
                        // The question mark is set as a caption, not drawn as a shape, so it needs
                        // a text box centred on the face. The other names pick a shape, and the
                        // final branch draws the cross for "cross" or for a name not listed, so a
                        // new icon needs its own branch.
                        if (icon == "question") {
                            Box room = Box::of(at.x - s * 0.5f, at.y - s * 0.55f, s, s * 1.1f);
                            CaptionStyle q = buttonCaption();
                            q.outlineWidth = 0.1f;
                            drawCaption(c, room, "?", q);
                        } else if (icon == "gear") {
                            drawFaceIcon(c, menu_icon::gear(at, s), face);
                        } else if (icon == "info") {
                            drawFaceIcon(c, menu_icon::info(at, s), face);
                        } else if (icon == "power") {
                            drawFaceIcon(c, menu_icon::power(at, s), face);
                        } else if (icon == "pause") {
                            drawFaceIcon(c, menu_icon::pause(at, s * 0.9f), face);
                        } else {
                            drawFaceIcon(c, menu_icon::cross(at, s * 0.9f), face);
                        }
                    });
            });
    }
}

// The runs medallion beside the score on the main menu: bat and ball on a gold coin.
Canvas drawRunsIcon() {
    Canvas c(104, 104);
    // The centre is 1 px above the canvas middle to make room for the shadow. The shadow lies 3 px
    // lower with a radius of 48 and ends at y = 102, inside the 104 px canvas.
    glm::vec2 at{52, 51};
    c.draw(shape::circle(at + glm::vec2(0, 3), 48), withAlpha(mp::ink, 0.45f));
    c.draw(shape::circle(at, 48), mp::ink);
    // The gradient limits are the disc's own top and bottom, 51 - 45 and 51 + 45, and the next
    // disc uses 51 - 37 and 51 + 37. They are literals, so moving the centre means changing them
    // too.
    c.draw(shape::circle(at, 45), paint::vertical(6, 96, mp::goldPale, mp::goldDeep));
    c.draw(shape::circle(at, 37), paint::vertical(14, 88, mp::emeraldDeep, mp::pitchDeep));
    Shape bat = menu_icon::bat(at + glm::vec2(-6, -2), 54);
    c.draw(shape::offset(bat, 2.5f), mp::ink);
    c.draw(bat, paint::horizontal(30, 70, rgb(0xF3DDA8), rgb(0xC9A464)));
    drawCricketBall(c, at + glm::vec2(16, 17), 11, 0.9f);
    // The gloss comes last, so it lies over the bat as well as the coin.
    c.draw(shape::ellipse(at + glm::vec2(-14, -22), {18, 8}), withAlpha(mp::cream, 0.25f));
    return c;
}

Canvas drawRule(int width, int height, bool diamond) {
    Canvas c(width, height);
    drawGoldRule(c, c.bounds(), diamond);
    return c;
}

void addMainMenuPictures(Registry& registry) {
    registry.addImage("TEXTURES/RZ_TEX_MM_PLAYERRUNS", "menu_runs_icon@1",
                      Params()("size", 104).str(), drawRunsIcon);
    // Drawn both 495x3 and 224x3.
    registry.addImage("TEXTURES/RZ_TEX_MM_THINLINE_NORMAL", "menu_rule@1",
                      Params()("w", 990)("h", 6)("diamond", false).str(),
                      [] { return drawRule(990, 6, false); });
    registry.addImage("TEXTURES/TOV_TEX_SETTINGS_TITLE_LINE", "menu_rule@1",
                      Params()("w", 366)("h", 14)("diamond", true).str(),
                      [] { return drawRule(366, 14, true); });
    registry.addImage("TEXTURES/TOV_TEX_PAUSE_BG_LINE", "menu_rule@1",
                      Params()("w", 240)("h", 8)("diamond", false).str(),
                      [] { return drawRule(240, 8, false); });

    // Behind every menu screen: the ground at night under a deep green sky.
    StadiumStyle green;
    green.skyTop = rgb(0x03140D);
    green.skyMid = rgb(0x0A3324);
    green.skyLow = rgb(0x145A3A);
    green.lightTint = rgb(0xFFF0C8);
    green.seed = 4;
    registry.addImage("TEXTURES/RZ_TEX_COMMON_BG", "stadium_background@1", describe(green),
                      [green] { return drawStadiumBackground(960, 640, green); });
    // The newer screens' backdrop: the same ground from another seat, lights dimmed.
    StadiumStyle dim = green;
    // dim begins as a full copy of green, so it has to be made after green is filled in. Sky or
    // tint changes made to green reach both backdrops.
    dim.lightStrength = 0.75f;
    dim.seed = 5;
    registry.addImage("TEXTURES/TEX_COMMON_BG", "stadium_background@1", describe(dim),
                      [dim] { return drawStadiumBackground(960, 640, dim); });
}

void addPanels(Registry& registry) {
    // The pop-up panel lets the stadium show through; drawn at 730x332 and stretched to
    // the other pop-ups.
    MenuPanelLook glass;
    // At 0.8 the fill lets a fifth of the background through.
    glass.fillAlpha = 0.8f;
    glass.radius = 26;
    glass.frameWidth = 6;
    registry.addImage("TEXTURES/RZ_TEX_TRANSPERANCY", "menu_panel@1",
                      Params()("w", 730)("h", 332).str() + describe(glass), [glass] {
                          Canvas c(730, 332);
                          // The panel leaves 8 px at the sides, 6 above and 12 below. The solid
                          // settings panel keeps the same margins on its own canvas.
                          drawMenuPanel(c, {8, 6, 722, 320}, glass);
                          return c;
                      });
    MenuPanelLook solid;
    registry.addImage("TEXTURES/TOV_TEX_SETTINGS_BG", "menu_panel@1",
                      Params()("w", 692)("h", 350).str() + describe(solid), [solid] {
                          Canvas c(692, 350);
                          drawMenuPanel(c, {8, 6, 684, 338}, solid);
                          return c;
                      });
    // Over the whole screen: the settings board, with room above its top-right corner
    // for the close button.
    registry.addImage("TEXTURES/RZ_TEX_SETTINGS_BG", "menu_settings_board@1",
                      Params()("w", 960)("h", 640).str() + describe(solid), [solid] {
                          Canvas c(960, 640);
                          // The canvas has the screen's size, so these are screen positions: 100
                          // px free on the left and right, 128 above. Moving the board on screen
                          // means changing this box.
                          drawMenuPanel(c, {100, 128, 860, 446}, solid);
                          return c;
                      });
    // The recessed slot each setting's value sits in, 222x50 on screen.
    registry.addImage(
        "TEXTURES/RZ_TEX_SETTINGS_CONTROLS_BG", "menu_value_slot@1",
        Params()("w", 444)("h", 100).str(), [] {
            Canvas c(444, 100);
            Box body{6, 6, 438, 92};
            // The body is 86 px high, so a radius of 40 makes the ends almost semicircular.
            Shape outer = shape::roundedRect(body, 40);
            c.draw(shape::offset(outer, 2), mp::ink);
            // The rim runs from dark at the top to light at the bottom, the reverse of the raised
            // gold discs, which makes the slot look sunk.
            c.draw(outer, paint::vertical(body.y0, body.y1, mp::goldDeep, mp::goldLight));
            Box inner = body.grown(-6);
            // The radius drops by the same 6 px as the box, from 40 to 34, so the rim keeps an
            // even width round the corners.
            Shape well = shape::roundedRect(inner, 34);
            c.draw(well, paint::vertical(inner.y0, inner.y1, rgb(0x020C07), mp::pitch));
            // The well's upper lip throws a shadow into it.
            c.draw(shape::innerBorder(well, 8),
                   paint::vertical(inner.y0, inner.y1, withAlpha(mp::ink, 0.7f),
                                   withAlpha(mp::ink, 0.0f)));
            // A thin line that is clear at the top and green at the bottom catches light on the
            // lower lip, opposite the shadow.
            c.draw(shape::innerBorder(well, 2),
                   paint::vertical(inner.y0, inner.y1, withAlpha(mp::ink, 0.0f),
                                   withAlpha(mp::emeraldLight, 0.5f)));
            return c;
        });
}

void addCommonButtons(Registry& registry) {
    // Blank: the screen prints a black caption over it, so the face stays light.
    addButtonPair(registry, "TEXTURES/RZ_BTN_COMMON_BUTTON", "menu_button@1",
                  Params()("w", 512)("h", 160).str() + describe(menu_look::gold()),
                  [](ButtonState s) { return drawMenuButton(512, 160, menu_look::gold(), s); });
    // 152x68 on the result screens.
    addButtonPair(registry, "TEXTURES/BTN_YES", "menu_caption_button@1",
                  Params()("w", 304)("h", 136)("text", "YES").str() +
                      describe(menu_look::emerald()),
                  [](ButtonState s) {
                      // The wider side margin of 0.2 leaves the short word 60% of the face width
                      // instead of the default 76%.
                      return drawMenuButton(304, 136, menu_look::emerald(), s,
                                            captionDecoration("YES", 0.2f));
                  });
    addButtonPair(registry, "TEXTURES/BTN_NO", "menu_caption_button@1",
                  Params()("w", 304)("h", 136)("text", "NO").str() + describe(menu_look::ember()),
                  [](ButtonState s) {
                      return drawMenuButton(304, 136, menu_look::ember(), s,
                                            captionDecoration("NO", 0.2f));
                  });
    // 50x30 on the sound screen.
    addButtonPair(
        registry, "TEXTURES/BTN_PLAY", "menu_icon_button_wide@1",
        Params()("w", 100)("h", 60)("icon", "play").str() + describe(menu_look::emerald()),
        [](ButtonState s) {
            return drawMenuButton(
                100, 60, menu_look::emerald(), s, [](Canvas& c, const Box& face, ButtonState) {
                    drawFaceIcon(c, menu_icon::play(face.center(), face.height() * 0.7f), face);
                });
        });
    // The small back control of the match screens, 48x39.
    addButtonPair(
        registry, "TEXTURES/TOV_BTN_COMMON_BACK", "menu_back_small@1",
        Params()("w", 96)("h", 78).str() + describe(menu_look::emerald()), [](ButtonState s) {
            // The radius is changed on a local copy, so the other emerald buttons are unaffected.
            MenuButtonLook look = menu_look::emerald();
            look.radius = 0.4f;
            return drawMenuButton(96, 78, look, s, [](Canvas& c, const Box& face, ButtonState) {
                // With no caption to share the face, the arrow takes 0.8 of its height; on the
                // "BACK" buttons it takes 0.62.
                drawFaceIcon(c, backArrowShape(face.center(), face.height() * 0.8f), face);
            });
        });
    // "BACK" with an arrow, 163x68; the right-hand variant points the same way.
    for (const char* base : {"TEXTURES/BTN_BACK", "TEXTURES/BTN_BACK_RIGHT"}) {
        // Both names get the same recipe, parameters and drawing, so their pictures are identical.
        addButtonPair(
            registry, base, "menu_back_button@1",
            Params()("w", 326)("h", 136)("text", "BACK").str() + describe(menu_look::emerald()),
            [](ButtonState s) {
                return drawMenuButton(326, 136, menu_look::emerald(), s,
                                      [](Canvas& c, const Box& face, ButtonState) {
                                          float h = face.height();
                                          glm::vec2 at{face.x0 + h * 0.62f, face.center().y};
                                          drawFaceIcon(c, backArrowShape(at, h * 0.62f), face);
                                          // The margins beside the word are fractions of the
                                          // height, not the width, so the spacing round the arrow
                                          // survives a change in button length.
                                          Box room{at.x + h * 0.45f, face.y0 + h * 0.2f,
                                                   face.x1 - h * 0.3f, face.y1 - h * 0.16f};
                                          drawCaption(c, room, "BACK", buttonCaption());
                                      });
            });
    }
    // The settings arrows, 25x32: gold chevrons.
    for (float direction : {-1.0f, 1.0f}) {
        std::string base = direction < 0 ? "TEXTURES/TOV_BTN_SETTINGS_OPTION_1_LEFT"
                                         : "TEXTURES/TOV_BTN_SETTINGS_OPTION_1_RIGHT";
        addButtonPair(
            registry, base, "menu_arrow@2",
            Params()("w", 50)("h", 64)("direction", direction).str(), [direction](ButtonState s) {
                bool pressed = s == ButtonState::Active;
                Canvas c(50, 64);
                // Pressing lowers the chevron by 2 px while its shadow offset shrinks from 3 to 1.
                // The shadow therefore stays put, at 30 + 3 or 32 + 1, and the chevron appears to
                // sink towards it.
                glm::vec2 at{25, pressed ? 32.0f : 30.0f};
                Shape arrow = menu_icon::chevron(at, 40, direction);
                c.draw(shape::translate(shape::offset(arrow, 3), {0, pressed ? 1.0f : 3.0f}),
                       withAlpha(mp::ink, 0.5f));
                c.draw(shape::offset(arrow, 3), mp::ink);
                Color top = pressed ? mp::gold : mp::goldPale;
                Color bottom = pressed ? shade(mp::goldDeep, -0.2f) : mp::goldDeep;
                // The gradient spans 20 px either side of the centre, half of the chevron's size
                // of 40, and moves down with it when pressed.
                c.draw(arrow, paint::vertical(at.y - 20, at.y + 20, top, bottom));
                // The gloss is the chevron cut off 2 px above its centre, and it dims on the
                // pressed face.
                c.draw(shape::intersect(arrow, shape::rect({0, 0, 50, at.y - 2})),
                       withAlpha(mp::cream, pressed ? 0.15f : 0.35f));
                return c;
            });
    }
}

// A value strip: one caption per cell, the cells `pitch` apart.
Canvas drawValueStrip(int width, int height, float pitch, float cellWidth,
                      const std::vector<std::string>& values) {
    Canvas c(width, height);
    CaptionStyle style = menuTitleCaption();
    // The stroke and outline are settled before any measuring, since the sizes below are fitted
    // with this same style.
    style.outerStrokeWidth = 0.0f;
    style.outlineWidth = 0.1f;
    style.shadowOffset = {0.0f, 0.04f};
    auto cellBox = [&](size_t i) {
        float x0 = pitch * float(i);
        // Cells are inset 2 px at each side, and the last one is held to the strip's width. For
        // the controls strip the third cell would run from 354 to 527, is cut to 521 and leaves
        // room from 356 to 519.
        return Box{x0 + 2, 0, std::min(float(width), x0 + cellWidth) - 2, float(height)};
    };
    // One size for every cell, so switching a setting does not change the lettering.
    for (size_t i = 0; i < values.size(); ++i)
        style.maxSize = std::min(style.maxSize, fitCaptionSize(values[i], cellBox(i), style));
    // Drawing waits for a second loop because the common size is known only after the last caption
    // has been measured.
    for (size_t i = 0; i < values.size(); ++i)
        drawCaption(c, cellBox(i), values[i], style);
    return c;
}

void addSettingStrips(Registry& registry) {
    struct Strip {
        const char* path;
        int width, height;
        // pitch is the distance between the starts of neighbouring cells and cell is the width of
        // one. The controls strip has 177 and 173, a 4 px gap; in the other two strips the cells
        // touch.
        float pitch, cell;
        // Captions in cell order: a caption's position here is the setting's index.
        std::vector<std::string> values;
    };
    // Each cell shows what its index means: camera 1 looks from behind, controls are
    // 0 swipe, 1 tap, 2 joystick, and the switches are 0 off, 1 on.
    const Strip strips[] = {
        {"TEXTURES/TEX_CAMERA_SPRITE", 324, 21, 162, 162, {"FRONT VIEW", "BACK VIEW"}},
        {"TEXTURES/TEX_CONTROLS_SPRITE", 521, 21, 177, 173, {"SWIPE", "TAP", "JOYSTICK"}},
        {"TEXTURES/TEX_SOUND_SPRITE", 88, 20, 44, 44, {"OFF", "ON"}},
    };
    for (const auto& s : strips) {
        Params params;
        params("w", s.width)("h", s.height)("pitch", s.pitch)("cell", s.cell);
        // Each caption adds its own "value" entry, so a changed word or a new order alters the
        // parameter text.
        for (const auto& v : s.values)
            params("value", v);
        // Capturing s by value copies its vector of captions, which the closure needs because the
        // strips array is local.
        registry.addImage(s.path, "menu_value_strip@2", params.str(), [s] {
            return drawValueStrip(s.width, s.height, s.pitch, s.cell, s.values);
        });
    }
}

} // namespace

void addMenuScreenAssets(Registry& registry) {
    addMainMenuButtons(registry);
    addMainMenuPictures(registry);
    addPanels(registry);
    addCommonButtons(registry);
    addSettingStrips(registry);
    addMenuBannerAssets(registry);
    addHelpPageAssets(registry);
    addStackedTitleAssets(registry);
}

} // namespace assetgen
