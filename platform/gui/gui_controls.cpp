// Buttons, toggles, labels, boxes, textures and text fields.
#include "platform/gui/gui.h"
#include "platform/gui/gui_internal.h"
#include "platform/gui/utf8.h"

namespace engine {
namespace {

using Kind = PressCandidate::Kind;

// Shared by the button overloads. The id is taken first and on every pass, whatever the event,
// because ids follow the call order. The click is returned on the release pass, while the held
// look shows on repaint.
bool pushButton(Gui& g, const Rect& rect, std::string_view text, const TexturePtr& image,
                const GuiStyle& style) {
    const ControlId id = GuiOps::nextId(g);
    const GuiOps::Press p = GuiOps::press(g, id, rect, Kind::Control);
    GuiOps::drawStyled(g, rect, text, image, style, false, p.held);
    return p.clicked;
}

// Holds no state of its own: the caller has to store the returned value and pass it in again, or
// the flip is lost by the next pass.
bool toggleControl(Gui& g, const Rect& rect, bool value, std::string_view text,
                   const TexturePtr& image, const GuiStyle& style) {
    const ControlId id = GuiOps::nextId(g);
    const GuiOps::Press p = GuiOps::press(g, id, rect, Kind::Control);
    if (p.clicked) {
        value = !value;
        g.changed = true;
    }
    if (style.checkSize > 0.0f) {
        // A check box at the left, the text beside it.
        const float side = std::min(style.checkSize, rect.height);
        // The box is centred vertically: a check size of 24 in a rect 40 high starts 8 below the
        // top. A rect lower than the check size shrinks the box to its own height.
        const Rect box{rect.x, rect.y + (rect.height - side) * 0.5f, side, side};
        GuiStyle boxStyle = style;
        // drawStyled shrinks the image area by the padding, so it is cleared to let the image fill
        // the box. The padding is applied to the text instead.
        boxStyle.padding = {};
        GuiOps::drawStyled(g, box, {}, image, boxStyle, value, p.held);
        // The text gets a bare style so the background is not drawn again behind it. Its colour is
        // resolved here from the real value and held state, because the draw below passes false
        // for both.
        GuiStyle textStyle = GuiStyle::none();
        textStyle.normal.textColor = style.state(value, p.held).textColor;
        textStyle.font = style.font;
        textStyle.fontSize = style.fontSize;
        textStyle.alignment = style.alignment;
        textStyle.padding = style.padding;
        const Rect rest{rect.x + side, rect.y, rect.width - side, rect.height};
        GuiOps::drawStyled(g, rest, text, nullptr, textStyle, false, false);
    } else {
        GuiOps::drawStyled(g, rect, text, image, style, value, p.held);
    }
    return value;
}

} // namespace

bool Gui::button(const Rect& rect, std::string_view text) {
    return pushButton(*this, rect, text, nullptr, skin().button);
}
bool Gui::button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    return pushButton(*this, rect, text, nullptr, style);
}
bool Gui::button(const Rect& rect, const TexturePtr& image, const GuiStyle& style) {
    return pushButton(*this, rect, {}, image, style);
}

// Returns the held state rather than the click. A frame with two queued events runs four passes,
// so a caller that adds a step for each true result would add four. To step once a frame, act on
// one kind of pass, such as repaint.
bool Gui::repeatButton(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const ControlId id = GuiOps::nextId(*this);
    const GuiOps::Press p = GuiOps::press(*this, id, rect, Kind::Control);
    GuiOps::drawStyled(*this, rect, text, nullptr, style, false, p.held);
    return p.held;
}

bool Gui::toggle(const Rect& rect, bool value, std::string_view text, const GuiStyle& style) {
    return toggleControl(*this, rect, value, text, nullptr, style);
}
bool Gui::toggle(const Rect& rect, bool value, const TexturePtr& image, const GuiStyle& style) {
    return toggleControl(*this, rect, value, {}, image, style);
}

// Labels and boxes take no control id, so adding or hiding one between passes does not shift the
// ids of the controls after it.
void Gui::label(const Rect& rect, std::string_view text) {
    label(rect, text, skin().label);
}
void Gui::label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiOps::drawStyled(*this, rect, text, nullptr, style, false, false);
}

// Draws only and offers no press, so a box does not stop a click from reaching a control beneath
// it.
void Gui::box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    GuiOps::drawStyled(*this, rect, text, nullptr, style, false, false);
}

void Gui::drawTexture(const Rect& rect, const TexturePtr& texture, ScaleMode mode,
                      bool alphaBlend) {
    if (!texture || !isRepaint()) return;
    // The scale modes work on the rect in pixels, after the matrix, so an uneven matrix scale does
    // not distort a fitted or cropped image.
    Rect screen = GuiOps::toScreen(*this, rect);
    glm::vec2 uv0{0.0f}, uv1{1.0f};
    const float texAspect = texture->height() > 0 ? static_cast<float>(texture->width()) /
                                                        static_cast<float>(texture->height())
                                                  : 1.0f;
    const float rectAspect = screen.height > 0.0f ? screen.width / screen.height : 1.0f;
    if (mode == ScaleMode::ScaleToFit) {
        // Tries the full width first and falls back to the full height. A 200x100 texture in a
        // 300x100 rect would need a height of 150, so it becomes 200x100 and moves 50 to the
        // right.
        float w = screen.width, h = screen.width / texAspect;
        if (h > screen.height) h = screen.height, w = screen.height * texAspect;
        screen = {screen.x + (screen.width - w) * 0.5f, screen.y + (screen.height - h) * 0.5f, w,
                  h};
    } else if (mode == ScaleMode::ScaleAndCrop) {
        // Fill the rect and cut the overhang off evenly on both sides.
        if (texAspect > rectAspect) {
            // A texture twice as wide as high in a square rect keeps half its width, from u 0.25
            // to 0.75.
            const float keep = rectAspect / texAspect;
            uv0.x = (1.0f - keep) * 0.5f, uv1.x = uv0.x + keep;
        } else {
            // The same cut for a taller texture, from top and bottom. Equal shapes also come here
            // and keep everything, as the ratio is 1.
            const float keep = texAspect / rectAspect;
            uv0.y = (1.0f - keep) * 0.5f, uv1.y = uv0.y + keep;
        }
    }
    GuiOps::recordTexture(*this, screen, texture, uv0, uv1,
                          alphaBlend ? SpriteBlend::Straight : SpriteBlend::Opaque,
                          glm::vec4(1.0f));
}

