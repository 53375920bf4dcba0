// Placeholder bodies so the library links while the GUI is being written.
#include "platform/gui/gui.h"

namespace engine {

struct Gui::Impl {
    GuiSkin skin;
};

Gui::Gui(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {}
Gui::~Gui() = default;
GuiSkin& Gui::skin() { return impl_->skin; }
void Gui::setSkin(std::shared_ptr<GuiSkin> skin) {
    if (skin) impl_->skin = *skin;
}
std::shared_ptr<GuiSkin> Gui::loadSkin(std::string_view) { return nullptr; }
glm::vec2 Gui::mousePosition() const { return event_.mousePosition; }
bool Gui::button(const Rect&, std::string_view) { return false; }
bool Gui::button(const Rect&, std::string_view, const GuiStyle&) { return false; }
bool Gui::button(const Rect&, const TexturePtr&, const GuiStyle&) { return false; }
bool Gui::repeatButton(const Rect&, std::string_view, const GuiStyle&) { return false; }
bool Gui::toggle(const Rect&, bool value, std::string_view, const GuiStyle&) { return value; }
bool Gui::toggle(const Rect&, bool value, const TexturePtr&, const GuiStyle&) { return value; }
void Gui::label(const Rect&, std::string_view) {}
void Gui::label(const Rect&, std::string_view, const GuiStyle&) {}
void Gui::box(const Rect&, std::string_view, const GuiStyle&) {}
void Gui::drawTexture(const Rect&, const TexturePtr&, ScaleMode, bool) {}
void Gui::drawTextureWithTexCoords(const Rect&, const TexturePtr&, const Rect&, bool) {}
void Gui::beginGroup(const Rect&) {}
void Gui::beginGroup(const Rect&, std::string_view, const GuiStyle&) {}
void Gui::endGroup() {}
Rect Gui::window(int id, const Rect& rect, const WindowFunction& content, std::string_view,
                 const GuiStyle&) {
    if (content) content(id);
    return rect;
}
glm::vec2 Gui::beginScrollView(const Rect&, glm::vec2 p, const Rect&, bool, bool) { return p; }
void Gui::endScrollView() {}
std::string Gui::textField(const Rect&, std::string_view t, int) { return std::string(t); }
std::string Gui::textField(const Rect&, std::string_view t, int, const GuiStyle&) {
    return std::string(t);
}
std::string Gui::passwordField(const Rect&, std::string_view t, char32_t, int) {
    return std::string(t);
}
std::string Gui::passwordField(const Rect&, std::string_view t, char32_t, int, const GuiStyle&) {
    return std::string(t);
}
void Gui::beginPass(const GuiEvent& event) { event_ = event; }
void Gui::endPass() {}
void Gui::beginComponent() {
    matrix = glm::mat4(1.0f);
    depth = 0;
    enabled = true;
    color = glm::vec4(1.0f);
}

} // namespace engine
