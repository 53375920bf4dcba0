// The cricketers' kit pictures: per team a shirt-and-trousers picture and a props picture
// (pads, helmet, gloves, bat), and the umpire's coat. The layout of each picture comes
// from content/characters/team_kits.h, which the game's meshes map onto.
#include "content/characters/team_kits.h"
#include "tools/assetgen/params.h"
#include "tools/assetgen/registry.h"
#include "tools/assetgen/text.h"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

namespace kits = content::kits;
using kits::Region;
using kits::TeamKit;

constexpr float kSize = static_cast<float>(kits::kPictureSize);

// A region's pixels: texture v runs up from the bottom, canvas y down from the top.
Box pixels(const Region& r) {
    return {r.u0 * kSize, (1.0f - r.v1) * kSize, r.u1 * kSize, (1.0f - r.v0) * kSize};
}

// A point of a region from its own (u, v), 0..1 each.
glm::vec2 at(const Box& b, float u, float v) {
    return {b.x0 + u * b.width(), b.y1 - v * b.height()};
}

// A horizontal band of a region between two heights (v from the bottom).
Box band(const Box& b, float v0, float v1) {
    return {b.x0, b.y1 - v1 * b.height(), b.x1, b.y1 - v0 * b.height()};
}

// A vertical strip of a region centred on u, `width` wide (u units), wrapping round the
// seam so a strip at the front (u 0) shows on both edges.
void strip(Canvas& canvas, const Box& b, float u, float width, float v0, float v1, Color color) {
    for (float shift : {-1.0f, 0.0f, 1.0f}) {
        const float x0 = b.x0 + (u + shift - width * 0.5f) * b.width();
        const float x1 = x0 + width * b.width();
        const Box s = Box{x0, b.y1 - v1 * b.height(), x1, b.y1 - v0 * b.height()}.intersect(b);
        if (s.width() > 0 && s.height() > 0) canvas.draw(shape::rect(s), color);
    }
}

// A stroke between two (u, v) points of a region, repeated across the seam.
void seamLine(Canvas& canvas, const Box& b, glm::vec2 from, glm::vec2 to, float thickness,
              Color color) {
    for (float shift : {-1.0f, 0.0f, 1.0f}) {
        Shape s = shape::intersect(
            shape::line(at(b, from.x + shift, from.y), at(b, to.x + shift, to.y), thickness),
            shape::rect(b));
        canvas.draw(s, color);
    }
}

// Fabric: a soft top-to-bottom shade and a fine weave so flat colour does not look plastic.
void fabric(Canvas& canvas, const Box& b, Color base) {
    canvas.draw(shape::rect(b),
                paint::vertical(b.y0, b.y1, shade(base, 0.08f), shade(base, -0.1f)));
    for (float y = b.y0 + 1; y < b.y1; y += 3)
        canvas.draw(shape::rect({b.x0, y, b.x1, y + 1}), shade(base, -0.25f), 0.12f);
}

// The team emblem: a ring with a star.
void emblem(Canvas& canvas, glm::vec2 center, float radius, Color ring, Color star) {
    canvas.draw(shape::circle(center, radius), ring);
    canvas.draw(shape::star(center, radius * 0.75f, radius * 0.32f, 5, -1.5708f), star);
}

