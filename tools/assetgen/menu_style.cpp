/*
 * Draws the captions, buttons, panels and rules of the menu screens. The style functions fill in
 * plain structs, and the describe overloads write such a struct out as a parameter string, which
 * matches a picture only if the drawing function gets the same struct. Both button functions go
 * through paintMenuButton and return a new canvas; panels, rules and caption lines go onto the
 * caller's canvas. Buttons and panels are built on a canvas of their own first, since their shadow
 * is taken from the finished silhouette and has to lie underneath.
 */
#include "tools/assetgen/menu_style.h"

#include "tools/assetgen/params.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace mp = menu_palette;

CaptionStyle menuCaption() {
    CaptionStyle s;
    s.top = mp::cream;
    s.bottom = mp::goldPale;
    s.outline = mp::ink;
    s.outlineWidth = 0.08f;
    s.shadow = withAlpha(mp::ink, 0.6f);
    s.shadowOffset = {0.0f, 0.07f};
    return s;
}

CaptionStyle menuTitleCaption() {
    CaptionStyle s;
    s.top = mp::goldPale;
    s.bottom = mp::gold;
    s.outline = mp::ink;
    s.outlineWidth = 0.07f;
    s.outerStroke = withAlpha(mp::goldDeep, 0.9f);
    s.outerStrokeWidth = 0.025f;
    s.shadow = withAlpha(mp::ink, 0.65f);
    s.shadowOffset = {0.0f, 0.06f};
    return s;
}

CaptionStyle menuBodyCaption() {
    CaptionStyle s;
    s.top = mp::cream;
    s.bottom = mp::cream;
    s.outline = withAlpha(mp::ink, 0.9f);
    s.outlineWidth = 0.045f;
    s.shadow = withAlpha(mp::ink, 0.45f);
    s.shadowOffset = {0.0f, 0.05f};
    s.shadowBlur = 0.02f;
    return s;
}

// A value that affects the picture has to be listed here, or changing it leaves the string, and so
// the asset's hash, as it was.
std::string describe(const CaptionStyle& s) {
    return Params()("font", s.font)("top", s.top)("bottom", s.bottom)("outline", s.outline)(
               "outlineWidth", s.outlineWidth)("outer", s.outerStroke)("outerWidth",
                                                                       s.outerStrokeWidth)(
               "shadow", s.shadow)("shadowOffset", s.shadowOffset)("shadowBlur", s.shadowBlur)(
               "skew", s.skew)("maxSize", s.maxSize)
        .str();
}

void drawCaptionLines(Canvas& target, const Box& box, const std::vector<std::string>& lines,
                      const CaptionStyle& style, TextAlign align) {
    if (lines.empty()) return;
    const float rowHeight = box.height() / float(lines.size());
    int size = style.maxSize;
    // The smallest fit wins and maxSize caps it: fits of 40, 28 and 33 give 28. Only the row's
    // size matters here, so each test box starts at y 0.
    for (const auto& line : lines)
        if (!line.empty())
            size = std::min(
                size, fitCaptionSize(line, Box::of(box.x0, 0, box.width(), rowHeight), style));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        CaptionLayer caption = renderCaption(lines[i], size, style);
        // Rows line up on the font's own box, not the ink, so every baseline sits alike.
        float rowCenter = box.y0 + rowHeight * (float(i) + 0.5f);
        float y = rowCenter - float(caption.image.height()) * 0.5f;
        // Subtracting the ink's own offset puts the first visible pixel, not the image's edge, on
        // the left side of the box.
        float x = align == TextAlign::Left ? box.x0 - caption.ink.x0
                                           : box.center().x - caption.ink.center().x;
        target.blit(caption.image, glm::ivec2(int(std::lround(x)), int(std::lround(y))));
    }
}

