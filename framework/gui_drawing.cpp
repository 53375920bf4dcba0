// Labels, textures, groups, windows and text fields of the screen GUI layer.
#include "framework/gui.h"

#include "framework/gui_detail.h"
#include "framework/images.h"

namespace {
using gui_detail::engineGui;
// Shared default text colour of the Label overloads that take none; the single value fills all
// four channels, so alpha is 1 as well.
constexpr glm::vec4 kWhite{1.0f};
} // namespace

void gui::Label(const engine::Rect& r, std::string_view str_text, int FontSize, glm::vec4 fontColor,
                engine::TextAnchor alignment) {
    // This is a reference into the skin itself, so the colour, size and alignment set below stay
    // there after the call and apply to later text drawn with the same label style.
    engine::GuiStyle& label = skin_Gui().label;
    label.normal.textColor = fontColor;
    label.fontSize = FontSize;
    label.alignment = alignment;
    rect = r;
    if (engine::Gui* g = engineGui()) g->label(r, str_text, label);
}

void gui::Label(float x, float y, float w, float h, std::string_view str_text, int FontSize,
                glm::vec4 fontColor, engine::TextAnchor alignment) {
    Label(engine::Rect(x, y, w, h), str_text, FontSize, fontColor, alignment);
}

void gui::Label(float x, float y, float w, float h, std::string_view str_text, int FontSize,
                glm::vec4 fontColor) {
    Label(engine::Rect(x, y, w, h), str_text, FontSize, fontColor, engine::TextAnchor::UpperLeft);
}

void gui::Label(float x, float y, float w, float h, std::string_view str_text, int FontSize) {
    Label(engine::Rect(x, y, w, h), str_text, FontSize, kWhite, engine::TextAnchor::UpperLeft);
}

void gui::Label(float x, float y, float w, float h, std::string_view str_text) {
    // The size is read back from the skin, so one left by an earlier call carries over: after a
    // Label() with size 50, this overload also draws at 50. Colour and alignment are passed afresh
    // and do not carry over.
    Label(engine::Rect(x, y, w, h), str_text, skin_Gui().label.fontSize, kWhite,
          engine::TextAnchor::UpperLeft);
}

void gui::DrawTexture(const engine::Rect& r, const engine::TexturePtr& tex) {
    // Stored before the checks, so rect holds the requested area even when a missing texture or
    // engine means nothing is drawn.
    rect = r;
    engine::Gui* g = engineGui();
    if (g && tex) g->drawTexture(r, tex);
}

void gui::DrawTexture(const engine::Rect& r, IMAGE_TYPE Image_Id) {
    DrawTexture(r, Images::getTexture(Image_Id));
}

void gui::DrawTexture(float x, float y, float w, float h, IMAGE_TYPE Image_Id) {
    DrawTexture(engine::Rect(x, y, w, h), Images::getTexture(Image_Id));
}

void gui::DrawTexture(float x, float y, float w, float h, const engine::TexturePtr& tex) {
    DrawTexture(engine::Rect(x, y, w, h), tex);
}

// Needs a matching EndGroup(). Without an engine both do nothing, so the pair stays balanced
// either way.
void gui::BeginGroup(const engine::Rect& r, std::string_view str_text) {
    rect = r;
    engine::Gui* g = engineGui();
    if (!g) return;
    if (str_text.empty())
        g->beginGroup(r);
    else
        g->beginGroup(r, str_text, engine::GuiStyle::none());
}

void gui::BeginGroup(float x, float y, float w, float h, std::string_view str_text) {
    BeginGroup(engine::Rect(x, y, w, h), str_text);
}

void gui::EndGroup() {
    if (engine::Gui* g = engineGui()) g->endGroup();
}

void gui::Window(int id, float x, float y, float w, float h, const WindowFunction& func,
                 std::string_view str_text, const engine::GuiStyle& style) {
    // The area goes into the shared rect and the GUI call reads it from there, so nothing between
    // the two may set another.
    setRect(x, y, w, h);
    if (engine::Gui* g = engineGui()) g->window(id, rect, func, str_text, style);
}

std::string gui::TextField(float x, float y, float w, float h, std::string_view str_text) {
    setRect(x, y, w, h);
    engine::Gui* g = engineGui();
    // With no GUI the text comes back unchanged, so a caller that stores the result over its own
    // text loses nothing.
    return g ? g->textField(rect, str_text) : std::string(str_text);
}

std::string gui::TextField(float x, float y, float w, float h, std::string_view str_text,
                           const engine::GuiStyle& style) {
    setRect(x, y, w, h);
    engine::Gui* g = engineGui();
    return g ? g->textField(rect, str_text, -1, style) : std::string(str_text);
}

std::string gui::PasswordField(float x, float y, float w, float h, std::string_view str_text,
                               char32_t mask) {
    setRect(x, y, w, h);
    engine::Gui* g = engineGui();
    return g ? g->passwordField(rect, str_text, mask) : std::string(str_text);
}

std::string gui::PasswordField(float x, float y, float w, float h, std::string_view str_text,
                               char32_t mask, const engine::GuiStyle& style) {
    setRect(x, y, w, h);
    engine::Gui* g = engineGui();
    return g ? g->passwordField(rect, str_text, mask, -1, style) : std::string(str_text);
}

void gui::setDepth(int depth) {
    if (engine::Gui* g = engineGui()) g->depth = depth;
}

// The touch tests read this flag too: while it is off, singleTap() and so getTouch() report no
// hit. Contains_POS() does not look at it.
void gui::setEnabled(bool enabled) {
    if (engine::Gui* g = engineGui()) g->enabled = enabled;
}

bool gui::enabled() {
    engine::Gui* g = engineGui();
    // With no engine the answer is true even after setEnabled(false), since there is nowhere to
    // keep the flag.
    return g ? g->enabled : true;
}