void drawShirt(Canvas& canvas, const TeamKit& kit) {
    const Color shirt = rgb(kit.shirt), accent = rgb(kit.accent);
    const Box b = pixels(kits::kShirt);
    fabric(canvas, b, shirt);
    switch (kit.pattern) {
    case kits::ShirtPattern::Plain:
        break;
    case kits::ShirtPattern::Sash: // right shoulder (u 0.2) to left hip (u -0.2), front only
        seamLine(canvas, b, {0.2f, 0.95f}, {-0.2f, 0.15f}, 0.11f * b.width(), accent);
        break;
    case kits::ShirtPattern::ChestBand:
        canvas.draw(shape::rect(band(b, 0.62f, 0.76f)), accent);
        canvas.draw(shape::rect(band(b, 0.585f, 0.605f)), accent);
        break;
    case kits::ShirtPattern::SidePanels:
        strip(canvas, b, 0.25f, 0.12f, 0.0f, 0.92f, accent);
        strip(canvas, b, 0.75f, 0.12f, 0.0f, 0.92f, accent);
        break;
    case kits::ShirtPattern::Pinstripes:
        for (int i = 0; i < 24; ++i)
            strip(canvas, b, (static_cast<float>(i) + 0.5f) / 24.0f, 0.012f, 0.0f, 1.0f,
                  withAlpha(accent, 0.8f));
        break;
    case kits::ShirtPattern::Chevron:
        seamLine(canvas, b, {-0.2f, 0.88f}, {0.0f, 0.62f}, 0.07f * b.width(), accent);
        seamLine(canvas, b, {0.0f, 0.62f}, {0.2f, 0.88f}, 0.07f * b.width(), accent);
        break;
    }
    // Collar and hem trims all the way round.
    canvas.draw(shape::rect(band(b, 0.93f, 1.0f)), accent);
    canvas.draw(shape::rect(band(b, 0.0f, 0.035f)), accent);
    if (kit.number == 0) return; // the umpire's coat: no badge, no number
    // The badge on the left breast (the figure's left is -x: u 0.92) and a sponsor panel.
    emblem(canvas, at(b, 0.92f, 0.76f), 0.045f * b.width(), accent, shirt);
    canvas.draw(shape::roundedRect(Box::of(at(b, 0.03f, 0.6f).x, at(b, 0.03f, 0.6f).y,
                                           0.07f * b.width(), 0.05f * b.height()),
                                   2.0f),
                withAlpha(accent, 0.9f));
    // The number on the back.
    {
        CaptionStyle style;
        style.top = style.bottom = accent;
        style.outline = shade(shirt, -0.4f);
        style.outlineWidth = 0.04f;
        style.shadow = Color(0.0f);
        // Round the back u runs toward the figure's right, which a viewer behind him
        // sees on the left: the number goes on mirrored so it reads the right way round.
        const Box box{0, 0, 0.26f * b.width(), 0.34f * b.height()};
        Canvas number(static_cast<int>(box.x1), static_cast<int>(box.y1));
        drawCaption(number, box, std::to_string(kit.number), style);
        const glm::vec2 c = at(b, 0.5f, 0.66f);
        const glm::ivec2 topLeft(static_cast<int>(c.x - box.x1 * 0.5f),
                                 static_cast<int>(c.y - box.y1 * 0.5f));
        for (int y = 0; y < number.height(); ++y)
            for (int x = 0; x < number.width(); ++x) {
                const glm::vec4 p = number.at(number.width() - 1 - x, y); // premultiplied
                glm::vec4& out = canvas.at(topLeft.x + x, topLeft.y + y);
                out = p + out * (1.0f - p.a);
            }
    }
}

void drawSleeves(Canvas& canvas, const TeamKit& kit) {
    const Color shirt = rgb(kit.shirt), accent = rgb(kit.accent);
    const Box sleeve = pixels(kits::kSleeve);
    fabric(canvas, sleeve, shirt);
    canvas.draw(shape::rect(band(sleeve, 0.0f, 0.12f)), accent);  // the cuff at the elbow
    canvas.draw(shape::rect(band(sleeve, 0.16f, 0.19f)), accent); // and its piping
    // Long sleeves (the umpire's forearms): plain with a cuff at the wrist.
    const Box cuff = pixels(kits::kCuff);
    fabric(canvas, cuff, shirt);
    canvas.draw(shape::rect(band(cuff, 0.0f, 0.08f)), shade(shirt, -0.15f));
}

void drawTrousers(Canvas& canvas, const TeamKit& kit) {
    const Color trousers = rgb(kit.trousers), accent = rgb(kit.accent), shirt = rgb(kit.shirt);
    const Box b = pixels(kits::kTrousers);
    fabric(canvas, b, trousers);
    // A side stripe down each leg in the shirt colour (or the accent when they match).
    const Color stripe = kit.trousers == kit.accent ? shirt : accent;
    strip(canvas, b, 0.25f, 0.05f, 0.0f, 0.95f, stripe);
    strip(canvas, b, 0.75f, 0.05f, 0.0f, 0.95f, stripe);
    canvas.draw(shape::rect(band(b, 0.95f, 1.0f)), shade(trousers, -0.45f)); // the belt
}

