#pragma once
// Shared by the gui_*.cpp files only.
#include "platform/app/engine.h"
#include "platform/gui/gui.h"

namespace gui_detail {

// The running engine's GUI, or none outside a running engine.
inline engine::Gui* engineGui() {
    engine::Engine* e = engine::Engine::current();
    return e ? &e->gui() : nullptr;
}

// The single-tap test without the one-pass gate (ToggleButton needs the raw answer).
bool singleTap(const engine::Rect& canvasRect);

} // namespace gui_detail

namespace gui_detail {
void resetTapGate();
// A button fired in this pass: the frame's tap is spent here, so a screen switched to by
// it does not take the same tap in a later pass.
void claimTap();
} // namespace gui_detail
