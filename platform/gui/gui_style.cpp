/*
 * Turns an anchor into fractions of a rect and picks which of a style's states a control is drawn
 * with.
 */
#include "platform/gui/gui_style.h"

namespace engine {

glm::vec2 anchorFraction(TextAnchor anchor) {
    // MiddleRight is 5: column 5 % 3 = 2 gives 1.0, row 5 / 3 = 1 gives 0.5.
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

GuiStyle GuiStyle::none() {
    GuiStyle s;
    s.normal.textColor = s.active.textColor = glm::vec4(0.0f);
    s.onNormal.textColor = s.onActive.textColor = glm::vec4(0.0f);
    return s;
}

const GuiStyleState& GuiStyle::state(bool on, bool pressed) const {
    // The first state of the chain that has a background; plain text uses `normal`.
    const GuiStyleState* chain[4] = {};
    int n = 0;
    if (on && pressed) chain[n++] = &onActive;
    if (on) chain[n++] = &onNormal;
    // An on control with no onNormal background borrows the pressed look before normal.
    if (on || pressed) chain[n++] = &active;
    chain[n++] = &normal;
    for (int i = 0; i < n; ++i)
        if (chain[i]->background) return *chain[i];
    return normal;
}

} // namespace engine