void drawCap(Canvas& canvas, const TeamKit& kit, bool umpire) {
    const Box b = pixels(kits::kCap);
    if (umpire) { // a white sun hat with a black band
        fabric(canvas, b, rgb(kit.helmet));
        canvas.draw(shape::rect(band(b, 0.52f, 0.6f)), rgb(kit.accent));
    } else { // the crown in the shirt colour, the emblem at the front, seams over the top
        fabric(canvas, b, rgb(kit.shirt));
        for (float u : {0.0f, 0.25f, 0.5f, 0.75f})
            strip(canvas, b, u, 0.02f, 0.6f, 1.0f, shade(rgb(kit.shirt), -0.3f));
        emblem(canvas, at(b, 0.02f, 0.62f), 0.07f * b.width(), rgb(kit.accent), rgb(kit.shirt));
        emblem(canvas, at(b, 0.98f, 0.62f), 0.07f * b.width(), rgb(kit.accent), rgb(kit.shirt));
    }
    const Box collar = pixels(kits::kCollar); // also the cap's peak
    fabric(canvas, collar, umpire ? rgb(kit.helmet) : rgb(kit.accent));
}

void drawShoes(Canvas& canvas, const TeamKit& kit, bool umpire) {
    const Box b = pixels(kits::kShoes);
    const Color upper = umpire ? rgb(0x1C1C1E) : rgb(0xF4F4F2);
    canvas.draw(shape::rect(b), upper);
    canvas.draw(shape::rect(band(b, 0.0f, 0.28f)), umpire ? rgb(0x0A0A0A) : rgb(0x3A3A40));
    if (!umpire)
        canvas.draw(shape::line(at(b, 0.1f, 0.4f), at(b, 0.8f, 0.7f), 0.08f * b.width()),
                    rgb(kit.accent));
}

Canvas drawTeamPicture(const TeamKit& kit, bool umpire) {
    Canvas canvas(kits::kPictureSize, kits::kPictureSize, rgb(kit.shirt));
    drawShirt(canvas, kit);
    drawSleeves(canvas, kit);
    drawTrousers(canvas, kit);
    drawCap(canvas, kit, umpire);
    drawShoes(canvas, kit, umpire);
    if (umpire) { // the coat's buttons down the front
        const Box b = pixels(kits::kShirt);
        for (float v : {0.3f, 0.45f, 0.6f, 0.75f}) {
            canvas.draw(shape::circle(at(b, 0.0f, v), 2.2f), rgb(0x2A2A2A));
            canvas.draw(shape::circle(at(b, 1.0f, v), 2.2f), rgb(0x2A2A2A));
        }
    }
    return canvas;
}