void Gui::drawTextureWithTexCoords(const Rect& rect, const TexturePtr& texture, const Rect& uv,
                                   bool alphaBlend) {
    if (!texture || !isRepaint()) return;
    // The batch wants two corners, not a size: a uv rect at (0.25, 0.5) sized (0.25, 0.5) becomes
    // (0.25, 0.5) to (0.5, 1).
    GuiOps::recordTexture(
        *this, GuiOps::toScreen(*this, rect), texture, uv.position(), uv.position() + uv.size(),
        alphaBlend ? SpriteBlend::Straight : SpriteBlend::Opaque, glm::vec4(1.0f));
}

// Serves the plain and the masked fields; a mask of 0 means the text is shown as it is. Only the
// focus is remembered between passes, so the caller has to store the returned text and pass it
// back. Editing happens at the end of the text, where the caret is drawn.
std::string GuiOps::editText(Gui& g, const Rect& rect, std::string_view text, int maxLength,
                             const GuiStyle& style, char32_t mask) {
    Gui::Impl& im = *g.impl_;
    const ControlId id = nextId(g);
    press(g, id, rect, Kind::TextField);
    std::string value(text);
    // A disabled field ignores keys even while the focus still names it.
    const bool focused = im.focus == id && g.enabled;
    if (focused && g.event_.type == GuiEventType::KeyDown) {
        const GuiEvent& e = g.event_;
        if (e.key == Key::Backspace) {
            // Deletes a whole code point, not a byte: for "aé" the length is 2 and the last one
            // starts at byte 1, so two bytes go. The check for 0 keeps n - 1 from wrapping.
            const std::size_t n = utf8::length(value);
            if (n > 0) {
                value.erase(utf8::offsetOf(value, n - 1));
                g.changed = true;
            }
        } else if (e.key == Key::Return || e.key == Key::Escape) {
            // Only the focus ends. Earlier edits were already handed to the caller, so Escape does
            // not bring the old text back.
            im.focus = 0;
        } else if (!e.text.empty()) {
            std::size_t length = utf8::length(value);
            for (std::size_t pos = 0; pos < e.text.size();) {
                const char32_t cp = utf8::next(e.text, pos);
                if (cp < 0x20 || cp == 0x7F) continue; // control characters are not text
                // The limit counts code points. With a limit of 5 and 4 already present, typing
                // "ab" adds just the a. Text that arrives longer than the limit is not shortened.
                if (maxLength >= 0 && length >= static_cast<std::size_t>(maxLength)) break;
                utf8::append(value, cp);
                ++length;
                g.changed = true;
            }
        }
    }
    if (g.isRepaint()) {
        const bool showFocus = im.focus == id && g.enabled;
        // Focus uses the style's pressed look.
        const GuiStyleState& state = style.state(false, showFocus);
        if (state.background)
            recordTexture(g, toScreen(g, rect), state.background, glm::vec2(0.0f), glm::vec2(1.0f),
                          SpriteBlend::Straight, glm::vec4(1.0f), style.border);
        std::string& shown = im.maskText;
        shown.clear();
        // One mask character stands for each code point, so an accented letter shows as one. The
        // recorded command holds the mask, not the typed text.
        if (mask) {
            const std::size_t n = utf8::length(value);
            for (std::size_t i = 0; i < n; ++i)
                utf8::append(shown, mask);
        }
        const std::string_view drawn = mask ? std::string_view(shown) : std::string_view(value);
        // A focused field passes a caret position even when it is empty, which makes recordText
        // keep the record so the caret can be drawn.
        if (state.textColor.a > 0.0f)
            recordText(g, style.padding.shrink(rect), drawn, style, state.textColor,
                       showFocus ? static_cast<int>(drawn.size()) : -1);
    }
    return value;
}

std::string Gui::textField(const Rect& rect, std::string_view text, int maxLength) {
    return GuiOps::editText(*this, rect, text, maxLength, skin().textField, 0);
}
std::string Gui::textField(const Rect& rect, std::string_view text, int maxLength,
                           const GuiStyle& style) {
    return GuiOps::editText(*this, rect, text, maxLength, style, 0);
}
std::string Gui::passwordField(const Rect& rect, std::string_view text, char32_t mask,
                               int maxLength) {
    return GuiOps::editText(*this, rect, text, maxLength, skin().textField, mask);
}
std::string Gui::passwordField(const Rect& rect, std::string_view text, char32_t mask,
                               int maxLength, const GuiStyle& style) {
    return GuiOps::editText(*this, rect, text, maxLength, style, mask);
}

} // namespace engine
