#include "platform/gui/gui.h"

namespace engine {

Gui::Gui(Engine& engine) : engine_(engine) {}
Gui::~Gui() = default;
void Gui::beginPass(const GuiEvent&) {}
void Gui::endPass() {}
void Gui::beginComponent() {}

} // namespace engine