namespace menu_look {
MenuButtonLook emerald() {
    return {mp::emeraldLight, mp::emeraldDeep, mp::pitchDeep};
}
MenuButtonLook gold() {
    MenuButtonLook look{mp::goldPale, mp::gold, mp::goldDeep};
    look.rimTop = mp::cream;
    look.rimBottom = shade(mp::goldDeep, -0.35f);
    return look;
}
MenuButtonLook ember() {
    return {mp::orange, mp::ember, mp::emberDeep};
}
} // namespace menu_look

std::string describe(const MenuButtonLook& l) {
    return Params()("faceTop", l.faceTop)("faceBottom", l.faceBottom)("lip", l.lip)(
               "rimTop", l.rimTop)("rimBottom", l.rimBottom)("radius", l.radius)(
               "rimWidth", l.rimWidth)("lipDepth", l.lipDepth)("outline", l.outline)
        .str();
}

namespace {

// `round` makes every outline a circle (a rounded square with half-side corners).
Canvas paintMenuButton(int width, int height, const MenuButtonLook& look, ButtonState state,
                       bool round, const FaceDecoration& decorate) {
    const bool pressed = state == ButtonState::Active;
    const float margin = std::max(2.0f, float(height) * 0.05f);
    // The body sits high to leave room for the shadow: at height 100 the margin is 5 and the body
    // runs from 2.5 to 92.5, so h is 90. Top and bottom margins add up to two, which keeps a round
    // button's body square.
    const Box body{margin, margin * 0.5f, float(width) - margin, float(height) - margin * 1.5f};
    const float h = body.height();
    auto outlineOf = [&](const Box& b) {
        // An inset box loses the inset from its radius too, so nested corners share a centre. With
        // radius 0.28 and h 90 the body gets 25.2 and the rim box, 5.4 shorter, gets 22.5. The
        // floor keeps deep insets positive.
        float r = round ? std::min(b.width(), b.height()) * 0.5f
                        : std::max(1.0f, look.radius * h - (body.height() - b.height()) * 0.5f);
        return shape::roundedRect(b, r);
    };

    Canvas layer(width, height);
    const Box rimBox = body.grown(-look.outline * h);
    const Box insideBox = rimBox.grown(-look.rimWidth * h);
    const float lip = look.lipDepth * h;
    // Pressing moves the face down by 60% of the lip, so 40% of the lip still shows below it and
    // the face stays within the inside box.
    const float press = pressed ? lip * 0.6f : 0.0f;
    const Box faceBox{insideBox.x0, insideBox.y0 + press, insideBox.x1, insideBox.y1 - lip + press};
    const Shape inside = outlineOf(insideBox);
    const Shape face = shape::intersect(outlineOf(faceBox), inside);

    // Painted from the outside in: each smaller shape covers the middle of the one before and
    // leaves a ring of it. The lip is simply the part of the inside fill that the face does not
    // cover.
    layer.draw(outlineOf(body), mp::ink);
    layer.draw(outlineOf(rimBox),
               paint::vertical(rimBox.y0, rimBox.y1, look.rimTop, look.rimBottom));
    layer.draw(inside, paint::vertical(insideBox.y0, insideBox.y1, shade(look.lip, 0.1f),
                                       shade(look.lip, -0.35f)));

    Color top = pressed ? shade(mix(look.faceTop, look.faceBottom, 0.45f), -0.1f) : look.faceTop;
    Color bottom = pressed ? shade(look.faceBottom, -0.18f) : look.faceBottom;
    layer.draw(face, paint::vertical(faceBox.y0, faceBox.y1, top, bottom));
    // A light pool low in the face, as if lit from inside the glass.
    layer.draw(face, paint::radial({faceBox.center().x, faceBox.y1}, faceBox.width() * 0.55f,
                                   {{0.0f, withAlpha(mp::cream, pressed ? 0.08f : 0.2f)},
                                    {1.0f, withAlpha(mp::cream, 0.0f)}}));

    // The gloss: a bright cap over the upper half, its lower edge a gentle curve.
    const float capHeight = faceBox.height() * 0.48f;
    // The ellipse's lowest point is at 0.15 + 0.85 = 1 cap height, exactly where the gloss
    // gradient ends. A wide button's ellipse reaches past the sides and is cut by the face; a
    // round one stays within them.
    Shape cap = shape::intersect(
        face, shape::ellipse({faceBox.center().x, faceBox.y0 + capHeight * 0.15f},
                             {faceBox.width() * (round ? 0.42f : 0.62f), capHeight * 0.85f}));
    layer.draw(cap, paint::vertical(faceBox.y0, faceBox.y0 + capHeight,
                                    withAlpha(mp::cream, pressed ? 0.28f : 0.55f),
                                    withAlpha(mp::cream, 0.05f)));
    layer.draw(shape::innerBorder(face, std::max(1.5f, h * 0.02f)),
               paint::vertical(faceBox.y0, faceBox.y1, withAlpha(mp::cream, pressed ? 0.3f : 0.6f),
                               withAlpha(mp::ink, 0.3f)));

    // Comes after the gloss so the decoration is not washed over, and gets the already shifted
    // faceBox, so what it draws can move with a pressed face. The default decoration is empty,
    // hence the test.
    if (decorate) decorate(layer, faceBox, state);

    Canvas out(width, height);
    // A pressed button's shadow falls less than half as far, as if the button sat closer to the
    // page.
    out.shadowOf(layer, {0, 0}, {0.0f, pressed ? margin * 0.4f : margin * 0.9f}, margin * 0.8f,
                 withAlpha(mp::ink, 0.6f));
    out.blit(layer, {0, 0});
    return out;
}

} // namespace

