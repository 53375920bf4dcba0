#pragma once
// How a control looks: backgrounds per state, text colours, font, alignment, padding and
// a 9-slice border. A skin holds one style per kind of control.
#include "platform/gui/font.h"
#include "platform/gui/rect.h"
#include "platform/render/texture.h"

#include <glm/glm.hpp>

namespace engine {

enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 across and down the rect for an anchor.
glm::vec2 anchorFraction(TextAnchor anchor);

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    constexpr RectOffset() = default;
    constexpr RectOffset(float l, float r, float t, float b)
        : left(l), right(r), top(t), bottom(b) {}
    constexpr explicit RectOffset(float all) : left(all), right(all), top(all), bottom(all) {}
    constexpr bool zero() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    Rect shrink(const Rect& r) const { return r.inset(left, right, top, bottom); }
};

struct GuiStyleState {
    TexturePtr background;     // none: no background
    glm::vec4 textColor{1.0f}; // alpha 0: no text
};

struct GuiStyle {
    GuiStyleState normal;
    GuiStyleState active;   // while pressed (a text field: while it has focus)
    GuiStyleState onNormal; // a toggle that is on
    GuiStyleState onActive;
    FontPtr font;     // none: the skin's font
    int fontSize = 0; // 0: the skin's default size
    TextAnchor alignment = TextAnchor::UpperLeft;
    RectOffset padding; // between the rect and its content
    RectOffset border;  // 9-slice: background edges kept unstretched, in pixels
    bool wordWrap = false;
    // Toggles: when > 0 the background is a square box of this side at the left of the
    // rect (a check box) instead of filling it; the text sits to its right.
    float checkSize = 0.0f;
    // Images inside buttons and labels are fitted into the padded rect keeping their shape.
    glm::vec4 imageColor{1.0f};

    // No background and no text: an invisible hot area.
    static GuiStyle none();
    // The state to draw: the first of (on+pressed, on, pressed, normal) that applies and
    // has a background; `normal` when none has one.
    const GuiStyleState& state(bool on, bool pressed) const;
};

struct GuiSkin {
    FontPtr font; // the label font; loaded on first use when unset
    int fontSize = 20;
    GuiStyle label, button, box, window, textField, toggle;
    GuiStyle scrollThumb; // the scroll view's position bars
};

} // namespace engine