Canvas drawPropsPicture(const TeamKit& kit) {
    const Color accent = rgb(kit.accent), shirt = rgb(kit.shirt), helmet = rgb(kit.helmet);
    const Color white = rgb(0xF6F6F2), willow = rgb(0xE6CF98);
    Canvas canvas(kits::kPictureSize, kits::kPictureSize, white);

    // Pads: white canes in rolls round the front, team straps, a badge on the knee roll.
    const Box pad = pixels(kits::kPad);
    canvas.draw(shape::rect(pad), white);
    for (int i = 0; i < 14; ++i)
        strip(canvas, pad, static_cast<float>(i) / 14.0f, 0.012f, 0.08f, 0.88f, rgb(0xB8B8B4));
    canvas.draw(shape::rect(band(pad, 0.88f, 1.0f)), shade(white, -0.08f)); // knee roll
    for (float v : {0.3f, 0.62f}) {
        strip(canvas, pad, 0.25f, 0.36f, v, v + 0.06f, accent); // straps round the back
        strip(canvas, pad, 0.75f, 0.36f, v, v + 0.06f, accent);
    }
    strip(canvas, pad, 0.0f, 0.05f, 0.08f, 0.88f, shirt); // the team stripe down the front
    emblem(canvas, at(pad, 0.03f, 0.93f), 0.035f * pad.width(), accent, white);

    // Helmet shell: the team colour, a stripe front to back, the badge at the front.
    const Box shell = pixels(kits::kHelmet);
    canvas.draw(shape::rect(shell),
                paint::vertical(shell.y0, shell.y1, shade(helmet, 0.18f), shade(helmet, -0.18f)));
    strip(canvas, shell, 0.0f, 0.05f, 0.6f, 1.0f, shirt);
    strip(canvas, shell, 0.5f, 0.05f, 0.6f, 1.0f, shirt);
    canvas.draw(shape::rect(band(shell, 0.5f, 0.56f)), shade(helmet, -0.35f)); // the rim
    emblem(canvas, at(shell, 0.02f, 0.72f), 0.05f * shell.width(), accent, shirt);
    emblem(canvas, at(shell, 0.98f, 0.72f), 0.05f * shell.width(), accent, shirt);

    // Gloves: white with finger rolls, team-coloured backs.
    const Box glove = pixels(kits::kGlove);
    canvas.draw(shape::rect(glove), white);
    for (int i = 0; i < 5; ++i) {
        const float v = 0.45f + 0.11f * static_cast<float>(i);
        canvas.draw(shape::rect(band(glove, v, v + 0.04f)), rgb(0xC8C8C4));
    }
    strip(canvas, glove, 0.25f, 0.3f, 0.0f, 0.4f, accent);
    strip(canvas, glove, 0.75f, 0.3f, 0.0f, 0.4f, accent);
    canvas.draw(shape::rect(band(glove, 0.0f, 0.1f)), accent); // the cuff

    // The blade's face: willow grain, the maker's sticker in team colours near the top.
    const Box blade = pixels(kits::kBlade);
    canvas.draw(shape::rect(blade), willow);
    for (float x = blade.x0 + 3; x < blade.x1; x += 5)
        canvas.draw(shape::rect({x, blade.y0, x + 1, blade.y1}), shade(willow, -0.12f), 0.6f);
    canvas.draw(shape::roundedRect(band(blade, 0.62f, 0.92f).grown(-4.0f), 3.0f), accent);
    canvas.draw(shape::rect(band(blade, 0.7f, 0.84f).grown(-9.0f)), shirt);
    canvas.draw(shape::rect(band(blade, 0.08f, 0.14f).grown(-6.0f)), accent); // toe guard
    canvas.draw(shape::rect(band(blade, 0.0f, 0.05f)), shade(willow, -0.3f));

    // The grip: team colour in a spiral.
    const Box grip = pixels(kits::kGrip);
    canvas.draw(shape::rect(grip), accent);
    for (int i = -4; i < 12; ++i) {
        const float v = 0.12f * static_cast<float>(i);
        seamLine(canvas, grip, {0.0f, v}, {1.0f, v + 0.12f}, 3.0f, shade(accent, -0.35f));
    }

    canvas.draw(shape::rect(pixels(kits::kGrille)), rgb(0x9AA0A8));
    canvas.draw(shape::rect(pixels(kits::kWillow)), shade(willow, -0.05f));
    return canvas;
}

std::string describe(const TeamKit& kit) {
    Params p;
    p("team", std::string(kit.team))("shirt", kit.shirt)("accent", kit.accent)(
        "trousers", kit.trousers)("helmet", kit.helmet)("pattern", static_cast<int>(kit.pattern))(
        "number", kit.number)("size", kits::kPictureSize);
    return p.str();
}

} // namespace

void addTeamKitAssets(Registry& registry) {
    const std::string root = "TEXTURES/CricketTeamTextures/";
    for (const TeamKit& kit : kits::kTeamKits) {
        const std::string team(kit.team);
        registry.addImage(root + "Team/" + team, "team_kit@3", describe(kit),
                          [kit] { return drawTeamPicture(kit, false); });
        registry.addImage(root + "Props/" + team, "team_props@1", describe(kit),
                          [kit] { return drawPropsPicture(kit); });
    }
    registry.addImage(root + "Umpire/Cricket_Umpire", "umpire_kit@2", describe(kits::kUmpireKit),
                      [] { return drawTeamPicture(kits::kUmpireKit, true); });
}

} // namespace assetgen