Canvas drawMenuButton(int width, int height, const MenuButtonLook& look, ButtonState state,
                      const FaceDecoration& decorate) {
    return paintMenuButton(width, height, look, state, false, decorate);
}

Canvas drawMenuRoundButton(int size, const MenuButtonLook& look, ButtonState state,
                           const FaceDecoration& decorate) {
    return paintMenuButton(size, size, look, state, true, decorate);
}

std::string describe(const MenuPanelLook& l) {
    return Params()("top", l.top)("bottom", l.bottom)("alpha", l.fillAlpha)("radius", l.radius)(
               "frame", l.frameWidth)("studs", l.cornerStuds)
        .str();
}

void drawMenuPanel(Canvas& target, const Box& body, const MenuPanelLook& look) {
    Canvas layer(target.width(), target.height());
    const Shape outer = shape::roundedRect(body, look.radius);
    const Box innerBox = body.grown(-look.frameWidth);
    const Shape inner = shape::roundedRect(innerBox, std::max(2.0f, look.radius - look.frameWidth));

    layer.draw(shape::offset(outer, 2.0f), mp::ink);
    layer.draw(outer, paint::vertical(body.y0, body.y1, mp::goldLight, mp::goldDeep));
    layer.draw(shape::innerBorder(outer, look.frameWidth * 0.35f), withAlpha(mp::goldPale, 0.45f));
    layer.draw(shape::offset(inner, 1.5f), mp::ink);

    // The fill is cleared first so a translucent panel does not show the frame colour.
    Canvas fill(target.width(), target.height());
    fill.draw(inner, paint::vertical(innerBox.y0, innerBox.y1, look.top, look.bottom));
    // Mowing stripes: broad vertical bands, alternately a shade lighter.
    const float band = std::max(24.0f, innerBox.width() / 9.0f);
    fill.draw(inner, [=](glm::vec2 p) {
        bool light = int(std::floor((p.x - innerBox.x0) / band)) % 2 == 0;
        return withAlpha(mp::emeraldLight, light ? 0.05f : 0.0f);
    });
    fill.draw(inner, paint::vertical(innerBox.y0, innerBox.y0 + innerBox.height() * 0.4f,
                                     withAlpha(mp::cream, 0.09f), withAlpha(mp::cream, 0.0f)));
    fill.draw(shape::innerBorder(inner, 1.5f),
              paint::vertical(innerBox.y0, innerBox.y1, withAlpha(mp::goldPale, 0.4f),
                              withAlpha(mp::goldPale, 0.05f)));
    Canvas panel(target.width(), target.height());
    panel.blit(layer, {0, 0});
    // Cuts a hole the shape of the inner panel into the frame, so a fillAlpha of 0.5 blends with
    // the screen behind and not with gold. The outer limit of 3 lies beyond the 2-pixel ink edge
    // and so keeps it whole.
    panel.clipTo(shape::subtract(shape::offset(outer, 3.0f), inner));
    panel.blit(fill, {0, 0}, look.fillAlpha);

    if (look.cornerStuds) {
        float r = std::max(2.5f, look.frameWidth * 0.75f);
        float in = look.radius * 0.3f + look.frameWidth * 0.5f;
        for (glm::vec2 c :
             {glm::vec2(body.x0 + in, body.y0 + in), glm::vec2(body.x1 - in, body.y0 + in),
              glm::vec2(body.x0 + in, body.y1 - in), glm::vec2(body.x1 - in, body.y1 - in)}) {
            panel.draw(shape::circle(c, r + 1.5f), mp::ink);
            panel.draw(shape::circle(c, r),
                       paint::radial(c - glm::vec2(r * 0.35f), r * 1.6f,
                                     {{0.0f, mp::cream}, {0.5f, mp::gold}, {1.0f, mp::goldDeep}}));
        }
    }

    const float shadow = std::max(3.0f, look.frameWidth * 0.8f);
    target.shadowOf(panel, {0, 0}, {0.0f, shadow}, shadow * 1.2f, withAlpha(mp::ink, 0.55f));
    target.blit(panel, {0, 0});
}

