#include "tools/assetgen/buttons.h"

#include "tools/assetgen/params.h"

#include <algorithm>

namespace assetgen {

namespace button_style {
ButtonStyle gold() {
    return {rgb(0xFFD45A), rgb(0xF38A1C), rgb(0xA8400C), palette::ink, 22.0f, 3.0f, 7.0f};
}
ButtonStyle teal() {
    return {rgb(0x4ED6D0), rgb(0x137E8E), rgb(0x0A4152), palette::ink, 22.0f, 3.0f, 7.0f};
}
ButtonStyle navy() {
    return {rgb(0x3463A8), rgb(0x142E66), rgb(0x0A1838), palette::ink, 22.0f, 3.0f, 7.0f};
}
} // namespace button_style

std::string describe(const ButtonStyle& s) {
    return Params()("top", s.top)("bottom", s.bottom)("lip", s.lip)("border", s.border)(
               "radius", s.radius)("borderWidth", s.borderWidth)("lip", s.lipDepth)
        .str();
}

std::string toString(ButtonState state) {
    return state == ButtonState::Active ? "active" : "normal";
}

namespace {

struct FaceGeometry {
    Shape outer;  // outside of the ink border
    Shape inside; // inside the border: the lip shows here
    Shape face;
    Box faceBox;
};

// Paints border, lip, face gradient, gloss and rim light for any outline shape family.
template <class MakeShape>
Canvas paintButton(int width, int height, const ButtonStyle& style, ButtonState state,
                   const Box& body, MakeShape makeShape, const FaceDecoration& decorate) {
    const bool pressed = state == ButtonState::Active;
    const float press = pressed ? style.lipDepth * 0.65f : 0.0f;
    Canvas layer(width, height);

    Shape outer = makeShape(body, style.radius);
    Box insideBox = body.grown(-style.borderWidth);
    Shape inside = makeShape(insideBox, style.radius - style.borderWidth);
    Box faceBox{insideBox.x0, insideBox.y0 + press, insideBox.x1,
                insideBox.y1 - style.lipDepth + press};
    Shape face = shape::intersect(makeShape(faceBox, style.radius - style.borderWidth), inside);

    // Pressed faces sink into their own deeper tones rather than towards grey.
    Color top = pressed ? shade(mix(style.top, style.bottom, 0.4f), -0.08f) : style.top;
    Color bottom = pressed ? shade(mix(style.bottom, style.lip, 0.3f), -0.05f) : style.bottom;

    layer.draw(outer, style.border);
    layer.draw(inside, paint::vertical(insideBox.y0, insideBox.y1,
                                       shade(style.lip, pressed ? -0.35f : 0.1f),
                                       shade(style.lip, -0.25f)));
    layer.draw(face, paint::vertical(faceBox.y0, faceBox.y1, top, bottom));

    // Gloss: a soft white cap over the upper half of the face.
    Box glossBox{faceBox.x0 + 4, faceBox.y0 + 3, faceBox.x1 - 4,
                 faceBox.y0 + faceBox.height() * 0.5f};
    float glossRadius = std::min(style.radius - style.borderWidth - 3, glossBox.height() * 0.5f);
    Shape gloss = shape::intersect(makeShape(glossBox, glossRadius), face);
    layer.draw(gloss, paint::vertical(glossBox.y0, glossBox.y1,
                                      withAlpha(palette::white, pressed ? 0.22f : 0.42f),
                                      withAlpha(palette::white, 0.04f)));
    // Rim light along the top edge, fading before the middle.
    layer.draw(shape::innerBorder(face, 2.0f),
               paint::vertical(faceBox.y0, faceBox.y0 + faceBox.height() * 0.5f,
                               withAlpha(palette::white, pressed ? 0.35f : 0.7f),
                               withAlpha(palette::white, 0.0f)));
    // A faint darker rim at the bottom of the face gives it roundness.
    layer.draw(shape::innerBorder(face, 3.0f),
               paint::vertical(faceBox.y0 + faceBox.height() * 0.5f, faceBox.y1,
                               withAlpha(palette::ink, 0.0f), withAlpha(palette::ink, 0.25f)));

    if (decorate) decorate(layer, faceBox, state);

    Canvas out(width, height);
    out.shadowOf(layer, {0, 0}, {0.0f, pressed ? 1.5f : 3.5f}, pressed ? 2.5f : 4.0f,
                 withAlpha(palette::ink, 0.55f));
    out.blit(layer, {0, 0});
    return out;
}

} // namespace

Canvas drawButton(int width, int height, const ButtonStyle& style, ButtonState state,
                  const FaceDecoration& decorate) {
    // Leave room for the shadow below and at the sides.
    Box body{3.0f, 2.0f, float(width) - 3.0f, float(height) - 5.0f};
    return paintButton(
        width, height, style, state, body,
        [](const Box& b, float r) { return shape::roundedRect(b, r); }, decorate);
}

Canvas drawRoundButton(int size, const ButtonStyle& style, ButtonState state,
                       const FaceDecoration& decorate) {
    Box body{3.0f, 2.0f, float(size) - 3.0f, float(size) - 5.0f};
    // A circle is a rounded square whose radius is half its side.
    ButtonStyle round = style;
    round.radius = body.width();
    return paintButton(
        size, size, round, state, body,
        [](const Box& b, float) {
            return shape::roundedRect(b, std::min(b.width(), b.height()) * 0.5f);
        },
        decorate);
}

FaceDecoration caption(std::string text, CaptionStyle style) {
    return [text = std::move(text), style = std::move(style)](Canvas& canvas, const Box& face,
                                                              ButtonState) {
        Box room{face.x0 + face.width() * 0.12f, face.y0 + face.height() * 0.2f,
                 face.x1 - face.width() * 0.12f, face.y1 - face.height() * 0.16f};
        drawCaption(canvas, room, text, style);
    };
}

} // namespace assetgen