void drawGoldRule(Canvas& target, const Box& box, bool diamond) {
    const float cx = box.center().x;
    const float half = box.width() * 0.5f;
    // Fully bright through the middle, fading out over the outer third on each side.
    auto fade = [=](glm::vec2 p) {
        // t is 0 in the middle and 1 at either end. On a 200-wide rule the strength is 1 up to 65
        // from the middle, 0.5 at 82.5 and 0 at 100.
        float t = std::abs(p.x - cx) / half;
        return std::clamp((1.0f - t) / 0.35f, 0.0f, 1.0f);
    };
    const Shape band = shape::rect(box);
    target.draw(band,
                paint::masked(paint::vertical(box.y0, box.y1, mp::goldDeep, mp::goldDeep), fade));
    const float core = box.height() * 0.25f;
    target.draw(shape::rect({box.x0, box.y0 + core, box.x1, box.y1 - core}),
                paint::masked(paint::solid(mp::goldLight), fade));
    // Squaring the fade makes the cream die away sooner than the gold: where the fade is 0.5, the
    // cream has only 0.225.
    target.draw(
        shape::rect({box.x0, box.center().y - core * 0.5f, box.x1, box.center().y + core * 0.5f}),
        paint::masked(paint::solid(mp::cream),
                      [=](glm::vec2 p) { return std::pow(fade(p), 2.0f) * 0.9f; }));
    if (diamond) {
        // The diamond is 1.8 times as tall as the rule and so sticks out of `box`; the caller has
        // to leave room above and below.
        float r = box.height() * 0.9f;
        glm::vec2 c = box.center();
        std::vector<glm::vec2> pts = {
            {c.x, c.y - r}, {c.x + r * 1.4f, c.y}, {c.x, c.y + r}, {c.x - r * 1.4f, c.y}};
        target.draw(shape::offset(shape::polygon(pts), 1.5f), mp::ink);
        target.draw(shape::polygon(pts), paint::vertical(c.y - r, c.y + r, mp::cream, mp::gold));
    }
}

} // namespace assetgen
